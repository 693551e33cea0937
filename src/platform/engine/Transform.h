#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/TransformWatcher.h"

namespace platform {

// Position, rotation and scale of a game object in its parent's space. World position, rotation and scale are
// derived level by level up the hierarchy on first read and kept until a write to this transform or an ancestor,
// so repeated reads cost nothing and give exactly what a fresh derivation would.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (exact while rotations keep axes aligned).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDeg, bool worldSpace = false);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* Parent() const { return parent; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    // Finds a descendant by a "a/b/c" path of child names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Set on every write to this transform or an ancestor; cleared by whoever consumes it.
    bool hasChanged = true;

    // Links `watcher` into this transform (it leaves the one it watched before); told of every later change.
    void AddWatcher(TransformWatcher* watcher);
    // Unlinks `watcher` if it watches this transform.
    void RemoveWatcher(TransformWatcher* watcher);

private:
    friend class GameObject;
    // A write here: drops the cached world values and tells the watchers, here and below.
    void Changed();
    // Tells this transform's own watchers (a layer change of its object).
    void NotifyWatchers();

    enum CacheBit : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    TransformWatcher* watchers = nullptr;
    // World values as the derivation up the hierarchy gives them, valid while their bit is set.
    mutable std::uint8_t cached = 0;
    mutable Vector3 worldPosition;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
};

}  // namespace platform
