#pragma once
// Runs simulations side by side, each in a child process of its own that
// starts as a copy of this one: whatever the caller prepared (a level just
// loaded) is every simulation's starting point, and none sees what another
// left behind (the game keeps a few statics). Results come back through
// memory shared with the children.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace rb {

class SimulationPool {
public:
    // At most `jobs` children at once (at least 1).
    explicit SimulationPool(int jobs);
    int jobs() const { return jobs_; }
    // Simulations that ended without a result (a crash, or no process to run
    // them in), since construction.
    long long failures() const { return failures_; }

    // results[i] = work(i) for every i below count, each in a child process.
    // A child that dies leaves its result default-constructed and counts as a failure.
    template <class Result>
    std::vector<Result> map(int count, const std::function<Result(int)>& work) {
        static_assert(std::is_trivially_copyable_v<Result>, "results cross process memory");
        std::vector<Result> results(count);
        run(count, sizeof(Result), [&](int i, void* into) {
            const Result r = work(i);
            *static_cast<Result*>(into) = r;
        });
        std::vector<char> done = lastDone_;
        for (int i = 0; i < count; ++i)
            if (done[i])
                results[i] = *reinterpret_cast<const Result*>(&shared_[i * sizeof(Result)]);
        return results;
    }

private:
    void run(int count, std::size_t size, const std::function<void(int, void*)>& work);

    int jobs_;
    long long failures_ = 0;
    std::vector<char> shared_;    // the results, copied out of the shared memory
    std::vector<char> lastDone_;  // which of them a child delivered
};

}  // namespace rb
