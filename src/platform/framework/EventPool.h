#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/framework/EventHandler.h"
#include "platform/framework/EventPoolMode.h"
#include "platform/framework/FrameworkException.h"
#include "platform/framework/ReferencePool.h"

namespace platform {

// Handlers by event id and a queue of fired events. Fire queues (delivered by the next Update), FireNow delivers
// inside the call. Handlers of an id run in subscription order; one unsubscribed during a delivery and not yet
// called is skipped, one subscribed during it is called too (unless the last handler in line was already running).
// Delivered events go back to the reference pool. Firing and delivering allocate nothing in steady state.
template <typename T>
class EventPool {
public:
    using Handler = BasicEventHandler<T>;

    // The pooled record of one queued event.
    class Event final : public IReference {
    public:
        void* Sender() const { return sender; }
        T* EventArgs() const { return eventArgs; }
        static Event* Create(void* sender, T* e) {
            Event* record = ReferencePool::Acquire<Event>();
            record->sender = sender;
            record->eventArgs = e;
            return record;
        }
        void Clear() override {
            sender = nullptr;
            eventArgs = nullptr;
        }

    private:
        void* sender = nullptr;
        T* eventArgs = nullptr;
    };

    explicit EventPool(EventPoolMode mode) : mode(mode) { walks.reserve(8); }
    ~EventPool() { Shutdown(); }
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    int EventHandlerCount() const { return handlerCount; }
    int EventCount() const {
        std::lock_guard guard(lock);
        return static_cast<int>(queue.Size());
    }
    int Count(int id) const {
        auto it = lists.find(id);
        return it == lists.end() ? 0 : it->second.count;
    }

    bool Check(int id, Handler handler) const {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        return FindNode(id, handler) >= 0;
    }

    void Subscribe(int id, Handler handler) {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        List& list = lists[id];
        if (list.count == 0) {
            Append(list, handler);
        } else if (HasFlag(mode, EventPoolMode::AllowMultiHandler) &&
                   (HasFlag(mode, EventPoolMode::AllowDuplicateHandler) || FindNode(id, handler) < 0)) {
            Append(list, handler);
        } else if (HasFlag(mode, EventPoolMode::AllowMultiHandler)) {
            throw FrameworkException("Event '" + std::to_string(id) + "' not allow duplicate handler.");
        } else {
            throw FrameworkException("Event '" + std::to_string(id) + "' not allow multi handler.");
        }
    }

    // Removes the first subscription of the handler (or an equal one) to the id.
    void Unsubscribe(int id, Handler handler) {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        int node = FindNode(id, handler);
        if (node < 0) throw FrameworkException("Event '" + std::to_string(id) + "' not exists specified handler.");
        // A delivery about to call this node goes on with the one after it.
        for (Walk& w : walks)
            if (w.node == node) w.node = nodes[static_cast<std::size_t>(node)].next;
        Unlink(lists.find(id)->second, node);
    }

    // Called for an event that has no handler.
    void SetDefaultHandler(Handler handler) { defaultHandler = handler; }

    // Records for `count` queued events made now, so that a frame firing that many allocates none.
    static void PrefillRecords(std::size_t count) {
        ReferencePool::Prefill<Event>(count, [](Event&) {});
    }

    // Takes ownership of e (from the reference pool); it is delivered at the next Update.
    void Fire(void* sender, T* e) {
        if (!e) throw FrameworkException("Event is invalid.");
        Event* record = Event::Create(sender, e);
        std::lock_guard guard(lock);
        queue.Push(record);
    }

    // Takes ownership of e and delivers it now.
    void FireNow(void* sender, T* e) {
        if (!e) throw FrameworkException("Event is invalid.");
        HandleEvent(sender, e);
    }

    // Delivers queued events, including those fired by handlers meanwhile. If a handler throws, the error
    // propagates and the events behind it stay queued for the next Update.
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
        for (;;) {
            Event* record;
            {
                std::lock_guard guard(lock);
                if (queue.Empty()) return;
                record = queue.Pop();
                try {
                    HandleEvent(record->Sender(), record->EventArgs());
                } catch (...) {
                    ReferencePool::Discard(record);
                    throw;
                }
            }
            ReferencePool::Release(record);
        }
    }

    // Drops the queued events undelivered; they do not go back to the pool.
    void Clear() {
        std::lock_guard guard(lock);
        while (!queue.Empty()) {
            Event* record = queue.Pop();
            ReferencePool::Discard(record->EventArgs());
            ReferencePool::Discard(record);
        }
    }

