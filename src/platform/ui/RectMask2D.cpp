#include "platform/ui/RectMask2D.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

void RectMask2D::Describe(FieldSet<RectMask2D>&) {}

void Mask::Describe(FieldSet<Mask>& f) {
    f.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace platform
