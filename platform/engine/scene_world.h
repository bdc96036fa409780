#pragma once
// The state behind scenes and objects: loaded scenes with their roots, the
// components that receive frame callbacks, pending starts, the end-of-frame
// destroy queue and scene operations. One world, attached to the frame loop
// alive; main thread only.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/engine/loop_attachment.h"
#include "platform/engine/scene.h"

namespace platform::engine::detail {

class World {
 public:
  // The world, attached to the current frame loop when there is one.
  static World& Get();

  struct SceneRecord {
    int handle = 0;
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
    bool loaded = false;
    bool persistent = false;
  };

  SceneRecord* FindScene(int handle);
  // The active scene, made ("Main") when there is none.
  int ActiveSceneHandle();
  // Where new root objects go: the scene being built, else the active one.
  int TargetSceneHandle();
  int PersistentSceneHandle();

  void AddRoot(const std::shared_ptr<GameObject>& object, int sceneHandle);
  void RemoveRoot(const GameObject& object);

  // Recomputes activeInHierarchy below `object` and runs the callbacks.
  void RefreshActivation(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  // Drops a component that goes away without callbacks.
  void Forget(Component& component) { RemoveLive(component); }

  static void SetSceneHandle(GameObject& object, int handle) { object.sceneHandle_ = handle; }
  std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent,
                                          const std::function<void(GameObject&)>& beforeActivation);

  void QueueDestroy(Object& object);
  void DestroyNow(Object& object);

  // Scenes.
  std::unordered_map<std::string, SceneManager::Builder> builders;
  std::vector<SceneRecord> scenes;
  Scene Load(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> UnloadAsync(Scene scene);
  void Unload(int handle);
  bool SetActive(int handle);

  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;

 private:
  World();
  void Reset();
  void RunUpdate();
  void RunLateUpdate();
  void RunFixedUpdate();
  void RunEndOfFrame();
  void RunSceneOperations();
  template <class F>
  void ForLive(F call);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void AddLive(Component& c);
  void RemoveLive(Component& c);
  void DestroyObjectTree(GameObject& object);
  void DestroyComponent(Component& component);
  int NewScene(std::string name, bool persistent);
  static void Call(Component& c, void (Component::*callback)());
  static std::shared_ptr<GameObject> CloneTree(const GameObject& source, int scene, CloneMap& map,
                                               std::vector<std::shared_ptr<Component>>& clones, bool root);

  struct PendingOperation {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int unloadHandle = 0;
    bool prepared = false;
  };

  LoopAttachment loop_;
  int nextHandle_ = 1;
  int active_ = 0;
  int building_ = 0;
  int persistent_ = 0;
  std::vector<Component*> live_;
  bool liveHoles_ = false;
  int iterating_ = 0;
  std::vector<std::weak_ptr<Component>> pendingStart_;
  std::vector<std::shared_ptr<Object>> destroyQueue_;
  std::vector<PendingOperation> operations_;
};

}  // namespace platform::engine::detail
