#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Bake {

/// Throws if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Has `write` fill a temporary file and renames that to `file`, so that another bake sharing the folder, or a game
/// already running, never meets half a file.
void WriteAtomically(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& write);

void CopyAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

/// Sixteen hexadecimal digits that change whenever the text does.
std::string Fingerprint(std::string_view text);

}  // namespace Bake
