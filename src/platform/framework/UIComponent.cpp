/*
 * Opens, updates, closes and pools UI forms that live in named groups. OpenUIForm either reuses a
 * free instance at once or queues a load that FrameworkUpdate later finishes through Complete;
 * both ways meet in InternalOpen. Closing takes the form out of its group and queues it, and the
 * next update recycles it into a free instance. ReleaseInstanceAt is the one way out of the pool
 * and also gives back the asset's count. Form and listener code can call back into this class at
 * many points, so lists are copied, swapped or walked by index around such calls.
 */
#include "platform/framework/UIComponent.h"

#include <utility>

#include <algorithm>
#include <stdexcept>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/UIForm.h"

namespace platform {

UIComponent::UIComponent() : helper(std::make_unique<UIFormHelper>()) {
    // Room for the usual load, so that these lists rarely allocate later; none of the numbers is a
    // limit.
    instances.reserve(32);
    loading.reserve(16);
    recycleQueue.reserve(16);
    queuedFailures.reserve(8);
    delivering.reserve(8);
    updating.reserve(32);
}

UIComponent::~UIComponent() {
    // Each entry holds one count in the asset store, however many instances were made from it.
    for (TemplateRef& t : templates)
        AssetStore::Unload(t.asset.get());
}

void UIComponent::SetUIFormHelper(std::unique_ptr<UIFormHelper> h) {
    if (h) helper = std::move(h);
}

bool UIComponent::AddUIGroup(const std::string& name, int depth) {
    if (name.empty() || HasUIGroup(name)) return false;
    GameObject* helperObject = GameObject::Create("UI Group - " + name, transform());
    groups.push_back(std::make_unique<UIGroup>(name, depth, helperObject));
    return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& name) const {
    for (auto& g : groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
    std::vector<UIGroup*> out;
    for (auto& g : groups)
        out.push_back(g.get());
    return out;
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (auto& g : groups)
        if (UIForm* f = g->GetUIForm(serialId)) return f;
    return nullptr;
}

UIForm* UIComponent::GetUIForm(const std::string& assetName) const {
    for (auto& g : groups)
        if (UIForm* f = g->GetUIForm(assetName)) return f;
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (auto& g : groups)
        for (UIForm* f : g->GetAllUIForms())
            out.push_back(f);
    return out;
}

UIGroup* UIComponent::FindGroupOf(const UIForm* form) const {
    for (auto& g : groups)
        if (g->Contains(form)) return g.get();
    return nullptr;
}

bool UIComponent::IsValidUIForm(const UIForm* form) const {
    return form && FindGroupOf(form) != nullptr;
}

// A cancelled load stays in the list until its ready frame, so the flag has to be checked as well
// as the id.
bool UIComponent::IsLoadingUIForm(int serialId) const {
    return std::any_of(loading.begin(), loading.end(),
                       [&](const Loading& l) { return l.serialId == serialId && !l.cancelled; });
}

bool UIComponent::IsLoadingUIForm(const std::string& assetName) const {
    return std::any_of(loading.begin(), loading.end(),
                       [&](const Loading& l) { return l.assetName == assetName && !l.cancelled; });
}

int UIComponent::FreeInstanceCount(const std::string& assetName) const {
    return static_cast<int>(std::count_if(instances.begin(), instances.end(), [&](const auto& i) {
        return !i->inUse && i->assetName == assetName && i->object;
    }));
}

// Searches from the most recently created instance backwards and marks the hit as in use, so a
// nested open cannot take it too. Instances whose object has been destroyed are passed over; the
// next update removes them.
UIComponent::Instance* UIComponent::TakeFree(const std::string& assetName) {
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
        Instance& i = **it;
        if (!i.inUse && i.assetName == assetName && i.object) {
            i.inUse = true;
            return &i;
        }
    }
    return nullptr;
}

UIComponent::Instance* UIComponent::FindInstance(const UIForm* form) {
    for (auto& i : instances)
        if (i->form == form) return i.get();
    return nullptr;
}

// Returns the serial id of the new form. If a free instance exists the form is opened inside this
// call, and the success event arrives before the id is returned. Otherwise the id belongs to a
// pending load, which CloseUIForm can cancel. A bad asset name or unknown group throws before an
// id is used up.
int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, int, bool pauseCoveredUIForm,
                            void* userData) {
    if (assetName.empty()) throw std::runtime_error("UI form asset name is invalid.");
    UIGroup* group = GetUIGroup(groupName);
    if (!group) throw std::runtime_error("UI group '" + groupName + "' is not exist.");
    const int serialId = ++serial;
    if (Instance* free = TakeFree(assetName)) {
        if (GameObject* h = group->HelperObject())
            if (free->object->transform()->Parent() != h->transform())
                free->object->transform()->SetParent(h->transform(), false);
        InternalOpen(serialId, assetName, group, *free, pauseCoveredUIForm, false, 0.0f, userData);
        return serialId;
    }
    loading.push_back({serialId, assetName, group, pauseCoveredUIForm, userData, Time::FrameCount() + loadLatencyFrames,
                       Time::UnscaledTime(), false});
    return serialId;
}

