/*
 * Returns fixture and binary paths fixed by macros at compile time.
 */
#include "support/TestPaths.h"

namespace test_support {

const char* FixturesDir() {
    return ROLLOUT_TEST_FIXTURES;
}

const char* GameBinary() {
    return ROLLOUT_BINARY;
}

}  // namespace test_support
