#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/Asset.h"

namespace platform {

// A data asset loaded from a JSON file {"type": "<ClassName>", "fields": {...}}. A missing field keeps the
// default the class gives it, so an asset holding only its type yields every default.
class ScriptableObject : public Asset {
public:
    // Fills the fields from the asset's "fields" object. `assetPath` names the file in error messages.
    virtual void Deserialize(const nlohmann::json& fields, const std::string& assetPath) = 0;
};

}  // namespace platform
