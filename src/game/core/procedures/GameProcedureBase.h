/*
 * Keeps the manager given to OnInit so that derived procedures can switch state through it.
 */
#pragma once

#include <string>

#include "platform/framework/ProcedureBase.h"
#include "platform/framework/ProcedureManager.h"

namespace game {

// Base of the game's four procedures.
class GameProcedureBase : public platform::ProcedureBase {
public:
    // An override must still call this, or ChangeProcedure would use a null owner.
    void OnInit(platform::ProcedureManager& procedureOwner) override { owner = &procedureOwner; }

protected:
    template <typename T>
    void ChangeProcedure() {
        owner->ChangeState<T>();
    }
    platform::ProcedureManager* owner = nullptr;
};

}  // namespace game
