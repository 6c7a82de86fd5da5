/*
 * Bakes SVG drawings into PNG pictures and a catalog, redoing only what changed. Sources are
 * parsed and sorted, and their combined stamp is compared with that of the previous catalog. If it
 * differs, pictures are rendered into the cache in parallel, copied to the output and listed in a
 * new catalog. A drawing that fails is reported and dropped while the rest go on. Files are named
 * by fingerprint, so an existing file counts as finished.
 */
#include "bake/baker.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <mutex>

#include <fmt/core.h>

#include "bake/files.h"
#include "bake/outline_tracer.h"
#include "bake/svg_source.h"
#include "engine/core/parallel.h"
#include "engine/render/bitmap.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::BakedCatalog;
using Engine::Bitmap;

/// Raise this when the same drawings should bake differently.
constexpr int kRecipeVersion = 2;

constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

class Baker {
public:
    explicit Baker(const Folders& folders)
        : _folders(folders), _pictures(folders.Output / BakedCatalog::kPictureFolder) {}

    // The order matters. The stamp needs the parsed sources, and the catalog may list only
    // pictures already copied. Old pictures go last, so the previous catalog does not lose its
    // files before the new one has replaced it. Drawings that fail to parse are reported even when
    // everything is up to date, because reading comes first.
    Report Run() {
        fs::create_directories(_pictures);
        fs::create_directories(_folders.Cache);
        ReadSources();
        _report.WasUpToDate = IsUpToDate();
        if (!_report.WasUpToDate) {
            PreparePictures();
            CopyPictures();
            WriteCatalog();
            RemoveStalePictures();
        }
        _report.Pictures = static_cast<int>(_sources.size());
        // Errors from parallel work arrive in any order; sorting makes the report repeatable.
        std::ranges::sort(_report.Errors);
        return _report;
    }

private:
    /// False, with the reason in the report, if `step` throws.
    bool Attempt(const fs::path& file, const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            // Steps may run on several threads at once. Only the report is guarded, not the step
            // itself, so slow rendering stays parallel.
            const std::scoped_lock lock(_reportLock);
            _report.Errors.push_back(fmt::format("{}: {}", file.string(), error.what()));
            return false;
        }
    }

    void ReadSources() {
        const fs::path art = _folders.Content / "art";
        if (!fs::exists(art)) {
            return;
        }
        for (const fs::path& file : fs::recursive_directory_iterator(art)) {
            if (file.extension() == ".svg") {
                Attempt(file, [&] {
                    const std::string name = file.lexically_relative(art).replace_extension().generic_string();
                    // Parse throws before anything is added, so a bad drawing leaves no
                    // half-filled source behind.
                    _sources.push_back(SvgSource::Parse(name, ReadFile(file)));
                    _sources.back().File = file;
                });
            }
        }
        // Directory iteration has no fixed order, and the stamp depends on the order of the
        // sources.
        std::ranges::sort(_sources, [](const auto& a, const auto& b) { return a.Sprite.Name < b.Sprite.Name; });
    }

    /// Of the sources that are in good order, so a picture that failed to render is tried again next time.
    std::string Stamp() const {
        std::string recipe = std::to_string(kRecipeVersion);
        for (const SvgSource& source : _sources) {
            recipe += source.Sprite.Name + source.Fingerprint;
        }
        return Fingerprint(recipe);
    }

    bool IsUpToDate() const {
        const std::optional<BakedCatalog> previous = BakedCatalog::Load(_folders.Output);
        // A matching stamp is not enough: a picture deleted from the output folder also causes a
        // new bake.
        return previous && previous->Stamp == Stamp() &&
               std::ranges::all_of(previous->Sprites,
                                   [&](const auto& sprite) { return fs::exists(_pictures / sprite.File); });
    }

    fs::path CachedPicture(const SvgSource& source) const { return _folders.Cache / (source.Fingerprint + ".png"); }

    Bitmap LoadPicture(const SvgSource& source) const {
        std::optional<Bitmap> picture = Bitmap::Load(CachedPicture(source));
        if (!picture || glm::ivec2(picture->Width(), picture->Height()) != source.Sprite.TexelSize) {
            // Without the removal the next bake would find the file, skip rendering and fail here
            // again.
            fs::remove(CachedPicture(source));
            throw std::runtime_error(fmt::format("the rendering of {} is damaged; bake again", source.Sprite.Name));
        }
        return std::move(*picture);
    }

    // Leaves a rendered picture in the cache and, for traced sources, fills in the outlines. Those
    // are not cached, so tracing is repeated in each bake that is not up to date, even if the
    // picture was already there.
    void PreparePicture(SvgSource& source) {
        if (!fs::exists(CachedPicture(source))) {
            WriteAtomically(CachedPicture(source), [&](const fs::path& file) { source.Render(file); });
            // Locked only after the slow rendering, just for the counter.
            const std::scoped_lock lock(_reportLock);
            ++_report.Rendered;
        }
        if (source.IsTraced) {
            source.Sprite.Outlines = TraceOutlines(LoadPicture(source), source.Sprite.Size);
            if (source.Sprite.Outlines.empty()) {
                throw std::runtime_error("data-outline is set, but nothing is solid enough to trace");
            }
        }
    }

    void PreparePictures() {
        Engine::ForEachInParallel(_sources.size(), [&](std::size_t index) {
            SvgSource& source = _sources[index];
            if (!Attempt(source.File, [&] { PreparePicture(source); })) {
                // An empty fingerprint marks a failure. Erasing right here would move elements
                // that other threads are using, so it waits until the loop is done.
                source.Fingerprint.clear();
            }
        });
        std::erase_if(_sources, [](const SvgSource& source) { return source.Fingerprint.empty(); });
    }

    void CopyPictures() {
        for (const SvgSource& source : _sources) {
            Engine::BakedSprite& sprite = _catalog.Sprites.emplace_back(source.Sprite);
            sprite.File = CachedPicture(source).filename().string();
            // The name contains the fingerprint, so a changed drawing gets a new name and an
            // existing copy need not be compared.
            if (!fs::exists(_pictures / sprite.File)) {
                CopyAtomically(CachedPicture(source), _pictures / sprite.File);
            }
        }
    }

    void WriteCatalog() {
        // Computed anew after failed sources were dropped. It then differs from the stamp of all
        // parsed sources, which makes the next run bake again.
        _catalog.Stamp = Stamp();
        WriteAtomically(_folders.Output / BakedCatalog::kFileName, [&](const fs::path& file) {
            // Flushing inside the condition brings a failed write to light before the temporary
            // file is renamed over the old catalog.
            if (!(std::ofstream(file) << _catalog.ToText() << std::flush)) {
                throw std::runtime_error(fmt::format("cannot write {}", file.string()));
            }
        });
    }

    void RemoveStalePictures() const {
        for (const fs::path& file : fs::directory_iterator(_pictures)) {
            if (std::ranges::count(_catalog.Sprites, file.filename().string(), &Engine::BakedSprite::File) == 0) {
                fs::remove(file);
            }
        }
    }

    Folders _folders;
    fs::path _pictures;
    std::vector<SvgSource> _sources;
    BakedCatalog _catalog;
    Report _report;
    std::mutex _reportLock;
};

}  // namespace

Report BakePictures(const Folders& folders) {
    return Baker(folders).Run();
}

void CopyFonts(const fs::path& outputFolder) {
    const fs::path fonts = outputFolder / BakedCatalog::kFontFolder;
    fs::create_directories(fonts);
    for (const fs::path file : kFontFiles) {
        // Copies only if the source is newer than the existing file. A missing typeface throws and
        // ends the whole call.
        fs::copy_file(file, fonts / file.filename(), fs::copy_options::update_existing);
    }
}

}  // namespace Bake
