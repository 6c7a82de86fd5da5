/*
 * Holds the non-template random helpers, which draw from the caller's generator.
 */
#include "utils/array_utils.h"

#include <limits>

namespace Utils {

std::int32_t ArrayUtils::RandomSeed(Engine::Random& random) {
    return random.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::vector<std::size_t> ArrayUtils::RandomOrder(std::size_t count, Engine::Random& random) {
    std::vector<double> keys;
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < count; ++index) {
        keys.push_back(random.NextDouble());
        order.push_back(index);
    }
    // The index breaks ties between equal keys, so a seed gives one order. Keys 0.7, 0.2, 0.5 give
    // 1, 2, 0.
    std::ranges::sort(order, {}, [&keys](std::size_t index) { return std::pair(keys[index], index); });
    return order;
}

}  // namespace Utils
