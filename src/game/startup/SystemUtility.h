#pragma once

#include "platform/tasks/Task.h"

namespace game {

// The start-up steps the launch chain awaits, in order.
class SystemUtility {
public:
    // Invariant number formatting everywhere and physics transform auto-sync on.
    static void PrepareRuntime();
    static platform::Task<> InitResourceAsync();
    static platform::Task<> LoadTables();
    static platform::Task<> InitFundamentalSystemsAsync();
    static platform::Task<> LoadFundamentalUIResource();
    // Ads, the first attribution service, the social service (awaited until it reports itself initialised), then
    // the second attribution service.
    static platform::Task<> InitOutsideServicesAsync();
    // The game procedure's services: map resources, quality, the flow-light updater, the launch report.
    static void CreateGameServices();
};

}  // namespace game
