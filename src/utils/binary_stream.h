#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Utils {

/// Saved bytes that cannot be what a writer wrote.
class DamagedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Saved bytes that end before their record does.
class EndOfStreamError final : public DamagedDataError {
public:
    EndOfStreamError() : DamagedDataError("Unable to read beyond the end of the stream") {}
};

/// Builds a little-endian record in memory. The pieces are described in docs/saves.md.
class BinaryWriter {
public:
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    /// The number of entries of a list, as an int32.
    void WriteCount(std::size_t count);
    void WriteStrings(const std::vector<std::string>& texts);
    void Write(Engine::Vec2Int position);
    void Write(Engine::Vec2 vector);
    void Write(const Engine::Color& color);

    /// A reference to a settings asset, or to none, by its `PersistentId`.
    template <typename Setting>
    void WriteSetting(const Setting* setting) {
        WriteBool(setting != nullptr);
        if (setting) {
            WriteString(setting->PersistentId);
        }
    }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    void WriteLittleEndian(std::uint64_t bits, std::size_t size);

    std::vector<std::uint8_t> _bytes;
};

/// Reads what a `BinaryWriter` wrote, from bytes that outlive the reader.
/// The bytes are not trusted: every read throws `DamagedDataError` rather than overrun or allocate without bound.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    bool ReadBool();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    /// The number of entries of a list. Throws when it is negative or more than the remaining bytes could hold.
    int ReadCount();
    std::vector<std::string> ReadStrings();
    Engine::Vec2Int ReadVector2Int();
    Engine::Vec2 ReadVector2();
    Engine::Color ReadColor();

    /// The first of `settings` that bears the saved id; null for a saved none and for an id that none bears.
    template <typename Setting>
    const Setting* ReadSetting(const std::vector<const Setting*>& settings) {
        if (!ReadBool()) {
            return nullptr;
        }
        const std::string id = ReadString();
        for (const Setting* setting : settings) {
            if (setting && setting->PersistentId == id) {
                return setting;
            }
        }
        return nullptr;
    }

    /// Skips a reference that the game no longer uses.
    void ReadEmptySetting();

    std::size_t Remaining() const { return _rest.size(); }

private:
    std::span<const std::uint8_t> Take(std::size_t size);
    std::uint64_t ReadLittleEndian(std::size_t size);
    std::uint64_t ReadLengthPrefix();

    std::span<const std::uint8_t> _rest;
};

}  // namespace Utils
