#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Asset;
class Component;
class GameObject;

// What an object reference in a template names: an object, and a component on it when the reference ends in
// "#Type".
struct ReferenceTarget {
    GameObject* object = nullptr;
    Component* component = nullptr;
};

// The loader's side of reading serialized fields: error context, asset references, and object references that
// are resolved once the whole tree exists.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    // "file: object path (Type).field" for messages.
    virtual std::string Where() const = 0;
    [[noreturn]] void Fail(const std::string& what) const;

    virtual std::shared_ptr<Asset> LoadAsset(const std::string& storePath) = 0;
    // Runs `resolve` after the tree is built, with the same context as now.
    virtual void Defer(std::function<void(FieldReader&)> resolve) = 0;
    // Resolves "Body/FrontLeft#WheelCollider" in the current scope; fails on a dangling reference.
    virtual ReferenceTarget Resolve(const std::string& reference) = 0;

    void PushField(const std::string& name) { fieldPath.push_back(name); }
    void PopField() { fieldPath.pop_back(); }

protected:
    std::string FieldPath() const;
    std::vector<std::string> fieldPath;
};

}  // namespace platform
