#pragma once

#include "platform/framework/FrameworkComponent.h"

namespace platform {

// The framework's base settings. The game never runs in the editor's resource mode here.
class BaseComponent final : public FrameworkComponent {
public:
    int Priority() const override { return 0; }
    bool EditorResourceMode() const { return editorResourceMode; }
    int FrameRate() const { return frameRate; }
    float GameSpeed() const { return gameSpeed; }

private:
    bool editorResourceMode = false;
    int frameRate = 60;
    float gameSpeed = 1.0f;
};

}  // namespace platform
