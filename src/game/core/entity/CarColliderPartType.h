/*
 * Names the car part a collider belongs to, telling front and rear wheels apart.
 */
#pragma once

namespace game {

enum class CarColliderPartType { Body = 0, FrontWheel = 1, RearWheel = 2 };

}  // namespace game
