/*
 * Connects the rod selector's button to the game state through subscriptions made in the
 * constructor. Presses go from the view to the entry system, while the selector state, current rod
 * and duel flag flow back to the view and its red dot. Dispose cuts these links, and the
 * destructor calls it too.
 */
#include "game/features/rod_selector/button/rod_selector_button_presenter.h"

#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/red_dot_badges.h"

namespace game::features::rod_selector {

RodSelectorButtonPresenter::RodSelectorButtonPresenter(
    std::shared_ptr<IRodSelectorButtonView> rodSelectorButtonView, std::shared_ptr<ui::RodSelectorViewEntrySystem> rodSelectorViewEntrySystem,
    const std::shared_ptr<ui::RodSelectorViewEntryData>& rodSelectorViewEntryData,
    const std::shared_ptr<fishing::IGameRodProvider>& gameRodProvider, const std::shared_ptr<player_state::DuelStateModel>& duelStateModel,
    const std::shared_ptr<player_state::IRodCardsRedDotSystem>& rodCardsRedDotSystem, std::shared_ptr<ui::IRedDotService> redDotService)
    : _rodSelectorButtonView(std::move(rodSelectorButtonView)), _rodSelectorViewEntrySystem(std::move(rodSelectorViewEntrySystem)) {
  _click = _rodSelectorButtonView->OnClickedEvent.Add([this] { _rodSelectorViewEntrySystem->ShowRodSelector(); });
  // Must exist before the duel subscription below, whose handler uses it without a null check.
  _redDotController =
      std::make_shared<ui::RodsRedDotController>(rodCardsRedDotSystem, std::move(redDotService), _rodSelectorButtonView->RedDotTarget());
  _subscriptions.push_back(
      rodSelectorViewEntryData->State().Subscribe([this](const ui::RodSelectorViewEntryState& state) { ToggleViewState(state.Enabled); }));
  // Without a rod the view gets null and switches its floating part off.
  _subscriptions.push_back(gameRodProvider->CurrentRod().Subscribe([this](const std::shared_ptr<fishing::IGameRod>& rod) {
    _rodSelectorButtonView->SetPointOfInterest(rod ? rod->PointOfInterest() : nullptr);
  }));
  _subscriptions.push_back(duelStateModel->IsDuelUiActive.Subscribe([this](bool isInDuel) {
    if (isInDuel)
      _redDotController->Deactivate();
    else
      _redDotController->Activate();
  }));
}

RodSelectorButtonPresenter::~RodSelectorButtonPresenter() { Dispose(); }

// The flag describes the selector, not the button: true hides the button.
void RodSelectorButtonPresenter::ToggleViewState(bool isSelectorShown) { _rodSelectorButtonView->SetState(isSelectorShown); }

// May run again from the destructor after an explicit call; the controller is then null and the
// list empty, so neither is handled twice.
void RodSelectorButtonPresenter::Dispose() {
  if (_redDotController) _redDotController->Dispose();
  _redDotController.reset();
  platform::DisposeOf(_click);
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  _subscriptions.clear();
}

}  // namespace game::features::rod_selector
