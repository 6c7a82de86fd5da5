#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Utils {

/// Random picks from lists, and a few small list chores.
///
/// The order and number of draws is part of each contract: floors and rewards are rebuilt from saved seeds, so a pick
/// that draws differently changes what a resumed run finds. An empty list gives a default-constructed element.
class ArrayUtils {
public:
    /// Draws once for each element but the first.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list, Engine::Random& random) {
        for (int remaining = static_cast<int>(std::size(list)); remaining > 1; --remaining) {
            std::ranges::iter_swap(std::begin(list) + random.Next(remaining), std::begin(list) + (remaining - 1));
        }
    }

    /// Draws once, or not at all from an empty list.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> RandomItem(const List& list, Engine::Random& random) {
        if (std::empty(list)) {
            return {};
        }
        return std::begin(list)[random.Next(0, static_cast<int>(std::size(list)))];
    }

    /// `RandomItem` for any sequence, such as a filtered view.
    template <std::ranges::input_range Sequence>
    static std::ranges::range_value_t<Sequence> RandomOrDefault(Sequence&& sequence, Engine::Random& random) {
        std::vector<std::ranges::range_value_t<Sequence>> list;
        std::ranges::copy(sequence, std::back_inserter(list));
        return RandomItem(list, random);
    }

    template <std::ranges::input_range Sequence>
    static std::ranges::range_value_t<Sequence> RandomOrDefault(Sequence&& sequence) {
        Engine::Random random = Engine::Random::Unseeded();
        return RandomOrDefault(std::forward<Sequence>(sequence), random);
    }

    /// The weighted pick. Draws once for each element and once more, also for an empty list.
    ///
    /// `weight` takes the element, and optionally its place in the random order that the pick walks; it must not draw.
    /// A weight that is not positive counts as nothing, and when no weight is positive the pick is uniform.
    template <typename T, typename Weight>
    static T RandomItemProbability(const std::vector<T>& list, Weight weight, Engine::Random& random) {
        const std::vector<T> ordered = InRandomOrder(list, random);
        std::vector<float> totals;
        float sum = 0.0f;
        for (const T& element : ordered) {
            const float value = Weigh(weight, element, static_cast<int>(totals.size()));
            sum += value > 0.0f ? value : 0.0f;
            totals.push_back(sum);
        }
        const double target = random.NextDouble() * static_cast<double>(sum);
        const auto chosen = std::ranges::find_if(totals, [target](double total) { return target <= total; });
        return chosen != totals.end() ? ordered[chosen - totals.begin()] : RandomItem(ordered, random);
    }

    template <typename T, typename Weight>
    static T RandomItemProbability(const std::vector<T>& list, Weight weight, std::int32_t seed) {
        Engine::Random random(seed);
        return RandomItemProbability(list, std::move(weight), random);
    }

    /// One draw over the whole 32-bit range, as the seed of another generator.
    static std::int32_t RandomSeed(Engine::Random& random);

    /// Resets every element; the length stays.
    template <typename T>
    static void Clear(std::vector<T>& array) {
        Fill(array, T{});
    }

    template <typename T>
    static void Fill(std::vector<T>& array, const T& value) {
        std::ranges::fill(array, value);
    }

    template <typename T>
    static std::vector<T> CloneArray(const std::vector<T>& array) {
        return array;
    }

    template <typename T>
    static std::vector<T> Combine(std::vector<T> first, const std::vector<T>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    /// Grows an array that is too short, at least doubling it.
    template <typename T>
    static void EnsureSize(std::vector<T>& array, std::size_t minSize) {
        if (array.empty() || array.size() < minSize) {
            array.resize(std::max(minSize, EnlargedSize(array.size())));
        }
    }

    template <typename T>
    static void Enlarge(std::vector<T>& array) {
        array.resize(EnlargedSize(array.size()));
    }

    /// Moves every element down one place. The length stays, and the last element keeps its value.
    template <typename T>
    static void RemoveFirstItem(std::vector<T>& array) {
        if (!array.empty()) {
            std::copy(array.begin() + 1, array.end(), array.begin());
        }
    }

    template <typename T>
    static bool ArrayEquals(const std::vector<T>& first, const std::vector<T>& second) {
        return first == second;
    }

    template <typename T>
    static std::string ToDebugString(const std::vector<T>& array) {
        std::ostringstream text;
        text << '[';
        for (const T& element : array) {
            text << '{' << element << "},\n";
        }
        text << ']';
        return text.str();
    }

private:
    static constexpr std::size_t kFirstSize = 3;

    static std::size_t EnlargedSize(std::size_t size) { return size == 0 ? kFirstSize : 2 * size; }

    template <typename T>
    static std::vector<T> InRandomOrder(const std::vector<T>& list, Engine::Random& random) {
        std::vector<T> ordered;
        for (const std::size_t index : RandomOrder(list.size(), random)) {
            ordered.push_back(list[index]);
        }
        return ordered;
    }

    /// The indices below `count`, sorted by one drawn key each.
    static std::vector<std::size_t> RandomOrder(std::size_t count, Engine::Random& random);

    template <typename T, typename Weight>
    static float Weigh(Weight& weight, const T& element, int index) {
        if constexpr (std::invocable<Weight&, const T&, int>) {
            return static_cast<float>(weight(element, index));
        } else {
            return static_cast<float>(weight(element));
        }
    }
};

}  // namespace Utils
