/*
 * Holds the local pose as the source and derives world values from it through the chain of
 * parents. Local writes end in Changed, which drops the cached world values of the whole subtree
 * and tells the watchers. World-space setters convert into the parent's space and store the result
 * as local values. SetParent moves a transform between child lists and the scene's root list, and
 * keeps the parent link in step with them.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {

namespace {
// A zero scale has no inverse, so that axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5,
// 0, 0.25).
Vector3 SafeInverse(Vector3 s) {
    auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Transform::~Transform() {
    // Each call unlinks the head, so the loop ends with every watcher's pointer to this transform
    // cleared.
    while (watchers)
        RemoveWatcher(watchers);
}

void Transform::Changed() {
    hasChanged = true;
    // Dropped before the watchers are told, so one that reads the world pose gets the new one.
    // Parents are cleared before children, so a child's watcher derives from fresh ancestors too.
    cached = 0;
    NotifyWatchers();
    for (Transform* c : children)
        c->Changed();
}

void Transform::NotifyWatchers() {
    for (TransformWatcher* w = watchers; w; w = w->nextWatcher)
        w->OnTransformChanged();
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    if (watcher->watched == this) return;
    // A watcher has a single link field, so it can be in only one transform's list at a time.
    if (watcher->watched) watcher->watched->RemoveWatcher(watcher);
    watcher->watched = this;
    watcher->nextWatcher = watchers;
    watchers = watcher;
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    if (watcher->watched != this) return;
    // `link` is the pointer that leads to the current watcher, so the head and later entries are
    // unlinked the same way.
    for (TransformWatcher** link = &watchers; *link; link = &(*link)->nextWatcher)
        if (*link == watcher) {
            *link = watcher->nextWatcher;
            break;
        }
    watcher->watched = nullptr;
    watcher->nextWatcher = nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation = q.Normalized();
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    Changed();
}

Vector3 Transform::Position() const {
    if (!(cached & kPosition)) {
        worldPosition = parent ? parent->TransformPoint(localPosition) : localPosition;
        cached |= kPosition;
    }
    return worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    if (!(cached & kRotation)) {
        worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
        cached |= kRotation;
    }
    return worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Stored directly so that only SetRotation reports a change: watchers hear once, with both
    // values in place.
    localPosition = parent ? parent->InverseTransformPoint(p) : p;
    SetRotation(q);
}

Vector3 Transform::LossyScale() const {
    if (!(cached & kScale)) {
        worldScale = parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
        cached |= kScale;
    }
    return worldScale;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then move, level by level upwards. With a parent at x = 10, scale 2 and
    // no rotation, a child at local x = 1 is at 10 + 2 * 1 = 12.
    Vector3 local = localPosition + localRotation * Vector3::Scale(localScale, p);
    return parent ? parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // The recursion undoes the outermost ancestor first; each level then reverses its own steps:
    // position, rotation, scale. World x = 12 under that parent gives (12 - 10) / 2 = 1.
    Vector3 inParent = parent ? parent->InverseTransformPoint(p) : p;
    return Vector3::Scale(SafeInverse(localScale), Quaternion::Inverse(localRotation) * (inParent - localPosition));
}

Vector3 Transform::TransformVector(Vector3 v) const {
    // Positions are left out, since a vector has no place; unlike TransformDirection, scale still
    // applies.
    Vector3 local = localRotation * Vector3::Scale(localScale, v);
    return parent ? parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = parent ? parent->InverseTransformVector(v) : v;
    return Vector3::Scale(SafeInverse(localScale), Quaternion::Inverse(localRotation) * inParent);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length is in world units whatever the
    // object's scale.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDeg, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulerDeg);
    // A turn about the world axes multiplies on the left, one about the object's own axes on the
    // right.
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(localRotation * r);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 d = worldPosition - Position();
    // With no distance there is no direction to face, so the rotation stays.
    if (d.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // Also catches a transform given as its own parent. Throwing before the first change leaves
    // the hierarchy as it was.
    for (Transform* t = newParent; t; t = t->parent)
        if (t == this) throw std::logic_error("SetParent would make a transform its own ancestor");
    // World values and the scene are read before relinking, while the old parent still defines
    // them.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    GameObject* go = gameObject();
    Scene* scene = go->scene();
    if (parent) {
        auto& sib = parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (go->rootScene) {
        auto& roots = go->rootScene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
        go->rootScene = nullptr;
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
    } else {
        go->rootScene = scene;
        if (scene) scene->roots.push_back(go);
    }
    // Otherwise the local values stay and the world pose follows the new parent.
    if (worldPositionStays) {
        localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * worldRot : worldRot;
        Vector3 ps = parent ? parent->LossyScale() : Vector3::one();
        // Divides out the new parent's scale: world scale 6 under a parent of 3 gives 2, and a
        // parent axis of 0 gives 0.
        localScale = Vector3::Scale(worldScale, SafeInverse(ps));
    }
    // Comes after the links and local values are final, because watchers may read the pose at
    // once.
    Changed();
    go->RefreshActive(parent ? parent->gameObject()->ActiveInHierarchy() : true);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Only the first child of a given name is followed: if a second "a" holds "b", "a/b" still
        // returns null. An empty path returns this transform.
        for (Transform* c : t->children)
            if (c->gameObject()->Name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent) {
        Scene* s = gameObject()->scene();
        if (!s) return 0;
        auto& r = s->roots;
        return static_cast<int>(std::find(r.begin(), r.end(), gameObject()) - r.begin());
    }
    auto& sib = parent->children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the item is taken out, so the index refers to the shortened list: moving a
        // to 5 in [a, b, c] clamps to 2 and gives [b, c, a].
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent)
        move(parent->children, this);
    else if (Scene* s = gameObject()->scene())
        move(s->roots, gameObject());
}

void Transform::SetAsLastSibling() {
    // Either value is past the end and gets clamped to the last place.
    SetSiblingIndex(parent ? static_cast<int>(parent->children.size()) : 1 << 30);
}

void Transform::DetachChildren() {
    // SetParent takes the child out of `children`, which ends the loop. Going from the back, [a,
    // b] join the roots as b, then a.
    while (!children.empty())
        children.back()->SetParent(nullptr, true);
}

}  // namespace platform
