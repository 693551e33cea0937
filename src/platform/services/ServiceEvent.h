#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A callback list of an outside service: handlers are added and removed by id and all told, in the order they
// were added. Handlers added or removed while it is being told take effect at the next Invoke.
template <typename... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers.emplace_back(nextId, std::move(handler));
        return nextId++;
    }
    void Remove(int id) {
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers.clear(); }
    std::size_t Count() const { return handlers.size(); }

    void Invoke(const Args&... args) const {
        const auto snapshot = handlers;
        for (const auto& entry : snapshot)
            entry.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers;
    int nextId = 1;
};

}  // namespace platform
