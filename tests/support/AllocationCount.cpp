#include "support/AllocationCount.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROLLOUT_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ROLLOUT_TEST_SANITIZED 1
#endif

#ifndef ROLLOUT_TEST_SANITIZED
// The benchmarks' counter: it replaces the global allocation functions of the test program.
#include "../../bench/AllocationCounter.h"
#endif

namespace test_support {

long long AllocationCount() {
#ifdef ROLLOUT_TEST_SANITIZED
    return -1;
#else
    return bench::allocations.load();
#endif
}

}  // namespace test_support
