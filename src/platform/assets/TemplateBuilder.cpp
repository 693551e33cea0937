/*
 * Turns template and scene JSON into object trees in two stages. The build stage walks the nodes
 * depth first, creating objects, adding components and reading fields, while object references are
 * queued. Finish then resolves the queue and activates the top objects; Abandon destroys them
 * after a failure. The methods share one current context of file, scope root, object path,
 * component and field path. It words the errors and decides where a reference path starts, so code
 * that moves to another node or template must set it again.
 */
#include "platform/assets/TemplateBuilder.h"

#include <algorithm>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldDescription.h"
#include "platform/assets/FieldLimits.h"
#include "platform/assets/FieldSet.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace platform {

using nlohmann::json;

namespace {

// Fails on a key outside the list, so a misspelt "postion" is reported instead of silently
// ignored. The node must already be known to be an object, since key() throws on other JSON
// values.
void CheckKeys(const json& node, std::initializer_list<const char*> allowed, FieldReader& r) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
            r.Fail("unknown key \"" + it.key() + "\"");
    }
}

// A "name" that is not a string gives the fallback here; ApplyProperties reports the mistake once
// the object exists.
std::string NodeName(const json& node, const std::string& fallback) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

void FieldReader::Fail(const std::string& what) const {
    throw AssetError(Where() + ": " + what);
}

std::string FieldReader::FieldPath() const {
    std::string out;
    for (const std::string& f : fieldPath) {
        // Names are joined with dots while indexes attach directly: "wheels", "[2]", "radius"
        // gives ".wheels[2].radius".
        if (!f.empty() && f.front() != '[') out += '.';
        out += f;
    }
    return out;
}

TemplateBuilder::~TemplateBuilder() = default;

std::string TemplateBuilder::Where() const {
    std::string out = context.scope.file + ": " + (context.objectPath.empty() ? "<file>" : context.objectPath);
    if (!context.component.empty()) out += " (" + context.component + ")";
    return out + FieldPath();
}

// Moves the context to another object. The component and field path are cleared because they
// belong to the object just left.
void TemplateBuilder::SetContext(const Scope& scope, std::string objectPath) {
    context.scope = scope;
    context.objectPath = std::move(objectPath);
    context.component.clear();
    fieldPath.clear();
}

std::shared_ptr<Asset> TemplateBuilder::LoadAsset(const std::string& storePath) {
    try {
        return AssetStore::LoadDependency(storePath);
    } catch (const AssetError& e) {
        // Wraps the asset's own error in the place that refers to it, so the message shows both
        // the referring field and the cause. Fail does not return, hence no return value here.
        Fail(std::string("asset reference: ") + e.what());
    }
}

void TemplateBuilder::Defer(std::function<void(FieldReader&)> resolve) {
    // The context is saved by value, because the walk will have moved to other nodes by the time
    // the reference is resolved. The field path lives in the base class and is saved separately.
    Context saved = context;
    saved.fields = fieldPath;
    deferred.push_back({std::move(resolve), std::move(saved)});
}

