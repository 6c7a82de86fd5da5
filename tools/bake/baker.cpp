#include "bake/baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "bake/atlas_packer.h"
#include "bake/files.h"
#include "bake/outline_tracer.h"
#include "bake/svg_source.h"
#include "engine/render/bitmap.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::BakedCatalog;
using Engine::Bitmap;

/// Raise this when the same drawings should bake differently.
constexpr int kRecipeVersion = 1;

constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

class Baker {
public:
    explicit Baker(const Folders& folders) : _folders(folders), _pages(folders.Output / BakedCatalog::kPageFolder) {}

    Report Run() {
        fs::create_directories(_pages);
        fs::create_directories(_folders.Cache);
        ReadSources();
        _report.WasUpToDate = IsUpToDate();
        if (!_report.WasUpToDate) {
            PreparePictures();
            MakePages();
            WriteCatalog();
            RemoveStalePages();
        }
        _report.Pictures = static_cast<int>(_sources.size());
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
                    _sources.push_back(SvgSource::Parse(name, ReadFile(file)));
                    _sources.back().File = file;
                });
            }
        }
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
        return previous && previous->Stamp == Stamp() &&
               std::ranges::all_of(previous->Pages, [&](const auto& page) { return fs::exists(_pages / page.File); });
    }

    fs::path CachedPicture(const SvgSource& source) const { return _folders.Cache / (source.Fingerprint + ".png"); }

    Bitmap LoadPicture(const SvgSource& source) const {
        std::optional<Bitmap> picture = Bitmap::Load(CachedPicture(source));
        if (!picture || glm::ivec2(picture->Width(), picture->Height()) != source.Sprite.TexelSize) {
            fs::remove(CachedPicture(source));
            throw std::runtime_error(fmt::format("the rendering of {} is damaged; bake again", source.Sprite.Name));
        }
        return std::move(*picture);
    }

    void PreparePicture(SvgSource& source) {
        if (!fs::exists(CachedPicture(source))) {
            WriteAtomically(CachedPicture(source), [&](const fs::path& file) { source.Render(file); });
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
        ForEachInParallel(_sources.size(), [&](std::size_t index) {
            SvgSource& source = _sources[index];
            if (!Attempt(source.File, [&] { PreparePicture(source); })) {
                source.Fingerprint.clear();
            }
        });
        std::erase_if(_sources, [](const SvgSource& source) { return source.Fingerprint.empty(); });
    }

    void MakePages() {
        for (const SvgSource& source : _sources) {
            _catalog.Sprites.push_back(source.Sprite);
        }
        for (const glm::ivec2& size : PackAtlases(_catalog.Sprites)) {
            _catalog.Pages.push_back({.File = {}, .Size = size});
        }
        std::vector<std::vector<std::size_t>> members(_catalog.Pages.size());
        for (std::size_t index = 0; index < _sources.size(); ++index) {
            members[_catalog.Sprites[index].Page].push_back(index);
        }
        ForEachInParallel(members.size(), [&](std::size_t page) { MakePage(_catalog.Pages[page], members[page]); });
        _report.Pages = static_cast<int>(members.size());
    }

    void MakePage(Engine::BakedPage& page, const std::vector<std::size_t>& members) const {
        const SvgSource& first = _sources[members.front()];
        const bool isOnePicture = first.Sprite.TexelSize == page.Size;
        const fs::path cached = isOnePicture ? CachedPicture(first) : CachedAtlas(page.Size, members);
        page.File = cached.filename().string();
        if (!fs::exists(_pages / page.File)) {
            CopyAtomically(cached, _pages / page.File);
        }
    }

    fs::path CachedAtlas(glm::ivec2 size, const std::vector<std::size_t>& members) const {
        std::string recipe = fmt::format("{} {}", kRecipeVersion, size.x);
        for (const std::size_t index : members) {
            const glm::ivec2 corner = _catalog.Sprites[index].TexelCorner;
            recipe += fmt::format(" {} {} {}", _sources[index].Fingerprint, corner.x, corner.y);
        }
        fs::path file = _folders.Cache / (Fingerprint(recipe) + ".png");
        if (fs::exists(file)) {
            return file;
        }
        Bitmap atlas(size.x, size.y);
        for (const std::size_t index : members) {
            const glm::ivec2 corner = _catalog.Sprites[index].TexelCorner;
            atlas.Paste(LoadPicture(_sources[index]), corner.x, corner.y, kBleed);
        }
        WriteAtomically(file, [&](const fs::path& temporary) {
            if (!atlas.SavePng(temporary)) {
                throw std::runtime_error(fmt::format("cannot write {}", file.string()));
            }
        });
        return file;
    }

    void WriteCatalog() {
        _catalog.Stamp = Stamp();
        WriteAtomically(_folders.Output / BakedCatalog::kFileName, [&](const fs::path& file) {
            if (!(std::ofstream(file) << _catalog.ToText() << std::flush)) {
                throw std::runtime_error(fmt::format("cannot write {}", file.string()));
            }
        });
    }

    void RemoveStalePages() const {
        for (const fs::path& file : fs::directory_iterator(_pages)) {
            if (std::ranges::count(_catalog.Pages, file.filename().string(), &Engine::BakedPage::File) == 0) {
                fs::remove(file);
            }
        }
    }

    Folders _folders;
    fs::path _pages;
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
        fs::copy_file(file, fonts / file.filename(), fs::copy_options::update_existing);
    }
}

}  // namespace Bake
