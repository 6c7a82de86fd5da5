/*
 * Command line entry of the bake: copies the fonts, bakes the pictures and turns the report into
 * messages and an exit code. Errors of single drawings are listed after the others were baked,
 * while exceptions that end the work are caught in main.
 */
#include <cstdlib>
#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "bake/baker.h"

namespace {

constexpr const char* kUsage = R"(Usage: bake CONTENT_FOLDER OUTPUT_FOLDER

Renders the drawings under CONTENT_FOLDER/art into pictures, traces their collision outlines and copies the fonts.
Only what changed is made again. Renderings are kept in OUTPUT_FOLDER/cache, or in the folder named by
TIN_TALON_BAKE_CACHE, which several checkouts may share.
)";

int BakeAll(const std::filesystem::path& content, const std::filesystem::path& output) {
    const char* sharedCache = std::getenv("TIN_TALON_BAKE_CACHE");
    // A variable that is set but empty counts as unset; otherwise the cache path would be empty.
    const bool isShared = sharedCache != nullptr && *sharedCache != '\0';
    Bake::CopyFonts(output);
    const Bake::Report report =
        Bake::BakePictures({.Content = content, .Output = output, .Cache = isShared ? sharedCache : output / "cache"});
    for (const std::string& error : report.Errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (!report.WasUpToDate) {
        fmt::print(stderr, "Baked {} pictures ({} rendered anew).\n", report.Pictures, report.Rendered);
    }
    // Errors decide the exit code even when nothing had to be baked, so a broken drawing fails
    // each run until it is mended.
    return report.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts too, so two folders make three arguments.
    if (argc != 3) {
        const bool wantsHelp = argc == 2 && std::string_view(argv[1]) == "--help";
        fmt::print(wantsHelp ? stdout : stderr, "{}", kUsage);
        return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        return BakeAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
