/*
 * Switches a score block between a dim and a lit look. Each state has its own text object, and
 * only one of the two is active, while the glow comes from the emission of the road material. Init
 * sets up colour and tag once; afterwards SetScore, Dim and LightUp can be called in any order.
 */
#include "game/course/finish/CurveRoadBlock.h"

#include <string>

#include "game/core/GameTag.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/text3d/Text3D.h"

namespace game {

namespace {

// Property names are turned into ids once, so colour changes need no lookup by name.
const int kBaseColorId = platform::Shader::PropertyToID("_BaseColor");
const int kEmissionColorId = platform::Shader::PropertyToID("_EmissionColor");
constexpr const char* kEmissionKeyword = "_EMISSION";

void ShowText(platform::Text3D* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void CurveRoadBlock::Describe(platform::FieldSet<CurveRoadBlock>& f) {
    f.Field("roadMeshRenderer", &CurveRoadBlock::roadMeshRenderer)
        .Field("dimScoreText", &CurveRoadBlock::dimScoreText)
        .Field("lightScoreText", &CurveRoadBlock::lightScoreText)
        .Field("baseColor", &CurveRoadBlock::baseColor)
        .Field("score", &CurveRoadBlock::score);
}

void CurveRoadBlock::Init() {
    // Without a renderer the block gets neither colour nor tag.
    if (!roadMeshRenderer) return;
    if (auto material = roadMeshRenderer->material()) material->SetColor(kBaseColorId, baseColor);
    roadMeshRenderer->gameObject()->SetTag(GameTag::ScorePlatform);
}

void CurveRoadBlock::SetScore(int value) {
    score = value;
    // Both texts are written whichever is showing, so a later switch already has the right number.
    const std::string text = std::to_string(value);
    if (dimScoreText) dimScoreText->SetText(text);
    if (lightScoreText) lightScoreText->SetText(text);
}

void CurveRoadBlock::Dim() {
    isLit = false;
    if (roadMeshRenderer)
        if (auto material = roadMeshRenderer->material()) {
            material->DisableKeyword(kEmissionKeyword);
            // Black emission goes with the disabled keyword, so no glow colour is left from an
            // earlier LightUp.
            material->SetColor(kEmissionColorId, platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
        }
    ShowText(dimScoreText, true);
    ShowText(lightScoreText, false);
}

void CurveRoadBlock::LightUp(float intensity) {
    isLit = true;
    if (roadMeshRenderer)
        if (auto material = roadMeshRenderer->material()) {
            material->EnableKeyword(kEmissionKeyword);
            // The glow is the block's own colour scaled: a green of 0.4 at intensity 2 emits 0.8.
            material->SetColor(kEmissionColorId, baseColor * intensity);
        }
    // The texts switch even when the renderer or its material is missing.
    ShowText(dimScoreText, false);
    ShowText(lightScoreText, true);
}

}  // namespace game
