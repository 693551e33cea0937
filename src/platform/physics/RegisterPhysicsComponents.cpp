/*
 * Describes the serialized fields of the physics components and registers the component types
 * under the names that data uses. Each Describe binds text keys to members through member
 * pointers, and some add a Check that refuses values the simulation can't work with. Setters play
 * no part in this binding, so limits they enforce have to be repeated in the checks.
 * RegisterPhysicsComponents has to run before data that names these components is loaded.
 */
#include "platform/physics/RegisterPhysicsComponents.h"

#include "platform/assets/FieldDescription.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldLimits.h"
#include "platform/assets/FieldSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/render/Mesh.h"

namespace platform {

// The keys are part of the data format: renaming a member is harmless, but changing a key breaks
// existing data that uses it.
void PhysicMaterial::Describe(FieldSet<PhysicMaterial>& f) {
    f.Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness);
}

// Fields common to the box, sphere, capsule and mesh colliders, which pull them in with
// Base<Collider>().
void Collider::Describe(FieldSet<Collider>& f) {
    f.Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("material", &Collider::material)
        .Check([](const Collider& c, FieldReader& r) {
            field_limits::InField(r, "center", [&] { field_limits::CheckPosition(r, c.center); });
        });
}

void BoxCollider::Describe(FieldSet<BoxCollider>& f) {
    // Centre, trigger flag and material come from the Collider description, so just the size is
    // added here.
    f.Base<Collider>().Field("size", &BoxCollider::size).Check([](const BoxCollider& c, FieldReader& r) {
        field_limits::InField(r, "size", [&] { field_limits::CheckSizes(r, c.size, true); });
    });
}

void SphereCollider::Describe(FieldSet<SphereCollider>& f) {
    // The radius is in local units; the object's scale is applied later by ShapeScaling.
    f.Base<Collider>().Field("radius", &SphereCollider::radius).Check([](const SphereCollider& c, FieldReader& r) {
        field_limits::InField(r, "radius", [&] { field_limits::CheckSize(r, c.radius, false); });
    });
}

void CapsuleCollider::Describe(FieldSet<CapsuleCollider>& f) {
    f.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction)
        .Check([](const CapsuleCollider& c, FieldReader& r) {
            field_limits::InField(r, "radius", [&] { field_limits::CheckSize(r, c.radius, false); });
            field_limits::InField(r, "height", [&] { field_limits::CheckLength(r, c.height); });
            // The integer picks the capsule's axis, so -1 or 3 has no axis to stand for and is
            // refused.
            if (c.direction < 0 || c.direction > 2) r.Fail("direction must be 0, 1 or 2 (x, y or z)");
        });
}

void MeshCollider::Describe(FieldSet<MeshCollider>& f) {
    // Adds no check of its own beyond what the Collider description brings.
    f.Base<Collider>().Field("convex", &MeshCollider::convex).Field("sharedMesh", &MeshCollider::sharedMesh);
}

// Centre of mass and inertia have no keys here, so a body loaded from data starts with both
// automatic, until code calls SetCenterOfMass or SetInertiaTensor.
void Rigidbody::Describe(FieldSet<Rigidbody>& f) {
    f.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Check([](const Rigidbody& b, FieldReader& r) {
            // Written as a negated comparison so that NaN fails too. SetMass raises small values
            // to 1e-7, but loading bypasses it, and AddForce divides impulses by the mass.
            if (!(b.mass > 0.0f)) r.Fail("mass must be above 0");
        });
}

// Only the force is data. The spring's length and maxLength are worked out by WheelCollider::Cast
// from the suspension distance.
void WheelSpring::Describe(FieldSet<WheelSpring>& f) {
    f.Field("maxForce", &WheelSpring::maxForce);
}

void WheelDamper::Describe(FieldSet<WheelDamper>& f) {
    // WheelCollider::Drive uses bumpForce while the body moves down towards the ground and
    // reboundForce otherwise, both as force per unit of speed.
    f.Field("bumpForce", &WheelDamper::bumpForce).Field("reboundForce", &WheelDamper::reboundForce);
}

// Does not build on the Collider description, so the wheel has no trigger, centre or material
// keys.
void WheelCollider::Describe(FieldSet<WheelCollider>& f) {
    f.Field("radius", &WheelCollider::radius)
        .Field("width", &WheelCollider::width)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("mass", &WheelCollider::mass)
        .Field("groundLayerMask", &WheelCollider::groundLayerMask)
        .Field("visual", &WheelCollider::visual)
        .Field("parent", &WheelCollider::parentObject)
        .Field("rimCollider", &WheelCollider::rimCollider)
        .Check([](const WheelCollider& w, FieldReader& r) {
            field_limits::InField(r, "radius", [&] { field_limits::CheckSize(r, w.radius, false); });
            field_limits::InField(r, "width", [&] { field_limits::CheckLength(r, w.width); });
            field_limits::InField(r, "suspensionDistance", [&] { field_limits::CheckLength(r, w.suspensionDistance); });
        });
}

void JointLimits::Describe(FieldSet<JointLimits>& f) {
    f.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
}

void HingeJoint::Describe(FieldSet<HingeJoint>& f) {
    f.Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("axis", &HingeJoint::axis)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits)
        .Check([](const HingeJoint& h, FieldReader& r) {
            field_limits::InField(r, "anchor", [&] { field_limits::CheckPosition(r, h.anchor); });
            // The squared length is compared, so an axis shorter than about 1e-6 counts as zero. A
            // longer one need not be of unit length to pass, and NaN fails because the comparison
            // is negated.
            if (!(h.axis.SqrMagnitude() > 1e-12f)) r.Fail("axis must not be zero");
        });
}

// The strings are the type names that data refers to. PhysicMaterial, WheelSpring, WheelDamper and
// JointLimits are described above but not registered, as they appear as field values and not as
// components.
void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<WheelCollider>("WheelCollider");
    ComponentRegistry::Register<HingeJoint>("HingeJoint");
}

}  // namespace platform
