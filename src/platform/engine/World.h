#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Behaviour;
class GameObject;
class Object;
class Scene;

// Owns every game object and scene, and keeps the per-frame lists of enabled behaviours. One per running game
// (tests make their own); `Current()` is the one in use.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current; }

    // The first scene (never unloaded) is created with the world.
    Scene* FirstScene() const { return scenes.front().get(); }
    Scene* ActiveScene() const { return activeScene; }
    void SetActiveScene(Scene* scene) { activeScene = scene; }
    Scene* CreateScene(const std::string& name);
    Scene* FindScene(const std::string& name) const;
    // Destroys the scene's objects at once and forgets the scene. The first scene cannot be unloaded.
    void UnloadScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

    // Frame passes, called by the player loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroyQueue();
    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationQuit();

    std::size_t LiveObjectCount() const { return objects.size(); }
    template <typename Fn>
    void ForEachObject(Fn&& fn) const {
        for (auto& [id, go] : objects)
            fn(go.get());
    }

private:
    friend class GameObject;
    friend class Object;
    friend class Behaviour;
    struct Bucket {
        std::vector<Behaviour*> items;
        bool dirty = false;
    };

    GameObject* Adopt(std::unique_ptr<GameObject> go);
    void ScheduleDestroy(Object* object);
    void DestroyGameObjectNow(GameObject* go);
    void List(Behaviour* b);
    void Unlist(Behaviour* b);
    void Compact();
    template <typename Fn>
    void ForEachListed(Fn&& fn);

    static inline World* current = nullptr;
    World* previous = nullptr;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    int nextSceneHandle = 1;
    std::unordered_map<int, std::unique_ptr<GameObject>> objects;
    std::map<int, Bucket> buckets;
    std::vector<Behaviour*> pendingStart;
    std::vector<Object*> destroyQueue;
    std::vector<Object*> destroyBatch;
    std::uint64_t enableSerial = 0;
    bool destroyingAll = false;
};

}  // namespace platform
