/*
 * Builds and combines 4×4 float matrices for column vectors, so in a product the rightmost factor
 * acts on the point first. The factories start from either the identity or the all-zero default
 * and fill in only the entries that differ. Composition, point transforms and inversion then work
 * on `m` directly and return new values; `SetRow` is the one method here that changes its own
 * matrix.
 */
#include "platform/render/Matrix4x4.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace platform {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r = identity();
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Expects a unit quaternion, since nothing here normalises it. A quarter turn about z, (0, 0,
// 0.7071, 0.7071), gives zz = 1 and wz = 1, so the first column becomes (0, 1, 0) and +x turns to
// +y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    const float xx = q.x * x, yy = q.y * y, zz = q.z * z, xy = q.x * y, xz = q.x * z, yz = q.y * z;
    const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 r = identity();
    r.m[0][0] = 1.0f - (yy + zz);
    r.m[1][0] = xy + wz;
    r.m[2][0] = xz - wy;
    r.m[0][1] = xy - wz;
    r.m[1][1] = 1.0f - (xx + zz);
    r.m[2][1] = yz + wx;
    r.m[0][2] = xz + wy;
    r.m[1][2] = yz - wx;
    r.m[2][2] = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r = identity();
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    // Read right to left for column vectors: scale, then rotate, then move. Another order would
    // scale or rotate the translation too.
    return Translate(t) * Rotate(q) * Scale(s);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    // Starts from zeros, not the identity, because m[3][3] must stay 0 for w to become -z.
    Matrix4x4 r;
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // With near 1 and far 3 these two terms are -2 and -3: z = -1 gives -1 over w = 1, and z = -3
    // gives 3 over w = 3, so depth runs from -1 to 1.
    r.m[2][2] = (zFar + zNear) / (zNear - zFar);
    r.m[2][3] = 2.0f * zFar * zNear / (zNear - zFar);
    r.m[3][2] = -1.0f;
    return r;
}

// Each pair of bounds must differ, as their difference is a divisor. The bottom row stays (0, 0,
// 0, 1), so w remains 1 and there is no foreshortening.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r = identity();
    r.m[0][0] = 2.0f / (rt - l);
    r.m[1][1] = 2.0f / (t - b);
    r.m[2][2] = -2.0f / (f - n);
    r.m[0][3] = -(rt + l) / (rt - l);
    r.m[1][3] = -(t + b) / (t - b);
    r.m[2][3] = -(f + n) / (f - n);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + m[i][3] * in[3];
    return {out[0], out[1], out[2], out[3]};
}

// Exact comparison without tolerance: matrices that differ by rounding are unequal, and one
// holding a NaN is unequal even to itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != o.m[i][j]) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // A w of zero has no finite point to divide out to, so the undivided x, y and z are returned.
    const float w = r.w != 0.0f ? 1.0f / r.w : 1.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, so directions and offsets turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

void Matrix4x4::SetRow(int r, Vector4 v) {
    m[r][0] = v.x;
    m[r][1] = v.y;
    m[r][2] = v.z;
    m[r][3] = v.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan with partial pivoting.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            a[i][j] = j < 4 ? m[i][j] : (j - 4 == i ? 1.0 : 0.0);
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // The limit is absolute, not relative to the matrix's size, so a matrix with extremely
        // small entries also counts as singular.
        if (std::fabs(a[pivot][c]) < 1e-12) return Matrix4x4();
        if (pivot != c)
            for (int j = 0; j < 8; ++j)
                std::swap(a[c][j], a[pivot][j]);
        // Copied first because the loop overwrites a[c][c] with 1 at j = c; the factor `f` below
        // is copied for the same reason.
        const double d = a[c][c];
        for (int j = 0; j < 8; ++j)
            a[c][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = a[r][c];
            for (int j = 0; j < 8; ++j)
                a[r][j] -= f * a[c][j];
        }
    }
    Matrix4x4 inv;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            inv.m[i][j] = static_cast<float>(a[i][j + 4]);
    return inv;
}

}  // namespace platform
