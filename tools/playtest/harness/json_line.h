#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// One JSON object on one line of standard output, which is how the tools report.
class JsonLine {
public:
    JsonLine& Text(std::string_view key, std::string_view text);
    /// Written with at most six significant digits, unless it is whole.
    JsonLine& Number(std::string_view key, double number);
    JsonLine& Texts(std::string_view key, const std::vector<std::string>& texts);
    JsonLine& Nested(std::string_view key, const JsonLine& object);

    /// In one write, so that the lines of several processes do not mix.
    void Print() const;

private:
    JsonLine& Add(std::string_view key, const std::string& json);

    std::string _members;
};

}  // namespace Playtest
