#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;

// A set of root game objects loaded together. The first scene is never unloaded.
class Scene {
public:
    explicit Scene(std::string sceneName, int sceneHandle) : name(std::move(sceneName)), handle(sceneHandle) {}
    const std::string& Name() const { return name; }
    int Handle() const { return handle; }
    bool IsLoaded() const { return loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name;
    int handle;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

}  // namespace platform
