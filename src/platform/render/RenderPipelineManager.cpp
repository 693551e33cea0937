/*
 * Runs the cameras of a frame and the callbacks around each. RenderFrame picks and orders the base
 * cameras, then hands each one and its enabled overlays to RenderCamera, which fires the begin
 * event, runs the features of the camera's renderer, calls the backend if one is set and fires the
 * end event. Handlers may change subscriptions or destroy cameras meanwhile, so entries are only
 * flagged while a call runs, and liveness is checked again after the begin event and after each
 * camera.
 */
#include "platform/render/RenderPipelineManager.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/RendererFeature.h"

namespace platform {

CameraRenderEvent::HandlerId CameraRenderEvent::Add(Handler handler, const void* owner) {
    const HandlerId id = nextId++;
    entries.push_back({id, owner, std::make_shared<Handler>(std::move(handler)), false});
    return id;
}

void CameraRenderEvent::Remove(HandlerId id) {
    for (Entry& e : entries)
        if (e.id == id) e.removed = true;
    Compact();
}

// Erasing would shift entries under the index loop in Invoke, so flagged ones stay until the
// outermost call ends. invoking is a depth, not a flag, because a handler may render another
// camera.
void CameraRenderEvent::Compact() {
    if (invoking == 0)
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
                      entries.end());
}

void CameraRenderEvent::RemoveAll(const void* owner) {
    // Null is the default owner, so matching it would remove every handler added without one.
    if (!owner) return;
    for (Entry& e : entries)
        if (e.owner == owner) e.removed = true;
    Compact();
}

std::size_t CameraRenderEvent::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.removed; }));
}

void CameraRenderEvent::Clear() {
    for (Entry& e : entries)
        e.removed = true;
    Compact();
}

void CameraRenderEvent::Invoke(Camera* camera) {
    ++invoking;
    // Handlers added during the call land past n and wait for the next one; a handler removed
    // before its turn is skipped.
    const std::size_t n = entries.size();
    try {
        for (std::size_t i = 0; i < n; ++i) {
            if (entries[i].removed) continue;
            std::shared_ptr<Handler> h = entries[i].handler;  // the entry may move if a handler subscribes
            (*h)(camera);
        }
    } catch (...) {
        // Without this a throwing handler would leave the depth above zero and Compact would never
        // erase again.
        --invoking;
        throw;
    }
    --invoking;
    Compact();
}

void RenderPipelineManager::RenderCamera(Camera* camera) {
    // Kept so that a camera rendered from inside another's callback gives the outer one back as
    // current.
    Camera* previous = Camera::current;
    Camera::current = camera;
    beginCameraRendering.Invoke(camera);
    if (camera->IsAlive()) {
        if (camera->targetTexture) camera->targetTexture->MarkDrawn();
        const int index = camera->rendererIndex;
        if (index >= 0 && static_cast<std::size_t>(index) < renderers.size())
            for (std::size_t i = 0; i < renderers[static_cast<std::size_t>(index)].size(); ++i) {
                // Holding a reference keeps the feature alive even if its own passes replace the
                // list.
                std::shared_ptr<RendererFeature> f = renderers[static_cast<std::size_t>(index)][i];
                if (f && f->isActive) f->AddRenderPasses(*camera);
            }
        if (backend) backend->DrawCamera(*camera);
        ++renderedCameras;
        endCameraRendering.Invoke(camera);
    }
    Camera::current = previous;
}

void RenderPipelineManager::RenderSingleCamera(Camera* camera) {
    if (camera && camera->IsAlive()) RenderCamera(camera);
}

// Only a strictly smaller depth swaps, so equal depths keep their enable order: depths 1, 0, 1
// render as second, first, third.
void RenderPipelineManager::RenderFrame() {
    // A snapshot: callbacks may enable, disable or destroy cameras.
    frameCameras.clear();
    // Room for every camera there is (see Camera's list), taken the frame after they were made.
    if (frameCameras.capacity() < Camera::enabledCameras.capacity()) frameCameras.reserve(Camera::enabledCameras.capacity());
    for (Camera* c : Camera::enabledCameras)
        if (c->renderType == CameraRenderType::Base) frameCameras.emplace_back(c);
    // Stable insertion sort by depth: a handful of cameras, and no temporary buffer per frame.
    for (std::size_t i = 1; i < frameCameras.size(); ++i)
        for (std::size_t k = i; k > 0 && frameCameras[k]->depth < frameCameras[k - 1]->depth; --k)
            std::swap(frameCameras[k], frameCameras[k - 1]);
    for (std::size_t i = 0; i < frameCameras.size(); ++i) {
        Camera* base = frameCameras[i].Get();
        if (!base || !base->IsActiveAndEnabled()) continue;
        RenderCamera(base);
        if (!base->IsAlive()) continue;
        for (std::size_t k = 0; k < base->cameraStack.size(); ++k) {
            Camera* overlay = base->cameraStack[k].Get();
            if (overlay && overlay->IsActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay)
                RenderCamera(overlay);
            // The stack belongs to the base camera, so the loop must not read it once the base is
            // gone.
            if (!base->IsAlive()) break;
        }
    }
    frameCameras.clear();
}

void RenderPipelineManager::SetRendererFeatures(int index, std::vector<std::shared_ptr<RendererFeature>> features) {
    if (index < 0) return;
    for (auto& f : features)
        if (f) f->Create();
    // Setting index 3 on an empty table makes four entries, with 0 to 2 left without features.
    if (renderers.size() <= static_cast<std::size_t>(index)) renderers.resize(static_cast<std::size_t>(index) + 1);
    renderers[static_cast<std::size_t>(index)] = std::move(features);
}

void RenderPipelineManager::ResetForTests() {
    renderers.clear();
    beginCameraRendering.Clear();
    endCameraRendering.Clear();
    renderedCameras = 0;
}

}  // namespace platform
