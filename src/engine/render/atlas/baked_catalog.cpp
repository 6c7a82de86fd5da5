/*
 * Writes the catalog of baked sprites as text and reads it back. One walk over the data runs with
 * either a reader or a writer, so the order of the calls is the file format: whoever changes it
 * must bake again, or old files are misread. Strings are quoted and may hold spaces, while numbers
 * are parted by blanks.
 */
#include "engine/render/atlas/baked_catalog.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace Engine {
namespace {

/// Keeps a damaged count from asking for all the memory there is.
constexpr std::size_t kMaxCount = 100000;

// Each `Transfer` serves reading and writing alike, so that the two cannot drift apart.
struct Reader {
    std::istream& Stream;

    void operator()(std::string& text) const { Stream >> std::quoted(text); }
    void operator()(auto& number) const { Stream >> number; }
    // Sizes the list, so that the caller's loop then fills its elements in place. A bad count
    // leaves the list as it was and fails the stream, after which later reads do nothing.
    void Count(auto& list) const {
        std::size_t count = 0;
        if (Stream >> count && count <= kMaxCount) {
            list.resize(count);
        } else {
            Stream.setstate(std::ios::failbit);
        }
    }
    // Nothing to do, since `>>` skips line breaks like other blanks.
    void EndLine() const {}
};

struct Writer {
    std::ostream& Stream;

    void operator()(const std::string& text) const { Stream << std::quoted(text) << ' '; }
    void operator()(const auto& number) const { Stream << number << ' '; }
    void Count(const auto& list) const { (*this)(list.size()); }
    void EndLine() const { Stream << '\n'; }
};

void TransferPair(const auto& transfer, auto& pair) {
    transfer(pair.x);
    transfer(pair.y);
}

void TransferSprite(const auto& transfer, auto& sprite) {
    transfer(sprite.Name);
    transfer(sprite.File);
    TransferPair(transfer, sprite.TexelSize);
    TransferPair(transfer, sprite.Size);
    TransferPair(transfer, sprite.Pivot);
    for (auto& side : sprite.Border) {
        transfer(side);
    }
    // Counts come before their elements: outlines of 3 and 4 points give 2, then 3 and six
    // numbers, then 4 and eight numbers.
    transfer.Count(sprite.Outlines);
    for (auto& outline : sprite.Outlines) {
        transfer.Count(outline);
        for (auto& point : outline) {
            TransferPair(transfer, point);
        }
    }
}

void TransferCatalog(const auto& transfer, auto& catalog) {
    transfer(catalog.Stamp);
    transfer.Count(catalog.Sprites);
    transfer.EndLine();
    for (auto& sprite : catalog.Sprites) {
        TransferSprite(transfer, sprite);
        transfer.EndLine();
    }
}

}  // namespace

std::optional<BakedCatalog> BakedCatalog::Load(const std::filesystem::path& bakedFolder) {
    std::ifstream stream(bakedFolder / kFileName);
    BakedCatalog catalog;
    TransferCatalog(Reader{stream}, catalog);
    // One check at the end is enough because failure sticks, be it from a missing file, a bad
    // count or a text that ends early.
    return stream ? std::optional(std::move(catalog)) : std::nullopt;
}

std::string BakedCatalog::ToText() const {
    std::ostringstream stream;
    TransferCatalog(Writer{stream}, *this);
    return stream.str();
}

}  // namespace Engine
