#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

/// Stores a record as a JSON file so that no crash leaves the player without a readable one. The previous record stays
/// beside it as ".bak". A record type has `ToJson(prettyPrint)` and a static `FromJson(text)` that gives an optional.
class JsonSafeIO {
public:
    using Path = std::filesystem::path;

    /// Throws when the path is empty or the file cannot be written; the previous record then stays in place.
    template <typename T>
    static void Save(const Path& path, const T& data, bool prettyPrint) {
        SaveText(path, data.ToJson(prettyPrint));
    }

    /// As `TryLoad`, but an empty path throws.
    template <typename T>
    static std::optional<T> Load(const Path& path, std::optional<T> fallback = std::nullopt) {
        RequirePath(path);
        std::optional<T> result = TryLoad<T>(path);
        return result ? result : fallback;
    }

    /// The record in the file, else the one in its backup, from which the file is then repaired. Never throws.
    template <typename T>
    static std::optional<T> TryLoad(const Path& path) {
        std::optional<T> result;
        ReadOrRecover(path, [&](std::string_view json) { return (result = T::FromJson(json)).has_value(); });
        return result;
    }

    /// The record in this one file, never its backup's. Never throws.
    template <typename T>
    static std::optional<T> TryRead(const Path& path) {
        std::optional<T> result;
        TryReadJson(path, [&](std::string_view json) { return (result = T::FromJson(json)).has_value(); });
        return result;
    }

private:
    /// Answers false or throws when the text is not a record.
    using Parser = std::function<bool(std::string_view)>;

    static void RequirePath(const Path& path);
    static void SaveText(const Path& path, const std::string& json);
    static void ReadOrRecover(const Path& path, const Parser& parse);
    static bool TryReadJson(const Path& path, const Parser& parse);
    /// Creates or empties the file, and returns once its contents are on the disk. Throws on failure.
    static void WriteAllTextFsync(const Path& path, std::string_view contents);
};

}  // namespace Utils
