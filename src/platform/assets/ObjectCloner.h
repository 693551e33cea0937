#pragma once

namespace platform {

class GameObject;
class Transform;

// Copies a live object tree, as a template instance would be made from it: names, active flags, layers, tags and
// local poses, and every component with its serialized fields (see FieldSet). References to objects or
// components inside the copied tree point at their copies; references outside it are kept. What is not
// serialized (state set at run time, listeners added in code) starts fresh. The copy wakes once it is whole.
class ObjectCloner {
public:
    // The copy goes under `parent` (a root of the active scene when null), with the original's local pose.
    // Throws std::runtime_error naming the object when one of its components is of an unregistered class.
    static GameObject* Instantiate(const GameObject* original, Transform* parent);
};

}  // namespace platform
