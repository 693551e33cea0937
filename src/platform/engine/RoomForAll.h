#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

// Keeps room in a list of enabled objects for every object of the kind that exists, so that enabling one mid-race
// never grows the list. Called as each object is made (while things load); grows by doubling.
template <class T>
void RoomForAll(std::vector<T>& list, std::size_t existing) {
    if (list.capacity() < existing) list.reserve(std::max(existing, list.capacity() * 2));
}

}  // namespace platform
