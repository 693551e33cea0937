/*
 * Covers small helpers for time, screen shape, random picks, scene objects, meshes, pools and
 * coroutines. Cases that create game objects start an engine first, and those that draw random
 * numbers seed the generator so that a run repeats. The object pool cases log their callbacks and
 * compare the exact order, while the coroutine cases advance a counting routine by running frames.
 * Null arguments and null list entries are passed on purpose, to show that the helpers skip them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <string>
#include <vector>

#include "game/core/systems/CoroutineSystem.h"
#include "game/core/systems/SystemEntry.h"
#include "game/core/utility/CommonReferencePool.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/core/utility/MeshUtility.h"
#include "game/core/utility/RangeFloat.h"
#include "game/core/utility/SimpleObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/graphics/Image.h"

using namespace game;
using namespace game::Utility;

namespace {

TEST(CommonUtilityTest, PlaceSuffixes) {
    const std::vector<std::pair<int, std::string>> cases{{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                         {11, "th"}, {21, "th"}, {22, "th"}, {0, "th"}};
    for (const auto& [place, suffix] : cases)
        EXPECT_EQ(CommonUtility::GetPlaceSuffix(place), suffix) << place;
}

TEST(CommonUtilityTest, ScreenShape) {
    platform::Screen::SetResolution(1080, 1920);
    platform::Screen::ClearSafeArea();
    // 1080 / 1920 is 0.5625, the limit itself, which does not count as wide; 1536 / 2048 below is
    // 0.75 and does.
    EXPECT_FALSE(CommonUtility::IsWidthLayout());  // exactly 9:16
    EXPECT_FALSE(CommonUtility::ScreenHaveNotch());
    platform::Screen::SetResolution(1536, 2048);
    EXPECT_TRUE(CommonUtility::IsWidthLayout());
    platform::Screen::SetResolution(1080, 2340);
    // The safe area is 90 pixels shorter than the screen, which is what counts as a notch.
    platform::Screen::SetSafeArea(platform::Rect(0, 0, 1080, 2250));
    EXPECT_TRUE(CommonUtility::ScreenHaveNotch());
    // Screen state is shared by the process, so it is put back for the tests that follow.
    platform::Screen::ClearSafeArea();
    platform::Screen::SetResolution(1080, 1920);
}

TEST(ExtensionUtilityTest, UnixTimestampRoundsDown) {
    using namespace std::chrono;
    // 1900 ms is 1.9 s; the fraction is cut off, not rounded up to 2.
    EXPECT_EQ(ExtensionUtility::ConvertToUnixTimestamp(system_clock::time_point(milliseconds(1900))), 1.0);
    EXPECT_EQ(ExtensionUtility::ConvertToUnixTimestamp(system_clock::time_point(seconds(1700000000))), 1.7e9);
}

TEST(ExtensionUtilityTest, NowUnixTimeReadsTheGamesClock) {
    // The engine's clock starts at a chosen moment, so the result is exact and shows both the
    // source of the time and the loss of the .75.
    platform::Engine engine({.headless = true, .epochUnixSeconds = 1700000000.75});
    EXPECT_EQ(CommonUtility::NowUnixTime(), 1700000000.0);
}

// Which positions a shuffle touched: with distinct values, a drawn position never keeps its element.
std::vector<int> Shuffled(int n, int count) {
    std::vector<int> v(static_cast<std::size_t>(n));
    // Each value equals its index, so v[i] == i means that position i still has its own element.
    std::iota(v.begin(), v.end(), 0);
    ExtensionUtility::Shuffle(v, count);
    return v;
}

TEST(ExtensionUtilityTest, ShuffleDrawsOnlyTheFirstLimitMinusOnePositions) {
    platform::Random::InitState(7);
    // Repeated because a single shuffle could satisfy the checks by luck.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> four = Shuffled(10, 4);
        // A limit of 4 draws positions 0, 1 and 2, so each of these must have lost its own value.
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(four[static_cast<std::size_t>(i)], i);
        // Positions 3..9 only receive what was swapped out; the multiset is unchanged.
        std::vector<int> sorted = four;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Shuffled(10, 0));

        // Minus one stands for the whole list: with ten elements, positions 0 to 8 are drawn, and
        // the last has nothing after it to swap with.
        std::vector<int> all = Shuffled(10, -1);
        for (int i = 0; i < 9; ++i)
            EXPECT_NE(all[static_cast<std::size_t>(i)], i);
    }
    // A limit above the list size must not reach past the end.
    EXPECT_EQ(Shuffled(1, 4), std::vector<int>{0});
    EXPECT_EQ(Shuffled(10, 1), Shuffled(10, 0));  // limit 1 draws nothing
    ExtensionUtility::Shuffle<int>(nullptr, 4);
}

TEST(ExtensionUtilityTest, RandomPicksStayInRange) {
    platform::Random::InitState(3);
    // Counts how often each value came up; value v is counted at index v - 1.
    std::vector<int> seen(3);
    // With 300 draws over three values, one that never comes up points to a wrong range rather
    // than to chance.
    for (int i = 0; i < 300; ++i) {
        int v = ExtensionUtility::Random(Number::RangeInt(1, 3));
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        ++seen[static_cast<std::size_t>(v - 1)];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);  // max included
    // With nothing to pick from, the result is the type's default value: 0 for int, an empty
    // string for text.
    EXPECT_EQ(ExtensionUtility::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(ExtensionUtility::RandomElement<std::string>(nullptr), "");
    EXPECT_EQ(ExtensionUtility::RandomElement(std::vector<int>{9}), 9);

    Number::RangeFloat r{0.25f, 0.5f};
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(r.Contain(r.RandomValue()));
    // Both ends belong to the range.
    EXPECT_TRUE(r.Contain(0.25f));
    EXPECT_TRUE(r.Contain(0.5f));
    EXPECT_FALSE(r.Contain(0.51f));
}

TEST(ExtensionUtilityTest, PathInSceneAndTransformReset) {
    platform::Engine engine;
    auto* root = platform::GameObject::Create("Root");
    auto* child = platform::GameObject::Create("Car", root->transform());
    EXPECT_EQ(ExtensionUtility::PathInScene(child), "Root/Car/");
    EXPECT_EQ(ExtensionUtility::PathInScene(nullptr), "null game object");

    child->transform()->SetLocalPosition({1, 2, 3});
    child->transform()->SetLocalScale({2, 2, 2});
    // With these flags the position is reset and the scale is left alone, as the two checks below
    // show.
    ExtensionUtility::ResetTransformLocal(child->transform(), false, false, true);
    EXPECT_EQ(child->transform()->LocalPosition(), platform::Vector3::zero());
    EXPECT_EQ(child->transform()->LocalScale(), platform::Vector3(2, 2, 2));

    // The null stands before the child, so a loop that stopped at it would leave the child active.
    std::vector<platform::GameObject*> objects{root, nullptr, child};
    ExtensionUtility::SetActive(&objects, false);
    // ActiveSelf is the object's own flag, so the child must have been switched off itself and not
    // merely through its parent.
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(root->ActiveSelf());
}

TEST(MeshUtilityTest, CreateQuadBuildsACentredUpFacingGrid) {
    auto mesh = MeshUtility::CreateQuad({2.0f, 1.0f}, 0.5f, 0.25f);
    // A 2 by 1 quad with cells of 0.5 has 4 by 2 cells, hence 5 * 3 = 15 vertices and 8 cells * 6
    // = 48 triangle indices.
    ASSERT_EQ(mesh->vertices.size(), 15u);
    ASSERT_EQ(mesh->triangles.size(), 48u);
    EXPECT_EQ(mesh->vertices.front(), platform::Vector3(-1.0f, 0.25f, -0.5f));
    EXPECT_EQ(mesh->vertices.back(), platform::Vector3(1.0f, 0.25f, 0.5f));
    // Rows hold five vertices, so index 6 is 1 * 5 + 1. It lies one cell in from the corner: x is
    // -1 + 0.5 and z is -0.5 + 0.5.
    EXPECT_EQ(mesh->vertices[6], platform::Vector3(-0.5f, 0.25f, 0.0f));  // row 1, column 1
    EXPECT_EQ(mesh->uv[6], platform::Vector2(0.25f, 0.5f));
    // The first cell: (0,0) (5) (6) (1) as two clockwise triangles.
    EXPECT_EQ(std::vector<int>(mesh->triangles.begin(), mesh->triangles.begin() + 6),
              (std::vector<int>{0, 5, 1, 5, 6, 1}));
    EXPECT_EQ(mesh->bounds.center, platform::Vector3(0.0f, 0.25f, 0.0f));
    EXPECT_EQ(mesh->bounds.size(), platform::Vector3(2.0f, 0.0f, 1.0f));
    for (const auto& n : mesh->normals)
        EXPECT_EQ(n, platform::Vector3::up());

    // Dividing 0.2 by 0.5 gives no whole cell, yet each side must keep at least one, or the mesh
    // would be empty.
    auto tiny = MeshUtility::CreateQuad({0.2f, 0.2f}, 0.5f, 0.0f);  // smaller than one cell
    EXPECT_EQ(tiny->vertices.size(), 4u);
    EXPECT_EQ(tiny->triangles.size(), 6u);

    std::vector<int> triangles;
    // One negative index rejects the whole quad, so no partial triangle is added; a null list is
    // ignored.
    MeshUtility::AddQuad(0, -1, 2, 3, &triangles);
    MeshUtility::AddQuad(0, 1, 2, 3, nullptr);
    EXPECT_TRUE(triangles.empty());
}

struct Item {
    int id = 0;
};

// The pool works with raw pointers, and made owns the items. It must stay declared before the
// pool, as must calls, so that both outlive the pool and the callbacks that use them.
class SimpleObjectPoolTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Item>> made;
    SimpleObjectPool<Item> pool{[this] {
                                    // The size is read before the new item is added, so ids count
                                    // from 0 in order of creation.
                                    made.push_back(std::make_unique<Item>(Item{static_cast<int>(made.size())}));
                                    calls.push_back("new");
                                    return made.back().get();
                                },
                                [this](Item* i) { calls.push_back("get" + std::to_string(i->id)); },
                                [this](Item* i) { calls.push_back("release" + std::to_string(i->id)); },
                                [this](Item* i) { calls.push_back("dispose" + std::to_string(i->id)); }};
};

TEST_F(SimpleObjectPoolTest, ReusesTheLastReleasedObject) {
    Item* a = pool.Spawn();
    Item* b = pool.Spawn();
    pool.Release(a);
    pool.Release(nullptr);
    EXPECT_EQ(pool.Spawn(), a);
    pool.Release(b);
    pool.Release(b);  // a second release must not hand b out twice
    // Neither the null release nor the second release of b leaves an entry, so the release
    // callback runs once per real return.
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "get0", "new", "get1", "release0", "get0", "release1"}));
    EXPECT_EQ(pool.Spawn(), b);
    // With b handed out again nothing is free, so this call has to make a new object; getting b
    // here would mean it was stored twice.
    EXPECT_NE(pool.Spawn(), b);
}

TEST_F(SimpleObjectPoolTest, ReleaseAllThenSpawnsNewestAppendedFirstAndDisposeReachesEverything) {
    Item* a = pool.Spawn();
    Item* b = pool.Spawn();
    Item* c = pool.Spawn();
    pool.Release(a);
    // Only b and c are still out. They join a on the free list in the order 0, 1, 2, and Spawn
    // takes from the end: c, then b.
    pool.ReleaseAllObtainedObjects();
    EXPECT_EQ(pool.ObtainedCount(), 0);
    EXPECT_EQ(pool.Spawn(), c);
    EXPECT_EQ(pool.Spawn(), b);
    calls.clear();
    pool.Dispose();
    // Item 0 is the only free one and goes first; then come the objects in use, in the order they
    // were spawned, 2 and 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"dispose0", "dispose2", "dispose1"}));
    EXPECT_EQ(pool.FreeCount() + pool.ObtainedCount(), 0);

    // The three callbacks may be null as well, so the pool must check each before calling it.
    SimpleObjectPool<Item> bare([] { return static_cast<Item*>(nullptr); }, nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.Spawn(), nullptr);  // a missing template gives nothing, without failing
    bare.Dispose();
}

TEST_F(SimpleObjectPoolTest, PrefillMakesFreeObjectsThatSpawnsHandOutWithoutMakingMore) {
    pool.Spawn();
    pool.ReleaseAllObtainedObjects();
    calls.clear();
    // The argument is the number wanted free, not the number to add, so two objects are made. They
    // pass through the release callback but not the get callback.
    pool.Prefill(3);  // one is free already
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "release1", "new", "release2"}));
    EXPECT_EQ(pool.FreeCount(), 3);
    calls.clear();
    for (int i = 0; i < 3; ++i)
        pool.Spawn();
    EXPECT_EQ(made.size(), 3u);
    // A target of 0 is already met, so nothing is made.
    pool.Prefill(0);
    EXPECT_EQ(pool.FreeCount(), 0);

    SimpleObjectPool<Item> bare([] { return static_cast<Item*>(nullptr); }, nullptr, nullptr, nullptr);
    bare.Prefill(2);  // a missing template fills nothing
    EXPECT_EQ(bare.FreeCount(), 0);
}

struct Pooled {
    virtual ~Pooled() = default;
    int value = 0;
};
// No instance of this type is ever taken from the pool, which is what makes its release an error.
struct Unknown {
    int value = 0;
};

TEST(CommonReferencePoolTest, HandsOutIdleInstancesAndRefusesStrangers) {
    Pooled* a = CommonReferencePool::Get<Pooled>();
    a->value = 5;
    CommonReferencePool::Release(a);
    CommonReferencePool::Release(a);  // ignored
    // The repeated release must not count, or two later Get calls would receive the same object.
    EXPECT_EQ(CommonReferencePool::IdleCount<Pooled>(), 1);
    Pooled* again = CommonReferencePool::Get<Pooled>();
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->value, 5);  // nothing is reset
    Pooled* fresh = CommonReferencePool::Get<Pooled>();
    EXPECT_NE(fresh, a);
    CommonReferencePool::Release(a);
    CommonReferencePool::Release(fresh);

    Unknown stranger;
    try {
        CommonReferencePool::Release(&stranger);
        // Reached only if Release accepted the stranger without throwing.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "release object Unknown is not get from pool");
    }
}

// Adds one each time it resumes, so the counter tells how far it got. It waits in three ways: for
// the next frame, on a null yield, and for ten seconds.
platform::Routine Steps(int* steps) {
    ++*steps;
    co_yield platform::NextFrame{};
    ++*steps;
    co_yield nullptr;
    ++*steps;
    co_yield platform::WaitForSeconds{10.0};
    ++*steps;
}

class CoroutineSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry component is added before the system is created, so that there is something
        // to run it.
        platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
        SystemBase::Create<CoroutineSystem>();
    }
    platform::Engine engine;
};

TEST_F(CoroutineSystemTest, RoutinesRunOnTheHostUntilItGoes) {
    EXPECT_FALSE(CommonUtility::StartCoroutine(nullptr));
    EXPECT_NE(platform::GameObject::Find("CoroutineRoot"), nullptr);
    int steps = 0;
    platform::Routine r = CommonUtility::StartCoroutine(Steps(&steps));
    ASSERT_TRUE(r);
    EXPECT_EQ(steps, 1);  // the first step runs at once
    // Two frames take the counter to 3; the third changes nothing because the routine is now in
    // its ten-second wait.
    engine.RunFrames(3);
    EXPECT_EQ(steps, 3);
    CommonUtility::StopCoroutine(r);
    EXPECT_TRUE(r.Stopped());

    CoroutineSystem::Get()->RemoveSelf();
    // Removal is followed by a frame before the check; after it, starting a routine gives an empty
    // one.
    engine.RunFrame();
    EXPECT_FALSE(CommonUtility::StartCoroutine(Steps(&steps)));
}

TEST_F(CoroutineSystemTest, BindingIsDroppedWhileItsRoutineYieldsNothingAndKillStopsIt) {
    auto* target = platform::GameObject::Create("target");
    int steps = 0;
    platform::Routine r = CommonUtility::StartCoroutine(Steps(&steps));
    CommonUtility::BindTarget(r, target);
    auto* system = CoroutineSystem::Get();
    EXPECT_TRUE(system->IsBound(target));
    engine.RunFrame();  // the system is admitted; the routine goes on and yields null
    EXPECT_TRUE(system->IsBound(target));
    engine.RunFrame();  // the system's first update sees the null: binding dropped
    EXPECT_FALSE(system->IsBound(target));

    int other = 0;
    platform::Routine waits = CommonUtility::StartCoroutine(Steps(&other));
    engine.RunFrames(2);  // now waiting 10 s
    // This routine is waiting on a timed wait, not on a null yield, so its binding survives the
    // next two frames.
    CommonUtility::BindTarget(waits, target);
    CommonUtility::BindTarget(r, target);  // already bound: ignored
    engine.RunFrames(2);
    EXPECT_TRUE(system->IsBound(target));
    // The target alone is enough to find the routine. That waits is stopped shows that the ignored
    // second bind did not replace it with r.
    CommonUtility::KillCoroutine(target);
    EXPECT_TRUE(waits.Stopped());
    EXPECT_FALSE(system->IsBound(target));
}

}  // namespace

namespace {

TEST(ExtensionUtilityTest, EffectsAndGraphicsHelpersSkipWhatIsMissing) {
    platform::Engine engine;
    auto* a = platform::GameObject::Create("fxA")->AddComponent<platform::ParticleSystem>();
    auto* b = platform::GameObject::Create("fxB")->AddComponent<platform::ParticleSystem>();
    // The null sits between two effects, so the second is reached only if the loop skips it and
    // goes on.
    std::vector<platform::ParticleSystem*> fxs{a, nullptr, b};
    ExtensionUtility::DisablePlayOnAwake(&fxs);
    EXPECT_FALSE(a->main.playOnAwake);
    ExtensionUtility::Play(&fxs);
    EXPECT_TRUE(a->isPlaying() && b->isPlaying());
    // Gives the effect living particles, so that Stop and StopAndClear can be told apart.
    a->Emit(5);
    ExtensionUtility::Stop(&fxs);
    EXPECT_FALSE(a->isEmitting());
    EXPECT_EQ(a->particleCount(), 5);  // living particles fly on
    ExtensionUtility::StopAndClear(&fxs);
    EXPECT_EQ(a->particleCount(), 0);
    ExtensionUtility::Play(nullptr);

    auto* image = platform::GameObject::Create("img")->AddComponent<platform::Image>();
    image->SetColor(platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    ExtensionUtility::SetAlpha(image, 0.25f);
    // Only alpha changes; red, green and blue keep their values.
    EXPECT_EQ(image->GetColor(), platform::Color(0.2f, 0.4f, 0.6f, 0.25f));
    ExtensionUtility::SetAlpha(nullptr, 0.5f);

    platform::RenderTexture rt(16, 16);
    platform::RenderTexture* before = platform::RenderTexture::active;
    CommonUtility::Clear(&rt);
    EXPECT_EQ(rt.DrawCount(), 1);
    // Clearing has to make the texture active for a moment, so the one active before must be put
    // back, or later drawing would land in the wrong target.
    EXPECT_EQ(platform::RenderTexture::active, before);
    CommonUtility::Clear(nullptr);
    ExtensionUtility::Hide(nullptr);
}

}  // namespace
