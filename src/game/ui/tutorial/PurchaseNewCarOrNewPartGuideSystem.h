#pragma once

#include "game/core/systems/SystemBase.h"

namespace game {

// Stand-in until the first-purchase guide lands: exists from level 2 on and guides nothing.
class PurchaseNewCarOrNewPartGuideSystem final : public SystemWithId<PurchaseNewCarOrNewPartGuideSystem> {};

}  // namespace game
