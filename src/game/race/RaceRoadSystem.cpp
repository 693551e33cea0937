/*
 * Lays the current level's course as a chain of positions, each holding one main piece per road
 * and two side pieces. LoadLevelRoads picks the finish and the number of roads; CourseRequests
 * fixes the order of the pieces; ShowPieces brings them in together; LoadOneRoad or LoadTwoRoad
 * then walks the result in groups of that same order, placing and recording it. FinishLoadedRoads
 * runs last because the AI points are computed from the world positions of placed pieces. The
 * lookups rely on mainRoads being in course order and on roadCount telling whether its entries are
 * interleaved, so a change to the request order has to be made in both loaders.
 */
#include "game/race/RaceRoadSystem.h"

#include <exception>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game/core/entity/EntityGroupName.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/StringExtensions.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/road/MainRoadSegmentEntity.h"
#include "game/course/road/SideRoadEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/LevelTable.h"
#include "game/race/GameUtility.h"
#include "game/race/RaceStateOfSystems.h"
#include "game/services/quality/QualitySystem.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tasks/WhenAll.h"

namespace game {

// Wherever this system is linked in, the folders below the race read it through the race state.
[[maybe_unused]] static const bool raceStateInstalled = RaceStateOfSystems::Install();

namespace {

// Gives null both for a null logic and for a piece of another type, which is why the helpers below
// and AddPiece accept null.
template <class T>
T* As(GameEntityLogic* logic) {
    return dynamic_cast<T*>(logic);
}

// The first main piece anchors the course: the later ones are appended to it one after another, so
// a pooled start piece must first lose the pose of its previous use.
void PlaceAtOrigin(MainRoadSegmentEntity* road) {
    if (!road) return;
    road->transform()->SetPositionAndRotation(platform::Vector3(), platform::Quaternion::identity());
}

void SetBelonged(RoadSegmentEntity* piece, int index) {
    if (piece) piece->SetBelongedMainRoadIndex(index);
}

}  // namespace

void RaceRoadSystem::OnDisable() {
    SystemBase::OnDisable();
    ClearLoadedRoads();
}

// Throws before any piece is requested when the game data or the settings are absent; a failure
// while showing pieces reaches the caller through the await.
platform::Task<> RaceRoadSystem::LoadLevelRoads(LoadingProgress loadingProgress) {
    auto self = SharedThis(this);
    GameDataSystem* data = GameDataSystem::Get();
    const Setting::GameSetting* setting = Utility::SettingUtility::GameSetting();
    if (!data) throw std::runtime_error("GameDataSystem 不存在, 无法加载赛道");
    if (!setting) throw std::runtime_error("GameSetting 未加载, 无法加载赛道");

    const int level = data->Level();
    const Table::LevelTable::Value& record = *Table::LevelTable::valueDic.at(level);
    // Levels count from 1, so the last level of each loop is the finale position. If LoopRaceCount
    // were 5, level 10 would give 9 % 5 = 4 and match, while level 11 would give 0 and start the
    // next loop.
    const bool finalePosition = (level - 1) % GameUtility::LoopRaceCount == GameUtility::LoopRaceCount - 1;
    // Time attack wins over the finale position for the finish piece only; the number of roads
    // below still follows finalePosition alone.
    const int finishRoadId = record.TimeAttackLevel ? setting->TimeAttackLevelFinishRoadId()
                             : finalePosition       ? setting->FinaleLevelFinishRoadId()
                                                    : setting->NormalLevelFinishRoadId();
    platform::Task<> loading =
        finalePosition
            ? self->LoadTwoRoad(record.StartRoadId, record.RoadIdsList, finishRoadId, std::move(loadingProgress))
            : self->LoadOneRoad(record.StartRoadId, record.RoadIdsList, finishRoadId, std::move(loadingProgress));
    co_await loading;
}

// The tasks are awaited in the order they were made, not the order in which they finish, so the
// result lines up with the requests; the loaders depend on this to tell main pieces from side
// pieces by index.
platform::Task<std::vector<GameEntityLogic*>> RaceRoadSystem::ShowPieces(std::vector<PieceRequest> requests,
                                                                         LoadingProgress loadingProgress) {
    struct Counter {
        int loaded = 0;
        int requested = 0;
    };
    // Shared with each completion callback, since a callback may run after this loop has moved on
    // or the coroutine is suspended.
    auto counter = std::make_shared<Counter>();
    std::vector<platform::Task<GameEntityLogic*>> shows;
    shows.reserve(requests.size());
    for (const PieceRequest& request : requests) {
        // Counted before the request is made, so a callback that runs at once never divides by
        // zero. If nine requests are all pending when the first completes, it reports 1/9; a first
        // piece that shows immediately reports 1/1.
        ++counter->requested;
        // A pooled piece shows inside its own request, so the share is of the requests made so far.
        auto onComplete = [counter, loadingProgress] {
            ++counter->loaded;
            if (loadingProgress)
                loadingProgress(static_cast<float>(counter->loaded) / static_cast<float>(counter->requested));
        };
        shows.push_back(
            EntityUtility::ShowEntityAsync(Utility::StringExtensions::Format(request.pathFormat, request.id),
                                           EntityGroupName::RoadSegment, std::move(onComplete)));
    }
    // Every request is awaited even after one fails, so the pieces that did show go back to their pool instead
    // of standing in the scene for ever.
    std::vector<GameEntityLogic*> shown;
    std::exception_ptr failure;
    for (platform::Task<GameEntityLogic*>& show : shows) {
        try {
            GameEntityLogic* piece = co_await show;
            shown.push_back(piece);
        } catch (...) {
            // Only the first failure is kept; it is rethrown once the remaining tasks have been
            // awaited and the shown pieces hidden.
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) {
        for (GameEntityLogic* piece : shown)
            EntityUtility::HideEntity(piece);
        std::rethrow_exception(failure);
    }
    co_return shown;
}

// Each position takes roads + 2 entries: the main pieces, right road first, then the right side
// and the left side. A start, two normal pieces and a finish make 4 positions, so 12 requests with
// one road and 16 with two.
std::vector<RaceRoadSystem::PieceRequest> RaceRoadSystem::CourseRequests(int startRoadId,
                                                                         const std::vector<int>& normalRoadIds,
                                                                         int finishRoadId, int roads) {
    std::vector<PieceRequest> requests;
    auto position = [&requests, roads](const char* mainPath, int id) {
        for (int r = 0; r < roads; ++r)
            requests.push_back({mainPath, id});
        requests.push_back({SideRoadPath, id});
        requests.push_back({SideRoadPath, id});
    };
    position(StartRoadPath, startRoadId);
    for (int id : normalRoadIds)
        position(NormalRoadPath, id);
    position(FinishRoadPath, finishRoadId);
    return requests;
}

// Must be asked after the await and before anything is recorded: at that moment the pieces are not
// yet in allRoadEntities, so an OnDisable that ran during loading could not have hidden them.
bool RaceRoadSystem::KeepLoadedPieces(const std::vector<GameEntityLogic*>& shown) const {
    if (Available()) return true;
    for (GameEntityLogic* piece : shown)
        EntityUtility::HideEntity(piece);
    return false;
}

// Only appends to mainRoads and allRoadEntities, so both are expected to be empty on entry.
platform::Task<> RaceRoadSystem::LoadOneRoad(int startRoadId, std::vector<int> normalRoadIds, int finishRoadId,
                                             LoadingProgress loadingProgress) {
    // Holds the system across the await, so that checking Available afterwards is valid even if it
    // was removed meanwhile.
    auto self = SharedThis(this);
    roadCount = 1;
    platform::Task<std::vector<GameEntityLogic*>> showing =
        ShowPieces(CourseRequests(startRoadId, normalRoadIds, finishRoadId, 1), std::move(loadingProgress));
    std::vector<GameEntityLogic*> shown = co_await showing;
    if (!self->KeepLoadedPieces(shown)) co_return;

    MainRoadSegmentEntity* previous = nullptr;
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty result from
    // wrapping around. With 9 pieces i takes 0, 3 and 6, and 6 + 3 == 9 marks the finish.
    for (std::size_t i = 0; i + 2 < shown.size(); i += 3) {
        auto* main = As<MainRoadSegmentEntity>(shown[i]);
        auto* rightSide = As<SideRoadEntity>(shown[i + 1]);
        auto* leftSide = As<SideRoadEntity>(shown[i + 2]);
        if (i == 0) {
            startRoad = As<StartRoadSegmentEntity>(shown[i]);
            PlaceAtOrigin(main);
        } else {
            GameUtility::AppendRoadSegment(previous, main);
            if (i + 3 == shown.size()) finishRoad = As<FinishRoadSegmentEntity>(shown[i]);
        }
        // The main piece already has its place here; the side pieces are attached relative to it.
        GameUtility::AppendRoadSideEntityAtRight(main, rightSide);
        GameUtility::AppendRoadSideEntityAtLeft(main, leftSide);
        SetBelonged(main, 0);
        SetBelonged(rightSide, 0);
        SetBelonged(leftSide, 0);
        // Pushed even when the cast gave null, so that an index in mainRoads still stands for a
        // position on the course; AddPiece, in contrast, keeps nulls out of allRoadEntities.
        mainRoads.push_back(main);
        AddPiece(main);
        AddPiece(rightSide);
        AddPiece(leftSide);
        previous = main;
    }
    FinishLoadedRoads();
}

// Only the right road is chained from piece to piece. Each left main piece is attached to the
// right one of its own position, so the two roads stay level with each other along the course.
// Like LoadOneRoad, it expects empty lists.
platform::Task<> RaceRoadSystem::LoadTwoRoad(int startRoadId, std::vector<int> normalRoadIds, int finishRoadId,
                                             LoadingProgress loadingProgress) {
    auto self = SharedThis(this);
    roadCount = 2;
    platform::Task<std::vector<GameEntityLogic*>> showing =
        ShowPieces(CourseRequests(startRoadId, normalRoadIds, finishRoadId, 2), std::move(loadingProgress));
    std::vector<GameEntityLogic*> shown = co_await showing;
    if (!self->KeepLoadedPieces(shown)) co_return;

    MainRoadSegmentEntity* previousRight = nullptr;
    for (std::size_t i = 0; i + 3 < shown.size(); i += 4) {
        auto* rightMain = As<MainRoadSegmentEntity>(shown[i]);
        auto* leftMain = As<MainRoadSegmentEntity>(shown[i + 1]);
        auto* rightSide = As<SideRoadEntity>(shown[i + 2]);
        auto* leftSide = As<SideRoadEntity>(shown[i + 3]);
        // Pooled pieces change roads between levels.
        SetBelonged(leftMain, 1);
        SetBelonged(leftSide, 1);
        SetBelonged(rightMain, 0);
        SetBelonged(rightSide, 0);
        if (i == 0) {
            // With two roads, startRoad and finishRoad refer to the right road; the left pieces
            // are reached through GetStartRoadSegment and GetFinishRoadSegment.
            startRoad = As<StartRoadSegmentEntity>(shown[i]);
            PlaceAtOrigin(rightMain);
        } else {
            GameUtility::AppendRoadSegment(previousRight, rightMain);
            if (i + 4 == shown.size()) finishRoad = As<FinishRoadSegmentEntity>(shown[i]);
        }
        GameUtility::AppendRoadSegmentAtLeft(rightMain, leftMain);
        // The outer edges get the side pieces: the right one goes on the right road, the left one
        // on the left road, and none between the two.
        GameUtility::AppendRoadSideEntityAtRight(rightMain, rightSide);
        GameUtility::AppendRoadSideEntityAtLeft(leftMain, leftSide);
        // Right before left at each position: ProcessAiPoints steps over the left entries by this
        // order, and the start and finish lookups index by it.
        mainRoads.push_back(rightMain);
        mainRoads.push_back(leftMain);
        AddPiece(rightMain);
        AddPiece(leftMain);
        AddPiece(rightSide);
        AddPiece(leftSide);
        previousRight = rightMain;
    }
    FinishLoadedRoads();
}

void RaceRoadSystem::AddPiece(RoadSegmentEntity* piece) {
    if (piece) allRoadEntities.push_back(piece);
}

// Call once all pieces are placed and recorded. Pieces are told of their move first, then side
// decorations are set for the current quality, then the AI points are gathered.
void RaceRoadSystem::FinishLoadedRoads() {
    const QualitySystem* quality = QualitySystem::Get();
    // No configured quality levels leaves no config: then nothing is hidden.
    const std::vector<int>* hidden =
        quality && quality->CurrentConfig() ? &quality->CurrentConfig()->SideRoadHideGameObjectsIndices() : nullptr;
    for (RoadSegmentEntity* piece : allRoadEntities) {
        piece->OnPositionMoved();
        if (auto* side = dynamic_cast<SideRoadEntity*>(piece); side && quality)
            side->EnableHideGameObjectAssemble(hidden);
    }
    ProcessAiPoints();
}

void RaceRoadSystem::ApplySideRoadHiding(const std::vector<int>* indices) {
    for (RoadSegmentEntity* piece : allRoadEntities)
        if (auto* side = dynamic_cast<SideRoadEntity*>(piece)) side->EnableHideGameObjectAssemble(indices);
}

// Rebuilds the list from the road pieces alone, so points put in with AddAiBehaviourPoint before
// this call are dropped.
void RaceRoadSystem::ProcessAiPoints() {
    aiBehaviourPoints.clear();
    // The left road's cars use the right road's points by z.
    const std::size_t step = roadCount == 1 ? 1 : 2;
    // With two roads and 8 entries this reads 0, 2, 4 and 6, the right road's pieces. Taking the
    // left ones too would enter their points a second time at matching z.
    for (std::size_t i = 0; i < mainRoads.size(); i += step) {
        const MainRoadSegmentEntity* road = mainRoads[i];
        // Local points are turned into world z from the entrance and exit, so a piece lacking
        // either contributes none.
        if (!road || !road->Entrance() || !road->Exit()) continue;
        const float entranceZ = road->Entrance()->Position().z;
        const float exitZ = road->Exit()->Position().z;
        for (const AiBehaviourPointLocal& local : road->AIBehaviourPoints())
            aiBehaviourPoints.push_back(AiBehaviourPointWorld::FromLocal(local, entranceZ, exitZ));
    }
    // Exact order by start: points less than a unit apart may come in either order, which is all the AI needs.
    std::stable_sort(aiBehaviourPoints.begin(), aiBehaviourPoints.end(),
                     [](const AiBehaviourPointWorld& a, const AiBehaviourPointWorld& b) {
                         return a.StartPositionZ() < b.StartPositionZ();
                     });
}

// Main pieces are in allRoadEntities as well, so hiding that list covers them. A second call finds
// it empty and hides nothing.
void RaceRoadSystem::ClearLoadedRoads() {
    for (RoadSegmentEntity* piece : allRoadEntities)
        EntityUtility::HideEntity(piece);
    allRoadEntities.clear();
    mainRoads.clear();
    aiBehaviourPoints.clear();
}

// Both outputs are reset first, so a caller never keeps a piece from an earlier course.
void RaceRoadSystem::GetStartRoadSegment(StartRoadSegmentEntity*& rightStartRoad,
                                         StartRoadSegmentEntity*& leftStartRoad) const {
    rightStartRoad = nullptr;
    leftStartRoad = nullptr;
    if (mainRoads.empty()) return;
    rightStartRoad = dynamic_cast<StartRoadSegmentEntity*>(mainRoads[0].Get());
    if (roadCount == 2 && mainRoads.size() > 1)
        leftStartRoad = dynamic_cast<StartRoadSegmentEntity*>(mainRoads[1].Get());
}

void RaceRoadSystem::GetFinishRoadSegment(FinishRoadSegmentEntity*& finishRoad, int roadIndex) const {
    finishRoad = nullptr;
    const int n = static_cast<int>(mainRoads.size());
    if (n == 0) return;
    // The last two entries are the right and left finish. With 8 entries, roadIndex 0 gives 6 and
    // 1 gives 7; roadIndex 2 gives 8, which the range check turns into null.
    const int index = roadCount == 1 ? n - 1 : roadIndex + n - 2;
    if (index < 0 || index >= n) return;
    finishRoad = dynamic_cast<FinishRoadSegmentEntity*>(mainRoads[static_cast<std::size_t>(index)].Get());
}

// A point with the same start as existing ones goes after them, so the backward search below meets
// the newest first. Inserting may move the storage and invalidate pointers handed out by
// GetActiveAiBehaviourPoint.
void RaceRoadSystem::AddAiBehaviourPoint(const AiBehaviourPointWorld& point) {
    auto at = std::upper_bound(aiBehaviourPoints.begin(), aiBehaviourPoints.end(), point.StartPositionZ(),
                               [](float z, const AiBehaviourPointWorld& p) { return z < p.StartPositionZ(); });
    aiBehaviourPoints.insert(at, point);
}

// Searches from the far end for the last point that starts at or before the position; that point
// alone decides. With points at z 10 (active for 100) and z 50 (active for 5), a car at 53 gets
// the second, and a car at 60 gets null, although the first would reach to 110. The pointer refers
// into the list and holds only until the list changes.
const AiBehaviourPointWorld* RaceRoadSystem::GetActiveAiBehaviourPoint(platform::Vector3 detectPosition) const {
    for (auto it = aiBehaviourPoints.rbegin(); it != aiBehaviourPoints.rend(); ++it) {
        if (it->StartPositionZ() > detectPosition.z) continue;
        return detectPosition.z - it->StartPositionZ() <= it->ActiveDistance() ? &*it : nullptr;
    }
    return nullptr;
}

}  // namespace game
