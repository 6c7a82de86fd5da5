#pragma once

#include <cstddef>

namespace Utils {

/// Wraps into [0, count), from either side; 0 for an empty list.
constexpr int WrapIndex(int index, std::size_t count) {
    const int length = static_cast<int>(count);
    return length > 0 ? (index % length + length) % length : 0;
}

}  // namespace Utils
