// Parked cars: the dent job, the shared untouched vertices, and a pooled parked car that looks new at every show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/course/CourseTestSupport.h"
#include "game/course/crush/CrushCar.h"
#include "game/course/crush/CrushCarMeshInfoCacheSystem.h"
#include "platform/render/GL.h"
#include "platform/render/Mesh.h"

using namespace game;
using platform::Vector3;

namespace {

// Keeps the order of the piece's element list, so cars.front() is the same car after a second show
// of the same instance. The pointers are borrowed from the piece.
std::vector<CrushCar*> ParkedCars(RoadSegmentEntity* piece) {
    std::vector<CrushCar*> cars;
    for (RoadElement* e : piece->RoadElements())
        if (auto* c = dynamic_cast<CrushCar*>(e)) cars.push_back(c);
    return cars;
}

// The middle of the parked car's roof, in world space.
Vector3 Roof(const CrushCar* car) {
    return car->transform()->Position() + Vector3(0.0f, 0.8f, 0.0f);
}

// Returns the text of what was thrown, or an empty string when f returns normally, so comparing
// with "" checks that nothing was thrown. Only exceptions derived from std::exception are caught.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(CrushCarDeformJobTest, VerticesGoOnlyDownWithinTheRadiusAndNeverOutsideTheAllowedBox) {
    // One row of vertices along x, 0.1 apart, at height 1; the allowed box ends at x = 0.45.
    std::vector<Vector3> vertices;
    // Gives 21 vertices from x = -1 to x = 1. Vertex k lies at 0.1 * (k - 10), so index 10 is at
    // the contact point and index 14 at x = 0.4.
    for (int i = -10; i <= 10; ++i)
        vertices.emplace_back(0.1f * static_cast<float>(i), 1.0f, 0.0f);
    const std::vector<Vector3> before = vertices;
    CrushCar::DeformJob job;
    job.vertices = &vertices;
    // With both matrices at identity, object space equals world space, and the vertices can be
    // checked directly against the world-space numbers below.
    job.objectToWorld = platform::Matrix4x4::identity();
    job.worldToObject = platform::Matrix4x4::identity();
    // The inverse takes a world point into a unit cube centred on the origin. In x the box is 1.4
    // wide around -0.25, so it runs from -0.95 to 0.45; in y it runs from 0.25 to 1.25.
    job.worldToConstrainVolumeMatrix =
        (platform::Matrix4x4::Translate({-0.25f, 0.75f, 0.0f}) * platform::Matrix4x4::Scale({1.4f, 1.0f, 2.0f}))
            .Inverse();
    job.crushPoint = {0.0f, 1.0f, 0.0f};
    job.deformRadius = 0.6f;
    job.deformDepth = 0.5f;
    job.deformDepthAttenuation = 2.0f;
    // Calls the job body directly for each index, so the result is there at once without any
    // scheduling.
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i)
        job.Execute(i);
    int moved = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        SCOPED_TRACE("x " + std::to_string(before[i].x));
        EXPECT_EQ(vertices[i].x, before[i].x);
        EXPECT_EQ(vertices[i].z, before[i].z);
        EXPECT_LE(vertices[i].y, before[i].y) << "only down";
        // The vertex at x = 0.5 is within the radius but past the box's edge, so it must stay put.
        // The small margin on the radius leaves out vertices at 0.6, where float rounding could
        // put them on either side.
        if (std::fabs(before[i].x) > 0.6f + 1e-4f || before[i].x > 0.45f) {
            EXPECT_EQ(vertices[i].y, before[i].y);
        }
        if (vertices[i].y < before[i].y) ++moved;
    }
    // Without this, a job that moved nothing would pass all the checks in the loop.
    EXPECT_GT(moved, 4);
    // Deepest near the contact point: half the depth times the noise at most.
    EXPECT_GE(vertices[10].y, 0.5f);
    EXPECT_LE(vertices[10].y, vertices[14].y);
}

// Shows one piece with parked cars for each test and keeps its id for hiding. The tests hide and
// show it again, and their car pointers stay usable because the pool hands back the same instance.
class CrushCarTest : public ::testing::Test {
protected:
    void SetUp() override {
        piece = h.Show("Normal/18", &pieceId);
        ASSERT_NE(piece, nullptr);
        cars = ParkedCars(piece);
        // Sharing one cache entry proves something only with two or more cars.
        ASSERT_GE(cars.size(), 2u);
        piece->OnPositionMoved();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            h.engine.RunFrame();
    }
    course_test::CourseHarness h;
    RoadSegmentEntity* piece = nullptr;
    int pieceId = 0;
    std::vector<CrushCar*> cars;
};

