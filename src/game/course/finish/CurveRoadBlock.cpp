#include "game/course/finish/CurveRoadBlock.h"

#include "platform/assets/FieldDescription.h"

namespace game {

void CurveRoadBlock::Describe(platform::FieldSet<CurveRoadBlock>& f) {
    f.Field("score", &CurveRoadBlock::score);
}

}  // namespace game
