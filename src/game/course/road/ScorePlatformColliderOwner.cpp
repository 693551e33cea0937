/*
 * Binds the field that links a surface collider's object to its score platform.
 */
#include "game/course/road/ScorePlatformColliderOwner.h"

#include "platform/assets/FieldDescription.h"

#include "game/course/finish/FinishRoadScorePlatform.h"

namespace game {

void ScorePlatformColliderOwner::Describe(platform::FieldSet<ScorePlatformColliderOwner>& f) {
    f.Field("owner", &ScorePlatformColliderOwner::owner);
}

}  // namespace game
