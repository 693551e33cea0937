#pragma once

#include "platform/framework/UIForm.h"

namespace game {

// The framework's form for game forms: the framework never opens the logic itself; the form system does, with
// the caller's parameter.
class GameUIForm final : public platform::UIForm {
public:
    void OnOpen(void* /*userData*/) override {}
};

}  // namespace game
