#pragma once

#include "platform/tasks/Task.h"

namespace game {

// The start-up steps the launch chain awaits, in order.
class SystemUtility {
public:
    // The project settings the engine reads before the first scene: the physics layer matrix, gravity and query
    // defaults from "ProjectSettings/Physics.json" under the asset store's roots. Every world the game runs in
    // needs them (without them every layer collides with every layer). Throws naming the file when it is missing
    // or broken.
    static void LoadProjectSettings();
    // Invariant number formatting everywhere and physics transform auto-sync on.
    static void PrepareRuntime();
    static platform::Task<> InitResourceAsync();
    static platform::Task<> LoadTables();
    // Checks the parsed tables against each other and the entity templates in the asset store; throws
    // Table::TableContentError naming the first bad table, row and field.
    static void CheckTables();
    static platform::Task<> InitFundamentalSystemsAsync();
    static platform::Task<> LoadFundamentalUIResource();
    // Ads, the first attribution service, the social service (awaited until it reports itself initialised), then
    // the second attribution service.
    static platform::Task<> InitOutsideServicesAsync();
    // The game procedure's services: map resources, quality, the flow-light updater, the launch report.
    static void CreateGameServices();

private:
    // What the ad system pauses around an ad on the iPhone: the race cameras and the listener volume.
    static void WireAdvertisementPause();
};

}  // namespace game
