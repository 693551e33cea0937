#pragma once

#include <vector>

#include "game/core/entity/GameEntityLogic.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"

namespace game {

class RoadElement;

// A road piece shown as an entity of the "RoadSegment" group. Forwards every lifecycle call, frame update,
// physics step and the placement notice to its elements, in list order.
class RoadSegmentEntity : public GameEntityLogic {
public:
    const std::vector<platform::ObjectRef<RoadElement>>& RoadElements() const { return roadElements; }
    int BelongMainRoadIndex() const { return belongMainRoadIndex; }
    void SetBelongedMainRoadIndex(int index) { belongMainRoadIndex = index; }

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Called by race flow once every piece of the road has been placed.
    virtual void OnPositionMoved();

    // The engine's physics step, while the piece is shown.
    void FixedUpdate() override;

    static void Describe(platform::FieldSet<RoadSegmentEntity>& f);

protected:
    // In list order; an exception from an element ends the walk and propagates.
    template <class F>
    void ForEachElement(F&& call) {
        for (RoadElement* element : roadElements)
            if (element) call(*element);
    }

    std::vector<platform::ObjectRef<RoadElement>> roadElements;

private:
    int belongMainRoadIndex = 0;
};

}  // namespace game
