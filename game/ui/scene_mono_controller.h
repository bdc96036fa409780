#pragma once
// The fishing scene's visibility as the menus reach it: the scene's
// controller registers with a project-wide proxy, which forwards to it while
// it is there, so menus outlive the scenes they hide.
#include <memory>

namespace game::ui {

// Shows or hides the location, the rod preload root and the fishing HUD
// together.
class ISceneMonoController {
 public:
  virtual ~ISceneMonoController() = default;
  virtual void SetGameSceneVisibility(bool visible) = 0;
};

class ISceneMonoControllerProxy {
 public:
  virtual ~ISceneMonoControllerProxy() = default;
  virtual void AddSceneMonoController(std::shared_ptr<ISceneMonoController> controller) = 0;
  // Forgets whichever controller is registered.
  virtual void ClearCurrenSceneMonoController() = 0;
  // Forgets `controller` only while it is the registered one: a scene loaded
  // before the old one is destroyed keeps its registration.
  virtual void ClearCurrenSceneMonoController(const ISceneMonoController& controller) = 0;
};

class SceneMonoControllerProxy final : public ISceneMonoController, public ISceneMonoControllerProxy {
 public:
  void AddSceneMonoController(std::shared_ptr<ISceneMonoController> controller) override { _current = std::move(controller); }
  void ClearCurrenSceneMonoController() override { _current.reset(); }
  void ClearCurrenSceneMonoController(const ISceneMonoController& controller) override {
    if (_current.lock().get() == &controller) _current.reset();
  }
  void SetGameSceneVisibility(bool visible) override {
    if (auto current = _current.lock()) current->SetGameSceneVisibility(visible);
  }

 private:
  // Weak: the scene owns its controller; one that is gone counts as none.
  std::weak_ptr<ISceneMonoController> _current;
};

}  // namespace game::ui
