#pragma once
// The rods tab's frame: the close, locations and equip buttons and the
// hidden-mode toggle over the tab's sections. The presenter opens the tab on
// every showing, wires the frame to the rods model and its view system, and
// leaves for the main page when the tab is closed.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::ui {
class AreaSelectorViewEntrySystem;
class CardMenuSharedData;
class IScreensModel;
class ResourcesGroupGenericViewEntrySystem;
}  // namespace game::ui

namespace game::features::cards_menu {

class IRodMenuModel;
class RodsMenuData;
class RodsMenuVData;
class RodsMenuVSystem;

class RodsRootView final : public ui::BaseViewController {
 public:
  RodsRootView() = default;
  // A copy (Instantiate) keeps the elements and starts without listeners.
  RodsRootView(const RodsRootView& other);
  ~RodsRootView() override;

  // Editor-set.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _equipButton;
  std::shared_ptr<platform::ui::Toggle> _hiddenStateToggle;
  std::shared_ptr<ui::BaseViewController> _rightBottomButtonsContainer;
  std::shared_ptr<ui::BaseViewController> _hiddenModeButtonContainer;
  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<platform::ui::Button> _locationsButton;

  platform::Event<> OnEquipRod;
  platform::Event<> OnCloseButtonPressed;
  platform::Event<> OnLocationsShown;
  // The toggle's new state, on every user change.
  platform::Event<bool> OnHiddenToggled;

  // Made over the locations button's object when the view is first enabled.
  std::shared_ptr<ui::IActivatableUiElement> LocationButton;
  int CanvasSortingOrder() const { return _canvas ? _canvas->sortingOrder() : 0; }

  void SetEquipInteractable(bool interactable);
  void ToggleRightBottomButtonsVisibility(bool visible);
  void ToggleHiddenStateButtonVisibility(bool visible);
  // No OnHiddenToggled.
  void SetHiddenState(bool isOn);
  void SetHiddenToggleInteractable(bool interactable);
  void EquipRod() { OnEquipRod(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::vector<platform::DisposablePtr> _elementSubscriptions;
};

class RodsRootViewPresenter final : public ui::BasePresenter<RodsRootView> {
 public:
  // Milliseconds of scaled game time the hidden-mode toggle stays locked.
  static constexpr int64_t HiddenLockDelay = 600;

  using Dependencies = platform::di::Deps<RodsMenuVData, RodsMenuData, IRodMenuModel, RodsMenuVSystem, ui::IScreensModel,
                                          ui::CardMenuSharedData, ui::AreaSelectorViewEntrySystem,
                                          ui::ResourcesGroupGenericViewEntrySystem>;
  RodsRootViewPresenter(std::shared_ptr<RodsMenuVData> vData, std::shared_ptr<RodsMenuData> data,
                        std::shared_ptr<IRodMenuModel> model, std::shared_ptr<RodsMenuVSystem> vSystem,
                        std::shared_ptr<ui::IScreensModel> screensModel, std::shared_ptr<ui::CardMenuSharedData> sharedData,
                        std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelector,
                        std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> resourcesGroup);
  ~RodsRootViewPresenter() override;
  void Dispose() override;

  void BackToMainPage();
  void ShowAreaSelector();
  void ToggleResourcesGroup(bool visible);
  // The argument is ignored: every user change locks the toggle.
  void BlinkToggleInteractable(bool = false);

 protected:
  void SetView(const std::shared_ptr<RodsRootView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<RodsRootView>& view) override;

 private:
  platform::async::Task<void> OpenAsync(std::shared_ptr<RodsRootView> view);
  static platform::async::Task<void> UnlockToggleLaterAsync(std::weak_ptr<RodsRootView> view,
                                                            std::shared_ptr<RodsMenuVData> vData);

  const std::shared_ptr<RodsMenuVData> _vData;
  const std::shared_ptr<RodsMenuData> _data;
  const std::shared_ptr<IRodMenuModel> _model;
  const std::shared_ptr<RodsMenuVSystem> _vSystem;
  const std::shared_ptr<ui::IScreensModel> _screensModel;
  const std::shared_ptr<ui::CardMenuSharedData> _sharedData;
  const std::shared_ptr<ui::AreaSelectorViewEntrySystem> _areaSelector;
  const std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> _resourcesGroup;
  platform::DisposablePtr _closeMenuSubscription;
  std::vector<platform::DisposablePtr> _viewHandlers;
};

}  // namespace game::features::cards_menu
