/*
 * Numbers the physics layers and derives query masks from them. GameLayer holds bit positions and
 * GameLayerMask shifts 1 by them, so a renumbered layer carries over to its mask. An index and a
 * mask are both plain ints, and the compiler will not catch one passed for the other.
 */
#pragma once

namespace game {

// The game's physics layers (ProjectSettings/Physics.json).
class GameLayer {
public:
    static constexpr int Default = 0;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Car = 8;
    static constexpr int Mud = 9;
    static constexpr int Road = 10;
    static constexpr int FinishLine = 11;
    static constexpr int FinishJumpLine = 12;
    static constexpr int NitrogenTank = 13;
    static constexpr int RoadDynamicItem = 14;
    static constexpr int RoadCamera = 15;
    static constexpr int UIModel = 16;
};

// Masks of those layers for queries.
class GameLayerMask {
public:
    static constexpr int Default = 1 << GameLayer::Default;
    static constexpr int Car = 1 << GameLayer::Car;
    static constexpr int Road = 1 << GameLayer::Road;
    // Matches either layer: 1 << 4 is 16, 1 << 9 is 512, together 528.
    static constexpr int WaterAndMud = (1 << GameLayer::Water) | (1 << GameLayer::Mud);
    static constexpr int FinishJumpLine = 1 << GameLayer::FinishJumpLine;
    static constexpr int NitrogenTank = 1 << GameLayer::NitrogenTank;
    static constexpr int RoadCamera = 1 << GameLayer::RoadCamera;
};

}  // namespace game
