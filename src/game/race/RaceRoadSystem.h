#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "game/course/road/AiBehaviourPointWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/Task.h"

namespace game {

class FinishRoadSegmentEntity;
class GameEntityLogic;
class MainRoadSegmentEntity;
class RoadSegmentEntity;
class StartRoadSegmentEntity;

// The course of the current level: builds it from pooled road pieces, answers where its start and finish are and
// which AI behaviour point governs a position, and hides every piece again when removed. One instance per level
// load.
class RaceRoadSystem final : public SystemWithId<RaceRoadSystem> {
public:
    using LoadingProgress = std::function<void(float)>;

    static constexpr const char* StartRoadPath = "Road/Start/{0}";
    static constexpr const char* NormalRoadPath = "Road/Normal/{0}";
    static constexpr const char* FinishRoadPath = "Road/Finish/{0}";
    static constexpr const char* SideRoadPath = "Road/Side/{0}";

    void OnDisable() override;

    // Builds the current level's course: two parallel roads at a finale position of the loop, one otherwise.
    // `loadingProgress` (may be empty) hears the share of pieces shown so far.
    platform::Task<> LoadLevelRoads(LoadingProgress loadingProgress);
    platform::Task<> LoadOneRoad(int startRoadId, std::vector<int> normalRoadIds, int finishRoadId,
                                 LoadingProgress loadingProgress);
    // The second road hangs at the left of the first, piece by piece.
    platform::Task<> LoadTwoRoad(int startRoadId, std::vector<int> normalRoadIds, int finishRoadId,
                                 LoadingProgress loadingProgress);

    // Both null on an empty course; the left one only with two roads.
    void GetStartRoadSegment(StartRoadSegmentEntity*& rightStartRoad, StartRoadSegmentEntity*& leftStartRoad) const;
    // roadIndex 0 is the right road, 1 the left; a one-road course has one finish whatever the index.
    void GetFinishRoadSegment(FinishRoadSegmentEntity*& finishRoad, int roadIndex) const;

    // Course order; with two roads right and left interleaved, right first at each position.
    const std::vector<platform::ObjectRef<MainRoadSegmentEntity>>& MainRoads() const { return mainRoads; }
    StartRoadSegmentEntity* StartRoad() const { return startRoad; }
    FinishRoadSegmentEntity* FinishRoad() const { return finishRoad; }
    // Every piece shown for the course, main and side, in placing order.
    const std::vector<platform::ObjectRef<RoadSegmentEntity>>& AllRoadEntities() const { return allRoadEntities; }
    int RoadCount() const { return roadCount; }

    // Shows every decoration group of the side pieces, then hides those at `indices` (null changes nothing).
    void ApplySideRoadHiding(const std::vector<int>* indices);

    // Kept sorted by start position.
    void AddAiBehaviourPoint(const AiBehaviourPointWorld& point);
    const std::vector<AiBehaviourPointWorld>& AiBehaviourPoints() const { return aiBehaviourPoints; }

    // The point that governs a car at detectPosition (only its z counts), or null.
    const AiBehaviourPointWorld* GetActiveAiBehaviourPoint(platform::Vector3 detectPosition) const;

private:
    struct PieceRequest {
        const char* pathFormat;
        int id;
    };

    // Shows every piece at once and waits for all; the result is in request order.
    // Each position of the course: its main piece(s) (one per road), then its two side pieces.
    static std::vector<PieceRequest> CourseRequests(int startRoadId, const std::vector<int>& normalRoadIds,
                                                    int finishRoadId, int roads);
    // False when the system was removed while its pieces loaded; the pieces are then hidden, since nobody will
    // clear them any more.
    bool KeepLoadedPieces(const std::vector<GameEntityLogic*>& shown) const;
    static platform::Task<std::vector<GameEntityLogic*>> ShowPieces(std::vector<PieceRequest> requests,
                                                                    LoadingProgress loadingProgress);
    void AddPiece(RoadSegmentEntity* piece);
    void FinishLoadedRoads();
    void ProcessAiPoints();
    void ClearLoadedRoads();

    std::vector<platform::ObjectRef<MainRoadSegmentEntity>> mainRoads;
    platform::ObjectRef<StartRoadSegmentEntity> startRoad;
    platform::ObjectRef<FinishRoadSegmentEntity> finishRoad;
    std::vector<platform::ObjectRef<RoadSegmentEntity>> allRoadEntities;
    std::vector<AiBehaviourPointWorld> aiBehaviourPoints;
    int roadCount = 0;
};

}  // namespace game
