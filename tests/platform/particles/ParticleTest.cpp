/*
 * Drives particle systems through an engine run frame by frame and checks their counts and their
 * emitting, playing and stopped states. Tests build systems with Make, adjust main and emission,
 * then call Play and RunFrames. Expected counts rest on frames of 1/60 s: 30 frames at 30
 * particles a second give about 15.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/runtime/Engine.h"

using namespace platform;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    // The object is inactive while the component is added, so the settings are in place before the
    // system first becomes active. With playOnAwake off it stays stopped until a test calls Play.
    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->main.playOnAwake = false;
        p->main.startLifetime = 1.0f;
        p->emission.rateOverTime = 30.0f;
        go->SetActive(true);
        return p;
    }
    Engine engine;
};

TEST_F(ParticleTest, StoppedSystemsStopEmittingAndTheirParticlesDieOutAfterTheirLifetime) {
    ParticleSystem* p = Make("dust");
    EXPECT_TRUE(p->isStopped());
    p->Play();
    engine.RunFrames(30);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_NEAR(p->particleCount(), 15, 1);

    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());  // its particles still live
    engine.RunFrames(30);
    EXPECT_GT(p->particleCount(), 0);
    // 61 frames after Stop exceed the 1 s lifetime (60 frames), so even the youngest particle is
    // gone.
    engine.RunFrames(31);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->isPlaying());

    p->Play();
    engine.RunFrames(10);
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleTest, PlayAndStopReachChildrenBurstsFireAndOneShotsEnd) {
    ParticleSystem* root = Make("fx");
    ParticleSystem* child = Make("sparks", root->transform());
    child->main.loop = false;
    child->main.duration = 0.5f;
    child->emission.rateOverTime = 0.0f;
    // With the rate at zero, this burst at time 0 is the child's sole source, so the count must be
    // exactly 12.
    child->emission.bursts.push_back({0.0f, 12, 1, 0.01f});

    // Passing false leaves children alone; the plain Play below reaches them.
    root->Play(false);
    EXPECT_TRUE(child->isStopped());
    root->Play();
    engine.RunFrame();
    EXPECT_EQ(child->particleCount(), 12);
    engine.RunFrames(30);  // past its duration: emission over, particles alive
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 12);
    // The burst particles are now 61 frames or more old, past their 1 s life.
    engine.RunFrames(31);
    EXPECT_TRUE(child->isStopped());

    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(root->isStopped());
    root->main.playOnAwake = true;
    // playOnAwake acts on activation, so the object has to go off and on again.
    root->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    EXPECT_TRUE(root->isEmitting());
}

// A pooled effect with its room made plays to its particle limit, children and bursts included, in the buffers it
// already has (played mid-race, it must not allocate).
TEST_F(ParticleTest, ReservedSystemsPlayToTheirLimitWithoutGrowingTheirParticleList) {
    ParticleSystem* root = Make("puff");
    root->main.maxParticles = 20;
    // 600 a second is 10 per frame, so the limit of 20 is met within a few frames.
    root->emission.rateOverTime = 600.0f;
    ParticleSystem* child = Make("grit", root->transform());
    child->main.maxParticles = 8;
    child->emission.bursts.push_back({0.0f, 50, 1, 0.01f});
    root->ReserveParticles();
    // Taken after the reservation: an unchanged address at the end shows that the list was not
    // reallocated.
    const float* rootBuffer = root->ParticleLifeLeft().data();
    const float* childBuffer = child->ParticleLifeLeft().data();
    root->Play();
    engine.RunFrames(30);
    EXPECT_EQ(root->particleCount(), 20);
    EXPECT_EQ(child->particleCount(), 8);
    EXPECT_EQ(root->ParticleLifeLeft().data(), rootBuffer);
    EXPECT_EQ(child->ParticleLifeLeft().data(), childBuffer);
}

TEST_F(ParticleTest, DistanceEmissionAndSimulationSpeed) {
    ParticleSystem* p = Make("trail");
    p->emission.rateOverTime = 0.0f;
    p->emission.rateOverDistance = 2.0f;
    // Long enough that no particle dies in the 11 frames: 10 units at 2 per unit must leave all
    // 20.
    p->main.startLifetime = 10.0f;
    p->Play();
    engine.RunFrame();
    for (int i = 0; i < 10; ++i) {
        p->transform()->Translate({0, 0, 1});
        engine.RunFrame();
    }
    EXPECT_EQ(p->particleCount(), 20);

    ParticleSystem* fast = Make("fast");
    // 30 frames at double speed simulate 1 s, hence 30 particles instead of 15.
    fast->main.simulationSpeed = 2.0f;
    fast->Play();
    engine.RunFrames(30);
    EXPECT_NEAR(fast->particleCount(), 30, 1);
}

}  // namespace
