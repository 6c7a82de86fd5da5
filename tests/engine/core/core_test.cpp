/*
 * Pins down the edge cases of the basic helpers: number conversion, random draws, enum names and
 * events. The random tests compare whole sequences, because seeded results stay repeatable only
 * while each call uses a fixed number of draws. The event test changes and finally destroys the
 * event from within its own handlers.
 */
#include <gmock/gmock.h>

#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

enum class ESample { Unset = -1, First, Second = 7, High = 1 << 20 };

TEST(Math, ConversionsToIntegerAreDefinedEverywhere) {
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(-2.9), -2);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Random, FollowsThePublishedSequenceOfItsAlgorithm) {
    Random random(0);
    EXPECT_EQ(random.NextBits(), 0xe220a8397b1dcdafU);
    EXPECT_EQ(random.NextBits(), 0x6e789e6aa1b965f4U);
}

TEST(Random, EveryCallTakesOneDrawEvenForAnEmptyRange) {
    Random mixed(5);
    EXPECT_EQ(mixed.Next(0), 0);
    EXPECT_EQ(mixed.Next(4, 4), 4);
    mixed.NextDouble();
    Random plain(5);
    for (int i = 0; i < 3; ++i) {
        plain.NextBits();
    }
    // Three calls on one side and three raw draws on the other leave both generators at the fourth
    // value. An empty range that skipped its draw would shift everything after it.
    EXPECT_EQ(mixed.NextBits(), plain.NextBits());
}

TEST(Random, UnseededGeneratorsDifferYetRepeatWithTheEntropy) {
    Random::SetEntropy(3);
    const int first = Random::Unseeded().Next();
    EXPECT_NE(Random::Unseeded().Next(), first);
    // Setting the same entropy again restarts the series of unseeded generators, so the first one
    // repeats.
    Random::SetEntropy(3);
    EXPECT_EQ(Random::Unseeded().Next(), first);
}

TEST(Enums, NamesCoverNegativeValuesGapsAndHighBits) {
    EXPECT_THAT(EnumValues<ESample>(),
                testing::ElementsAre(ESample::Unset, ESample::First, ESample::Second, ESample::High));
    EXPECT_EQ(EnumName(ESample::High), "High");
    EXPECT_EQ(ParseEnum<ESample>("Unset"), ESample::Unset);
    EXPECT_EQ(DescribeEnum<ESample>().Name, "ESample");
}

TEST(Event, ToleratesChangesAndDestructionDuringDispatch) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Object>();
    std::string heard;
    // Only the address matters: it is the key for subscribing and unsubscribing.
    const int leaver = 0;
    event->Subscribe(&heard, [&] {
        heard += "a";
        event->Unsubscribe(&leaver);
        doomed.reset();
        // A handler added during a dispatch must not run in that same dispatch.
        event->Subscribe(&heard, [&] { heard += "late"; });
    });
    event->Subscribe(&leaver, [&] { heard += "unsubscribed"; });
    event->Subscribe(doomed.get(), [&] { heard += "destroyed"; });
    event->Subscribe(&heard, [&] {
        // The event dies while Raise is still running. The handler then still uses its captures,
        // so it must outlive the event, and the "orphan" handler must not run.
        event.reset();
        heard += "b";
    });
    event->Subscribe(&heard, [&] { heard += "orphan"; });
    event->Raise();
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace Engine
