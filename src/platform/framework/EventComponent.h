#pragma once

#include "platform/framework/EventHandler.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace platform {

// The framework's event service: game events subscribed by id, fired queued (delivered at the framework's next
// update, once per frame) or at once. Events nobody handles are fine; a handler may be subscribed once per id.
class EventComponent final : public FrameworkComponent {
public:
    // First of the framework's updates, so queued events reach entities and forms in the same frame.
    static constexpr int kPriority = 10;
    int Priority() const override { return kPriority; }

    EventComponent() : pool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler) {}

    int EventHandlerCount() const { return pool.EventHandlerCount(); }
    int EventCount() const { return pool.EventCount(); }
    int Count(int id) const { return pool.Count(id); }
    bool Check(int id, EventHandler handler) const { return pool.Check(id, handler); }
    void Subscribe(int id, EventHandler handler) { pool.Subscribe(id, handler); }
    void Unsubscribe(int id, EventHandler handler) { pool.Unsubscribe(id, handler); }
    void SetDefaultHandler(EventHandler handler) { pool.SetDefaultHandler(handler); }
    // Both take ownership of e, an event taken from the reference pool.
    void Fire(void* sender, GameEventArgs* e) { pool.Fire(sender, e); }
    void FireNow(void* sender, GameEventArgs* e) { pool.FireNow(sender, e); }
    static void PrefillRecords(std::size_t count) { EventPool<GameEventArgs>::PrefillRecords(count); }

    void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override {
        pool.Update(elapseSeconds, realElapseSeconds);
    }
    // Drops what is still queued. Handlers stay until the component goes, so subscribers that unsubscribe while
    // the game shuts down after the framework do not fail.
    void FrameworkShutdown() override { pool.Clear(); }

private:
    EventPool<GameEventArgs> pool;
};

}  // namespace platform
