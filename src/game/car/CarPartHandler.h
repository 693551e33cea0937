#pragma once

#include <optional>
#include <vector>

#include "game/car/CarComponent.h"

namespace game {

// Switches the car's optional part objects by the parts unlocked for it. Both handlers report this class's id.
class CarPartHandler : public CarComponent<CarPartHandler> {
public:
    void OnComponentAttach() override;
    void OnComponentDetach() override;
    // Null when the car has no parts (or is locked).
    virtual std::optional<std::vector<int>> GetUnlockedPartIds() = 0;

    void RefreshAllPartsVisibility();
    const std::optional<std::vector<int>>& CurrentUnlockedPartIds() const { return currentUnlockedPartIds; }

protected:
    void SwitchOffAllParts() const;
    std::optional<std::vector<int>> currentUnlockedPartIds;
};

// The player's parts, with the garage's previews of parts not yet bought.
class PlayerCarPartHandler final : public CarPartHandler {
public:
    std::optional<std::vector<int>> GetUnlockedPartIds() override;
    void PreviewPart(int partId);
    void ClearPreviewParts();

private:
    std::vector<int> previewPartIds;
};

// The parts race flow picked for a computer car.
class AiCarPartHandler final : public CarPartHandler {
public:
    explicit AiCarPartHandler(std::vector<int> aiUnlockedPartIds) : aiUnlockedPartIds(std::move(aiUnlockedPartIds)) {}
    std::optional<std::vector<int>> GetUnlockedPartIds() override { return aiUnlockedPartIds; }

private:
    std::vector<int> aiUnlockedPartIds;
};

}  // namespace game
