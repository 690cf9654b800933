#pragma once
// Runs work(0) .. work(count - 1), each on a thread of its own where the
// build has threads, else one after another; returns once all are done. The
// pieces must share nothing, so that the result is the same either way.
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/core/threads.h"

namespace rb::art {

template <class Work>
void sideBySide(std::size_t count, Work&& work) {
    if constexpr (!kThreadsAvailable) {
        for (std::size_t i = 0; i < count; ++i) work(i);
    } else {
        std::vector<std::thread> workers;
        workers.reserve(count);
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back([&work, i] { work(i); });
        for (std::thread& t : workers) t.join();
    }
}

}  // namespace rb::art
