/*
 * Shows the car parts that are unlocked and hides the rest, starting on attach and ending with all
 * parts off on detach. The derived class supplies the unlocked ids, and the stored copy also tells
 * the preview methods which parts to leave alone.
 */
#include "game/car/CarPartHandler.h"

#include <algorithm>

#include "game/car/CarEntity.h"
#include "game/data/GameDataSystem.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void CarPartHandler::OnComponentAttach() {
    EntityComponentBase::OnComponentAttach();
    RefreshAllPartsVisibility();
}

void CarPartHandler::OnComponentDetach() {
    EntityComponentBase::OnComponentDetach();
    SwitchOffAllParts();
}

void CarPartHandler::RefreshAllPartsVisibility() {
    currentUnlockedPartIds = GetUnlockedPartIds();
    // No value means the ids could not be had, and all parts go off. With ids {2, 5}, parts 2, 3
    // and 5 become on, off and on.
    if (!currentUnlockedPartIds) {
        SwitchOffAllParts();
        return;
    }
    for (const CarEntity::PartsConfig& config : OwnerEntityType()->PartsConfigs())
        config.ActivePart(Contains(*currentUnlockedPartIds, config.PartId()));
}

void CarPartHandler::SwitchOffAllParts() const {
    for (const CarEntity::PartsConfig& config : OwnerEntityType()->PartsConfigs())
        config.ActivePart(false);
}

std::optional<std::vector<int>> PlayerCarPartHandler::GetUnlockedPartIds() {
    GameDataSystem* data = GameDataSystem::Get();
    return data ? data->GetCarUnlockedPartIds(OwnerEntityType()->CarId()) : std::nullopt;
}

void PlayerCarPartHandler::PreviewPart(int partId) {
    // An unlocked part is not recorded as a preview; otherwise ClearPreviewParts would switch it
    // off.
    if (currentUnlockedPartIds && Contains(*currentUnlockedPartIds, partId)) return;
    if (Contains(previewPartIds, partId)) return;
    for (const CarEntity::PartsConfig& config : OwnerEntityType()->PartsConfigs()) {
        if (config.PartId() != partId) continue;
        config.ActivePart(true);
        // Recorded only once a matching part is found, so an unknown id leaves no trace.
        previewPartIds.push_back(partId);
        return;
    }
}

void PlayerCarPartHandler::ClearPreviewParts() {
    for (const CarEntity::PartsConfig& config : OwnerEntityType()->PartsConfigs())
        if (Contains(previewPartIds, config.PartId())) config.ActivePart(false);
    previewPartIds.clear();
}

}  // namespace game
