#pragma once
// The fishing screen's button that opens the rod selector: it floats over
// the rod in the scene, carries the rods red dot, hides while the selector
// is open and can be made unresponsive (a duel does).
#include <memory>

#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
}
namespace game::fishing {
class IGameRodPointOfInterest;
}

namespace game::features::rod_selector {

class FollowObjectOverlay;

// The button as its presenter and the change-rod lesson see it; the duel
// states see only its game-wide face.
class IRodSelectorButtonView : public ui::IRodSelectorButtonView {
 public:
  // A press while the button is interactable.
  platform::Event<> OnClickedEvent;
  virtual platform::engine::RectTransform* RedDotTarget() const = 0;
  virtual void SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) = 0;
  virtual void SetState(bool isRodSelectorOpened) = 0;
};

class RodSelectorButtonView final : public ui::BaseViewController, public IRodSelectorButtonView, public ui::IRodSelectorFlyTarget {
 public:
  using Interfaces = platform::di::Contracts<IRodSelectorButtonView, ui::IRodSelectorButtonView, ui::IRodSelectorFlyTarget>;

  RodSelectorButtonView() = default;
  RodSelectorButtonView(const RodSelectorButtonView& other)
      : BaseViewController(other), _followObjectOverlay(other._followObjectOverlay), _openButton(other._openButton), _redDot(other._redDot) {}

  // Set in the layout: the floating part, the button and the red dot's place.
  std::shared_ptr<FollowObjectOverlay> _followObjectOverlay;
  std::shared_ptr<platform::ui::Button> _openButton;
  std::shared_ptr<platform::engine::RectTransform> _redDot;

  platform::engine::RectTransform* RedDotTarget() const override { return _redDot.get(); }
  // Not in the face: where flying rewards land.
  platform::engine::RectTransform* FloatingChild() const override;
  // The floating part follows the rod's centre, and is off without one.
  void SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) override;
  // Open selector: hidden at once; closed: shown at once.
  void SetState(bool isRodSelectorOpened) override;
  // The look stays; a press while false raises nothing.
  void SetInteractable(bool value) override { _interactable = value; }
  bool Interactable() const { return _interactable; }

  void Activate() override;
  void Deactivate() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<fishing::IGameRodPointOfInterest> _rodPointOfInterest;
  bool _interactable = true;
  platform::DisposablePtr _click;
};

}  // namespace game::features::rod_selector
