/*
 * Replaces the program's global allocation operators so that each request made through them adds
 * one to a counter of the calling thread. The throwing and the nothrow operators go through the
 * same allocate, so both are counted, and the delete operators all hand their memory to std::free.
 * A caller reads the counter before and after a piece of work and takes the difference; frees do
 * not lower it.
 */
#include "app/allocation_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// The global operator new and delete, counting per thread. A thread-local
// counter costs no atomic operation, and the frame runs on one thread.
namespace {

thread_local long long allocations = 0;

// The count goes up before the memory is asked for, so a failed request counts too.
void* allocate(std::size_t size, std::size_t align = 0) {
    ++allocations;
    // malloc(0) may return null, which allocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become (100
    // + 63) / 64 * 64 = 128.
    if (align > alignof(std::max_align_t))
        return std::aligned_alloc(align, (size + align - 1) / align * align);
    return std::malloc(size);
}

void* allocateOrThrow(std::size_t size, std::size_t align = 0) {
    if (void* p = allocate(size, align)) return p;
    throw std::bad_alloc();
}

// Out of line, so that the compiler does not pair a replaced new with free.
[[gnu::noinline]] void release(void* p) noexcept {
    std::free(p);
}

}  // namespace

namespace rb {

long long allocationsOnThisThread() {
    return allocations;
}

}  // namespace rb

void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateOrThrow(size, static_cast<std::size_t>(align));
}
// The nothrow forms call allocate directly, so that failure comes back as null; a throw out of a
// noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(align));
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    release(p);
}