TEST_F(CrushCarTest, ADentComesAfterTheIntervalOncePerIntervalAndIsUndoneAtHide) {
    CrushCarMeshInfoCacheSystem* cache = CrushCarMeshInfoCacheSystem::Get();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->HolderCount(), 1) << "every parked car of the piece is one model";
    CrushCar* car = cars.front();
    // A copy, not a reference: the dent changes this mesh's own vertices, and the old values are
    // needed for comparison up to the end of the test.
    const std::vector<Vector3> untouched = car->DeformedMesh()->vertices;

    // Four wheels on the roof in one frame: one dent (the first wheel's), shown a tenth of a second later.
    const Vector3 roof = Roof(car);
    for (float dx : {-0.8f, 0.8f, -0.8f, 0.8f})
        car->OnCrush(roof + Vector3(dx, 0.0f, 0.0f), 0.3f);
    EXPECT_TRUE(car->DeformJobPending());
    // All four calls are counted although they lead to a single dent. At 60 frames a second, 3
    // frames are 0.05 s and 8 are about 0.13 s, which puts the tenth of a second between the two
    // checks.
    EXPECT_EQ(car->CrushCallCount(), 4);
    Frames(3);
    EXPECT_EQ(car->DentCount(), 0) << "not before the interval";
    Frames(5);
    EXPECT_EQ(car->DentCount(), 1);
    EXPECT_FALSE(car->DeformJobPending());
    const std::vector<Vector3>& dented = car->DeformedMesh()->vertices;
    ASSERT_EQ(dented.size(), untouched.size());
    // Vertices are stored in the car's local space, so the contact point is taken there before
    // distances are measured.
    const Vector3 first = car->transform()->InverseTransformPoint(roof + Vector3(-0.8f, 0.0f, 0.0f));
    int pressed = 0;
    for (std::size_t i = 0; i < dented.size(); ++i) {
        EXPECT_LE(dented[i].y, untouched[i].y);
        // Height is left out of the distance. A vertex beyond the radius on the ground plane is
        // beyond it in three dimensions too, so the check holds either way.
        const float dx = untouched[i].x - first.x, dz = untouched[i].z - first.z;
        // Radius: twice the wheel's width, 0.6 m, around the first wheel only.
        if (std::sqrt(dx * dx + dz * dz) > 0.6f + 1e-3f) {
            EXPECT_EQ(dented[i].y, untouched[i].y) << i;
        }
        if (dented[i].y < untouched[i].y - 1e-4f) ++pressed;
    }
    EXPECT_GT(pressed, 0);

    // The next dent no sooner than the interval after the last crush, and the pose comes back at hide too.
    car->OnCrush(roof, 0.08f);
    Frames(8);
    EXPECT_EQ(car->DentCount(), 2);
    EntityUtility::HideEntity(pieceId);
    Frames(1);
    EXPECT_EQ(car->DeformedMesh()->vertices, untouched);
    // Hiding puts the vertices back but gives up no reference: each parked car still counts as one
    // user of the shared entry.
    EXPECT_EQ(cache->Holder(0)->refCount, static_cast<int>(cars.size()));
}

// A job left pending by the hide must not block later crushes. The final count of one also shows
// that the interrupted dent was not made up for after the second show.
TEST_F(CrushCarTest, APooledParkedCarHiddenMidDentTakesDentsAgainAtItsNextShow) {
    CrushCar* car = cars.front();
    car->OnCrush(Roof(car), 0.3f);
    Frames(1);
    EntityUtility::HideEntity(pieceId);  // the dent is not due yet
    Frames(1);
    ASSERT_EQ(h.Show("Normal/18"), piece) << "the pooled instance";
    piece->OnPositionMoved();
    car->OnCrush(Roof(car), 0.3f);
    EXPECT_TRUE(car->DeformJobPending());
    Frames(8);
    EXPECT_EQ(car->DentCount(), 1);
}

TEST(CrushCarMeshInfoCacheSystemTest, EntriesAreSharedByModelAndAMissingOneIsReportedByItsIndex) {
    course_test::CourseHarness h;
    CrushCarMeshInfoCacheSystem* cache = CrushCarMeshInfoCacheSystem::GetOrCreate();
    ASSERT_EQ(CrushCarMeshInfoCacheSystem::GetOrCreate(), cache);
    auto model = std::make_shared<platform::Mesh>();
    model->vertices = {{0, 1, 0}, {1, 1, 0}};
    auto other = std::make_shared<platform::Mesh>();
    // Saving the same mesh twice returns the same index and raises its count to 2, while a
    // different mesh gets its own index.
    const int a = cache->SaveMeshVertices(model);
    const int b = cache->SaveMeshVertices(model);
    const int c = cache->SaveMeshVertices(other);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(cache->Holder(a)->refCount, 2);
    cache->ReleaseMeshInfo(a);
    ASSERT_NE(cache->Holder(a), nullptr) << "one user left";
    // A separate mesh with its own vertices, so bending it leaves the model alone and the reset
    // has a real difference to undo.
    auto instance = std::make_shared<platform::Mesh>(*model);
    instance->vertices[0].y = 0.2f;
    cache->ResetMeshVertices(a, instance);
    EXPECT_EQ(instance->vertices, model->vertices);
    cache->ReleaseMeshInfo(a);
    EXPECT_EQ(cache->Holder(a), nullptr);
    // The second release took the count to zero and removed the entry, so a third one throws with
    // the index in its message. Index 42 was not handed out here and gives the same error from a
    // reset.
    EXPECT_EQ(ErrorOf([&] { cache->ReleaseMeshInfo(a); }), "无法释放碾压车辆mesh信息 " + std::to_string(a));
    EXPECT_EQ(ErrorOf([&] { cache->ResetMeshVertices(42, instance); }), "无法释放碾压车辆mesh信息 42");
    // The index is just as unknown as before, so an empty result means the null mesh is dealt with
    // before the index is looked up.
    EXPECT_EQ(ErrorOf([&] { cache->ResetMeshVertices(42, nullptr); }), "") << "no mesh, nothing to reset";
}
