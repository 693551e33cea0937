/*
 * Holds the pool's shared state, one static map from run-time class to idle list, and builds the
 * class name for its error message.
 */
#include "game/core/utility/CommonReferencePool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::unordered_map<std::type_index, CommonReferencePool::List>& CommonReferencePool::Pools() {
    static std::unordered_map<std::type_index, List> pools;
    return pools;
}

// Makes the list on first request and sets destroy before anything can be idle in it, because
// ~List calls it for each idle object.
CommonReferencePool::List& CommonReferencePool::ListFor(std::type_index type, void (*destroy)(void*)) {
    List& list = Pools()[type];
    list.destroy = destroy;
    return list;
}

// The class name without its namespaces, as the message names it.
std::string CommonReferencePool::Name(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace game
