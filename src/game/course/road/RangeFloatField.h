#pragma once

#include <nlohmann/json.hpp>

#include "game/core/utility/RangeFloat.h"
#include "platform/assets/FieldReader.h"

namespace game::Number {

// A RangeFloat in a template: {"min": 0.5, "max": 1}; a bound left out keeps its value. Found by argument-
// dependent lookup from the field reader.
inline void ReadField(RangeFloat& out, const nlohmann::json& j, platform::FieldReader& r) {
    if (!j.is_object()) r.Fail("expected {\"min\": number, \"max\": number}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "min" && it.key() != "max") r.Fail("unknown field \"" + it.key() + "\"");
        if (!it.value().is_number()) r.Fail("expected a number for \"" + it.key() + "\"");
        (it.key() == "min" ? out.min : out.max) = it.value().get<float>();
    }
}

}  // namespace game::Number
