/*
 * Turns values into a flat run of bytes and back again. On both sides the fixed-size numbers meet
 * in one little-endian routine, floating-point values passing through it as their bit patterns,
 * while strings carry a length prefix of variable size. The reader cuts its bytes off the front of
 * `_rest` through `Take`, the one place that checks the bound and moves forward. Nothing in the
 * bytes tells one type from another, so a record must be read in exactly the order in which it was
 * written.
 */
#include "utils/binary_stream.h"

#include <bit>

namespace Utils {

namespace {

constexpr int kBitsPerByte = 8;
constexpr int kLengthBitsPerByte = 7;
constexpr std::uint8_t kLengthBits = 0x7f;
constexpr std::uint8_t kLengthGoesOn = 0x80;
constexpr int kLongestLengthPrefix = 5;

}  // namespace

void BinaryWriter::WriteBool(bool value) {
    _bytes.push_back(value ? 1 : 0);
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(value, sizeof value);
}

void BinaryWriter::WriteFloat(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), sizeof value);
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // The length goes out seven bits at a time, lowest first, with the high bit set on every byte
    // but the last. A length of 300 becomes 0xAC (44 plus the high bit) and then 0x02; an empty
    // string is a single 0.
    for (; length > kLengthBits; length >>= kLengthBitsPerByte) {
        _bytes.push_back(static_cast<std::uint8_t>(length | kLengthGoesOn));
    }
    _bytes.push_back(static_cast<std::uint8_t>(length));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void BinaryWriter::WriteCount(std::size_t count) {
    WriteInt32(static_cast<std::int32_t>(count));
}

void BinaryWriter::WriteStrings(const std::vector<std::string>& texts) {
    WriteCount(texts.size());
    for (const std::string& text : texts) {
        WriteString(text);
    }
}

void BinaryWriter::Write(Engine::Vec2Int position) {
    WriteInt32(position.x);
    WriteInt32(position.y);
}

void BinaryWriter::Write(Engine::Vec2 vector) {
    WriteFloat(vector.x);
    WriteFloat(vector.y);
}

void BinaryWriter::Write(const Engine::Color& color) {
    for (const float channel : {color.R, color.G, color.B, color.A}) {
        WriteFloat(channel);
    }
}

void BinaryWriter::WriteLittleEndian(std::uint64_t bits, std::size_t size) {
    // Shifting instead of copying memory keeps the order independent of the machine: 0x01020304 is
    // stored as 04 03 02 01.
    for (std::size_t index = 0; index < size; ++index) {
        _bytes.push_back(static_cast<std::uint8_t>(bits >> (index * kBitsPerByte)));
    }
}

bool BinaryReader::ReadBool() {
    return Take(1).front() != 0;
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}

std::uint32_t BinaryReader::ReadUInt32() {
    return static_cast<std::uint32_t>(ReadLittleEndian(sizeof(std::uint32_t)));
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadUInt32());
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian(sizeof(double)));
}

std::string BinaryReader::ReadString() {
    const std::span<const std::uint8_t> text = Take(ReadLengthPrefix());
    // `Take` gives a view into the caller's bytes; the string returned here is a copy and may
    // outlive them.
    return {text.begin(), text.end()};
}

int BinaryReader::ReadCount() {
    const int count = ReadInt32();
    if (count < 0) {
        throw DamagedDataError("A list has a negative length");
    }
    // Even an empty string takes one byte, so a list cannot have more entries than there are bytes
    // left. Checking here stops a damaged count before a caller loops or reserves memory by it.
    if (static_cast<std::size_t>(count) > Remaining()) {
        throw EndOfStreamError();
    }
    return count;
}

std::vector<std::string> BinaryReader::ReadStrings() {
    std::vector<std::string> texts;
    for (int count = ReadCount(); count > 0; --count) {
        texts.push_back(ReadString());
    }
    return texts;
}

// The braces below matter: unlike arguments in parentheses, their elements are read from left to right.

Engine::Vec2Int BinaryReader::ReadVector2Int() {
    return {ReadInt32(), ReadInt32()};
}

Engine::Vec2 BinaryReader::ReadVector2() {
    return {ReadFloat(), ReadFloat()};
}

Engine::Color BinaryReader::ReadColor() {
    return {ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()};
}

void BinaryReader::ReadEmptySetting() {
    // Mirrors `WriteSetting`: an id follows only when the flag is set. Its bytes are passed over
    // without building a string.
    if (ReadBool()) {
        Take(ReadLengthPrefix());
    }
}

std::span<const std::uint8_t> BinaryReader::Take(std::size_t size) {
    // The check comes before the cut because `first` and `subspan` are undefined beyond the end of
    // a span. A refused `Take` leaves `_rest` as it was, though earlier parts of a compound value
    // are already consumed.
    if (size > _rest.size()) {
        throw EndOfStreamError();
    }
    const std::span<const std::uint8_t> taken = _rest.first(size);
    _rest = _rest.subspan(size);
    return taken;
}

std::uint64_t BinaryReader::ReadLittleEndian(std::size_t size) {
    std::uint64_t bits = 0;
    int shift = 0;
    // Each byte is widened to 64 bits first; shifted as an int, the upper bytes of a double would
    // be lost.
    for (const std::uint64_t byte : Take(size)) {
        bits |= byte << shift;
        shift += kBitsPerByte;
    }
    return bits;
}

std::uint64_t BinaryReader::ReadLengthPrefix() {
    std::uint64_t length = 0;
    // Five groups of seven bits cover any 32-bit length. 0xAC 0x02 gives 44 + (2 << 7) = 300. A
    // fifth byte that still announces another ends in the throw below, so damaged data cannot keep
    // the loop going.
    for (int index = 0; index < kLongestLengthPrefix; ++index) {
        const std::uint64_t byte = Take(1).front();
        length |= (byte & kLengthBits) << (index * kLengthBitsPerByte);
        if ((byte & kLengthGoesOn) == 0) {
            return length;
        }
    }
    throw EndOfStreamError();
}

}  // namespace Utils
