#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/Asset.h"

namespace platform {

class GameObject;
class Scene;
class Transform;

// An object template (".prefab"): a JSON tree of objects with components and serialized fields (see
// assets/README.md). Each instantiation builds a fresh tree.
class ObjectTemplate final : public Asset {
public:
    ObjectTemplate(std::string storePath, nlohmann::json root);

    const nlohmann::json& Root() const { return root; }
    const std::string& File() const { return file; }

    // Builds the tree under `parent` (a root of the active scene when null): objects are made inactive, their
    // components added and fields set, references resolved, then the top object is activated as the template
    // says (unless `activate` is false), so Awake sees the fields. Throws AssetError naming the file and object
    // path; nothing is left behind then.
    GameObject* Instantiate(Transform* parent = nullptr, bool activate = true) const;
    // The same as a root of `scene`.
    GameObject* InstantiateInScene(Scene* scene, bool activate = true) const;

private:
    std::string file;
    nlohmann::json root;
};

}  // namespace platform
