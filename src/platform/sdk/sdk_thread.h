#pragma once
// The simulated SDKs' own thread. Work is posted with the wall-clock time it
// is due; once a frame the main thread moves the time on, and the thread runs
// every job due by then. Headless runs wait for it (advance with settle), so
// the work really happens on another thread, as a phone SDK's does, and a run
// still comes out the same every time; the window lets it run alongside.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace rb {

class SdkThread {
public:
    using Job = std::function<void()>;

    SdkThread();
    // Jobs not yet due are dropped.
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // From any thread, jobs included.
    void post(std::int64_t dueMs, Job job);
    // Runs, on the SDK thread, every job due by nowMs (in due order, then in
    // the order posted), including those they post; with settle, returns once
    // they have run.
    void advance(std::int64_t nowMs, bool settle = true);
    bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Entry {
        std::int64_t due;
        unsigned long long seq;
        Job job;
    };
    void run();
    // Index of the next job due, or -1. Holding the lock.
    int nextDue() const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Entry> jobs_;
    std::int64_t horizon_ = std::numeric_limits<std::int64_t>::min();
    unsigned long long seq_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace rb
