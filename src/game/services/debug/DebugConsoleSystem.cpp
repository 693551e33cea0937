/*
 * Fills the debug console with buttons that act on the registered GameDataSystem and with one
 * integer variable that the level jump reads. Both registration and the name listing walk the same
 * action table, so an entry added there reaches both. Each action looks the data system up when it
 * runs and leaves the data alone if there is none.
 */
#include "game/services/debug/DebugConsoleSystem.h"

#include "game/data/GameDataSystem.h"
#include "platform/engine/Application.h"
#include "platform/services/DebugConsole.h"

namespace game {

namespace {

constexpr const char* kJumpLevelName = "跳转到关卡";

// Created on first use and kept by reference, so reads, writes and OnEnable share one variable
// whichever comes first.
platform::DebugConsole::IntVariable& JumpLevelVariable() {
    static platform::DebugConsole::IntVariable& v = platform::DebugConsole::CreateInt(kJumpLevelName, 1, 0);
    return v;
}

void ClearSave() {
    if (auto* data = GameDataSystem::Get()) data->ClearSaveData();
    // Quits even when there was no data system to clear.
    platform::Application::Quit();
}

// The amount is a template argument because the table holds plain function pointers, which cannot
// carry a captured value.
template <int N>
void AddCoins() {
    if (auto* data = GameDataSystem::Get()) data->IncreaseCoin(N);
}

template <int N>
void AddDiamonds() {
    if (auto* data = GameDataSystem::Get()) data->IncreaseDiamond(N);
}

void JumpToLevel() {
    // The level is read when the button is pressed, so a later change of the variable counts
    // without registering again.
    if (auto* data = GameDataSystem::Get()) data->JumpToRaceLevel(DebugConsoleVariable::JumpLevel());
}

struct ConsoleAction {
    const char* name;
    void (*run)();
};

// The console's buttons, in order.
constexpr ConsoleAction kActions[] = {
    {"清空存档", &ClearSave},
    {"增加金币100", &AddCoins<100>},
    {"增加金币500", &AddCoins<500>},
    {"增加金币5000", &AddCoins<5000>},
    {"增加钻石100", &AddDiamonds<100>},
    {"增加钻石500", &AddDiamonds<500>},
    {"增加钻石5000", &AddDiamonds<5000>},
    {kJumpLevelName, &JumpToLevel},
};

}  // namespace

const char* DebugConsoleVariable::JumpLevelName() {
    return kJumpLevelName;
}

int DebugConsoleVariable::JumpLevel() {
    return JumpLevelVariable().value;
}

void DebugConsoleVariable::SetJumpLevel(int level) {
    JumpLevelVariable().value = level;
}

void DebugConsoleSystem::OnEnable() {
    SystemWithId::OnEnable();
    // Called for its side effect: the variable must be on the console even if nothing has read it
    // yet.
    JumpLevelVariable();
    for (const ConsoleAction& action : kActions)
        platform::DebugConsole::RegisterAction(action.name, action.run);
}

std::vector<std::string> DebugConsoleSystem::ActionNames() {
    std::vector<std::string> names;
    for (const ConsoleAction& action : kActions)
        names.emplace_back(action.name);
    return names;
}

std::vector<std::string> DebugConsoleSystem::VariableNames() {
    return {kJumpLevelName};
}

}  // namespace game
