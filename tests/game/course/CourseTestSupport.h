/*
 * Boots the game far enough to show road pieces in a test and supplies a simple car to drive on
 * them. The harness constructor loads resources, tables and settings, then creates the systems
 * that Show depends on; after that a test shows pieces and runs frames through the engine. The car
 * is built separately and needs a harness that is already running.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "game/car/CarEntity.h"
#include "game/core/Framework.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/systems/EntitySystem.h"
#include "game/core/systems/SystemBase.h"
#include "game/core/systems/SystemEntry.h"
#include "game/core/utility/AssetPathUtility.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ResourceUtility.h"
#include "game/course/road/MainRoadSegmentEntity.h"
#include "game/course/road/RoadSegmentEntity.h"
#include "game/course/road/SideRoadEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/TableLoader.h"
#include "game/startup/BuildPaths.h"
#include "game/startup/GameTypes.h"
#include "game/startup/SystemUtility.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RegisterRenderComponents.h"
#include "support/GamePart.h"
#include "support/TestPaths.h"

namespace course_test {

// The game booted up to its framework with the course fixtures searched first, then the game's own tables and
// settings loaded by its start-up steps, the road group and the entity system, as a race scene has them.
struct CourseHarness {
    CourseHarness()
        : part("course", std::filesystem::path(test_support::FixturesDir()) / "course"), engine(part.Engine()) {
        // Each step is awaited before the next begins, so tables and settings load with resources
        // ready.
        part.Await(game::SystemUtility::InitResourceAsync());
        part.Await(game::SystemUtility::LoadTables());
        part.Await(game::Utility::SettingUtility::LoadSettingsAsync());
        entities = part.Entities();
        // Show names this group, so it must exist first. Tests that show cars or wheels through
        // the entity system add those groups themselves.
        entities->AddEntityGroup(game::EntityGroupName::RoadSegment, 10.0f, 100, 60.0f, 0);
        game::SystemBase::Create<game::EntitySystem>();
        data = game::SystemBase::Create<game::GameDataSystem>();
        engine.RunFrame();
    }

    // Shows "Road/<relativePath>" and runs frames until it is shown.
    template <class T = game::RoadSegmentEntity>
    T* Show(const std::string& relativePath, int* id = nullptr) {
        // Written by the callbacks below, whether they run inside ShowEntity or during a later
        // frame. If the piece is there at once, the loop runs no frame.
        game::GameEntityLogic* shown = nullptr;
        std::string failure;
        const std::string path = "Road/" + relativePath;
        const int got = game::EntitySystem::Get()->ShowEntity(
            path, game::EntityGroupName::RoadSegment, [&](game::GameEntityLogic* e) { shown = e; },
            [&](const std::string& error) { failure = error; });
        // Handed out even when the show fails, so a caller must judge success by the returned
        // pointer.
        if (id) *id = got;
        for (int i = 0; i < 5 && !shown && failure.empty(); ++i)
            engine.RunFrame();
        if (!shown) ADD_FAILURE() << path << " did not show: " << failure;
        // Null if nothing was shown, and also if the piece is not a T. The second case records no
        // failure here, so callers check the result.
        return dynamic_cast<T*>(shown);
    }

    // Must stay declared before engine, which is a reference obtained from it. As the first member
    // it is also destroyed last, after data has let go of its system.
    test_support::GamePart part;
    platform::Engine& engine;
    game::CustomEntityComponent* entities = nullptr;
    std::shared_ptr<game::GameDataSystem> data;
};

// A stand-in racing car: a rolling body on the car layer whose collider names a car entity.
struct TestCar {
    // The struct holds plain pointers and has no destructor: a test that wants the car gone
    // destroys go itself.
    explicit TestCar(platform::Vector3 position, const std::string& name = "TestCar") {
        go = platform::GameObject::Create(name);
        go->SetLayer(8);
        go->transform()->SetPosition(position);
        entity = go->AddComponent<game::CarEntity>();
        body = go->AddComponent<platform::Rigidbody>();
        body->SetMass(1000.0f);
        // Makes the car 2 wide, 1 high and 4 long through the scale, as the collider gets no size
        // of its own here.
        go->transform()->SetLocalScale(platform::Vector3(2.0f, 1.0f, 4.0f));
        go->AddComponent<platform::BoxCollider>();
        info = go->AddComponent<game::CarColliderInfo>();
        // The link from collider to car: without an owner, a hit on this body could not be traced
        // to entity. The entity is therefore added before this.
        info->SetOwner(entity);
    }
    platform::GameObject* go = nullptr;
    game::CarEntity* entity = nullptr;
    platform::Rigidbody* body = nullptr;
    game::CarColliderInfo* info = nullptr;
};

}  // namespace course_test
