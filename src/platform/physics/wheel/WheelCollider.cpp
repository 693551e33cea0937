/*
 * Simulates a wheel as a ray cast down from its anchor plus forces on the body that carries it.
 * Cast finds the ground and the spring length, Drive turns these into suspension, motor, brake and
 * grip forces, and AfterStep turns and places the visual. They share rayHit, groundHit, rawLength
 * and grounded, so Cast has to come before Drive in a step. The forces are buffered in the
 * Rigidbody and act at its next step.
 */
#include "platform/physics/wheel/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
constexpr float kMinRadius = 0.01f;
constexpr float kMinTravel = 0.05f;         // stiffness floor for a (nearly) zero travel
constexpr float kMaxForceFactor = 10.0f;    // suspension force clamp, times the spring's maxForce
constexpr float kMaxAngularSpeed = 400.0f;  // rad/s
constexpr double kTorqueCeiling = 1.0e12;   // anything above acts as a locked wheel; keeps the maths finite

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Inverse of the effective mass of `rb` at world point `p` along unit direction `d`.
float InverseEffectiveMass(const btRigidBody& rb, const btVector3& p, const btVector3& d) {
    // Sums the resistance to linear and to angular motion. When the offset is parallel to the
    // direction the cross product is zero and just the inverse mass is left.
    btVector3 r = p - rb.getCenterOfMassPosition();
    btVector3 rxd = r.cross(d);
    return rb.getInvMass() + d.dot((rb.getInvInertiaTensorWorld() * rxd).cross(r));
}
}  // namespace

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
    if (world) world->RemoveWheel(this);
}

void WheelCollider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddWheel(this);
}

void WheelCollider::OnDisable() {
    if (world) world->RemoveWheel(this);
    grounded = false;
}

void WheelCollider::OnDetached() {
    OnDisable();
}

Rigidbody* WheelCollider::AttachedRigidbody() const {
    // An explicit parent object takes precedence over the wheel's own place in the hierarchy.
    if (GameObject* p = parentObject.Get()) return p->GetComponentInParent<Rigidbody>();
    return GetComponentInParent<Rigidbody>();
}

float WheelCollider::SafeRadius() const {
    return std::max(Finite(radius, kMinRadius), kMinRadius);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded) return false;
    hit = groundHit;
    return true;
}

float WheelCollider::Rpm() const {
    // Radians per second to turns per minute: 10 rad/s gives about 95.5.
    return angularVelocity * 60.0f / (2.0f * Mathf::PI);
}

void WheelCollider::Cast() {
    body = AttachedRigidbody();
    float travel = std::max(Finite(suspensionDistance, 0.0f), 0.0f);
    spring.maxLength = travel;
    grounded = false;
    if (!body || !body->world || !body->rb) {
        spring.length = travel;
        rawLength = travel;
        return;
    }
    const float r = SafeRadius();
    up = body->Rotation() * Vector3::up();
    Vector3 anchor = transform()->Position();
    // The ray starts at the anchor and has to reach the bottom of the wheel at full droop, hence
    // travel plus radius.
    int n = world->RaycastAll(anchor, -up, hits, travel + r, groundLayerMask, QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i) {
        const RaycastHit& h = hits[static_cast<std::size_t>(i)];
        // Hits come nearest first, so the first one that isn't the carrying body's own collider is
        // the ground.
        if (h.collider->AttachedRigidbody() == body) continue;
        rayHit = h;
        grounded = true;
        break;
    }
    if (!grounded) {
        spring.length = travel;
        rawLength = travel;
        return;
    }
    // Left unclamped on purpose of the bump stop in Drive. With travel 0.3, radius 0.4 and a hit
    // at 0.35 it is -0.05, while spring.length, used for the pose, stays at 0.
    rawLength = rayHit.distance - r;
    spring.length = std::clamp(rawLength, 0.0f, travel);
    groundHit.collider = rayHit.collider;
    groundHit.point = rayHit.point;
    groundHit.normal = rayHit.normal;
}

