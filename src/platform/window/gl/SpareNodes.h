#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// Entries of a pointer-keyed unordered_map that come and go during a race (a text shown for the first time, a
// mesh first drawn) reuse nodes parked earlier, or made ahead, instead of allocating new ones in the frame.
template <class Map>
class SpareNodes {
public:
    using Node = typename Map::node_type;

    // Parks `count` nodes made now, each readied by `ready(value&)`, and room for the map to hold `capacity`
    // entries and this to park as many.
    template <class Ready>
    void Fill(Map& map, std::size_t count, std::size_t capacity, Ready ready) {
        map.reserve(capacity);
        nodes.reserve(capacity);
        for (std::size_t i = 0; i < count; ++i) {
            // Keys no live object has; each node leaves the map at once.
            auto it = map.try_emplace(reinterpret_cast<typename Map::key_type>(std::uintptr_t{i + 1})).first;
            ready(it->second);
            nodes.push_back(map.extract(it));
        }
    }

    // The entry of `key`: the map's own, or a parked node (`fresh` is set: the caller resets its value).
    typename Map::iterator Acquire(Map& map, typename Map::key_type key, bool& fresh) {
        fresh = false;
        if (auto it = map.find(key); it != map.end()) return it;
        fresh = true;
        if (nodes.empty()) return map.try_emplace(key).first;
        Node node = std::move(nodes.back());
        nodes.pop_back();
        node.key() = key;
        return map.insert(std::move(node)).position;
    }

    // Takes the entry out of the map and parks its node (while there is room); the next entry.
    typename Map::iterator Release(Map& map, typename Map::iterator it) {
        auto next = std::next(it);
        if (nodes.size() < nodes.capacity())
            nodes.push_back(map.extract(it));
        else
            map.erase(it);
        return next;
    }

private:
    std::vector<Node> nodes;
};

}  // namespace platform
