#pragma once

#include <string>

#include "engine/net/web.h"

namespace Utils {

/// Builds requests that ask for JSON, ready for `Engine::Web::Send`.
class WebRequestHelper {
public:
    static Engine::WebRequest Get(std::string address);
    static Engine::WebRequest Post(std::string address, std::string json);
};

}  // namespace Utils
