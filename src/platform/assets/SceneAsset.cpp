/*
 * Builds a scene's root objects from its stored JSON through one TemplateBuilder, so references
 * may cross between roots and a failure removes all of them.
 */
#include "platform/assets/SceneAsset.h"

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateBuilder.h"

namespace platform {

SceneAsset::SceneAsset(std::string storePath, nlohmann::json doc)
    : file(std::move(storePath)), document(std::move(doc)) {}

void SceneAsset::BuildInto(Scene* scene) const {
    TemplateBuilder builder;
    try {
        builder.BuildScene(file, document, scene);
        builder.Finish(true);
    } catch (...) {
        builder.Abandon();
        throw;
    }
}

}  // namespace platform
