#pragma once

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace platform {
class MeshRenderer;
class Text3D;
}  // namespace platform

namespace game {

// One curved score block of the time-attack finish: the diamonds it pays, shown dim until the car flies over it,
// then lit in its own colour.
class CurveRoadBlock final : public platform::Behaviour {
public:
    int Score() const { return score; }
    bool IsLit() const { return isLit; }

    // Once per instance: the block's colour on its own material, and the tag the car's detector looks for.
    void Init();
    void SetScore(int value);
    void Dim();
    void LightUp(float intensity);

    static void Describe(platform::FieldSet<CurveRoadBlock>& f);

private:
    platform::MeshRenderer* roadMeshRenderer = nullptr;
    platform::Text3D* dimScoreText = nullptr;
    platform::Text3D* lightScoreText = nullptr;
    platform::Color baseColor = platform::Color::white();
    int score = 0;
    bool isLit = false;
};

}  // namespace game
