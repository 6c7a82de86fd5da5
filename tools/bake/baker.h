#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct Folders {
    std::filesystem::path Content;
    std::filesystem::path Output;
    std::filesystem::path Cache;  ///< Holds files named after what they were made from; several bakes may share it.
};

struct Report {
    int Pictures = 0;
    int Rendered = 0;  ///< Pictures that were not in the cache.
    bool WasUpToDate = false;
    std::vector<std::string> Errors;  ///< Each names its file. The other pictures are baked all the same.
};

/// Turns the drawings under `art` into pictures and a catalog. Throws only if the output cannot be written.
Report BakePictures(const Folders& folders);

/// Copies the game's typefaces from the system's packages, so that the game itself depends on none of them.
void CopyFonts(const std::filesystem::path& outputFolder);

}  // namespace Bake