// Shared last step for reused and new instances. OnInit runs before the form joins the group, so
// the form has received its serial id by the time it can be found there. Success is announced
// outside the try block, so an exception from a listener does not undo an open that worked.
void UIComponent::InternalOpen(int serialId, const std::string& assetName, UIGroup* group, Instance& instance,
                               bool pauseCoveredUIForm, bool isNewInstance, float duration, void* userData) {
    UIForm* form = instance.form;
    try {
        form->OnInit(serialId, assetName, group, pauseCoveredUIForm, isNewInstance, userData);
        group->AddUIForm(form);
        form->OnOpen(userData);
        group->Refresh();
    } catch (const std::exception& e) {
        // The form's own code failed: take it out without further calls and let the instance go (its state is
        // unknown), then report the open as failed.
        Debug::LogException(e);
        auto& list = group->forms;
        list.erase(std::remove_if(list.begin(), list.end(), [form](const UIGroup::Info& i) { return i.form == form; }),
                   list.end());
        for (std::size_t i = 0; i < instances.size(); ++i)
            if (instances[i]->form == form) {
                ReleaseInstanceAt(i);
                // The release erased an element, so the loop must not go on with this index; the
                // instance reference is dangling from here on.
                break;
            }
        // The group is brought up to date without the failed form. Another form may throw here,
        // and catching that keeps the failure report below from being lost.
        try {
            group->Refresh();
        } catch (const std::exception& again) {
            Debug::LogException(again);
        }
        Fail(serialId, assetName, group, pauseCoveredUIForm, e.what(), userData);
        return;
    }
    AnnounceOpenSuccess({form, duration, userData});
}

void UIComponent::Fail(int serialId, const std::string& assetName, UIGroup* group, bool pauseCoveredUIForm,
                       std::string error, void* userData) {
    // Stored and not announced here, so a caller of OpenUIForm has its serial id before the
    // failure event for that id arrives in a later update.
    queuedFailures.push_back(
        {serialId, assetName, group ? group->Name() : std::string(), pauseCoveredUIForm, std::move(error), userData});
}

void UIComponent::AnnounceOpenSuccess(const OpenUIFormSuccess& e) {
    if (onOpenUIFormSuccess) onOpenUIFormSuccess(e);
}

void UIComponent::AnnounceOpenFailure(const OpenUIFormFailure& e) {
    if (onOpenUIFormFailure) onOpenUIFormFailure(e);
}

void UIComponent::AnnounceCloseComplete(const CloseUIFormComplete& e) {
    if (onCloseUIFormComplete) onCloseUIFormComplete(e);
}

