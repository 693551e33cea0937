/*
 * Binds each serialised name of a world text to its member, so a field set can reach them.
 */
#include "platform/text3d/Text3D.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

void Text3D::Describe(FieldSet<Text3D>& f) {
    f.Field("text", &Text3D::text)
        .Field("color", &Text3D::color)
        .Field("fontSize", &Text3D::fontSize)
        .Field("alignment", &Text3D::alignment);
}

}  // namespace platform
