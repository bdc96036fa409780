#pragma once
// Scenes: C++ builders registered by name. Loading runs the builder, whose new
// root objects land in the scene being loaded. A single load unloads every
// other scene except the one of persistent objects (DontDestroyOnLoad); an
// additive one keeps them. An asynchronous load is prepared on the next
// frame (progress 0.9) and activated on that or a later frame once
// allowSceneActivation holds; unloading happens on the next frame. Handles
// are never reused, so a Scene of an unloaded scene stays invalid.
//
// The scene world belongs to the frame loop alive: destroying the loop
// destroys every object and forgets the loaded scenes (registrations stay).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::engine {

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  std::vector<std::shared_ptr<GameObject>> GetRootGameObjects() const;
  int rootCount() const;
  bool operator==(const Scene&) const = default;

 private:
  int handle_ = 0;
};

// The progress of a scene load or unload.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // The loaded scene, once done (loads only).
  Scene scene() const { return scene_; }
  Event<> Completed;
  // Completes when the operation is done.
  async::Task<> AsTask() const { return doneSource_.Task(); }

 private:
  friend class detail::World;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
  Scene scene_;
  async::TaskCompletionSource<> doneSource_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene scene)>;

  // Replaces an earlier builder of the same name.
  static void RegisterScene(std::string name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Loads at once. ArgumentException for a name that is not registered.
  static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // InvalidOperationException for the last loaded scene.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  // Loaded scenes, in load order (the persistent one not counted).
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);

  // Moves a root object (or the root of the given object) to the scene of
  // persistent objects, which no single load unloads.
  static void DontDestroyOnLoad(GameObject& object);

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace platform::engine
