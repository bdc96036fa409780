/*
 * Declares the popup's view and, apart from it, the scene references and timings it works with. An
 * owner creates the buttons from models, calls Show and listens to the events; the view decides
 * nothing about areas itself and only passes on the pressed area's id. CanBeHidden tells the owner
 * whether a show or hide sequence, or a press being handled, still has the popup locked.
 */
#pragma once
// The area selector popup: the row of area buttons, scrolled to the selected
// one, shown ring by ring from the selection outwards and hidden ring by ring
// towards it; the player's current area's name; a tap outside the row closes
// it. A press switches interaction off until the popup is shown again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/reward_screens/areas/area_button_view.h"
#include "game/ui/model_view_controllers.h"
#include "game/ui/screens_neighbours.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class CanvasGroup;
class ScrollRect;
}  // namespace platform::ui
namespace Quellbay::Utils {
class AnimationEvents;
}
namespace game::player_state {
class UserInventory;
}

namespace game::features::reward_screens {

// Kept apart from the view so that copying it takes over the references and settings but none of
// the running state. The code checks the references before use, so a missing part drops its effect
// and not the whole popup.
struct AreaSelectorViewParts {
  std::shared_ptr<platform::ui::ScrollRect> _scroll;
  std::shared_ptr<platform::ui::Button> _locationsTapoutZone;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<AreaButtonView> _areaButtonTemplate;
  std::shared_ptr<platform::engine::RectTransform> _areaViewsRoot;
  std::shared_ptr<platform::ui::Text> _areaName;
  std::shared_ptr<platform::ui::Animator> _newAreaProgressBarAnimator;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _showAreaNameCompleteAnimationEvents;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _showAreaNameImageCompleteAnimationEvents;
  // The scroll step per button, in layout units.
  float _inactiveButtonActualWidth = 265;
  // Length of the scroll to the selected button, in seconds.
  float _autoScrollTime = 0.3f;
  // The wait before the first ring in a show, in seconds. The delta below is added for each
  // further ring: 0.3, 0.25, 0.2 and so on.
  float _nextAreaButtonAnimationDelay = 0.3f;
  float _nextAreaButtonAnimationDelayDelta = -0.05f;

  void RemapParts(const platform::engine::CloneMap& map);
};

class AreaSelectorView final : public ui::SimpleModelViewController<ui::AreaSelectorParams>, public AreaSelectorViewParts {
 public:
  // Animator trigger that OnEnable resets and HideToCenter sets once the last button is hidden.
  static constexpr const char* ShowTrigger = "Show";

  AreaSelectorView() = default;
  // A copy (a template's instance) starts with no buttons and no listeners.
  AreaSelectorView(const AreaSelectorView& other)
      : ui::SimpleModelViewController<ui::AreaSelectorParams>(other), AreaSelectorViewParts(other) {}

  // Carries the area's id and is raised with interaction already off, as is the lures event.
  platform::Event<int32_t> OnLocationButtonPressed;
  platform::Event<int32_t> OnLuresButtonPressed;
  platform::Event<> OnCloseButtonPressed;
  // Raised at the end of the show sequence, after interaction has been switched on. A show stopped
  // by Hide does not raise it.
  platform::Event<> OnShown;

  bool CanBeHidden() const { return _canBeHidden; }
  bool ShowLuresMode() const { return _showLuresMode; }
  // The live list: CreateAreasButtons empties and refills it, so a reference or iterator into it
  // should not be kept across that call.
  const std::vector<std::shared_ptr<AreaButtonView>>& AreaButtons() const { return _areaViewsButtons; }

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<player_state::UserInventory> inventory);

  using SimpleModelViewController::UpdateModel;
  // Stores the mode only; the buttons are not touched.
  void UpdateModel(ui::AreaSelectorParams model) override { _showLuresMode = model.ShowLures; }
  // Replaces the whole row. The buttons follow the order of the models, which is also the order
  // used for scrolling and for the rings.
  void CreateAreasButtons(const std::vector<std::shared_ptr<AreaButtonModel>>& models);
  void UpdateAreasButtons();
  void UpdateAreasButtonsSelection();
  // Lets the next hide pass its wait for the image animation. It has to be called after the view
  // is enabled, because OnEnable clears the flag.
  void DisableAreaImageAnimationWaiting() { _showAreaImageAnimationCompleted = true; }
  void SetInteraction(bool value);

  using BaseViewController::Hide;
  void Show() override;
  void Hide(bool skipAnimation) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override { RemapParts(map); }

 private:
  platform::engine::Routine ShowRoutine();
  platform::engine::Routine HideRoutine();
  platform::engine::Routine ShowFromCenter();
  platform::engine::Routine HideToCenter();
  void ScrollToSelected();
  int SelectedIndex() const;
  void Subscribe(const std::shared_ptr<AreaButtonView>& button);
  void ButtonPressed(platform::Event<int32_t>& event, int32_t areaId);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<player_state::UserInventory> _inventory;
  std::vector<std::shared_ptr<AreaButtonView>> _areaViewsButtons;
  bool _awoken = false;
  // Follows SetInteraction, so it is false from Show until the sequence is over.
  bool _canBeHidden = true;
  bool _showLuresMode = false;
  // Set by the listeners from Awake, polled by the routines and cleared in OnEnable.
  bool _showAreaAnimationCompleted = false;
  bool _showAreaImageAnimationCompleted = false;
  // Handles of the running sequences, kept so that a repeated Show or Hide can stop the earlier
  // run.
  platform::engine::RoutineHandle _showRoutine;
  platform::engine::RoutineHandle _hideRoutine;
  platform::DisposablePtr _nameCompleted;
  platform::DisposablePtr _imageCompleted;
};

}  // namespace game::features::reward_screens
