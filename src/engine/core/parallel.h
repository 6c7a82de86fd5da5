#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace Engine {

/// Calls `work(index)` for every index below `count`, on all cores, and returns when all is done. Rethrows what one
/// of the calls threw.
void ForEachInParallel(std::size_t count, const auto& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        workers.push_back(std::async(std::launch::async, takeTurns));
    }
    takeTurns();
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

}  // namespace Engine
