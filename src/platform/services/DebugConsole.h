#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The on-device debug console: named actions shown as buttons and integer console variables. Headless, actions
// are invoked by name (tests, `--debug-action`).
class DebugConsole {
public:
    using Action = std::function<void()>;

    static void RegisterAction(const std::string& name, Action action) {
        for (auto& a : actions())
            if (a.first == name) {
                a.second = std::move(action);
                return;
            }
        actions().emplace_back(name, std::move(action));
    }
    // Runs the named action; false when none has that name.
    static bool Invoke(const std::string& name) {
        for (auto& a : actions())
            if (a.first == name) {
                Action copy = a.second;
                copy();
                return true;
            }
        return false;
    }
    static std::vector<std::string> ActionNames() {
        std::vector<std::string> names;
        for (auto& a : actions())
            names.push_back(a.first);
        return names;
    }

    // An integer variable; creating an existing name returns the existing one.
    struct IntVariable {
        std::string name;
        int value = 0;
        int flags = 0;
    };
    static IntVariable& CreateInt(const std::string& name, int defaultValue, int flags = 0) {
        for (auto& v : variables())
            if (v.name == name) return v;
        variables().push_back({name, defaultValue, flags});
        return variables().back();
    }
    static IntVariable* FindInt(const std::string& name) {
        for (auto& v : variables())
            if (v.name == name) return &v;
        return nullptr;
    }
    // Every variable, in the order they were created (the overlay edits them in place).
    static std::deque<IntVariable>& IntVariables() { return variables(); }
    static void ResetForTests() {
        actions().clear();
        for (auto& v : variables())
            v.value = 0;
    }

private:
    static std::vector<std::pair<std::string, Action>>& actions() {
        static std::vector<std::pair<std::string, Action>> a;
        return a;
    }
    // Variables are never removed; a deque keeps references to them valid.
    static std::deque<IntVariable>& variables() {
        static std::deque<IntVariable> v;
        return v;
    }
};

}  // namespace platform
