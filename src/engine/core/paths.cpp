/*
 * Derives the game's folders from the running executable's path, whatever the working directory.
 */
#include "engine/core/paths.h"

namespace Engine::Paths {
namespace {

std::filesystem::path Prefix() {
    // An executable at /opt/game/bin/app gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

std::filesystem::path Content() {
    return Prefix() / "share/tin-talon/content";
}

std::filesystem::path Baked() {
    return Prefix() / "share/tin-talon/baked";
}

std::filesystem::path Modules() {
    return Prefix() / "lib/tin-talon";
}

}  // namespace Engine::Paths
