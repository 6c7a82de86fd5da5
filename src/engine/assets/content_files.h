#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/content_node.h"

namespace Engine {

/// Parsed files by their path below the content folder, without ".yaml".
using ContentFiles = std::map<std::string, ContentNode, std::less<>>;

/// Parses every YAML file below `folder`, on all cores.
ContentFiles ReadContentFiles(const std::filesystem::path& folder, std::vector<ContentError>& errors);

}  // namespace Engine
