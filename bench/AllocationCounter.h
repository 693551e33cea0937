#pragma once

// Counts heap allocations in a benchmark program by replacing the global allocation functions. Include in
// exactly one translation unit of the program.
// The replaced functions pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};
// Called on every counted allocation while set (to find where a frame allocates).
inline void (*allocationHook)() = nullptr;

// A hook that prints the stack of each allocation to stderr (the first 5000).
inline void PrintAllocationBacktrace() {
    static int printed = 0;
    if (printed >= 5000) return;
    ++printed;
    auto hook = allocationHook;
    allocationHook = nullptr;
    void* frames[24];
    int n = backtrace(frames, 24);
    std::fprintf(stderr, "allocation:\n");
    backtrace_symbols_fd(frames, n, 2);
    allocationHook = hook;
}
}  // namespace bench

void* operator new(std::size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::allocationHook) bench::allocationHook();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
