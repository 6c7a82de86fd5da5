/*
 * Resolves the content folder's symbolic links before stepping to its parent, so fixtures are
 * found beside the real folder.
 */
#pragma once

#include <filesystem>

#include "engine/core/paths.h"

/// A file of tests/fixtures.
inline std::filesystem::path FixturePath(const char* name) {
    return std::filesystem::canonical(Engine::Paths::Content()).parent_path() / "tests/fixtures" / name;
}
