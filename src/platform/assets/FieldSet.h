#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace platform {

// The serialized fields of a class, declared once. The class declares
//
//   static void Describe(platform::FieldSet<WheelCollider>& f);
//
// and its .cpp, which includes "platform/assets/FieldDescription.h", describes them:
//
//   void WheelCollider::Describe(platform::FieldSet<WheelCollider>& f) {
//       f.Field("radius", &WheelCollider::radius).Field("body", &WheelCollider::body);
//   }
//
// Only the objects that describe or read fields see the JSON parser.
//
// Field types: bool, numbers, enums (as integers), std::string, Vector2/3/4, Color, Quaternion (Euler degrees
// [x, y, z] or [x, y, z, w]), std::vector of any field type, records with their own Describe, references to
// objects and components (T*, ObjectRef<T>: "Path/To/Child", "Path/To/Child#Type", "" for the root, null), and
// asset references (std::shared_ptr<A>: the asset's store path).
template <class T>
class FieldSet;

// Where the objects of a copied tree went: a reference to an original inside the tree becomes one to its copy.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    // The copy of `original`, or null when it lies outside the copied tree.
    virtual Object* Find(const Object* original) const = 0;
};

}  // namespace platform
