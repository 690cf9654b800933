#include "platform/sdk/sdk_thread.h"

#include <algorithm>

namespace rb {

SdkThread::SdkThread(Runs runs) {
    if (runs == Runs::onItsThread) thread_ = std::thread([this] { run(); });
}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool SdkThread::onThisThread() const {
    if (!thread_.joinable()) return inJob_;
    return std::this_thread::get_id() == thread_.get_id();
}

// The thread is woken only for work that is due: a wake-up with nothing to do
// cost a headless frame more than the frame itself.
void SdkThread::post(std::int64_t dueMs, Job job) {
    bool due;
    {
        std::lock_guard lock(mutex_);
        due = open_ && dueMs <= horizon_;
        jobs_.push_back({dueMs, seq_++, std::move(job)});
    }
    if (due) wake_.notify_all();
}

void SdkThread::advance(std::int64_t nowMs, bool settle) {
    std::unique_lock lock(mutex_);
    horizon_ = std::max(horizon_, nowMs);
    if (!thread_.joinable()) {
        lock.unlock();
        runDueHere();
        return;
    }
    // A settled run opens the thread only inside advance: a job the main
    // thread posts between frames would otherwise race the frame's drain and
    // land in this frame or the next by luck.
    open_ = true;
    if (nextDue() >= 0) wake_.notify_all();
    if (!settle) return;
    idle_.wait(lock, [this] { return stop_ || (!busy_ && nextDue() < 0); });
    open_ = false;
}

int SdkThread::nextDue() const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(jobs_.size()); ++i) {
        const Entry& e = jobs_[i];
        if (e.due > horizon_) continue;
        if (best < 0 || e.due < jobs_[best].due ||
            (e.due == jobs_[best].due && e.seq < jobs_[best].seq))
            best = i;
    }
    return best;
}

// A job may post more, or even advance again: it runs unlocked, and a nested
// advance leaves the rest to the loop that is already running.
void SdkThread::runDueHere() {
    if (inJob_) return;
    std::unique_lock lock(mutex_);
    for (int i = nextDue(); i >= 0 && !stop_; i = nextDue()) {
        Job job = std::move(jobs_[i].job);
        jobs_.erase(jobs_.begin() + i);
        inJob_ = true;
        lock.unlock();
        job();
        lock.lock();
        inJob_ = false;
    }
}

void SdkThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (open_ && nextDue() >= 0); });
        if (stop_) break;
        const int i = nextDue();
        Job job = std::move(jobs_[i].job);
        jobs_.erase(jobs_.begin() + i);
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace rb
