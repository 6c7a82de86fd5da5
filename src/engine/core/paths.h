#pragma once

#include <filesystem>

/// Where the game's own files are. A build folder and an installation share one layout around the executable.
namespace Engine::Paths {

/// Settings, scenes, templates, texts, sounds and videos.
std::filesystem::path Content();
/// What the build made from the content: atlases, outlines, fonts.
std::filesystem::path Baked();
/// Libraries that are loaded on first use.
std::filesystem::path Modules();

}  // namespace Engine::Paths