    void Shutdown() {
        Clear();
        lists.clear();
        nodes.clear();
        freeNodes.clear();
        walks.clear();
        handlerCount = 0;
        defaultHandler = {};
    }

private:
    struct Node {
        Handler handler;
        int prev = -1;
        int next = -1;
    };
    struct List {
        int head = -1;
        int tail = -1;
        int count = 0;
    };
    // A delivery in progress: the node it calls next (-1: none).
    struct Walk {
        const T* e;
        int node;
    };

    // A growable ring of queued records; reuses its storage, so a steady flow of events allocates nothing.
    class Ring {
    public:
        bool Empty() const { return count == 0; }
        std::size_t Size() const { return count; }
        void Push(Event* record) {
            if (count == items.size()) Grow();
            items[(head + count) % items.size()] = record;
            ++count;
        }
        Event* Pop() {
            Event* record = items[head];
            head = (head + 1) % items.size();
            --count;
            return record;
        }

    private:
        void Grow() {
            std::vector<Event*> bigger(items.empty() ? 64 : items.size() * 2);
            for (std::size_t i = 0; i < count; ++i)
                bigger[i] = items[(head + i) % items.size()];
            items.swap(bigger);
            head = 0;
        }
        std::vector<Event*> items;
        std::size_t head = 0;
        std::size_t count = 0;
    };

    int FindNode(int id, Handler handler) const {
        auto it = lists.find(id);
        if (it == lists.end()) return -1;
        for (int n = it->second.head; n >= 0; n = nodes[static_cast<std::size_t>(n)].next)
            if (nodes[static_cast<std::size_t>(n)].handler == handler) return n;
        return -1;
    }

    void Append(List& list, Handler handler) {
        int n;
        if (!freeNodes.empty()) {
            n = freeNodes.back();
            freeNodes.pop_back();
        } else {
            n = static_cast<int>(nodes.size());
            nodes.emplace_back();
        }
        Node& node = nodes[static_cast<std::size_t>(n)];
        node = Node{handler, list.tail, -1};
        if (list.tail >= 0)
            nodes[static_cast<std::size_t>(list.tail)].next = n;
        else
            list.head = n;
        list.tail = n;
        ++list.count;
        ++handlerCount;
    }

    void Unlink(List& list, int n) {
        Node& node = nodes[static_cast<std::size_t>(n)];
        if (node.prev >= 0)
            nodes[static_cast<std::size_t>(node.prev)].next = node.next;
        else
            list.head = node.next;
        if (node.next >= 0)
            nodes[static_cast<std::size_t>(node.next)].prev = node.prev;
        else
            list.tail = node.prev;
        node = Node{};
        freeNodes.push_back(n);
        --list.count;
        --handlerCount;
    }

    Walk* FindWalk(const T* e) {
        for (std::size_t i = walks.size(); i-- > 0;)
            if (walks[i].e == e) return &walks[i];
        return nullptr;
    }
    void EndWalk(const T* e) {
        for (std::size_t i = walks.size(); i-- > 0;) {
            if (walks[i].e == e) {
                walks.erase(walks.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void HandleEvent(void* sender, T* e) {
        const int id = e->Id();
        bool noHandler = false;
        try {
            auto it = lists.find(id);
            if (it != lists.end() && it->second.count > 0) {
                walks.push_back({e, it->second.head});
                try {
                    for (Walk* w = FindWalk(e); w && w->node >= 0; w = FindWalk(e)) {
                        const Node& node = nodes[static_cast<std::size_t>(w->node)];
                        Handler handler = node.handler;
                        w->node = node.next;
                        handler(sender, *e);
                    }
                } catch (...) {
                    EndWalk(e);
                    throw;
                }
                EndWalk(e);
            } else if (defaultHandler) {
                defaultHandler(sender, *e);
            } else if (!HasFlag(mode, EventPoolMode::AllowNoHandler)) {
                noHandler = true;
            }
        } catch (...) {
            // A failed event never goes back to the pool half-handled.
            ReferencePool::Discard(e);
            throw;
        }
        ReferencePool::Release(e);
        if (noHandler) throw FrameworkException("Event '" + std::to_string(id) + "' not allow no handler.");
    }

    EventPoolMode mode;
    std::unordered_map<int, List> lists;
    std::vector<Node> nodes;
    std::vector<int> freeNodes;
    std::vector<Walk> walks;
    Ring queue;
    mutable std::recursive_mutex lock;
    Handler defaultHandler;
    int handlerCount = 0;
};

}  // namespace platform
