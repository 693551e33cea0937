#pragma once

namespace game {

enum class WheelPosition { Front = 0, Rear = 1 };

}  // namespace game
