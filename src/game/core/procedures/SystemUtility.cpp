/*
 * Pins the C and C++ locales and offers boot steps as tasks that finish without waiting.
 */
#include "game/core/procedures/SystemUtility.h"

#include <clocale>
#include <locale>

#include "platform/tasks/Waits.h"

namespace game {

void SystemUtility::PrepareRuntime() {
    // Number text then uses a decimal point, as in 1.5, whatever the machine's regional settings
    // say.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

platform::Task<> SystemUtility::InitResourceAsync() {
    co_return;
}

platform::Task<> SystemUtility::LoadTables() {
    co_return;
}

platform::Task<> SystemUtility::InitFundamentalSystemsAsync() {
    co_return;
}

platform::Task<> SystemUtility::LoadFundamentalUIResource() {
    co_return;
}

platform::Task<> SystemUtility::InitOutsideServicesAsync() {
    co_return;
}

void SystemUtility::CreateGameServices() {}

}  // namespace game
