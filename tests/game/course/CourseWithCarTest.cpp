// The shipped course pieces under the car's own wheels: the real car drives a course of start, three normal
// pieces and the normal finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/car/CarDriving.h"
#include "game/car/CarTestWorld.h"
#include "game/core/events/OnCarReachFinishLineEventArgs.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "game/course/road/SideRoadEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/race/GameUtility.h"
#include "platform/physics/Collider.h"

using namespace game;

namespace {

// Counts only the events that From recognises as a finish report; for other arguments it yields
// null and adds 0.
struct Reports {
    int count = 0;
    void On(void*, const platform::GameEventArgs& e) { count += OnCarReachFinishLineEventArgs::From(e) ? 1 : 0; }
};

TEST(CourseWithCarTest, TheCarDrivesTheCourseOverTheFinishLineOntoAScorePlatform) {
    car_test::CarTestWorld world;
    platform::Object::DestroyImmediate(world.road);  // the course is the only ground
    world.entities->AddEntityGroup(EntityGroupName::RoadSegment, 10.0f, 100, 60.0f, 0);

    std::vector<MainRoadSegmentEntity*> mains;
    for (const char* path : {"Road/Start/1", "Road/Normal/11", "Road/Normal/12", "Road/Normal/13", "Road/Finish/91"}) {
        MainRoadSegmentEntity* piece = nullptr;
        EntityUtility::ShowEntity(path, EntityGroupName::RoadSegment,
                                  [&](GameEntityLogic* e) { piece = dynamic_cast<MainRoadSegmentEntity*>(e); });
        // The callback writes to `piece` by reference, so these frames give it time to run before
        // the check. A piece of the wrong type also ends as null there.
        world.Run(2);
        ASSERT_NE(piece, nullptr) << path;
        if (!mains.empty()) GameUtility::AppendRoadSegment(mains.back(), piece);
        mains.push_back(piece);
    }
    // Told only after the whole chain is joined, so that each piece reacts to its final place and
    // not to one a later append could change.
    for (auto* m : mains)
        m->OnPositionMoved();
    auto* start = dynamic_cast<StartRoadSegmentEntity*>(mains.front());
    auto* finish = dynamic_cast<FinishRoadSegmentEntity*>(mains.back());
    ASSERT_NE(start, nullptr);
    ASSERT_NE(finish, nullptr);

    Reports reports;
    const auto handler = platform::EventHandler::Bind<&Reports::On>(&reports);
    Framework::EventComponent()->Subscribe(OnCarReachFinishLineEventArgs::UniqueId(), handler);

    // Dropped in a quarter of a unit above the start point; the 60 frames before StartRace let it
    // settle on its wheels.
    CarEntity* car = world.ShowCar(true, start->RightStartPoint()->Position() + platform::Vector3(0, 0.25f, 0));
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    world.Run(60);
    car_test::StartRace(car);

    // Small wheels all the way: the fastest way over open road.
    float lastZ = car->transform()->Position().z;
    int seconds = 0;
    // Up to 60 simulated seconds, in steps of 60 frames, left at the first report. Every step must
    // gain more than 1 unit in z, so a stuck car fails within a second instead of at the end.
    for (; seconds < 60 && reports.count == 0; ++seconds) {
        world.Run(60);
        const float z = car->transform()->Position().z;
        ASSERT_GT(z, lastZ + 1.0f) << "stuck at z " << z << " after " << seconds << " s";
        lastZ = z;
    }
    ASSERT_EQ(reports.count, 1) << "the car stopped at z " << car->transform()->Position().z;
    world.Run(8 * 60);  // over the jump line and on to the platforms
    EXPECT_EQ(reports.count, 1);
    platform::RaycastHit hit;
    // The ray starts 5 above the car and runs 20 down, so it reaches 15 below it. The mask 1 << 10
    // lets it hit layer 10 alone, and the collider found must carry the owner component of a score
    // platform.
    ASSERT_TRUE(platform::Physics::Raycast(car->transform()->Position() + platform::Vector3(0, 5, 0),
                                           platform::Vector3(0, -1, 0), hit, 20.0f, 1 << 10));
    EXPECT_NE(hit.collider->GetComponent<ScorePlatformColliderOwner>(), nullptr)
        << "rests at z " << car->transform()->Position().z << " (finish from " << finish->Entrance()->Position().z
        << ")";
    Framework::EventComponent()->Unsubscribe(OnCarReachFinishLineEventArgs::UniqueId(), handler);
}

}  // namespace
