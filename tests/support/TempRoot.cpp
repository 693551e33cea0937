// Every temporary file a test process makes lands in one private directory, removed when the process ends: the
// tests name their directories freely, and none stays behind in the machine's temporary directory.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class TempRoot final : public ::testing::Environment {
public:
    void SetUp() override {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/rollout-tests-XXXXXX";
        if (!::mkdtemp(pattern.data())) return;
        root = pattern;
        // temp_directory_path() reads TMPDIR, testing::TempDir() TEST_TMPDIR (with a trailing slash).
        ::setenv("TMPDIR", root.c_str(), 1);
        ::setenv("TEST_TMPDIR", (root + "/").c_str(), 1);
    }
    void TearDown() override {
        if (root.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

private:
    std::string root;
};

[[maybe_unused]] ::testing::Environment* const tempRoot = ::testing::AddGlobalTestEnvironment(new TempRoot);

}  // namespace
