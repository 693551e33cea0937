#pragma once

#include <any>
#include <functional>
#include <string>

#include "platform/framework/ReferencePool.h"

namespace game {

class GameUIFormLogic;

// What travels through the framework's open of one form: its type, the caller's parameter and the callbacks.
class OpenFormData final : public platform::IReference {
public:
    std::any openUserData;
    int formType = -1;
    std::function<void(GameUIFormLogic*)> onComplete;
    // Told the framework's error when the load fails (awaited opens fail their task with it).
    std::function<void(const std::string& errorMessage)> onFailure;

    void Clear() override {
        formType = -1;
        openUserData.reset();
        onComplete = nullptr;
        onFailure = nullptr;
    }

    // The record behind the framework's user data, or null when it is something else.
    static OpenFormData* From(void* userData) {
        return userData ? dynamic_cast<OpenFormData*>(static_cast<platform::IReference*>(userData)) : nullptr;
    }
    void* AsUserData() { return static_cast<platform::IReference*>(this); }
};

}  // namespace game
