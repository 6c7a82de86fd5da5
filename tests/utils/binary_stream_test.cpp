/*
 * Pins down the byte layout that BinaryWriter produces and the way BinaryReader treats broken
 * input. Expected bytes are spelled out by hand, so a change of format shows even while writer and
 * reader still agree with each other.
 */
#include "utils/binary_stream.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

struct Named {
    std::string PersistentId;
};

TEST(BinaryStream, WritesLittleEndianWithSevenBitLengths) {
    const Named abc{"abc"};
    Utils::BinaryWriter writer;
    writer.WriteSetting<Named>(nullptr);
    writer.WriteSetting(&abc);
    writer.WriteInt32(-2);
    writer.WriteFloat(1.0f);
    EXPECT_THAT(writer.Bytes(), ElementsAre(0, 1, 3, 'a', 'b', 'c', 0xfe, 0xff, 0xff, 0xff, 0, 0, 0x80, 0x3f));

    Utils::BinaryWriter longText;
    longText.WriteString(std::string(300, 'x'));
    // 300 is 2 * 128 + 44, so the low seven bits come first with the continuation bit set, 0x2c |
    // 0x80 = 0xac, followed by 2.
    EXPECT_THAT(std::span(longText.Bytes()).first(3), ElementsAre(0xac, 0x02, 'x'));
    EXPECT_EQ(Utils::BinaryReader(longText.Bytes()).ReadString().size(), 300U);
}

TEST(BinaryStream, AReferenceFindsOnlyTheExactId) {
    const Named upper{"A"};
    const Named lower{"a"};
    // Two references, each a non-zero presence byte, a length of 1 and the id. No candidate is
    // called "b", yet its bytes are consumed.
    const Bytes bytes{7, 1, 'a', 1, 1, 'b'};
    Utils::BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadSetting<Named>({nullptr, &upper, &lower}), &lower);
    EXPECT_EQ(reader.ReadSetting<Named>({&upper, &lower}), nullptr);
    EXPECT_EQ(reader.Remaining(), 0U);
}

TEST(BinaryStream, DoesNotTrustLengths) {
    // No length at all, one byte of two, a length of 0x7fffffff, and continuation bits without an
    // end.
    for (const Bytes& text : {Bytes{}, Bytes{2, 'a'}, Bytes{0xff, 0xff, 0xff, 0xff, 0x07}, Bytes(9, 0x80)}) {
        EXPECT_THROW(Utils::BinaryReader(text).ReadString(), Utils::EndOfStreamError);
    }
    for (const Bytes& count : {Bytes{0xff, 0xff, 0xff, 0xff}, Bytes{2, 0, 0, 0, 0}}) {
        EXPECT_THROW(Utils::BinaryReader(count).ReadCount(), Utils::DamagedDataError);
    }
}

}  // namespace
