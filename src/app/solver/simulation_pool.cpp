#include "app/solver/simulation_pool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace rb {

namespace {

// Anonymous memory that children write and the parent reads.
class SharedMemory {
public:
    explicit SharedMemory(std::size_t bytes) : bytes_(std::max<std::size_t>(bytes, 1)) {
        void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        data_ = p == MAP_FAILED ? nullptr : static_cast<char*>(p);
    }
    ~SharedMemory() {
        if (data_) munmap(data_, bytes_);
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    char* data() const { return data_; }

private:
    std::size_t bytes_;
    char* data_ = nullptr;
};

}  // namespace

SimulationPool::SimulationPool(int jobs) : jobs_(std::max(1, jobs)) {}

void SimulationPool::run(int count, std::size_t size, const std::function<void(int, void*)>& work) {
    const std::size_t resultBytes = static_cast<std::size_t>(count) * size;
    SharedMemory memory(resultBytes + count);
    shared_.assign(resultBytes, 0);
    lastDone_.assign(count, 0);
    if (!memory.data()) {
        failures_ += count;
        return;
    }
    char* results = memory.data();
    char* done = memory.data() + resultBytes;
    // What the parent has buffered must not be written again by a child.
    std::fflush(nullptr);
    std::map<pid_t, int> running;
    int next = 0;
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs_) {
            const pid_t pid = fork();
            if (pid == 0) {
                work(next, results + next * size);
                done[next] = 1;
                _exit(0);
            }
            if (pid < 0) {
                if (running.empty()) {  // nothing will free a process slot
                    ++failures_;
                    ++next;
                }
                break;
            }
            running[pid] = next++;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) break;
        const auto it = running.find(ended);
        if (it == running.end()) continue;
        if (!done[it->second]) ++failures_;
        running.erase(it);
    }
    std::memcpy(shared_.data(), results, resultBytes);
    std::memcpy(lastDone_.data(), done, count);
}

}  // namespace rb
