#pragma once

namespace game {

// One process-wide counter for every kind of type id (systems, forms, events, entity components). Values depend on
// first-use order only and must never be stored.
class UniqueIdGenerator {
public:
    static int GetUniqueId() { return id++; }

private:
    static inline int id = 0;
};

}  // namespace game
