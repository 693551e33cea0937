#pragma once

namespace test_support {

// Heap allocations made by the test program so far (every thread), or -1 where they are not counted: the
// sanitizers bring their own allocator, so there the count would say nothing.
long long AllocationCount();

}  // namespace test_support
