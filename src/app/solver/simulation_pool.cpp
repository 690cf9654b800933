#include "app/solver/simulation_pool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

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

// Each of `jobs` workers takes the next simulation from a counter in the
// shared memory and runs it in a child of its own, so the children start
// from the worker's memory (a copy of this process) and the forks that make
// them run side by side too.
void SimulationPool::run(int count, std::size_t size, const std::function<void(int, void*)>& work) {
    const std::size_t resultBytes = static_cast<std::size_t>(count) * size;
    const std::size_t counterAt = (resultBytes + count + 63) / 64 * 64;
    SharedMemory memory(counterAt + sizeof(int));
    shared_.assign(resultBytes, 0);
    lastDone_.assign(count, 0);
    if (!memory.data()) {
        failures_ += count;
        return;
    }
    char* results = memory.data();
    char* done = memory.data() + resultBytes;
    std::atomic_ref<int> next(*reinterpret_cast<int*>(memory.data() + counterAt));
    next.store(0);
    // What the parent has buffered must not be written again by a child.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    for (int j = 0; j < std::min(jobs_, count); ++j) {
        const pid_t worker = fork();
        if (worker == 0) {
            for (int i; (i = next.fetch_add(1)) < count;) {
                const pid_t child = fork();
                if (child == 0) {
                    work(i, results + i * size);
                    done[i] = 1;
                    _exit(0);
                }
                int status = 0;
                if (child > 0) waitpid(child, &status, 0);
            }
            _exit(0);
        }
        if (worker > 0) workers.push_back(worker);
    }
    for (const pid_t worker : workers) {
        int status = 0;
        waitpid(worker, &status, 0);
    }
    for (int i = 0; i < count; ++i)
        if (!done[i]) ++failures_;
    // An empty vector's data() may be null, which memcpy must not be given.
    if (count <= 0) return;
    std::memcpy(shared_.data(), results, resultBytes);
    std::memcpy(lastDone_.data(), done, count);
}

}  // namespace rb
