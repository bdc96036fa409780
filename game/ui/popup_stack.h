#pragma once
// The popup stack records the open popups, oldest first, each with whether
// it holds the fishing machine in its screen state; it shows a popup when it
// is pushed and drops it when the popup reports its close. It decides
// nothing about visibility: views show and hide themselves.
//
// Popup layers: full-screen roots in the interface; a popup shown on a layer
// moves under its root, in front of the popups already there. Layer 0 holds
// the ordinary popups, layer 1 those of the failure paths above them.
#include <map>
#include <memory>
#include <vector>

#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::startup {
class AppEventsData;
}

namespace game::ui {

struct PopupWithStateMachineAffectability {
  std::shared_ptr<IPopup> Popup;
  bool AffectsStateMachine = false;
  bool operator==(const PopupWithStateMachineAffectability&) const = default;
};

class IPopupStackManager {
 public:
  virtual ~IPopupStackManager() = default;
  virtual platform::Event<std::shared_ptr<IPopup>>& OnPopupInStackShown() = 0;
  virtual platform::Event<std::shared_ptr<IPopup>>& OnPopupInStackClosed() = 0;
  virtual platform::Event<>& OnAllPopupsClosed() = 0;
  virtual int PopupsInStackThatAffectStateMachine() const = 0;
  virtual int PopupsInStack() const = 0;
  // A new list at every read, oldest first.
  virtual std::vector<std::shared_ptr<IPopup>> Popups() const = 0;
  virtual void PushPopup(std::shared_ptr<IPopup> popup, bool affectsStateMachine) = 0;
};

class PopupStackManager final : public IPopupStackManager {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IPopupStackManager>;

  platform::Event<std::shared_ptr<IPopup>>& OnPopupInStackShown() override { return _onShown; }
  platform::Event<std::shared_ptr<IPopup>>& OnPopupInStackClosed() override { return _onClosed; }
  platform::Event<>& OnAllPopupsClosed() override { return _onAllClosed; }
  int PopupsInStackThatAffectStateMachine() const override;
  int PopupsInStack() const override { return static_cast<int>(_popups.size()); }
  std::vector<std::shared_ptr<IPopup>> Popups() const override;
  // Appends, shows, announces, then hooks the popup's close. The hook is
  // attached also when the show or its announcement fails (and the failure
  // passes on), so such a popup still leaves the stack when it closes.
  void PushPopup(std::shared_ptr<IPopup> popup, bool affectsStateMachine) override;

 private:
  void AttachRemovalHook(const PopupWithStateMachineAffectability& entry);
  void Remove(const PopupWithStateMachineAffectability& entry);

  std::vector<PopupWithStateMachineAffectability> _popups;
  platform::Event<std::shared_ptr<IPopup>> _onShown;
  platform::Event<std::shared_ptr<IPopup>> _onClosed;
  platform::Event<> _onAllClosed;
  // Hooks left on popups do nothing once the stack is gone.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

// The scene root of one popup layer. A root marked to survive leaves its
// parent when the location scene starts to unload and is kept across loads
// (destroyed by the hard reload with the other detached objects).
class PopupsLayerRoot final : public platform::engine::Component {
 public:
  PopupsLayerRoot() = default;
  PopupsLayerRoot(const PopupsLayerRoot& other)
      : Component(other), Layer(other.Layer), DontDestroyOnLoad(other.DontDestroyOnLoad) {}
  ~PopupsLayerRoot() override;

  int Layer = 0;
  bool DontDestroyOnLoad = false;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<startup::AppEventsData> appEventsData);

 protected:
  void Awake() override;

 private:
  void FollowUnloading();
  void Detach();
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  platform::DisposablePtr _unloadSubscription;
};

class IPopupsViewManager {
 public:
  virtual ~IPopupsViewManager() = default;
  // Activates the root, moves the popup under it (unless it is below it
  // already) and brings it to the front.
  virtual void ParentPopup(const std::shared_ptr<IPopup>& popup) = 0;
};

class PopupsViewManager final : public IPopupsViewManager {
 public:
  explicit PopupsViewManager(std::shared_ptr<platform::engine::GameObject> root);
  void ParentPopup(const std::shared_ptr<IPopup>& popup) override;

 private:
  std::shared_ptr<platform::engine::GameObject> _root;
};

class IPopupsViewLayerProvider {
 public:
  virtual ~IPopupsViewLayerProvider() = default;
  // KeyNotFoundException for a layer no root carries.
  virtual std::shared_ptr<IPopupsViewManager> GetLayer(int layerId) = 0;
};

// The layer map is fixed here: roots that appear later are never used. Of
// two roots with one number the later one wins.
class PopupsViewLayersProvider final : public IPopupsViewLayerProvider {
 public:
  using Layers = std::vector<std::shared_ptr<PopupsLayerRoot>>;
  using Dependencies = platform::di::Deps<Layers>;
  using Interfaces = platform::di::Contracts<IPopupsViewLayerProvider>;

  explicit PopupsViewLayersProvider(const std::shared_ptr<Layers>& layers);
  std::shared_ptr<IPopupsViewManager> GetLayer(int layerId) override;

 private:
  std::map<int, std::shared_ptr<IPopupsViewManager>> _layers;
};

}  // namespace game::ui
