#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"

namespace game {

// Stand-in until the time-attack finish lands: one curved score block and the diamonds it pays.
class CurveRoadBlock final : public platform::Behaviour {
public:
    int Score() const { return score; }
    void SetScore(int value) { score = value; }

    static void Describe(platform::FieldSet<CurveRoadBlock>& f);

private:
    int score = 0;
};

}  // namespace game
