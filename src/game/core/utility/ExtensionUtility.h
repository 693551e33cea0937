#pragma once

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "game/core/utility/RangeInt.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"

namespace platform {
class GameObject;
class Graphic;
class ParticleSystem;
class RenderTexture;
class Transform;
struct Color;
}  // namespace platform

namespace game {
class GameEntityLogic;
}

namespace game::Utility {

class ExtensionUtility {
public:
    // Whole seconds since 1970-01-01 00:00 UTC, rounded down.
    static double ConvertToUnixTimestamp(std::chrono::system_clock::time_point dt);

    // Particle effects with their children; missing effects are skipped and a null list does nothing.
    static void Play(std::span<platform::ParticleSystem* const> fxs);
    static void Play(const std::vector<platform::ParticleSystem*>* fxs);
    static void Play(std::span<const platform::ObjectRef<platform::ParticleSystem>> fxs);
    // Stops emitting; living particles fly on.
    static void Stop(std::span<platform::ParticleSystem* const> fxs);
    static void Stop(const std::vector<platform::ParticleSystem*>* fxs);
    static void Stop(std::span<const platform::ObjectRef<platform::ParticleSystem>> fxs);
    // Stops emitting and removes the living particles.
    static void StopAndClear(std::span<platform::ParticleSystem* const> fxs);
    static void StopAndClear(const std::vector<platform::ParticleSystem*>* fxs);
    static void StopAndClear(std::span<const platform::ObjectRef<platform::ParticleSystem>> fxs);
    static void DisablePlayOnAwake(std::span<platform::ParticleSystem* const> fxs);
    static void DisablePlayOnAwake(const std::vector<platform::ParticleSystem*>* fxs);
    static void DisablePlayOnAwake(std::span<const platform::ObjectRef<platform::ParticleSystem>> fxs);

    // Keeps the colour, sets the alpha; a missing graphic does nothing.
    static void SetAlpha(platform::Graphic* graphic, float a);

    // Clears the target's colour to c and its depth, leaving the previously active target active again.
    static void SetColor(platform::RenderTexture* rt, platform::Color c);

    // Hides the entity back into its group; a missing entity does nothing.
    static void Hide(GameEntityLogic* entity);

    // Skips missing objects; a null list does nothing.
    static void SetActive(const std::vector<platform::GameObject*>* objects, bool isActive);
    static void SetActive(std::span<platform::GameObject* const> objects, bool isActive);
    static void SetActive(std::span<const platform::ObjectRef<platform::GameObject>> objects, bool isActive);

    // Uniform from min to max, both included.
    static int Random(Number::RangeInt range) { return platform::Random::Range(range.min, range.max + 1); }

    // "Root/Child/obj/": every name from the root down, each followed by "/".
    static std::string PathInScene(const platform::GameObject* obj);

    static void ResetTransformLocal(platform::Transform* transform, bool ignorePosition = false,
                                    bool ignoreRotation = false, bool ignoreScale = false);

    // A uniformly chosen element, or the default value for a missing or empty list.
    template <typename T>
    static T RandomElement(const std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        return (*list)[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list->size())))];
    }
    template <typename T>
    static T RandomElement(const std::vector<T>& list) {
        return RandomElement(&list);
    }

    // Partial in-place shuffle: each of the first limit - 1 positions is swapped with a later one, where limit is
    // the list's size when shuffleCount is negative or larger, else shuffleCount. A drawn position never keeps
    // its element.
    template <typename T>
    static void Shuffle(std::vector<T>* list, int shuffleCount) {
        if (!list) return;
        int n = static_cast<int>(list->size());
        int limit = (n < shuffleCount || shuffleCount < 0) ? n : shuffleCount;
        for (int i = 0; i < limit - 1; ++i) {
            int j = platform::Random::Range(i + 1, n);
            std::swap((*list)[static_cast<std::size_t>(i)], (*list)[static_cast<std::size_t>(j)]);
        }
    }
    template <typename T>
    static void Shuffle(std::vector<T>& list, int shuffleCount) {
        Shuffle(&list, shuffleCount);
    }
};

}  // namespace game::Utility
