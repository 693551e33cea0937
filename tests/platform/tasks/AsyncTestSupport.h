#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/tasks/UnobservedErrors.h"

namespace platform::testing {

inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "<unknown>";
    }
}

// A headless engine (1/60 s frames, runners hooked into the loop) and a handler that records unobserved errors.
class AsyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousHandler = SetUnobservedErrorHandler([this](std::exception_ptr e) { unobserved.push_back(e); });
        ResetUnobservedErrorCount();
    }
    void TearDown() override { SetUnobservedErrorHandler(previousHandler); }

    Engine engine;
    std::vector<std::exception_ptr> unobserved;

private:
    UnobservedErrorHandler previousHandler;
};

}  // namespace platform::testing