// Finds an object by path from the root of the current scope. Inside a template that root is the
// template's own top object, and an empty path or "." names it.
GameObject* TemplateBuilder::FindInScope(const std::string& path) {
    GameObject* root = context.scope.root;
    if (root) {
        if (path.empty() || path == ".") return root;
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Scene scope: the first name is one of the scene's roots.
    const std::size_t slash = path.find('/');
    // For "Cameras/Main" this is "Cameras", and Find below gets "Main". Without a slash the whole
    // path is taken as the name of a root.
    const std::string first = path.substr(0, slash);
    for (GameObject* top : tops) {
        if (top->Name() != first) continue;
        if (slash == std::string::npos) return top;
        // When several roots share the name, the search goes on to the next one if this one lacks
        // the rest of the path.
        if (Transform* t = top->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Splits "Body/FrontLeft#WheelCollider" at the '#' into an object path and a component type.
// Without a '#' only the object is returned, and CastReference picks the component that the field
// needs.
ReferenceTarget TemplateBuilder::Resolve(const std::string& reference) {
    const std::size_t hash = reference.find('#');
    const std::string path = reference.substr(0, hash);
    GameObject* go = FindInScope(path);
    if (!go) Fail("reference \"" + reference + "\" names no object");
    ReferenceTarget target{go, nullptr};
    if (hash == std::string::npos) return target;
    const std::string typeName = reference.substr(hash + 1);
    // The transform comes straight from the object, so the name "Transform" works without being
    // registered.
    if (typeName == "Transform") {
        target.component = go->transform();
        return target;
    }
    const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName);
    if (!type) Fail("reference \"" + reference + "\": unknown component type \"" + typeName + "\"");
    // Takes the first match in component order. isInstance also accepts derived classes, so naming
    // a base class finds a component derived from it.
    for (const auto& c : go->Components())
        if (type->isInstance(c.get())) {
            target.component = c.get();
            return target;
        }
    Fail("reference \"" + reference + "\" names no " + typeName + " component");
}

// Creates an object under `parent`, or as a root of `scene` when there is no parent. The first
// object made after nextIsTop is set becomes a top object, which Finish activates and Abandon
// destroys; objects below it are ordinary children.
GameObject* TemplateBuilder::CreateObject(const std::string& name, Transform* parent, Scene* scene) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
    if (nextIsTop) {
        // Before any component exists, so nothing wakes until the whole tree is ready.
        go->SetActive(false);
        tops.push_back(go);
        // The default for a file without an "active" key; SetActiveFlag changes it when there is
        // one.
        topActive[go] = true;
        nextIsTop = false;
    }
    return go;
}

// For a top object the flag is only noted, and Finish applies it. Setting it here would wake the
// tree while components and references are still missing. Other objects take the flag at once, as
// the inactive top above them holds them back.
void TemplateBuilder::SetActiveFlag(GameObject* go, bool active) {
    if (auto it = topActive.find(go); it != topActive.end())
        it->second = active;
    else
        go->SetActive(active);
}

// Applies only the keys that are present. An instance of a template goes through here twice, first
// with the template's root and then with the instance's own node, so a key the instance leaves out
// keeps the template's value.
void TemplateBuilder::ApplyProperties(const json& node, GameObject* go) {
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) Fail("\"name\" must be a string");
        go->SetName(it->get<std::string>());
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) Fail("\"active\" must be true or false");
        SetActiveFlag(go, it->get<bool>());
    }
    if (auto it = node.find("layer"); it != node.end()) {
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31) Fail("\"layer\" must be 0 to 31");
        go->SetLayer(it->get<int>());
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (!it->is_string()) Fail("\"tag\" must be a string");
        go->SetTag(it->get<std::string>());
    }
    if (auto it = node.find("transform"); it != node.end()) {
        if (!it->is_object()) Fail("\"transform\" must be an object");
        CheckKeys(*it, {"position", "rotation", "scale"}, *this);
        Transform* t = go->transform();
        // Pushed by hand, since these values are not read through a FieldSet; an error then names
        // ".transform.position".
        PushField("transform");
        if (auto p = it->find("position"); p != it->end()) {
            Vector3 v;
            PushField("position");
            ReadField(v, *p, *this);
            // Checked before the transform is touched, so a refused value never reaches the
            // object.
            field_limits::CheckPosition(*this, v);
            PopField();
            t->SetLocalPosition(v);
        }
        if (auto p = it->find("rotation"); p != it->end()) {
            Quaternion q;
            PushField("rotation");
            ReadField(q, *p, *this);
            field_limits::CheckRotation(*this, q);
            PopField();
            t->SetLocalRotation(q);
        }
        if (auto p = it->find("scale"); p != it->end()) {
            Vector3 v;
            PushField("scale");
            ReadField(v, *p, *this);
            // Negative scales pass, as they mirror the object; a scale of zero on any axis does
            // not.
            field_limits::CheckSizes(*this, v, true);
            PopField();
            t->SetLocalScale(v);
        }
        PopField();
    }
}

// Adds the listed components in order and reads each one's fields right after adding it.
// References to components or objects that come later work because they are only queued at this
// point.
void TemplateBuilder::AddComponents(const json& node, GameObject* go) {
    auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) Fail("\"components\" must be an array");
    for (const json& c : *it) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            Fail("a component needs a \"type\" string");
        CheckKeys(c, {"type", "fields"}, *this);
        const std::string typeName = c["type"].get<std::string>();
        const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName);
        if (!type) Fail("unknown component type \"" + typeName + "\"");
        Component* component = go->AddComponent(type->create());
        // Names the component in errors, and in the context saved for each reference its fields
        // queue.
        context.component = typeName;
        // Without a "fields" key nothing is read, so the component keeps its class defaults and
        // the checks of its FieldSet do not run.
        if (auto f = c.find("fields"); f != c.end()) type->read(*component, *f, *this);
        context.component.clear();
    }
}

