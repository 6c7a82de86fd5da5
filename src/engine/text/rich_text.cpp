/*
 * Turns marked-up text into characters, each with its own format and the byte of the source it
 * came from. The parser eats the source from the front, trying a tag first and taking one
 * character if there is none, so a tag it does not accept shows up as plain text. Open tags are
 * kept as a list of format changes, from which the current format is rebuilt whenever one closes.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/assets/content_library.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr char32_t kPictureCharacter = 0xFFFC;
constexpr float kMaxScale = 20.0f;

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// A hex value wins over a project colour of the same name.
std::optional<Color> ParseColor(std::string_view value) {
    const std::optional<Color> color = Color::FromHex(value);
    return color ? color : Content().Project().FindColor(std::string(value));
}

class Parser {
public:
    Parser(std::string_view source, const TextStyle& style) : _source(source), _rest(source), _style(style) {}

    RichText Run() {
        while (!_rest.empty()) {
            _start = _source.size() - _rest.size();
            if (!TakeTag()) {
                TakeText();
            }
        }
        // One entry more than there are characters, so that the position after the last one has a
        // byte as well.
        _text.SourceBytes.push_back(_source.size());
        return std::move(_text);
    }

private:
    // `Name` points into the source, which must outlive the parser. `Apply` is kept so that it can
    // be repeated after another tag closes.
    struct OpenTag {
        std::string_view Name;
        std::function<void(TextFormat&)> Apply;
    };

    void Add(char32_t character) {
        _text.Characters.push_back(character);
        _text.Formats.push_back(_format);
        _text.SourceBytes.push_back(_start);
    }

    // A carriage return is consumed without giving a character. A link's text collects the source
    // bytes, so a tab stays a tab there although a space is shown.
    void TakeText() {
        const char32_t character = Utf8::TakeCharacter(_rest);
        if (character == U'\r') {
            return;
        }
        Add(character == U'\t' ? U' ' : character);
        if (_format.Link >= 0) {
            _text.Links[_format.Link].Text += _source.substr(_start, _source.size() - _rest.size() - _start);
        }
    }

    bool TakeTag() {
        if (!_style.RichText || _rest.front() != '<') {
            return false;
        }
        // A second opening bracket before the closing one means that the first was plain text, as
        // in "1 < 2" ahead of a real tag.
        const std::size_t end = _rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>') {
            return false;
        }
        const std::string_view tag = _rest.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag.substr(0, equals), value))) {
            return false;
        }
        // Only an accepted tag is consumed; after a refusal `_rest` must be unchanged, for
        // `TakeText` to read the bracket.
        _rest.remove_prefix(end + 1);
        return true;
    }

    // Line breaks and pictures add a character and never enter `_open`, so they need no closing
    // tag.
    bool Open(std::string_view name, std::string_view value) {
        if (name == "br") {
            Add(U'\n');
        } else if (name == "sprite name") {
            AddPicture(value);
        } else if (std::function<void(TextFormat&)> apply = FormatChange(name, value)) {
            apply(_format);
            _open.push_back({name, std::move(apply)});
        } else {
            return false;
        }
        return true;
    }

    /// Empty for an unknown tag or a bad value.
    std::function<void(TextFormat&)> FormatChange(std::string_view name, std::string_view value) {
        if (name == "b") {
            return [](TextFormat& format) { format.IsBold = true; };
        }
        if (name == "i") {
            return [](TextFormat& format) { format.IsItalic = true; };
        }
        if (name == "link") {
            // The index is taken before the entry is added, so it is that of the new link.
            // `TakeText` fills in the text while the link is open.
            const auto link = static_cast<int>(_text.Links.size());
            _text.Links.push_back({.Id = std::string(value), .Text = {}});
            return [link](TextFormat& format) { format.Link = link; };
        }
        if (const std::optional<Color> tint = name == "color" ? ParseColor(value) : std::nullopt) {
            return [tint](TextFormat& format) { format.Tint = tint; };
        }
        if (const float scale = name == "size" ? ParseScale(value) : 0.0f; scale > 0.0f) {
            return [scale](TextFormat& format) { format.Scale = std::min(scale, kMaxScale); };
        }
        return {};
    }

    /// 0 for a bad value.
    float ParseScale(std::string_view value) const {
        // "150%" gives 1.5, and so does "48" in a style of size 32. The number must reach up to
        // the end, so "48px" gives 0 and the tag is refused.
        const bool isPercent = value.ends_with('%');
        const char* end = value.data() + value.size() - (isPercent ? 1 : 0);
        float number = 0.0f;
        if (std::from_chars(value.data(), end, number).ptr != end) {
            return 0.0f;
        }
        return number / (isPercent ? 100.0f : _style.Size);
    }

    /// Tags may close in any order.
    bool Close(std::string_view name) {
        // Searching from the back closes the latest of several tags with the same name.
        const auto tag =
            std::find_if(_open.rbegin(), _open.rend(), [&](const auto& open) { return open.Name == name; });
        if (tag == _open.rend()) {
            return false;
        }
        // A reverse iterator's base lies one past its element, hence the step before converting
        // it.
        _open.erase(std::next(tag).base());
        // Changes cannot be undone singly, so the remaining ones are repeated from the default
        // format in their opening order. Closing an inner size brings back the outer one; closing
        // bold leaves a later italic in force.
        _format = {};
        for (const OpenTag& open : _open) {
            open.Apply(_format);
        }
        return true;
    }

    void AddPicture(std::string_view name) {
        const Sprite* picture = Content().Find<Sprite>(name);
        if (!picture) {
            Log::Error("A text shows the picture \"{}\", which does not exist", name);
            // The tag still counts as read, so a missing picture shows nothing rather than its
            // markup.
            return;
        }
        Add(kPictureCharacter);
        // Set on the added character alone; in `_format` it would spread to the text that follows.
        _text.Formats.back().Picture = picture;
    }

    std::string_view _source;
    std::string_view _rest;
    const TextStyle& _style;
    std::size_t _start = 0;  ///< Of the character or tag being read.
    TextFormat _format;
    std::vector<OpenTag> _open;
    RichText _text;
};

}  // namespace

RichText RichText::Parse(std::string_view source, const TextStyle& style) {
    return Parser(source, style).Run();
}

}  // namespace Engine
