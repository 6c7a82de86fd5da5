#pragma once

#include <string>

namespace Engine {

/// The calls that led here, innermost first, one on each line.
std::string CaptureStackTrace();

}  // namespace Engine
