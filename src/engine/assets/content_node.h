#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// One fault in the content.
struct ContentError {
    std::string File;
    int Line = 0;
    std::string Field;
    std::string Message;

    /// "file:line: field: message"
    std::string ToString() const;
    bool operator==(const ContentError&) const = default;
};

/// An immutable YAML value that remembers where it was written. Cheap to copy.
class ContentNode {
public:
    enum class EKind : std::uint8_t { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, ContentNode>;

    ContentNode();

    /// Faults of syntax and repeated keys are added to `errors`.
    static ContentNode Parse(const std::string& text, const std::string& file, std::vector<ContentError>& errors);

    /// `over` laid on `base`: maps merge key by key, a value tagged `!remove` takes its key out, and anything else
    /// replaces what was there, as does a map with another tag.
    static ContentNode Merge(const ContentNode& base, const ContentNode& over);

    bool IsNull() const { return Kind() == EKind::Null; }
    bool IsScalar() const { return Kind() == EKind::Scalar; }
    bool IsList() const { return Kind() == EKind::List; }
    bool IsMap() const { return Kind() == EKind::Map; }
    /// Whether it is a scalar that reads as a number.
    bool IsNumber() const;

    /// Without the "!"; empty if there is none.
    const std::string& Tag() const;
    const std::string& Text() const;
    const std::vector<ContentNode>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// Null when this is no map or lacks the key.
    const ContentNode* Find(std::string_view key) const;

    /// A map with these entries, written where this node was.
    ContentNode WithEntries(std::vector<Entry> entries) const;
    ContentNode WithTag(std::string tag) const;
    ContentNode Without(std::string_view key) const;
    /// A scalar with this text, written where this node was; for short forms that hold several values.
    ContentNode WithText(std::string text) const;

    ContentError MakeError(std::string field, std::string message) const;

private:
    struct Data;
    class Builder;

    explicit ContentNode(Data data);
    EKind Kind() const;

    std::shared_ptr<const Data> _data;
};

}  // namespace Engine
