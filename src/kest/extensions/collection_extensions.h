#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Kest {

struct IEnumerableExtensions {
    /// Of elements that `order` cannot tell apart, the first is kept.
    template <class Range, class Order = std::less<>>
    static auto ToHashSet(const Range& source, Order order = {}) {
        return std::set<std::ranges::range_value_t<Range>, Order>(source.begin(), source.end(), std::move(order));
    }
};

struct ListExtensions {
    /// With the shared generator, so not repeatable; see `Utils::ArrayUtils::Shuffle`.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            std::swap(list[i], list[Engine::Random::Shared().Next(i, count)]);
        }
    }
};

}  // namespace Kest
