#pragma once
// The rod selector's wheel as its presenter drives it: the sectors of the
// area's rods, the turn to the selected one, the details window, the open,
// close and rod-change animations, and the buttons' presses as events. The
// change-rod lesson asks it for a rod's sector and its equip buttons, the
// cards menu's lessons for its rods button.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/rod_selector_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Button;
}  // namespace platform::ui
namespace game::ui {
class AsyncAnimationStateAggregator;
}
namespace game::fishing {
class IGameRodPointOfInterest;
}

namespace game::features::rod_selector {

class CarouselView;
class CarouselViewItem;
class FollowObjectOverlay;
class RodDetailsBackgroundView;
class RodDetailsView;
class RodSelectorItemView;

using player_state::RodCardPtr;

class IRodSelectorView {
 public:
  virtual ~IRodSelectorView() = default;
  platform::Event<RodCardPtr> OnRodSelectedEvent;
  platform::Event<RodCardPtr> OnRodFavoriteToggledEvent;
  platform::Event<RodCardPtr> OnRodEquippedEvent;
  platform::Event<> OnClosedEvent;
  platform::Event<> RodsClickedEvent;

  virtual platform::engine::RectTransform* RedDotTarget() const = 0;
  virtual void SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) = 0;
  virtual void SetState(bool isOpened, bool isAnimated) = 0;
  virtual void SetDuelUIActive(bool isInDuel) = 0;
  virtual void SetEquipEnabled(bool isEquipEnabled) = 0;
  virtual platform::async::Task<> SetRodsAsync(std::vector<RodCardPtr> rods, platform::async::CancellationToken token = {}) = 0;
  // None clears the details window.
  virtual platform::async::Task<> SetSelectedRodAsync(RodCardPtr rod, platform::async::CancellationToken token = {}) = 0;
  virtual platform::async::Task<> MoveToRodAsync(RodCardPtr rod, platform::async::CancellationToken token = {}) = 0;
  // NotImplementedException: only the awaitable turn exists.
  virtual void MoveToRod(RodCardPtr rod) = 0;
};

struct RodSelectorViewParts {
  std::shared_ptr<ui::AsyncAnimationStateAggregator> _asyncAnimationStateAggregator;
  std::shared_ptr<RodDetailsBackgroundView> _rodDetailsBackgroundView;
  std::shared_ptr<RodDetailsView> _rodDetailsView;
  std::shared_ptr<CarouselView> _carouselView;
  // Entry i draws rod i.
  std::vector<std::shared_ptr<RodSelectorItemView>> _selectorItems;
  std::vector<std::shared_ptr<FollowObjectOverlay>> _followObjectOverlays;
  std::shared_ptr<platform::ui::Animator> _animator;
  // Any may be left unset.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _closeButtonAlt;
  std::shared_ptr<platform::ui::Button> _rodsButton;
  std::shared_ptr<platform::ui::Button> _equipButton;
  std::shared_ptr<platform::ui::Button> _equipFishingButton;

  void RemapParts(const platform::engine::CloneMap& map);
};

class RodSelectorView final : public ui::BaseViewController,
                              public IRodSelectorView,
                              public ui::IRodSelectorWheel,
                              public RodSelectorViewParts {
 public:
  static constexpr const char* AnimStateOpened = "OpenedPopup";
  static constexpr const char* AnimStateClosed = "ClosePopupAnimation";
  static constexpr const char* AnimShow = "ShowRodPopup";
  static constexpr const char* AnimHide = "CloseRodPopup";
  static constexpr const char* AnimChangeRod = "ChangeRod";
  // How long the open and close waits wait for their animator state.
  static constexpr int64_t AnimationWaitMilliseconds = 10000;

  using Interfaces = platform::di::Contracts<IRodSelectorView, ui::IRodSelectorWheel>;

  RodSelectorView() = default;
  // A copy (a template's instance) has the parts, nothing drawn or connected.
  RodSelectorView(const RodSelectorView& other) : BaseViewController(other), RodSelectorViewParts(other) {}

  platform::engine::RectTransform* RedDotTarget() const override;
  void SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) override;
  void SetState(bool isOpened, bool isAnimated) override;
  void SetDuelUIActive(bool isInDuel) override;
  void SetEquipEnabled(bool isEquipEnabled) override;
  platform::async::Task<> SetRodsAsync(std::vector<RodCardPtr> rods, platform::async::CancellationToken token = {}) override;
  platform::async::Task<> SetSelectedRodAsync(RodCardPtr rod, platform::async::CancellationToken token = {}) override;
  platform::async::Task<> MoveToRodAsync(RodCardPtr rod, platform::async::CancellationToken token = {}) override;
  void MoveToRod(RodCardPtr rod) override;

  // The sector of the first listed rod with that id; false when none is
  // listed or no list was set.
  bool TryGetSelectorItemByRodId(int16_t rodId, std::shared_ptr<CarouselViewItem>& item) const;
  std::shared_ptr<platform::ui::Button> EquipButton() const { return _equipButton; }
  std::shared_ptr<platform::ui::Button> EquipFishingButton() const { return _equipFishingButton; }
  std::shared_ptr<platform::ui::Button> RodsButton() const override { return _rodsButton; }

  const std::vector<RodCardPtr>& Rods() const { return _rods; }
  const RodCardPtr& SelectedRod() const { return _selectedRod; }

  // Connects the buttons, the wheel and the details window each time.
  void Activate() override;
  void Deactivate() override;

 protected:
  void StartShowAnimation() override;
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override { RemapParts(map); }

 private:
  platform::async::Task<> ShowAsync();
  platform::async::Task<> HideAsync(bool skipAnimation);
  void Disconnect();
  void OnCarouselItemClicked(int32_t index);
  void OnEquipClicked();
  void OnFavoriteToggleClicked();

  std::shared_ptr<fishing::IGameRodPointOfInterest> _rodPointOfInterest;
  std::vector<RodCardPtr> _rods;
  RodCardPtr _selectedRod;
  bool _firstLaunch = true;
  int16_t _currentId = 0;
  std::vector<platform::DisposablePtr> _connections;
};

}  // namespace game::features::rod_selector
