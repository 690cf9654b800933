#pragma once
// The simulated SDKs' own thread. Work is posted with the wall-clock time it
// is due; once a frame the main thread moves the time on, and the thread runs
// every job due by then. Headless runs wait for it (advance with settle), so
// the work really happens on another thread, as a phone SDK's does, and a run
// still comes out the same every time; the window lets it run alongside.
//
// Where there are no threads (the browser), the jobs run inside advance(), on
// the thread that moves the time on, in the same order; what they hand to the
// main thread's queue still waits for the frame's turn to drain it.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/threads.h"

namespace rb {

class SdkThread {
public:
    using Job = std::function<void()>;

    enum class Runs {
        onItsThread,  // a thread of its own
        inAdvance,    // inside advance(), on the caller's thread
    };
    static constexpr Runs kDefaultRuns = kThreadsAvailable ? Runs::onItsThread : Runs::inAdvance;
    explicit SdkThread(Runs runs = kDefaultRuns);
    // Jobs not yet due are dropped.
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // From any thread, jobs included.
    void post(std::int64_t dueMs, Job job);
    // Runs, on the SDK thread, every job due by nowMs (in due order, then in
    // the order posted), including those they post; with settle, returns once
    // they have run. Without a thread of its own it always settles.
    void advance(std::int64_t nowMs, bool settle = true);
    // Whether the caller is a job: on the SDK's thread, or run by advance().
    bool onThisThread() const;

private:
    struct Entry {
        std::int64_t due;
        unsigned long long seq;
        Job job;
    };
    void run();
    void runDueHere();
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
    bool inJob_ = false;  // running a job inside advance()
    // The thread may run due jobs: always in the window, inside advance when settled.
    bool open_ = false;
    std::thread thread_;  // last: starts once the rest is ready; none when Runs::inAdvance
};

}  // namespace rb
