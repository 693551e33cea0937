/*
 * Holds the content and look of a text in the world and keeps it listed in RendererRegistry from
 * OnEnable to OnDisable. It draws nothing itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/render/RendererRegistry.h"
#include "platform/tween/TweenTargets.h"

namespace platform {

enum class TextAlignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };

// Text placed in the world (name billboards, platform scores); drawn by whichever camera culls its layer.
class Text3D final : public Behaviour, public IColorTarget {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Through IColorTarget, the Color and ColorAlpha tweens can drive this text.
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    static void Describe(FieldSet<Text3D>& f);

    bool HasFrameCallbacks() const override { return false; }
    void OnEnable() override { RendererRegistry::Add(RenderKind::Text, this, registrySlot); }
    void OnDisable() override { RendererRegistry::Remove(RenderKind::Text, registrySlot); }
    Text3D() { RendererRegistry::Made(); }
    // Removes the entry here as well, so destruction does not depend on OnDisable having run
    // first.
    ~Text3D() override {
        RendererRegistry::Remove(RenderKind::Text, registrySlot);
        RendererRegistry::Gone();
    }

private:
    // Handed to Add and to both Remove calls, so nothing else should change it; npos until first
    // enabled.
    std::size_t registrySlot = RendererRegistry::npos;
};

}  // namespace platform
