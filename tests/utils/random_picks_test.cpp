/*
 * Checks the random helpers for two things: fair results, and an exact number and order of draws,
 * since the same seed must go on giving the same picks. Fixed seeds make each statistical test
 * repeatable. The tolerances therefore matter only when the algorithm or the generator changes.
 */
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "utils/array_utils.h"
#include "utils/range.h"

namespace {

using ::testing::ElementsAre;
using Utils::ArrayUtils;

// Counts draws by replay. The action uses a generator with seed 7 and the next value is noted; a
// fresh generator with the same seed is then advanced until it gives that value. If the action
// took four draws, four values are skipped before the match. An early repeat of a value would make
// the count too small.
template <typename Action>
int DrawsTakenBy(Action action) {
    Engine::Random used(7);
    action(used);
    const std::uint64_t next = used.NextBits();
    Engine::Random fresh(7);
    int draws = 0;
    while (fresh.NextBits() != next) {
        ++draws;
    }
    return draws;
}

TEST(RandomPicks, TakeExactlyTheDrawsThatSavedSeedsRelyOn) {
    const auto one = [](int) { return 1.0f; };
    // Shuffling takes one draw fewer than there are elements, and none for an empty list. A plain
    // pick takes one unless the list is empty. A weighted pick takes one key per element and one
    // more to choose, so 5 elements need 6, and even an empty list takes 1.
    for (const auto& [size, shuffle, item, weighted] : {std::array{0, 0, 0, 1}, {1, 0, 1, 2}, {5, 4, 1, 6}}) {
        std::vector<int> list(size);
        EXPECT_EQ(DrawsTakenBy([&](auto& random) { ArrayUtils::Shuffle(list, random); }), shuffle);
        EXPECT_EQ(DrawsTakenBy([&](auto& random) { ArrayUtils::RandomItem(list, random); }), item);
        EXPECT_EQ(DrawsTakenBy([&](auto& random) { ArrayUtils::RandomItemProbability(list, one, random); }), weighted);
    }
}

TEST(RandomPicks, ShuffleReachesEveryOrderEvenly) {
    Engine::Random random(3);
    std::map<std::string, int> orders;
    for (int round = 0; round < 6000; ++round) {
        std::string letters = "abc";
        ArrayUtils::Shuffle(letters, random);
        ++orders[letters];
    }
    // Each of the six orders is expected 1000 times with a standard deviation of about 29, so 880
    // is some four deviations below.
    EXPECT_THAT(orders, ::testing::AllOf(::testing::SizeIs(6),
                                         ::testing::Each(::testing::Pair(::testing::_, ::testing::Gt(880)))));
}

TEST(RandomPicks, WeightedPickFollowsPositiveWeightsAndIsUniformWithoutAny) {
    const std::vector<int> list{0, 1, 2, 3, 4};
    // Only 3 and 1 count, so the shares of 4000 rounds are 3000 and 1000. Zero, negative and NaN
    // weights are not picked at all.
    const std::array weights{3.0f, 0.0f, -2.0f, std::nanf(""), 1.0f};
    Engine::Random random(5);
    std::array<double, 5> weighted{};
    std::array<double, 5> unweighted{};
    for (int round = 0; round < 4000; ++round) {
        ++weighted.at(ArrayUtils::RandomItemProbability(list, [&](int item) { return weights.at(item); }, random));
        ++unweighted.at(ArrayUtils::RandomItemProbability(list, [](int, int) { return 0.0f; }, random));
    }
    EXPECT_THAT(weighted, ElementsAre(::testing::DoubleNear(3000, 100), 0, 0, 0, ::testing::DoubleNear(1000, 100)));
    EXPECT_THAT(unweighted, ::testing::Each(::testing::DoubleNear(800, 100)));
}

TEST(RandomPicks, WeightsSeeThePlacesOfTheRandomOrder) {
    // The keys that seed 11 draws for five elements, and so the random order, worked out on their own.
    Engine::Random keys(11);
    std::vector<std::pair<double, int>> order;
    for (int element = 0; element < 5; ++element) {
        order.emplace_back(keys.NextDouble(), element);
    }
    std::ranges::sort(order);
    const int r = static_cast<int>(keys.NextDouble() * 5.0);

    const std::vector<int> list{0, 1, 2, 3, 4};
    const auto pick = [&list](auto weight) {
        Engine::Random random(11);
        return ArrayUtils::RandomItemProbability(list, weight, random);
    };
    // Without a positive weight the first element of the random order wins. The second argument of
    // a weight function is the place in that order, not the index in the list. With equal weights
    // the last draw, scaled by 5, is the place itself.
    EXPECT_EQ(pick([](int, int) { return 0.0f; }), order[0].second);
    EXPECT_EQ(pick([](int, int place) { return place == 3 ? 2.0f : 0.0f; }), order[3].second);
    EXPECT_EQ(pick([](int item) { return item == 4 ? 0.5f : 0.0f; }), 4);
    EXPECT_EQ(pick([](int, int) { return 1.0f; }), order[r].second);
}

TEST(RandomPicks, RangesIncludeBothEnds) {
    Engine::Random random(1);
    std::set<int> seen;
    for (int round = 0; round < 100; ++round) {
        seen.insert(Utils::RangeInt{2, 4}.Random(random));
    }
    EXPECT_THAT(seen, ElementsAre(2, 3, 4));
    EXPECT_EQ((Utils::Range{1.0f, 1.005f}.Random()), 1.0f);
    // (3 - 2) / (6 - 2) is 0.25. Equal ends would divide by zero and give 0 instead.
    EXPECT_EQ((Utils::Range{2.0f, 6.0f}.InversLerp(3.0f)), 0.25f);
    EXPECT_EQ((Utils::Range{2.0f, 2.0f}.InversLerp(3.0f)), 0.0f);
}

TEST(ArrayChores, GrowingAtLeastDoubles) {
    // Growing from 4 to 5 doubles to 8, while 9 is beyond the double and taken as it is. An empty
    // array has nothing to double and gets 3 when asked for 2.
    for (const auto& [size, wanted, expected] :
         {std::array<std::size_t, 3>{0, 2, 3}, {4, 4, 4}, {4, 5, 8}, {4, 9, 9}}) {
        std::vector<int> array(size);
        ArrayUtils::EnsureSize(array, wanted);
        EXPECT_EQ(array.size(), expected);
    }
}

}  // namespace
