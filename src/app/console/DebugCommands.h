#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {

// The debug console's buttons pressed from the command line: `--debug-var NAME=VALUE` sets a console variable and
// `--debug-action NAME` runs an action, once the console has registered them at start-up, as the buttons would.
class DebugCommands {
public:
    // Checks one `--debug-action` value; "" when the name is one of the console's actions, else the line to print.
    static std::string CheckAction(const std::string& name);
    // Parses one `--debug-var` value; "" and the variable set aside when it is NAME=VALUE with a known name and a
    // whole number that fits an int, else the line to print.
    std::string AddVariable(const std::string& assignment);
    void AddAction(std::string name) { actions.push_back(std::move(name)); }

    bool Empty() const { return actions.empty() && variables.empty(); }
    // One call per frame: once the console system is there, sets the variables (in the order given), then runs
    // the actions (in the order given), once. True when they ran.
    bool Update();
    bool Done() const { return done; }

    // The action and variable names, one per line, for --help.
    static std::string HelpText();

private:
    std::vector<std::pair<std::string, int>> variables;
    std::vector<std::string> actions;
    bool done = false;
};

}  // namespace app
