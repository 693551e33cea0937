/*
 * Builds a fresh object tree from stored JSON, using a new TemplateBuilder for each call, so that
 * calls share nothing but the unchanged document.
 */
#include "platform/assets/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateBuilder.h"

namespace platform {

ObjectTemplate::ObjectTemplate(std::string storePath, nlohmann::json r)
    : file(std::move(storePath)), root(std::move(r)) {}

GameObject* ObjectTemplate::Instantiate(Transform* parent, bool activate) const {
    TemplateBuilder builder;
    try {
        GameObject* go = builder.BuildTemplate(file, root, parent, nullptr);
        // References are resolved even when `activate` is false; only waking the top object is
        // skipped.
        builder.Finish(activate);
        return go;
    } catch (...) {
        // Destroys what was built so far before the error travels on.
        builder.Abandon();
        throw;
    }
}

GameObject* ObjectTemplate::InstantiateInScene(Scene* scene, bool activate) const {
    TemplateBuilder builder;
    try {
        GameObject* go = builder.BuildTemplate(file, root, nullptr, scene);
        builder.Finish(activate);
        return go;
    } catch (...) {
        builder.Abandon();
        throw;
    }
}

}  // namespace platform
