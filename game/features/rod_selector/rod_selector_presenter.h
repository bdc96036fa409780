#pragma once
// The rod selector's logic: which rods the wheel lists and which one it
// selects, the preview of the selected rod in the scene, the equip and
// favourite requests, the way to the rods tab and the duel layout. It drives
// the wheel through its view face only.
//
// Selections do not overlap: each runs on its own source linked to the
// application's lifetime, and the next selection (a press or a list change)
// or the wheel's close cancels the one running, so the details, the wheel's
// selection and the preview end on the same rod. Each opening takes a
// number: an opening's first draw that ends after a close or a newer opening
// leaves nothing behind it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class IGameRod;
class IGameRodModel;
class IGameRodProvider;
}  // namespace game::fishing
namespace game::player_state {
class DuelStateModel;
class IRodCardsRedDotSystem;
}  // namespace game::player_state
namespace game::ui {
class IRedDotService;
class IRodsMenuModel;
class IScreensModel;
class RodSelectorViewEntryData;
class RodSelectorViewEntrySystem;
class RodsMenuViewEntrySystem;
class RodsRedDotController;
struct RodSelectorViewEntryState;
}  // namespace game::ui
namespace game::features::cards {
class IRodCardsSystem;
}

namespace game::features::rod_selector {

class IRodSelectorView;

class IRodSelectorPresenter {
 public:
  virtual ~IRodSelectorPresenter() = default;
  // The first draw of an opening, then the open wheel's subscriptions.
  virtual void Activate() = 0;
  // Ends the open wheel's subscriptions, its selection and the preview.
  virtual void Deactivate() = 0;
};

class RodSelectorPresenter final : public IRodSelectorPresenter, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<IRodSelectorView, fishing::IGameRodProvider, fishing::IGameRodModel, ui::RodSelectorViewEntryData,
                         ui::RodSelectorViewEntrySystem, ui::RodsMenuViewEntrySystem, player_state::DuelStateModel, ui::IRodsMenuModel,
                         ui::IScreensModel, cards::IRodCardsSystem, cards::LocationRodCardsData, player_state::IRodCardsRedDotSystem,
                         ui::IRedDotService, platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<IRodSelectorPresenter, platform::IDisposable>;

  // Applies the entry state, the scene's rod and the duel flag at once.
  RodSelectorPresenter(std::shared_ptr<IRodSelectorView> rodSelectorView, std::shared_ptr<fishing::IGameRodProvider> gameRodProvider,
                       std::shared_ptr<fishing::IGameRodModel> gameRodModel,
                       std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorViewEntryData,
                       std::shared_ptr<ui::RodSelectorViewEntrySystem> rodSelectorViewEntrySystem,
                       std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenuViewEntrySystem,
                       std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<ui::IRodsMenuModel> rodMenuModel,
                       std::shared_ptr<ui::IScreensModel> screensModel, std::shared_ptr<cards::IRodCardsSystem> rodCardsSystem,
                       std::shared_ptr<cards::LocationRodCardsData> locationRodCardsData,
                       std::shared_ptr<player_state::IRodCardsRedDotSystem> rodCardsRedDotSystem,
                       std::shared_ptr<ui::IRedDotService> redDotService,
                       const std::shared_ptr<platform::async::CancellationTokenSource>& cancellationTokenSource);
  ~RodSelectorPresenter() override;
  RodSelectorPresenter(const RodSelectorPresenter&) = delete;
  RodSelectorPresenter& operator=(const RodSelectorPresenter&) = delete;

  void Activate() override;
  void Deactivate() override;
  void Dispose() override;

  const player_state::RodCardPtr& SelectedRod() const { return _selectedRod; }

 private:
  using Snapshot = std::vector<std::pair<int16_t, player_state::RodCardPtr>>;

  void OnEntryStateChanged(const ui::RodSelectorViewEntryState& state);
  platform::async::Task<> ActivateAsync();
  void Subscribe();
  platform::async::Task<> RefreshAsync(Snapshot rods);
  platform::async::Task<> SelectRodAsync(player_state::RodCardPtr rod);
  platform::async::Task<> UpdateSelectedRodAsync(player_state::RodCardPtr rod);
  platform::async::Task<> EquipAsync(player_state::RodCardPtr rod);
  platform::async::Task<> ToggleFavoriteAsync(player_state::RodCardPtr rod);
  void OnRodsClicked();
  void OnCurrentRodChanged(const std::shared_ptr<fishing::IGameRod>& rod);
  void OnRodSelectorClosed();
  void CancelSelection();
  void DisposeOpenSubscriptions();

  std::shared_ptr<IRodSelectorView> _rodSelectorView;
  std::shared_ptr<fishing::IGameRodModel> _gameRodModel;
  std::shared_ptr<ui::RodSelectorViewEntrySystem> _rodSelectorViewEntrySystem;
  std::shared_ptr<ui::RodsMenuViewEntrySystem> _rodsMenuViewEntrySystem;
  std::shared_ptr<ui::IRodsMenuModel> _rodMenuModel;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<cards::IRodCardsSystem> _rodCardsSystem;
  std::shared_ptr<cards::LocationRodCardsData> _locationRodCardsData;
  platform::async::CancellationToken _cancellationToken;

  player_state::RodCardPtr _selectedRod;
  std::shared_ptr<ui::RodsRedDotController> _redDotController;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::vector<platform::DisposablePtr> _viewSubscriptions;
  platform::DisposablePtr _closedSubscription;
  platform::DisposablePtr _favoriteSubscription;
  platform::DisposablePtr _rodsClickedSubscription;
  // The running selection's source, none between selections.
  std::shared_ptr<platform::async::CancellationTokenSource> _selection;
  int32_t _opening = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::rod_selector