void TemplateBuilder::AddChildren(const json& node, GameObject* go, const Scope& scope) {
    auto it = node.find("children");
    if (it == node.end()) return;
    if (!it->is_array()) Fail("\"children\" must be an array");
    // A copy is needed, because building a child overwrites the context; it is restored after each
    // child.
    const std::string path = context.objectPath;
    for (const json& child : *it) {
        BuildNode(child, go->transform(), nullptr, scope, path);
        SetContext(scope, path);
    }
}

// Changes objects and components that the nested template created. This runs before the instance's
// own components and children are added, so an override cannot reach those. The scope is that of
// the outer file, so a reference in an override starts from the outer template's root, not from
// the instance.
void TemplateBuilder::ApplyOverrides(const json& node, GameObject* instance) {
    auto it = node.find("overrides");
    if (it == node.end()) return;
    if (!it->is_array()) Fail("\"overrides\" must be an array");
    const std::string instancePath = context.objectPath;
    for (const json& o : *it) {
        if (!o.is_object()) Fail("an override must be an object");
        CheckKeys(o, {"path", "active", "type", "fields"}, *this);
        const std::string path = o.value("path", std::string());
        Transform* t = path.empty() ? instance->transform() : instance->transform()->Find(path);
        if (!t) Fail("override path \"" + path + "\" names no object in the instance");
        GameObject* target = t->gameObject();
        // Only the path used in messages moves to the target; it is set back at the end of each
        // turn.
        context.objectPath = path.empty() ? instancePath : instancePath + "/" + path;
        if (auto a = o.find("active"); a != o.end()) {
            if (!a->is_boolean()) Fail("\"active\" must be true or false");
            SetActiveFlag(target, a->get<bool>());
        }
        if (auto ty = o.find("type"); ty != o.end()) {
            if (!ty->is_string()) Fail("\"type\" must be a string");
            const std::string typeName = ty->get<std::string>();
            const ComponentRegistry::Type* type = ComponentRegistry::Find(typeName);
            if (!type) Fail("unknown component type \"" + typeName + "\"");
            Component* found = nullptr;
            // The first matching component is changed; a second one of the same type on the object
            // cannot be named.
            for (const auto& c : target->Components())
                if (!found && type->isInstance(c.get())) found = c.get();
            if (!found) Fail("override names no " + typeName + " component");
            context.component = typeName;
            // Reads over the values the template gave, so fields the override leaves out stay as
            // they are.
            if (auto f = o.find("fields"); f != o.end()) type->read(*found, *f, *this);
            context.component.clear();
        }
        context.objectPath = instancePath;
    }
}

