#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Event parameters kept in the order they were added; adding a key twice is an error, as for any map.
class OrderedParameters {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    void Add(const std::string& key, std::string value) {
        for (const auto& entry : pairs)
            if (entry.first == key)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        pairs.emplace_back(key, std::move(value));
    }
    void Clear() { pairs.clear(); }
    const Pairs& Items() const { return pairs; }
    std::size_t Size() const { return pairs.size(); }

private:
    Pairs pairs;
};

}  // namespace game
