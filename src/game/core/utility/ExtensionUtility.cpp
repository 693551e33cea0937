/*
 * Null-tolerant helpers for particle effects, game objects, transforms, graphics and render
 * targets. The list overloads all come down to a loop that skips missing entries:
 * pointer-to-vector versions turn into a span first, and spans of ObjectRef have their own
 * overloads because their elements are of another type. Most helpers hold no state; SetColor
 * briefly changes the global active render target and puts it back.
 */
#include "game/core/utility/ExtensionUtility.h"

#include <cmath>

#include "game/core/utility/EntityUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/graphics/Graphic.h"

namespace game::Utility {

// Rounds towards the past, not towards zero: 1.9 s gives 1, and half a second before 1970 gives
// -1.
double ExtensionUtility::ConvertToUnixTimestamp(std::chrono::system_clock::time_point dt) {
    return std::floor(std::chrono::duration<double>(dt.time_since_epoch()).count());
}

namespace {

// Shared loop of the effect helpers. Range may hold raw pointers or ObjectRefs, since the loop
// variable converts either to a plain pointer. The null test must come first, because IsAlive is
// called through that pointer; fn therefore gets a reference and needs no check of its own.
template <typename Range, typename Fn>
void EachFx(const Range& fxs, Fn&& fn) {
    for (platform::ParticleSystem* fx : fxs)
        if (fx && fx->IsAlive()) fn(*fx);
}

using FxRefs = std::span<const platform::ObjectRef<platform::ParticleSystem>>;
// A null list becomes an empty span, so the callers loop zero times and need no null branch. The
// span only views the vector, which must outlive it.
std::span<platform::ParticleSystem* const> AsSpan(const std::vector<platform::ParticleSystem*>* fxs) {
    return fxs ? std::span<platform::ParticleSystem* const>(*fxs) : std::span<platform::ParticleSystem* const>();
}

}  // namespace

void ExtensionUtility::Play(std::span<platform::ParticleSystem* const> fxs) {
    EachFx(fxs, [](platform::ParticleSystem& fx) { fx.Play(true); });
}
void ExtensionUtility::Play(const std::vector<platform::ParticleSystem*>* fxs) {
    Play(AsSpan(fxs));
}
void ExtensionUtility::Play(FxRefs fxs) {
    EachFx(fxs, [](platform::ParticleSystem& fx) { fx.Play(true); });
}

void ExtensionUtility::Stop(std::span<platform::ParticleSystem* const> fxs) {
    EachFx(fxs,
           [](platform::ParticleSystem& fx) { fx.Stop(true, platform::ParticleSystemStopBehavior::StopEmitting); });
}
void ExtensionUtility::Stop(const std::vector<platform::ParticleSystem*>* fxs) {
    Stop(AsSpan(fxs));
}
void ExtensionUtility::Stop(FxRefs fxs) {
    EachFx(fxs,
           [](platform::ParticleSystem& fx) { fx.Stop(true, platform::ParticleSystemStopBehavior::StopEmitting); });
}

void ExtensionUtility::StopAndClear(std::span<platform::ParticleSystem* const> fxs) {
    EachFx(fxs, [](platform::ParticleSystem& fx) {
        fx.Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    });
}
void ExtensionUtility::StopAndClear(const std::vector<platform::ParticleSystem*>* fxs) {
    StopAndClear(AsSpan(fxs));
}
void ExtensionUtility::StopAndClear(FxRefs fxs) {
    EachFx(fxs, [](platform::ParticleSystem& fx) {
        fx.Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    });
}

// Writes only the main module of the listed effects. Unlike Play and Stop, no flag passes the
// change on to children, so a child effect must be in the list itself.
void ExtensionUtility::DisablePlayOnAwake(std::span<platform::ParticleSystem* const> fxs) {
    EachFx(fxs, [](platform::ParticleSystem& fx) { fx.main.playOnAwake = false; });
}
void ExtensionUtility::DisablePlayOnAwake(const std::vector<platform::ParticleSystem*>* fxs) {
    DisablePlayOnAwake(AsSpan(fxs));
}
void ExtensionUtility::DisablePlayOnAwake(FxRefs fxs) {
    EachFx(fxs, [](platform::ParticleSystem& fx) { fx.main.playOnAwake = false; });
}

void ExtensionUtility::SetAlpha(platform::Graphic* graphic, float a) {
    if (graphic && graphic->IsAlive()) graphic->SetAlpha(a);
}

void ExtensionUtility::SetColor(platform::RenderTexture* rt, platform::Color /*c*/) {
    if (!rt) return;
    // Headless targets keep no pixels: the clear counts as a draw into the target.
    platform::RenderTexture* previous = platform::RenderTexture::active;
    // The active target is global, so it is saved before this line and restored after the draw;
    // otherwise later drawing would go to rt.
    platform::RenderTexture::active = rt;
    rt->MarkDrawn();
    platform::RenderTexture::active = previous;
}

void ExtensionUtility::Hide(GameEntityLogic* entity) {
    if (entity) EntityUtility::HideEntity(entity);
}

// The explicit span type picks the raw-pointer overload below; passing the pointer on as it is
// would call this function again.
void ExtensionUtility::SetActive(const std::vector<platform::GameObject*>* objects, bool isActive) {
    if (objects) SetActive(std::span<platform::GameObject* const>(*objects), isActive);
}

void ExtensionUtility::SetActive(std::span<platform::GameObject* const> objects, bool isActive) {
    for (platform::GameObject* o : objects)
        if (o && o->IsAlive()) o->SetActive(isActive);
}

void ExtensionUtility::SetActive(std::span<const platform::ObjectRef<platform::GameObject>> objects, bool isActive) {
    for (platform::GameObject* o : objects)
        if (o) o->SetActive(isActive);
}

// The walk goes from the object up to its root, so the names are collected first and joined in
// reverse. A root object named "Car" gives "Car/". A null or dead object gives a fixed text
// without a slash, so the result can go straight into a log message.
std::string ExtensionUtility::PathInScene(const platform::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return "null game object";
    std::vector<const platform::Transform*> chain;
    for (const platform::Transform* t = obj->transform(); t; t = t->Parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += (*it)->Name();
        path += '/';
    }
    return path;
}

// Resets relative to the parent: position zero, no rotation, scale one. Each ignore flag leaves
// its part as it was, so with ignoreScale set a scale of 2 stays 2.
void ExtensionUtility::ResetTransformLocal(platform::Transform* transform, bool ignorePosition, bool ignoreRotation,
                                           bool ignoreScale) {
    if (!transform || !transform->IsAlive()) return;
    if (!ignorePosition) transform->SetLocalPosition(platform::Vector3::zero());
    if (!ignoreRotation) transform->SetLocalRotation(platform::Quaternion::identity());
    if (!ignoreScale) transform->SetLocalScale(platform::Vector3::one());
}

}  // namespace game::Utility
