#pragma once

namespace test_support {

// The test fixtures folder of the source tree and the built game binary.
const char* FixturesDir();
const char* GameBinary();

}  // namespace test_support
