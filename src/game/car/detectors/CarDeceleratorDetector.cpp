/*
 * Queries a box at the car against the water and mud layers each frame and rebuilds the list of
 * decelerators found. For the player's car it also switches a sound on and off. The hit buffer is
 * static and shared between cars, so its contents count only within the update that filled them.
 */
#include "game/car/detectors/CarDeceleratorDetector.h"

#include "game/core/GameLayer.h"
#include "game/course/road/ICarDecelerator.h"
#include "game/services/sound/SoundUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

void CarDeceleratorDetector::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    SoundUtility::StopSound(DeceleratorSoundId);
    isAudioPlaying = false;
}

void CarDeceleratorDetector::OnEntityUpdate(float, float) {
    // Cleared before the early return too, so no surfaces from the last frame remain listed when
    // the box is missing.
    currentDetectedCarDecelerator.clear();
    platform::Transform* box = OwnerEntityType()->CarDeceleratorDetectorSizeHandler();
    if (!box) {
        RemoveSelf();
        return;
    }
    // The x scale serves for all three axes, which makes the box a cube: a world scale of 2 gives
    // half extents of 1 each.
    const float half = box->LossyScale().x * 0.5f;
    const int count = platform::Physics::OverlapBoxNonAlloc(box->Position(), {half, half, half}, cacheColliders,
                                                            box->Rotation(), GameLayerMask::WaterAndMud);
    // Slots from count onwards may still hold colliders from an earlier query, perhaps another
    // car's, and must not be read.
    for (int i = 0; i < count; ++i) {
        platform::Collider* collider = cacheColliders[static_cast<std::size_t>(i)];
        if (!collider) continue;
        if (auto* decelerator = collider->gameObject()->GetComponent<ICarDecelerator>())
            currentDetectedCarDecelerator.push_back(decelerator);
    }
    // Computer cars have filled their lists by now and leave before the sound.
    if (!OwnerEntityType()->IsPlayer()) return;
    if (count > 0 && !isAudioPlaying) {
        SoundUtility::PlaySound(DeceleratorSoundId);
        isAudioPlaying = true;
    } else if (count == 0 && isAudioPlaying) {
        SoundUtility::StopSound(DeceleratorSoundId);
        isAudioPlaying = false;
    }
}

}  // namespace game
