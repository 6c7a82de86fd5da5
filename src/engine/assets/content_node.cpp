/*
 * Parses YAML text into a tree of immutable nodes and derives new nodes from existing ones.
 * `Parse` hands the parser's events to a `Builder`, which keeps the open lists and maps on a stack
 * and attaches each finished node to the one above it. A node is a shared pointer to constant
 * data, so copies and merged trees share their subtrees. Methods that seem to change a node copy
 * its top level and leave the source as it was. File and line stay with the data, so `MakeError`
 * can tell where a value was written.
 */
#include "engine/assets/content_node.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

namespace Engine {

// `Begin`, `WithEntries` and `WithText` fill this by position, so a change in the order of the
// members must be made there too.
struct ContentNode::Data {
    EKind Kind = EKind::Null;
    int Line = 0;
    std::shared_ptr<const std::string> File;
    std::string Tag;
    std::string Text;
    std::vector<ContentNode> Items;
    std::vector<Entry> Entries;
};

/// Builds the tree straight from the parser's events, which is several times faster than going through its own nodes.
class ContentNode::Builder final : public YAML::EventHandler {
public:
    Builder(const std::string& file, std::vector<ContentError>& errors)
        : _file(std::make_shared<const std::string>(file)), _errors(errors) {}

    ContentNode Result() const { return _result; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(EKind::Null, mark, ""), anchor); }
    // Shares the finished node that the anchor marked, so errors in it name the line of the
    // anchor, not of the alias.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Attach(_anchors[anchor]); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // A tag with nothing after it, such as `!remove`, arrives as an empty scalar and becomes
        // null. A quoted empty string comes with the tag "!", only one character long, and stays a
        // scalar.
        Data data = Begin(text.empty() && tag.size() > 1 ? EKind::Null : EKind::Scalar, mark, tag);
        data.Text = text;
        Add(std::move(data), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Begin(EKind::List, mark, tag), anchor, std::nullopt});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Begin(EKind::Map, mark, tag), anchor, std::nullopt});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct OpenNode {
        Data Value;
        YAML::anchor_t Anchor = 0;
        // The key that waits for its value. While it is empty, the next node in a map is a key;
        // lists do not use it.
        std::optional<ContentNode> Key;
    };

    Data Begin(EKind kind, const YAML::Mark& mark, const std::string& tag) const {
        // The parser counts lines from 0. A tag of one character is its mark for a value without a
        // written tag, so it is dropped, while "!Lift" becomes "Lift".
        return {kind, mark.line + 1, _file, tag.size() > 1 ? tag.substr(1) : std::string(), {}, {}, {}};
    }

    void Close() {
        // The node must leave the stack before `Remember`, which attaches it to whatever is then
        // on top: its parent.
        OpenNode closed = std::move(_open.back());
        _open.pop_back();
        ContentNode node(std::move(closed.Value));
        // The map's own entries win over those from "<<". This comes before `Remember`, so an
        // alias to this map gets the merged entries. `base` points into the old node, which is
        // released only after `Merge` has built its result.
        if (const ContentNode* base = node.Find("<<")) {
            node = Merge(*base, node.Without("<<"));
        }
        Remember(node, closed.Anchor);
    }

    void Add(Data data, YAML::anchor_t anchor) {
        if (!_open.empty() && _open.back().Key && data.Kind == EKind::Null) {
            // The parser places an empty value at whatever follows it.
            data.Line = _open.back().Key->_data->Line;
        }
        Remember(ContentNode(std::move(data)), anchor);
    }

    void Remember(const ContentNode& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            _anchors[anchor] = node;
        }
        Attach(node);
    }

    // With nothing open, the node is the root. A list takes each node as an item; in a map the
    // nodes come in turns, first a key and then its value.
    void Attach(const ContentNode& node) {
        if (_open.empty()) {
            _result = node;
            return;
        }
        OpenNode& parent = _open.back();
        if (parent.Value.Kind == EKind::List) {
            parent.Value.Items.push_back(node);
        } else if (!parent.Key) {
            parent.Key = node;
        } else {
            const std::string& key = parent.Key->Text();
            // A repeated key keeps its first value: `Speed: 1` followed by `Speed: 2` leaves 1 and
            // reports the line of the second key.
            if (std::ranges::find(parent.Value.Entries, key, &Entry::first) != parent.Value.Entries.end()) {
                _errors.push_back(parent.Key->MakeError(key, "written twice"));
            } else {
                parent.Value.Entries.emplace_back(key, node);
            }
            // This comes last because `key` refers to text inside the key node.
            parent.Key.reset();
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<ContentError>& _errors;
    std::vector<OpenNode> _open;
    std::map<YAML::anchor_t, ContentNode> _anchors;
    ContentNode _result;
};

std::string ContentError::ToString() const {
    return fmt::format("{}:{}: {}{}{}", File, Line, Field, Field.empty() ? "" : ": ", Message);
}

ContentNode::ContentNode() {
    // Accessors dereference `_data` without a check, so default nodes share one empty value
    // instead of holding a null pointer.
    static const auto kNothing = std::make_shared<const Data>();
    _data = kNothing;
}

ContentNode::ContentNode(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

ContentNode ContentNode::Parse(const std::string& text, const std::string& file, std::vector<ContentError>& errors) {
    std::istringstream stream(text);
    Builder builder(file, errors);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // The nodes still open are dropped with the builder. The result is null unless the root
        // was already complete.
        errors.push_back({file, error.mark.line + 1, "", error.msg});
    }
    return builder.Result();
}

ContentNode ContentNode::Merge(const ContentNode& base, const ContentNode& over) {
    if (!base.IsMap() || !over.IsMap() || (!over.Tag().empty() && over.Tag() != base.Tag())) {
        return over;
    }
    // The result keeps the file and line of `over`, but the tag of `base`. Entries of `base` come
    // first, in their order: {A: 1, B: 2} under {B: !remove, C: 3} gives {A: 1, C: 3}.
    Data merged = *over._data;
    merged.Tag = base.Tag();
    merged.Entries = base.Entries();
    for (const auto& [key, value] : over.Entries()) {
        const auto existing = std::ranges::find(merged.Entries, key, &Entry::first);
        if (existing == merged.Entries.end()) {
            merged.Entries.emplace_back(key, value);
        } else if (value.Tag() == "remove") {
            merged.Entries.erase(existing);
        } else {
            existing->second = Merge(existing->second, value);
        }
    }
    return ContentNode(std::move(merged));
}

ContentNode::EKind ContentNode::Kind() const {
    return _data->Kind;
}

bool ContentNode::IsNumber() const {
    double number = 0.0;
    const char* end = Text().data() + Text().size();
    // The whole text must be used up: "12" is a number, while "12px" stops at the "p". Without the
    // check for empty text, lists, maps and nulls would pass, as nothing is left to read.
    return !Text().empty() && std::from_chars(Text().data(), end, number).ptr == end;
}

const std::string& ContentNode::Tag() const {
    return _data->Tag;
}

const std::string& ContentNode::Text() const {
    return _data->Text;
}

const std::vector<ContentNode>& ContentNode::Items() const {
    return _data->Items;
}

const std::vector<ContentNode::Entry>& ContentNode::Entries() const {
    return _data->Entries;
}

// Searches in written order. The pointer leads into the shared data, so it is valid only while
// some node still holds that data.
const ContentNode* ContentNode::Find(std::string_view key) const {
    for (const Entry& entry : _data->Entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

ContentNode ContentNode::WithEntries(std::vector<Entry> entries) const {
    // The tag is kept here, whereas `WithText` drops it.
    return ContentNode(Data{EKind::Map, _data->Line, _data->File, Tag(), {}, {}, std::move(entries)});
}

ContentNode ContentNode::WithTag(std::string tag) const {
    Data data = *_data;
    data.Tag = std::move(tag);
    return ContentNode(std::move(data));
}

ContentNode ContentNode::Without(std::string_view key) const {
    Data data = *_data;
    std::erase_if(data.Entries, [key](const Entry& entry) { return entry.first == key; });
    return ContentNode(std::move(data));
}

ContentNode ContentNode::WithText(std::string text) const {
    return ContentNode(Data{EKind::Scalar, _data->Line, _data->File, {}, std::move(text), {}, {}});
}

ContentError ContentNode::MakeError(std::string field, std::string message) const {
    return {_data->File ? *_data->File : std::string(), _data->Line, std::move(field), std::move(message)};
}

}  // namespace Engine
