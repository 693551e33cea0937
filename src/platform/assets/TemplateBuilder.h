#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/FieldReader.h"

namespace platform {

class Asset;
class GameObject;
class Scene;
class Transform;

// Builds object trees from template and scene JSON: creates objects inactive, adds components and reads their
// fields, resolves references once everything exists, then activates the top objects.
class TemplateBuilder final : public FieldReader {
public:
    TemplateBuilder() = default;
    ~TemplateBuilder() override;

    GameObject* BuildTemplate(const std::string& file, const nlohmann::json& root, Transform* parent, Scene* scene);
    void BuildScene(const std::string& file, const nlohmann::json& document, Scene* scene);
    // Resolves the references, then activates the top objects as their nodes say (when `activate`).
    void Finish(bool activate);
    // Destroys whatever was built (after an error).
    void Abandon();

    std::string Where() const override;
    std::shared_ptr<Asset> LoadAsset(const std::string& storePath) override;
    void Defer(std::function<void(FieldReader&)> resolve) override;
    ReferenceTarget Resolve(const std::string& reference) override;

private:
    struct Scope {
        std::string file;
        GameObject* root = nullptr;  // null: the scene's roots
    };
    struct Context {
        Scope scope;
        std::string objectPath;
        std::string component;
        std::vector<std::string> fields;
    };
    struct Deferred {
        std::function<void(FieldReader&)> resolve;
        Context context;
    };

    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, Scene* scene, const Scope& scope,
                          const std::string& parentPath);
    GameObject* CreateObject(const std::string& name, Transform* parent, Scene* scene);
    void ApplyProperties(const nlohmann::json& node, GameObject* go);
    void AddComponents(const nlohmann::json& node, GameObject* go);
    void AddChildren(const nlohmann::json& node, GameObject* go, const Scope& scope);
    void ApplyOverrides(const nlohmann::json& node, GameObject* instance);
    void SetActiveFlag(GameObject* go, bool active);
    GameObject* FindInScope(const std::string& path);
    void SetContext(const Scope& scope, std::string objectPath);

    Context context;
    std::vector<Deferred> deferred;
    std::vector<GameObject*> tops;
    std::unordered_map<GameObject*, bool> topActive;
    std::vector<std::string> templateStack;
    std::vector<std::shared_ptr<Asset>> nestedTemplates;
    bool nextIsTop = false;
};

}  // namespace platform
