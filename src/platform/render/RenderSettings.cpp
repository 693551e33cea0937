/*
 * Copies a scene's settings component into the global RenderSettings when it is enabled. The copy
 * is one-way and happens once per enable: later edits to the component stay unseen until it is
 * enabled again, and if several are enabled the last one wins.
 */
#include "platform/render/RenderSettings.h"

#include "platform/assets/FieldDescription.h"
#include "platform/render/Material.h"

namespace platform {

// These match the initialisers of the statics, where fog starts off, unlike the component's
// default.
void RenderSettings::ResetForTests() {
    skybox.reset();
    fog = false;
    fogStartDistance = 60.0f;
    fogEndDistance = 400.0f;
    ambientLight = Color(0.35f, 0.38f, 0.45f, 1.0f);
}

void SceneRenderSettings::OnEnable() {
    RenderSettings::skybox = skybox;
    RenderSettings::fog = fog;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::ambientLight = ambientLight;
}

void SceneRenderSettings::Describe(FieldSet<SceneRenderSettings>& f) {
    f.Field("skybox", &SceneRenderSettings::skybox)
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance)
        .Field("ambientLight", &SceneRenderSettings::ambientLight);
}

}  // namespace platform
