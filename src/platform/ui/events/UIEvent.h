#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback list of UI components (a button's click, an event-trigger entry). Listeners are removed
// by the id AddListener returned. Listeners added or removed while it is invoked take effect from the next call.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++lastId;
        listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    bool RemoveListener(ListenerId id) {
        auto it = std::find_if(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; });
        if (it == listeners.end()) return false;
        listeners.erase(it);
        return true;
    }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        // A listener may change the list (or destroy the owner): call a snapshot that keeps each one alive, and
        // touch nothing of this object after taking it. A few listeners fit on the stack (input events invoke
        // these every frame).
        constexpr std::size_t kOnStack = 4;
        if (listeners.size() <= kOnStack) {
            std::array<std::shared_ptr<Listener>, kOnStack> snapshot;
            const std::size_t n = listeners.size();
            for (std::size_t i = 0; i < n; ++i)
                snapshot[i] = listeners[i].listener;
            for (std::size_t i = 0; i < n; ++i)
                if (*snapshot[i]) (*snapshot[i])(args...);
            return;
        }
        std::vector<std::shared_ptr<Listener>> snapshot;
        snapshot.reserve(listeners.size());
        for (const Entry& e : listeners)
            snapshot.push_back(e.listener);
        for (const auto& l : snapshot)
            if (*l) (*l)(args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners;
    ListenerId lastId = 0;
};

}  // namespace platform