// Finishes one load that has already been taken out of the loading list. Every way out has to
// balance the count taken by Load: it is either given back or handed over to the template entry.
void UIComponent::Complete(Loading& l) {
    std::shared_ptr<ObjectTemplate> asset;
    std::string error;
    try {
        std::shared_ptr<Asset> loaded = AssetStore::Load(l.assetName);
        asset = std::dynamic_pointer_cast<ObjectTemplate>(loaded);
        if (!asset) {
            AssetStore::Unload(loaded.get());
            error = l.assetName + ": not an object template";
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A cancelled load ends here without an event, since CancelLoading has already told the
    // listener.
    if (l.cancelled) {
        if (asset) AssetStore::Unload(asset.get());
        return;
    }
    if (!asset) {
        Fail(l.serialId, l.assetName, l.group, l.pauseCoveredUIForm, error, l.userData);
        return;
    }
    GameObject* object = nullptr;
    try {
        object = asset->Instantiate(l.group->HelperObject() ? l.group->HelperObject()->transform() : nullptr);
    } catch (const std::exception& e) {
        AssetStore::Unload(asset.get());
        Fail(l.serialId, l.assetName, l.group, l.pauseCoveredUIForm, e.what(), l.userData);
        return;
    }
    // One count per asset, given back when the pool frees its last instance of it.
    auto t = std::find_if(templates.begin(), templates.end(), [&](auto& r) { return r.assetName == l.assetName; });
    // For three instances of one asset, the first load's count is kept, the second and third are
    // given back at once, and the entry counts 3. The store's count is returned when the third
    // instance is released.
    if (t == templates.end()) {
        templates.push_back({l.assetName, asset, 1});
    } else {
        ++t->instances;
        AssetStore::Unload(asset.get());
    }
    UIForm* form = nullptr;
    try {
        form = helper->CreateUIForm(object, l.group, l.userData);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Added even when the helper made no form, so that ReleaseInstanceAt can clean up the object
    // and the template count in the usual way.
    instances.push_back(std::make_unique<Instance>(Instance{l.assetName, object, form, true, Time::UnscaledTime()}));
    if (!form) {
        ReleaseInstanceAt(instances.size() - 1);
        Fail(l.serialId, l.assetName, l.group, l.pauseCoveredUIForm,
             error.empty() ? "Can not create UI form in UI form helper." : error, l.userData);
        return;
    }
    const float duration = static_cast<float>(Time::UnscaledTime() - l.startTime);
    InternalOpen(l.serialId, l.assetName, l.group, *instances.back(), l.pauseCoveredUIForm, true, duration, l.userData);
}

// A serial id names either a pending load, which is cancelled, or an open form, which is closed.
// An id that is neither, such as one closed before, throws.
void UIComponent::CloseUIForm(int serialId, void* userData) {
    for (Loading& l : loading)
        if (l.serialId == serialId && !l.cancelled) {
            CancelLoading(l);
            // Leaving at once matters: the cancellation callback may have opened a form and
            // reallocated the list this loop walks.
            return;
        }
    UIForm* form = GetUIForm(serialId);
    if (!form) throw std::runtime_error("Can not find UI form '" + std::to_string(serialId) + "'.");
    InternalClose(form, false, userData);
}

void UIComponent::CloseUIForm(UIForm* form, void* userData) {
    if (!form) throw std::runtime_error("UI form is invalid.");
    CloseUIForm(form->SerialId(), userData);
}

void UIComponent::InternalClose(UIForm* form, bool isShutdown, void* userData) {
    UIGroup* group = FindGroupOf(form);
    if (!group) return;
    // Copied up front, because the form's own code runs before the close event needs them.
    const int serialId = form->SerialId();
    const std::string assetName = form->UIFormAssetName();
    // Queued before the form's callbacks run, so an exception from them cannot keep the instance from the pool.
    recycleQueue.push_back(form);
    group->RemoveUIForm(form);
    form->OnClose(isShutdown, userData);
    group->Refresh();
    AnnounceCloseComplete({serialId, assetName, group, userData});
}

void UIComponent::CloseAllLoadedUIForms(void* userData) {
    // Works on a copy of the list and checks each form again, since closing one form may close
    // others.
    for (UIForm* f : GetAllLoadedUIForms())
        if (IsValidUIForm(f)) InternalClose(f, false, userData);
}

void UIComponent::CloseAllLoadingUIForms() {
    // By index: the cancellation callback may open another form.
    for (std::size_t i = 0; i < loading.size(); ++i)
        if (!loading[i].cancelled) CancelLoading(loading[i]);
}

// The flag is set before the callback, so code called from it sees the load as gone and cannot
// cancel it twice. Everything the callback needs is in locals by then, because opening a form
// there may reallocate the list and leave the reference dangling.
void UIComponent::CancelLoading(Loading& l) {
    l.cancelled = true;
    void* data = std::exchange(l.userData, nullptr);
    const int serialId = l.serialId;
    if (onOpenUIFormCancelled) onOpenUIFormCancelled(serialId, data);
}

void UIComponent::RefocusUIForm(UIForm* form, void* userData) {
    UIGroup* group = FindGroupOf(form);
    if (!group) throw std::runtime_error("UI form is invalid.");
    group->RefocusUIForm(form);
    group->Refresh();
    form->OnRefocus(userData);
}

// Removes the instance from the pool along with everything that refers to it. Later elements move
// down by one, so callers that loop must go backwards or stop.
void UIComponent::ReleaseInstanceAt(std::size_t index) {
    std::unique_ptr<Instance> inst = std::move(instances[index]);
    instances.erase(instances.begin() + static_cast<std::ptrdiff_t>(index));
    // A form closed but not yet recycled is still queued here; its pointer must not outlive the
    // object.
    recycleQueue.erase(std::remove(recycleQueue.begin(), recycleQueue.end(), inst->form), recycleQueue.end());
    // Null when the object was destroyed elsewhere, in which case just the bookkeeping is left to
    // do.
    if (GameObject* object = inst->object.Get()) helper->ReleaseUIForm(object);
    auto t = std::find_if(templates.begin(), templates.end(), [&](auto& r) { return r.assetName == inst->assetName; });
    if (t != templates.end() && --t->instances == 0) {
        AssetStore::Unload(t->asset.get());
        templates.erase(t);
    }
}

// Trims the pool once per interval, first by age and then by size. Instances in use are never
// released, so the pool can stay above capacity: with capacity 4 and six instances of which one is
// idle, that one goes and five remain.
void UIComponent::AutoRelease(float realElapseSeconds) {
    releaseTimer += realElapseSeconds;
    if (releaseTimer < autoReleaseInterval) return;
    releaseTimer = 0.0f;
    const double now = Time::UnscaledTime();
    for (std::size_t i = instances.size(); i-- > 0;)
        if (!instances[i]->inUse && now - instances[i]->lastUseTime >= expireTime) ReleaseInstanceAt(i);
    while (static_cast<int>(instances.size()) > capacity) {
        // An index equal to the size means that no idle instance has been found yet.
        std::size_t oldest = instances.size();
        for (std::size_t i = 0; i < instances.size(); ++i)
            if (!instances[i]->inUse &&
                (oldest == instances.size() || instances[i]->lastUseTime < instances[oldest]->lastUseTime))
                oldest = i;
        if (oldest == instances.size()) break;
        ReleaseInstanceAt(oldest);
    }
}

// The order of the steps matters. Dead instances go first so that later steps do not call them,
// recycling precedes the updates, and loads finish after the updates, so a newly loaded form gets
// its first OnUpdate in the next frame.
void UIComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
    // Instances destroyed from outside leave without any call: their objects are gone.
    for (std::size_t i = instances.size(); i-- > 0;) {
        if (instances[i]->object) continue;
        // Used just for comparing pointers; the form is gone with its object and must not be
        // dereferenced.
        UIForm* dead = instances[i]->form;
        for (auto& g : groups)
            g->forms.erase(std::remove_if(g->forms.begin(), g->forms.end(),
                                          [dead](const UIGroup::Info& info) { return info.form == dead; }),
                           g->forms.end());
        ReleaseInstanceAt(i);
    }

    if (!queuedFailures.empty()) {
        // After the swap, a handler that causes another failure adds it to the empty queue for the
        // next update, and the list being walked does not change.
        delivering.swap(queuedFailures);
        for (const OpenUIFormFailure& f : delivering) {
            try {
                AnnounceOpenFailure(f);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        delivering.clear();
    }

    if (!recycleQueue.empty()) {
        std::vector<UIForm*> recycling;
        // Swapped out so that an OnRecycle which closes another form queues it for the next
        // update.
        recycling.swap(recycleQueue);
        const double now = Time::UnscaledTime();
        for (UIForm* form : recycling) {
            Instance* inst = FindInstance(form);
            // The instance may have been released by an earlier OnRecycle, so the form is looked
            // up before it is touched.
            if (!inst) continue;
            try {
                form->OnRecycle();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
            // Until this point a closed instance counts as in use, so opening the same asset right
            // after closing it does not get this instance. It becomes free even if OnRecycle
            // threw, and its idle time starts now.
            inst->inUse = false;
            inst->lastUseTime = now;
        }
    }

    // Forms opened or closed by an update take effect from the next one.
    updating.clear();
    for (auto& g : groups)
        for (const UIGroup::Info& info : g->forms)
            updating.push_back({info.form, info.form->SerialId()});
    for (const Updating& u : updating) {
        // The serial id is looked up again and the pointer compared, so a form closed by an
        // earlier OnUpdate is skipped, as is one reopened under a new id.
        if (GetUIForm(u.serialId) != u.form) continue;
        try {
            u.form->OnUpdate(elapseSeconds, realElapseSeconds);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    updating.clear();

    const std::int64_t frame = Time::FrameCount();
    for (std::size_t i = 0; i < loading.size();) {
        // Each load is judged by its own ready frame, so one that is not ready does not hold back
        // those behind it.
        if (loading[i].readyFrame > frame) {
            ++i;
            continue;
        }
        // Taken out before Complete, whose callbacks may add or cancel loads. The index stays put
        // because the next entry has moved into this place.
        Loading l = std::move(loading[i]);
        loading.erase(loading.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            Complete(l);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }

    AutoRelease(realElapseSeconds);
}

// Cancels pending loads, with their callbacks, then closes every open form with the shutdown flag
// set. An exception from one form is logged so the others still close, and failures not yet
// delivered are dropped.
void UIComponent::FrameworkShutdown() {
    CloseAllLoadingUIForms();
    loading.clear();
    for (UIForm* f : GetAllLoadedUIForms()) {
        if (!IsValidUIForm(f)) continue;
        try {
            InternalClose(f, true, nullptr);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    queuedFailures.clear();
}

}  // namespace platform
