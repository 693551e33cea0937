/*
 * Sets the default physics settings, edits the layer collision matrix and reads overrides from a
 * JSON file. Load starts from a default-constructed object and overwrites the keys it finds, so an
 * absent key keeps its default. Pairs from the file go through SetLayersCollide, which writes both
 * halves of the matrix.
 */
#include "platform/physics/PhysicsSettings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

namespace {
void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsSettings::kLayerCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
}
}  // namespace

PhysicsSettings::PhysicsSettings() {
    // All 32 bits set: layers collide until a pair is switched off, so the file lists just the
    // exceptions.
    collisionMasks.fill(0xFFFFFFFFu);
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    // Row a, bit b. With 8-8 ignored, row 8 is 0xFFFFFEFF; shifted right by 8 its lowest bit is 0,
    // so the answer is false.
    return (collisionMasks[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    // Run once per half of the matrix; for a == b both runs touch the same bit, which does no
    // harm.
    auto set = [collide](std::uint32_t& mask, int bit) {
        if (collide)
            mask |= 1u << bit;
        else
            mask &= ~(1u << bit);
    };
    set(collisionMasks[static_cast<std::size_t>(a)], b);
    set(collisionMasks[static_cast<std::size_t>(b)], a);
}

// {"type": "PhysicsSettings", "fields": {"gravity": [x, y, z], "autoSyncTransforms": true,
//  "queriesHitTriggers": true, "layers": {"8": "Car", ...}, "ignoreCollisions": [[8, 8], ...]}}
PhysicsSettings PhysicsSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("physics settings not found: " + path);
    PhysicsSettings s;
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        if (doc.value("type", std::string()) != "PhysicsSettings")
            throw std::runtime_error("type is not PhysicsSettings");
        const nlohmann::json& f = doc.at("fields");
        if (f.contains("gravity")) {
            const auto& g = f.at("gravity");
            if (!g.is_array() || g.size() != 3) throw std::runtime_error("gravity must be [x, y, z]");
            s.gravity = {g[0].get<float>(), g[1].get<float>(), g[2].get<float>()};
        }
        s.autoSyncTransforms = f.value("autoSyncTransforms", s.autoSyncTransforms);
        s.queriesHitTriggers = f.value("queriesHitTriggers", s.queriesHitTriggers);
        if (f.contains("layers")) {
            for (auto& [key, value] : f.at("layers").items()) {
                int layer = -1;
                const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
                // The whole key has to be a number: "8x" parses as 8 but stops before the x and is
                // refused, and an empty key fails to parse.
                if (ec != std::errc() || end != key.data() + key.size())
                    throw std::runtime_error("layer \"" + key + "\" is not a layer number");
                CheckLayer(layer);
                s.layerNames[static_cast<std::size_t>(layer)] = value.get<std::string>();
            }
        }
        if (f.contains("ignoreCollisions")) {
            for (const auto& pair : f.at("ignoreCollisions")) {
                if (!pair.is_array() || pair.size() != 2)
                    throw std::runtime_error("ignoreCollisions holds [a, b] pairs");
                s.SetLayersCollide(pair[0].get<int>(), pair[1].get<int>(), false);
            }
        }
    } catch (const std::exception& e) {
        // Parse errors, wrong types and the out_of_range from CheckLayer all leave as one
        // runtime_error naming the file; the half-filled settings are dropped with it.
        throw std::runtime_error("bad physics settings " + path + ": " + e.what());
    }
    return s;
}

}  // namespace platform
