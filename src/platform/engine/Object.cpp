/*
 * Gives each object an id and a life record, and routes destruction to the World or to a
 * component's game object. Without a World both kinds of destroy do nothing.
 */
#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform {

namespace {
int nextInstanceId = 1;
}

// Ids rise in construction order.
Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<detail::ObjectLife>()) { life->object = this; }

// References may outlive the object and read null through the shared record.
Object::~Object() { life->object = nullptr; }

void Object::Destroy(Object* object) {
    // The destroyScheduled flag keeps an object from being queued twice.
    if (!object || !object->IsAlive() || object->destroyScheduled) return;
    if (World* world = World::Current()) {
        object->destroyScheduled = true;
        world->ScheduleDestroy(object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    World* world = World::Current();
    if (!world) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        world->DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->gameObject()) c->gameObject()->RemoveComponentNow(c);
    }
}

}  // namespace platform
