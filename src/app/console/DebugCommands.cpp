/*
 * Checks debug console names and values given as text, and holds the accepted ones until the
 * console system exists. An empty string from a check means accepted; other text is the message to
 * print. Update then applies the variables before the actions, a single time.
 */
#include "app/console/DebugCommands.h"

#include <algorithm>
#include <charconv>

#include "game/services/debug/DebugConsoleSystem.h"
#include "platform/services/DebugConsole.h"

namespace app {

namespace {

bool Known(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names)
        list += (list.empty() ? "" : ", ") + n;
    return list;
}

}  // namespace

std::string DebugCommands::CheckAction(const std::string& name) {
    const auto names = game::DebugConsoleSystem::ActionNames();
    if (Known(names, name)) return {};
    return "no console action named \"" + name + "\" (the actions: " + Listed(names) + ")";
}

std::string DebugCommands::AddVariable(const std::string& assignment) {
    // Split at the first equals sign, so a second one lands in the value and fails the number
    // check.
    const std::size_t eq = assignment.find('=');
    if (eq == std::string::npos) return "expected NAME=VALUE, got \"" + assignment + "\"";
    const std::string name = assignment.substr(0, eq);
    const std::string text = assignment.substr(eq + 1);
    const auto names = game::DebugConsoleSystem::VariableNames();
    if (!Known(names, name)) return "no console variable named \"" + name + "\" (the variables: " + Listed(names) + ")";
    int value = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end rejects "7x", and a number too big for an int comes back as an
    // error, not a wrapped value.
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end)
        return name + " takes a whole number from -2147483648 to 2147483647, got \"" + text + "\"";
    // A repeated name is kept twice; Update sets them in order, so the last one wins.
    variables.emplace_back(name, value);
    return {};
}

bool DebugCommands::Update() {
    // False both before the console exists and after the one run, so the caller may go on calling
    // each frame; Done tells the two apart.
    if (done || !game::DebugConsoleSystem::Get()) return false;
    done = true;
    // A variable the console cannot find is passed over, and the rest are still set.
    for (const auto& [name, value] : variables)
        if (auto* v = platform::DebugConsole::FindInt(name)) v->value = value;
    for (const std::string& name : actions)
        platform::DebugConsole::Invoke(name);
    return true;
}

std::string DebugCommands::HelpText() {
    std::string text = "Debug console actions (--debug-action NAME):\n";
    for (const std::string& n : game::DebugConsoleSystem::ActionNames())
        text += "  " + n + "\n";
    text += "Debug console variables (--debug-var NAME=VALUE):\n";
    for (const std::string& n : game::DebugConsoleSystem::VariableNames())
        text += "  " + n + "\n";
    return text;
}

}  // namespace app
