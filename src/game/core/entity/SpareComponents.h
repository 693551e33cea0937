#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace game {

// Components made ahead so that adding one to an entity mid-race allocates nothing. A spare the entity has let go
// of (detached and dropped) is handed out again as new; while every spare is still held, a new one is made.
template <class T, std::size_t N = 1>
class SpareComponents {
public:
    // Made while the entity loads.
    void Prepare() {
        for (auto& spare : spares)
            if (!spare) spare = std::make_shared<T>();
    }
    std::shared_ptr<T> Take() {
        for (auto& spare : spares)
            if (spare && spare.use_count() == 1) {
                *spare = T();
                return spare;
            }
        return std::make_shared<T>();
    }

private:
    std::array<std::shared_ptr<T>, N> spares;
};

}  // namespace game
