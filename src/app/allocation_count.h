#pragma once
// Heap allocations made through operator new on the calling thread since the
// program started. The ravelbrook program replaces the global operator new to
// count them (see allocation_count.cpp); benchmarks read the difference
// around a frame.
namespace rb {

long long allocationsOnThisThread();

}  // namespace rb
