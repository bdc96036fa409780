#pragma once
// The tab bar of the rods popup: it shows that the rods tab is selected,
// offers the toggle that switches to the lures tab (hidden in a duel, locked
// for the first second of every showing) and carries the lures tab's red dot.
#include <cstdint>
#include <memory>

#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class DuelStateModel;
class PlayerStateModel;
class ICardsUpgradeSystem;
class ILocationLureCardsData;
}  // namespace game::player_state
namespace game::ui {
class IRedDotService;
class LuresRedDotController;
}  // namespace game::ui

namespace game::features::cards_menu {

class RodsMenuVData;

enum class CardsMenuTabType : int32_t { LuresTab = 0, RodsTab = 1 };

class CardsMenuTabsView final : public ui::BaseAsyncView {
 public:
  static constexpr const char* SelectedTabTypeParameter = "SelectedTabType";

  CardsMenuTabsView() = default;
  // A copy (Instantiate) keeps the elements and starts without listeners.
  CardsMenuTabsView(const CardsMenuTabsView& other);

  // Editor-set.
  std::shared_ptr<platform::ui::Toggle> _luresToggle;
  std::shared_ptr<platform::engine::RectTransform> LuresRedDotTarget;
  std::shared_ptr<platform::ui::Animator> _animator;

  // Any change of the lures toggle.
  platform::Event<> OnLuresMenuTogglePressed;

  // The popup's container gives the tab type.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(CardsMenuTabType tabType);

  void ShowLuresTab(bool show);
  void SetInteractable(bool interactable);
  CardsMenuTabType TabType() const { return _tabType; }

 protected:
  // Plays the selected look of its tab.
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void InjectTabType(std::shared_ptr<CardsMenuTabType> tabType) { Construct(*tabType); }
  void RaiseTogglePressed(bool) { OnLuresMenuTogglePressed(); }

  CardsMenuTabType _tabType = CardsMenuTabType::LuresTab;
};

// The lures toggle switches to the lures tab; in a duel it is not shown.
class CardMenuTabsPresenter final : public ui::BasePresenter<CardsMenuTabsView> {
 public:
  using Dependencies = platform::di::Deps<ui::IActivatable, player_state::DuelStateModel>;
  CardMenuTabsPresenter(std::shared_ptr<ui::IActivatable> activatable, std::shared_ptr<player_state::DuelStateModel> duelStateModel)
      : _activatable(std::move(activatable)), _duelStateModel(std::move(duelStateModel)) {}

 protected:
  void SetView(const std::shared_ptr<CardsMenuTabsView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<CardsMenuTabsView>& view) override;

 private:
  void ActivateTab() { _activatable->Activate(); }

  std::shared_ptr<ui::IActivatable> _activatable;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

// The rods tab's side of the bar: shown while hidden mode is off, the lures
// red dot on the toggle, and the toggle locked for the first second of
// every showing.
class RodsMenuTabsPresenter final : public ui::BasePresenter<CardsMenuTabsView> {
 public:
  static constexpr int64_t ToggleLockMilliseconds = 1000;

  using Dependencies = platform::di::Deps<RodsMenuVData, player_state::PlayerStateModel, player_state::ICardsUpgradeSystem,
                                          player_state::ILocationLureCardsData, ui::IRedDotService>;
  RodsMenuTabsPresenter(std::shared_ptr<RodsMenuVData> rodsMenuVData, std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                        std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                        std::shared_ptr<player_state::ILocationLureCardsData> locationLureCardsData,
                        std::shared_ptr<ui::IRedDotService> redDotService);
  ~RodsMenuTabsPresenter() override;

  // The lures red dot made at the last showing; none before the first.
  const ui::LuresRedDotController* LuresRedDot() const { return _luresRedDotController.get(); }

 protected:
  void SetView(const std::shared_ptr<CardsMenuTabsView>& view) override;
  // The subscription goes with the presenter's disposables, the red dot
  // with the next showing.
  void ViewUnsubscribe(const std::shared_ptr<CardsMenuTabsView>&) override {}

 private:
  static platform::async::Task<> LockToggleAsync(std::shared_ptr<CardsMenuTabsView> view,
                                                 platform::async::CancellationToken token);
  void CancelToggleLock();

  std::shared_ptr<RodsMenuVData> _rodsMenuVData;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  std::shared_ptr<player_state::ILocationLureCardsData> _locationLureCardsData;
  std::shared_ptr<ui::IRedDotService> _redDotService;
  std::unique_ptr<ui::LuresRedDotController> _luresRedDotController;
  // Cancelled by the next showing: each showing locks for its own second.
  std::shared_ptr<platform::async::CancellationTokenSource> _toggleLock;
};

}  // namespace game::features::cards_menu
