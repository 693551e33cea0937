/*
 * Hands out dense ids from 0 in order of first request, so an id is also the index of its name.
 * Ids depend on that order and hold only for the current run.
 */
#include "platform/render/Shader.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyNames& n = Names();
    auto [it, added] = n.ids.try_emplace(name, static_cast<int>(n.names.size()));
    if (added) n.names.push_back(name);
    return it->second;
}

// The reference lasts until a new name is added, which may move the strings.
const std::string& Shader::PropertyName(int id) {
    const PropertyNames& n = Names();
    if (id < 0 || static_cast<std::size_t>(id) >= n.names.size()) throw std::out_of_range("shader property id");
    return n.names[static_cast<std::size_t>(id)];
}

}  // namespace platform
