#pragma once

#include <memory>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "game/services/sound/GameAudioSourceEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/GameEventArgs.h"

namespace game {

// Plays the sound set's entries on a pool of two-dimensional audio sources, all on one persistent scene object,
// and follows the player's sound switch with the listener volume. Sources are never destroyed: the pool grows to
// the most sounds alive at once.
class SoundSystem final : public SystemWithId<SoundSystem> {
public:
    static constexpr int PrefilledSources = 16;

    void OnEnable() override;
    void OnDisable() override;
    // Returns the sources whose sound has ended to the free list.
    void OnUpdate(float deltaTime) override;

    // Starts the entry on a free source unless it may not duplicate a clip already in the playing list.
    void Play(const SoundProperty* soundProperty);
    // Stops (with fade-out) every playing source of this very entry; they are recycled once silent.
    void StopPlay(const SoundProperty* soundProperty);
    // A source set up for the entry, not started, that the caller drives until it gives it back.
    GameAudioSourceEntity* ObtainAudioSource(const SoundProperty* soundProperty);
    void ReleaseObtainedAudioSource(GameAudioSourceEntity* entity);

    void OnSoundStatusChanged(void* sender, const platform::GameEventArgs& e);

    // Pool state (diagnostics, tests).
    platform::GameObject* AudioSourceRootGameObject() const { return audioSourceRootGameObject.Get(); }
    int SpawnedAudioSourceCount() const { return spawnedAudioSourceCount; }
    int FreeCount() const { return static_cast<int>(freeGameAudioSourceEntities.size()); }
    int PlayingCount() const { return static_cast<int>(playingGameAudioSourcesEntities.size()); }
    int ObtainedCount() const { return static_cast<int>(obtainedGameAudioSourcesEntities.size()); }
    int InUseCount() const { return spawnedAudioSourceCount - FreeCount(); }

private:
    GameAudioSourceEntity* TakeSource(const SoundProperty* soundProperty);
    GameAudioSourceEntity* SpawnSource();

    platform::ObjectRef<platform::GameObject> audioSourceRootGameObject;
    int spawnedAudioSourceCount = 0;
    std::vector<std::unique_ptr<GameAudioSourceEntity>> allEntities;
    std::vector<GameAudioSourceEntity*> freeGameAudioSourceEntities;  // last in, first out
    std::vector<GameAudioSourceEntity*> playingGameAudioSourcesEntities;
    std::vector<GameAudioSourceEntity*> obtainedGameAudioSourcesEntities;
};

}  // namespace game
