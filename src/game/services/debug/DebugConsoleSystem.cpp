#include "game/services/debug/DebugConsoleSystem.h"

#include "game/data/GameDataSystem.h"
#include "platform/engine/Application.h"
#include "platform/services/DebugConsole.h"

namespace game {

namespace {
platform::DebugConsole::IntVariable& JumpLevelVariable() {
    static platform::DebugConsole::IntVariable& v = platform::DebugConsole::CreateInt("跳转到关卡", 1, 0);
    return v;
}

void WithGameData(void (*op)(GameDataSystem&, int), int value) {
    if (auto* data = GameDataSystem::Get()) op(*data, value);
}
}  // namespace

int DebugConsoleVariable::JumpLevel() {
    return JumpLevelVariable().value;
}

void DebugConsoleVariable::SetJumpLevel(int level) {
    JumpLevelVariable().value = level;
}

void DebugConsoleSystem::OnEnable() {
    using platform::DebugConsole;
    DebugConsole::RegisterAction("清空存档", [] {
        if (auto* data = GameDataSystem::Get()) data->ClearSaveData();
        platform::Application::Quit();
    });
    auto coins = [](int n) { WithGameData([](GameDataSystem& d, int v) { d.IncreaseCoin(v); }, n); };
    auto diamonds = [](int n) { WithGameData([](GameDataSystem& d, int v) { d.IncreaseDiamond(v); }, n); };
    DebugConsole::RegisterAction("增加金币100", [coins] { coins(100); });
    DebugConsole::RegisterAction("增加金币500", [coins] { coins(500); });
    DebugConsole::RegisterAction("增加金币5000", [coins] { coins(5000); });
    DebugConsole::RegisterAction("增加钻石100", [diamonds] { diamonds(100); });
    DebugConsole::RegisterAction("增加钻石500", [diamonds] { diamonds(500); });
    DebugConsole::RegisterAction("增加钻石5000", [diamonds] { diamonds(5000); });
    DebugConsole::RegisterAction("跳转到关卡", [] {
        WithGameData([](GameDataSystem& d, int v) { d.JumpToRaceLevel(v); }, DebugConsoleVariable::JumpLevel());
    });
}

}  // namespace game