// Builds one node and everything below it. `scope` decides where references start, while
// `parentPath` serves only the error messages. A plain node is built directly; a node with
// "prefab" first builds the named template's root and then applies its own keys on top.
GameObject* TemplateBuilder::BuildNode(const json& node, Transform* parent, Scene* scene, const Scope& scope,
                                       const std::string& parentPath) {
    if (!node.is_object()) Fail("an object node must be a JSON object");
    auto prefab = node.find("prefab");
    if (prefab == node.end()) {
        CheckKeys(node, {"name", "active", "layer", "tag", "transform", "components", "children"}, *this);
        const std::string name = NodeName(node, "GameObject");
        SetContext(scope, parentPath.empty() ? name : parentPath + "/" + name);
        GameObject* go = CreateObject(name, parent, scene);
        ApplyProperties(node, go);
        AddComponents(node, go);
        AddChildren(node, go, scope);
        return go;
    }

    // An instance of another template, with the instance's own properties, overrides and additions on top.
    CheckKeys(node, {"prefab", "name", "active", "layer", "tag", "transform", "overrides", "components", "children"},
              *this);
    if (!prefab->is_string()) Fail("\"prefab\" must be a template path");
    const std::string file = prefab->get<std::string>();
    // templateStack holds the files now being expanded, from the outermost inwards. If A contains
    // B and B contains A, the second A is found here instead of recursing without end. Two
    // instances of B side by side are fine, since B is popped after the first.
    if (std::find(templateStack.begin(), templateStack.end(), file) != templateStack.end())
        Fail("template \"" + file + "\" contains an instance of itself");
    std::shared_ptr<ObjectTemplate> nested = std::dynamic_pointer_cast<ObjectTemplate>(LoadAsset(file));
    if (!nested) Fail("\"" + file + "\" is not an object template");
    nestedTemplates.push_back(nested);
    const json& nestedRoot = nested->Root();
    if (!nestedRoot.is_object()) Fail("template \"" + file + "\" is not an object node");
    // The steps below treat the nested root as a plain node and would not expand a "prefab" found
    // there.
    if (nestedRoot.contains("prefab")) Fail("template \"" + file + "\" must not be an instance at its root");

    // The instance's own name wins, then the template's, then "GameObject".
    const std::string name = NodeName(node, NodeName(nestedRoot, "GameObject"));
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    SetContext(scope, path);
    GameObject* go = CreateObject(name, parent, scene);

    templateStack.push_back(file);
    // References written in the nested template start from its own top object, so they mean the
    // same wherever the template is placed.
    Scope inner{file, go};
    SetContext(inner, path);
    CheckKeys(nestedRoot, {"name", "active", "layer", "tag", "transform", "components", "children"}, *this);
    ApplyProperties(nestedRoot, go);
    AddComponents(nestedRoot, go);
    AddChildren(nestedRoot, go, inner);
    templateStack.pop_back();

    // Back to the outer file before its keys are read, so that errors name that file and
    // references start from its root. The order below matters: overrides come after the template
    // is complete, additions come last.
    SetContext(scope, path);
    ApplyProperties(node, go);
    ApplyOverrides(node, go);
    AddComponents(node, go);
    AddChildren(node, go, scope);
    return go;
}

// Builds a whole template as one tree with a single top object, left inactive until Finish. Its
// file goes on templateStack first, so a nested instance of the same file is refused.
GameObject* TemplateBuilder::BuildTemplate(const std::string& file, const json& root, Transform* parent, Scene* scene) {
    templateStack.push_back(file);
    SetContext(Scope{file, nullptr}, "");
    if (!root.is_object()) Fail("an object template must be a JSON object");
    if (root.contains("prefab")) Fail("a template must not be an instance at its root");
    CheckKeys(root, {"name", "active", "layer", "tag", "transform", "components", "children"}, *this);
    const std::string name = NodeName(root, "GameObject");
    nextIsTop = true;
    GameObject* go = CreateObject(name, parent, scene);
    Scope scope{file, go};
    SetContext(scope, name);
    ApplyProperties(root, go);
    AddComponents(root, go);
    AddChildren(root, go, scope);
    templateStack.pop_back();
    return go;
}

void TemplateBuilder::BuildScene(const std::string& file, const json& document, Scene* scene) {
    templateStack.push_back(file);
    SetContext(Scope{file, nullptr}, "");
    if (!document.is_object()) Fail("a scene must be a JSON object");
    CheckKeys(document, {"objects"}, *this);
    auto objects = document.find("objects");
    if (objects == document.end()) return;
    if (!objects->is_array()) Fail("\"objects\" must be an array");
    for (const json& node : *objects) {
        nextIsTop = true;
        // The null root marks scene scope: FindInScope then searches the top objects by name, and
        // since references wait for Finish, one root can refer to another that comes later in the
        // file.
        BuildNode(node, nullptr, scene, Scope{file, nullptr}, "");
    }
    templateStack.pop_back();
}

// Resolves the queued references and only then activates the top objects, so no object wakes with
// a reference still unset. It must be called once all building is done.
void TemplateBuilder::Finish(bool activate) {
    for (Deferred& d : deferred) {
        // Restores the scope in which the reference was written, which Resolve needs to start from
        // the right root, along with the path for errors.
        context = d.context;
        fieldPath = d.context.fields;
        d.resolve(*this);
    }
    deferred.clear();
    if (!activate) return;
    for (GameObject* go : tops)
        if (topActive[go]) go->SetActive(true);
}

// Destroys each top object after a failure. The queue is dropped as well, because its entries
// point at fields of the destroyed components.
void TemplateBuilder::Abandon() {
    for (GameObject* go : tops)
        Object::DestroyImmediate(go);
    tops.clear();
    topActive.clear();
    deferred.clear();
}

}  // namespace platform
