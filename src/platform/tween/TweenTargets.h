#pragma once

#include "platform/engine/math/Color.h"

namespace platform {

// What tweens can drive without knowing the class behind it: the UI's graphics, canvas groups and filled images,
// 3D text, and anything else that implements these.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace platform
