#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// Runs every tween once per frame in the loop's Tweens phase, in creation order, on scaled or unscaled time.
// Cores are pooled: after warm-up, typed tweens (transforms, alpha, colour, fill, volume) allocate nothing.
// A tween made during the update (say in an OnComplete) first advances in the next frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running engine; tweens cannot be made without one.
    static TweenManager& Current();
    static TweenManager* TryCurrent() { return current; }

    // A new active tween; the caller fills in its ends.
    detail::TweenCore& Create(detail::TweenKind kind, void* target, const void* key,
                              std::shared_ptr<detail::ObjectLife> life, float duration);
    static Tween Handle(detail::TweenCore& core) { return Tween(&core); }
    void Update();
    // Kills every tween of `key` (the object, as passed to the tween); returns how many.
    int Kill(const void* key, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* key) const;
    int ActiveCount() const;

    static Ease defaultEase;

    // Tween handle operations.
    static void KillCore(detail::TweenCore& core, bool complete);

private:
    static void Step(detail::TweenCore& core, float dt);
    static void StartCore(detail::TweenCore& core);
    static void Apply(detail::TweenCore& core, float eased);
    static void Finish(detail::TweenCore& core, bool runComplete);
    static float EaseAt(const detail::TweenCore& core, float t);
    void Compact();

    static inline TweenManager* current = nullptr;
    TweenManager* previous = nullptr;
    std::vector<std::unique_ptr<detail::TweenCore>> storage;
    std::vector<detail::TweenCore*> alive;
    std::vector<detail::TweenCore*> freeList;
    bool updating = false;
};

}  // namespace platform
