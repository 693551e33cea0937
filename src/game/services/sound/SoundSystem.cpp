#include "game/services/sound/SoundSystem.h"

#include <algorithm>
#include <string>

#include "game/core/Framework.h"
#include "game/core/events/OnAudioStatusChangedEventArgs.h"
#include "game/data/GameDataSystem.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/EventHandler.h"

namespace game {

void SoundSystem::OnEnable() {
    platform::World* world = platform::World::Current();
    // The first scene is never unloaded, so race and garage scene changes leave the pool alone.
    audioSourceRootGameObject = platform::GameObject::Create("Audio Source - 0", world ? world->FirstScene() : nullptr);
    // Made now, not when a race first has that many sounds alive. The first made is the first handed out.
    if (allEntities.empty()) {
        for (int i = 0; i < PrefilledSources; ++i)
            SpawnSource();
        for (std::size_t i = allEntities.size(); i-- > 0;)
            freeGameAudioSourceEntities.push_back(allEntities[i].get());
    }
    const GameDataSystem* data = GameDataSystem::Get();
    platform::AudioListener::SetVolume(!data || data->IsAudioEnabled() ? 1.0f : 0.0f);
    if (auto* events = Framework::EventComponent())
        events->Subscribe(OnAudioStatusChangedEventArgs::UniqueId(),
                          platform::EventHandler::Bind<&SoundSystem::OnSoundStatusChanged>(this));
}

void SoundSystem::OnDisable() {
    SystemBase::OnDisable();
    // At shutdown the event component may have dropped its handlers already.
    const auto handler = platform::EventHandler::Bind<&SoundSystem::OnSoundStatusChanged>(this);
    auto* events = Framework::EventComponent();
    if (events && events->Check(OnAudioStatusChangedEventArgs::UniqueId(), handler))
        events->Unsubscribe(OnAudioStatusChangedEventArgs::UniqueId(), handler);
}

void SoundSystem::OnUpdate(float) {
    for (std::size_t i = playingGameAudioSourcesEntities.size(); i-- > 0;) {
        GameAudioSourceEntity* entity = playingGameAudioSourcesEntities[i];
        if (entity->IsPlaying()) continue;
        if (platform::AudioSource* source = entity->AudioSource()) source->clip = nullptr;
        entity->OverrideVolume(std::nullopt);  // a pooled source starts each use afresh
        playingGameAudioSourcesEntities.erase(playingGameAudioSourcesEntities.begin() + static_cast<std::ptrdiff_t>(i));
        freeGameAudioSourceEntities.push_back(entity);
    }
}

void SoundSystem::Play(const SoundProperty* soundProperty) {
    if (!soundProperty) return;
    if (!soundProperty->CanDuplicate()) {
        // Sources still fading out, or stopped but not yet recycled, still hold their clip.
        const bool clipInUse = std::any_of(
            playingGameAudioSourcesEntities.begin(), playingGameAudioSourcesEntities.end(),
            [&](const GameAudioSourceEntity* e) { return e->Clip() && e->Clip() == soundProperty->Clip(); });
        if (clipInUse) return;
    }
    GameAudioSourceEntity* entity = TakeSource(soundProperty);
    entity->Play();
    playingGameAudioSourcesEntities.push_back(entity);
}

void SoundSystem::StopPlay(const SoundProperty* soundProperty) {
    if (!soundProperty) return;
    for (GameAudioSourceEntity* entity : playingGameAudioSourcesEntities)
        if (entity->SoundProperty() == soundProperty) entity->Stop();
}

GameAudioSourceEntity* SoundSystem::ObtainAudioSource(const SoundProperty* soundProperty) {
    if (!soundProperty) return nullptr;
    GameAudioSourceEntity* entity = TakeSource(soundProperty);
    obtainedGameAudioSourcesEntities.push_back(entity);
    return entity;
}

void SoundSystem::ReleaseObtainedAudioSource(GameAudioSourceEntity* entity) {
    if (!entity) return;
    auto it = std::find(obtainedGameAudioSourcesEntities.begin(), obtainedGameAudioSourcesEntities.end(), entity);
    if (it == obtainedGameAudioSourcesEntities.end()) return;  // a second release must not free it twice
    entity->Stop();
    entity->OverrideVolume(std::nullopt);
    obtainedGameAudioSourcesEntities.erase(it);
    freeGameAudioSourceEntities.push_back(entity);
}

void SoundSystem::OnSoundStatusChanged(void*, const platform::GameEventArgs& e) {
    // At volume 0 the sounds keep playing, unheard.
    if (const auto* status = OnAudioStatusChangedEventArgs::From(e))
        platform::AudioListener::SetVolume(status->IsEnable() ? 1.0f : 0.0f);
}

GameAudioSourceEntity* SoundSystem::SpawnSource() {
    platform::GameObject* root = audioSourceRootGameObject.Get();
    if (!root) {
        // Only a torn-down world loses the root; start a new one rather than fail every sound.
        platform::World* world = platform::World::Current();
        root = platform::GameObject::Create("Audio Source - 0", world ? world->FirstScene() : nullptr);
        audioSourceRootGameObject = root;
    }
    auto* source = root->AddComponent<platform::AudioSource>();
    allEntities.push_back(std::make_unique<GameAudioSourceEntity>(source));
    ++spawnedAudioSourceCount;
    root->SetName("Audio Source - " + std::to_string(spawnedAudioSourceCount));
    // Every source may be free, playing or handed out at once.
    const std::size_t all = allEntities.size();
    freeGameAudioSourceEntities.reserve(all);
    playingGameAudioSourcesEntities.reserve(all);
    obtainedGameAudioSourcesEntities.reserve(all);
    return allEntities.back().get();
}

GameAudioSourceEntity* SoundSystem::TakeSource(const SoundProperty* soundProperty) {
    GameAudioSourceEntity* entity = nullptr;
    if (freeGameAudioSourceEntities.empty()) {
        entity = SpawnSource();
    } else {
        entity = freeGameAudioSourceEntities.back();
        freeGameAudioSourceEntities.pop_back();
    }
    entity->SetSoundProperty(soundProperty);
    if (platform::AudioSource* source = entity->AudioSource()) {
        source->spatialBlend = 0.0f;
        source->playOnAwake = false;
        source->Stop();
    }
    return entity;
}

}  // namespace game