void WheelCollider::Drive(float dt) {
    const float r = SafeRadius();
    // Inertia of a solid disc, half of mass times radius squared: mass 20 and radius 0.35 give
    // 1.225. The floors keep the divisions below finite.
    const float wheelInertia = std::max(0.5f * std::max(mass, 0.1f) * r * r, 1e-4f);
    const double brake = std::clamp(static_cast<double>(Finite(brakeTorque, 0.0f)), 0.0, kTorqueCeiling);
    const double motor = std::clamp(static_cast<double>(Finite(motorTorque, 0.0f)), -kTorqueCeiling, kTorqueCeiling);
    const bool locked = brake >= kTorqueCeiling;

    if (!grounded || !body) {
        // Free spin: motor and brake act on the wheel alone.
        double w = angularVelocity + motor / wheelInertia * dt;
        double slow = brake / wheelInertia * dt;
        // The brake takes speed away but never reverses it: a speed of 3 with 5 to remove ends at
        // 0.
        w = w > 0.0 ? std::max(0.0, w - slow) : std::min(0.0, w + slow);
        angularVelocity = locked ? 0.0f : std::clamp(static_cast<float>(w), -kMaxAngularSpeed, kMaxAngularSpeed);
        groundHit.force = 0.0f;
        return;
    }
    // A resting body stays asleep until the wheel is driven.
    if (body->IsSleeping() && motor == 0.0) {
        angularVelocity = 0.0f;
        return;
    }

    const btRigidBody& rb = *body->rb;
    const float travel = spring.maxLength;
    const Vector3 p = rayHit.point;
    const Vector3 n = rayHit.normal;

    // Suspension: linear spring, continued past full compression as a bump stop, plus bump/rebound damping.
    Vector3 vBody = body->GetPointVelocity(p);
    Vector3 vGround = rayHit.rigidbody ? rayHit.rigidbody->GetPointVelocity(p) : Vector3::zero();
    Vector3 vRel = vBody - vGround;
    // Chosen so that full compression gives maxForce: 6000 over a travel of 0.3 is 20000 per
    // metre, and a compression of 0.35 past the stop gives 7000.
    float stiffness = Finite(spring.maxForce, 0.0f) / std::max(travel, kMinTravel);
    float compression = travel - rawLength;
    float vUp = Vector3::Dot(vRel, up);
    float damping = vUp < 0.0f ? Finite(damper.bumpForce, 0.0f) : Finite(damper.reboundForce, 0.0f);
    float load = stiffness * compression - damping * vUp;
    // The lower bound of zero means the ground can push the wheel but never pull it down.
    load = std::clamp(Finite(load, 0.0f), 0.0f, kMaxForceFactor * std::max(Finite(spring.maxForce, 0.0f), 0.0f));

    // Contact frame in the ground plane.
    Vector3 wheelForward = Quaternion::AngleAxis(steerAngle, up) * (body->Rotation() * Vector3::forward());
    Vector3 fwd = Vector3::ProjectOnPlane(wheelForward, n).Normalized();
    // The projection vanishes when the wheel points straight along the ground normal, so the
    // unprojected direction is used.
    if (fwd == Vector3::zero()) fwd = wheelForward;
    Vector3 side = Vector3::Cross(n, fwd).Normalized();
    float vLong = Vector3::Dot(vRel, fwd);
    float vLat = Vector3::Dot(vRel, side);

    // Wheels on the same body share the work of stopping it.
    int sharing = 0;
    // Reads body and grounded of the other wheels, so their Cast must be done before the first
    // Drive for the count to fit this step.
    for (WheelCollider* w : world->wheels)
        if (w->body == body && w->grounded) ++sharing;
    sharing = std::max(sharing, 1);

    btVector3 bp = bt::ToBt(p);
    float invLong = InverseEffectiveMass(rb, bp, bt::ToBt(fwd));
    float invLat = InverseEffectiveMass(rb, bp, bt::ToBt(side));
    // Force that would cancel the contact speed within one step, split among the wheels. Speed 2,
    // inverse mass 0.001, dt 0.02 and four wheels give -25000.
    double stopLong = invLong > 0.0f ? -vLong / invLong / dt / sharing : 0.0;
    double stopLat = invLat > 0.0f ? -vLat / invLat / dt / sharing : 0.0;

    // Longitudinal: motor pushes, the brake holds up to its torque but never past standstill.
    double brakeForce = brake / r;
    // The brake works as a limit on the stopping force, not as a force of its own, so it can't
    // push the car backwards: torque 700 at radius 0.35 allows up to 2000 either way.
    double longitudinal = motor / r + std::clamp(stopLong, -brakeForce, brakeForce);
    double lateral = stopLat;
    double gripLong = std::max(forwardFriction, 0.0f) * load;
    double gripLat = std::max(sidewaysFriction, 0.0f) * load;
    longitudinal = std::clamp(longitudinal, -gripLong, gripLong);
    lateral = std::clamp(lateral, -gripLat, gripLat);
    double grip = std::max(gripLong, gripLat);
    double combined = std::sqrt(longitudinal * longitudinal + lateral * lateral);
    // Both directions draw on one grip budget. With limits 4000 and 3000 both reached, the sum is
    // 5000 and the budget 4000, so both are scaled by 0.8 to 3200 and 2400.
    if (combined > grip && combined > 0.0) {
        longitudinal *= grip / combined;
        lateral *= grip / combined;
    }

    Vector3 force = up * load + fwd * static_cast<float>(longitudinal) + side * static_cast<float>(lateral);
    if (force.IsFinite()) {
        body->AddForceAtPosition(force, p);
        // The ground body gets the opposite force at the same point, so a wheel on a loose object
        // pushes it away.
        if (rayHit.rigidbody && !rayHit.rigidbody->IsKinematic()) rayHit.rigidbody->AddForceAtPosition(-force, p);
    }

    // On the ground the wheel speed follows the contact speed and motor torque acts through the
    // force alone. Forward slip is therefore about zero unless the wheel is locked or its speed is
    // clamped.
    angularVelocity = locked ? 0.0f : std::clamp(vLong / r, -kMaxAngularSpeed, kMaxAngularSpeed);
    groundHit.force = load;
    groundHit.forwardDir = fwd;
    groundHit.sidewaysDir = side;
    groundHit.forwardSlip = vLong - angularVelocity * r;
    groundHit.sidewaysSlip = vLat;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Rigidbody* rb = AttachedRigidbody();
    Quaternion bodyRot = rb ? rb->Rotation() : transform()->Rotation();
    Vector3 axisUp = bodyRot * Vector3::up();
    position = transform()->Position() - axisUp * spring.length;
    // Applied from right to left: roll about the axle, then the body's rotation, then steering
    // about the body's up axis. Another order would tilt the axle as the wheel rolls.
    rotation = Quaternion::AngleAxis(steerAngle, axisUp) * bodyRot * Quaternion::AngleAxis(spinAngle, Vector3::right());
}

void WheelCollider::AfterStep(float dt) {
    // Wrapped to within one turn so the angle doesn't grow and lose precision; the remainder keeps
    // its sign for wheels rolling backwards.
    spinAngle = std::fmod(spinAngle + angularVelocity * Mathf::Rad2Deg * dt, 360.0f);
    Transform* v = visual.Get();
    if (!v) return;
    Vector3 pos;
    Quaternion rot;
    GetWorldPose(pos, rot);
    if (pos.IsFinite()) v->SetPositionAndRotation(pos, rot);
}

}  // namespace platform
