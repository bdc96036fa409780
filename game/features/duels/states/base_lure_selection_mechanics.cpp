/*
 * Turns the server's offered fish ids into lure cards and reports the player's pick back, for the
 * mechanics that derive from this class. GetLures and SelectLure are tasks; AwaitLures and
 * AwaitSelection wrap them as routines that poll until the task completes and then write the
 * outcome into a reference the caller owns. Failures on both paths go through RaiseFailure, so the
 * routine's caller sees empty cards or a false flag while listeners get the exception.
 */
#include "game/features/duels/states/base_lure_selection_mechanics.h"

#include <algorithm>
#include <utility>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "platform/system/exceptions.h"

namespace game::features::duels {

using platform::async::Task;
using platform::engine::Routine;

BaseLureSelectionMechanics::BaseLureSelectionMechanics(LureSelectionMechanicsServices services, int32_t currentLocation,
                                                       int32_t duration)
    : _settings(std::move(services.Settings)),
      _matchmakingScreen(std::move(services.MatchmakingScreen)),
      _sceneMonoController(std::move(services.SceneMonoController)),
      _coroutineManager(std::move(services.CoroutineManager)),
      _currentLocation(currentLocation),
      _duration(duration),
      _duelStateModel(std::move(services.DuelStateModel)),
      _lureCardsSystem(std::move(services.LureCardsSystem)),
      _itemConsts(std::move(services.ItemConsts)),
      _duelManager(std::move(services.DuelManager)) {}

Task<BaseLureSelectionMechanics::LureCards> BaseLureSelectionMechanics::GetLures(int32_t locationId) {
  // Keeps this object alive across the await, since the loop after it still reads members.
  const auto self = shared_from_this();
  const std::vector<int16_t> offered = co_await _duelManager->GetLuresAsync(false);
  LureCards cards;
  // Walking the location's list sets the order and drops offers from elsewhere: with 9, 5, 3 in
  // the location and 3, 9, 7 offered, the cards are those of 9, then 3.
  for (const int16_t fishId : _itemConsts->GetFishesInLocation(static_cast<int16_t>(locationId)))
    if (std::find(offered.begin(), offered.end(), fishId) != offered.end()) cards.push_back(_lureCardsSystem->GetLureCardById(fishId));
  co_return cards;
}

Task<bool> BaseLureSelectionMechanics::SelectLure(player_state::LureCardPtr selectedLure) {
  const auto self = shared_from_this();
  std::exception_ptr error;
  try {
    if (selectedLure) _duelStateModel->AddLure(selectedLure->ItemId, static_cast<int32_t>(SelectedLureOrigin::PlayerSelected));
    co_await _duelManager->LureSelectedAsync(true);
    // Reached only when the report went through; a throw above skips it.
    _duelStateModel->UpdateAvailableLures();
  } catch (...) {
    error = std::current_exception();
  }
  if (!error) co_return true;
  RaiseFailure(error);
  co_return false;
}

player_state::LureCardPtr BaseLureSelectionMechanics::GetSelectedLure(SelectedLureOrigin origin) const {
  // The origin's numeric value is the position looked up in AvailableLures.
  return _lureCardsSystem->GetLureCardById(_duelStateModel->AvailableLures->at(static_cast<size_t>(origin)));
}

Routine BaseLureSelectionMechanics::AwaitLures(LureCards& cards) {
  auto lures = GetLures(_currentLocation);
  // The predicate may refer to the local task because the routine's frame holds it while
  // suspended; the caller's cards must outlive the routine too.
  co_yield platform::engine::WaitUntil{[&lures] { return lures.IsCompleted(); }};
  std::exception_ptr error = lures.IsFaulted() || lures.IsCanceled() ? lures.Exception() : nullptr;
  if (!error) {
    cards = lures.Result();
    // With no card there is nothing to pick, nor for the scroller to stop at.
    if (!cards.empty()) co_return;
    error = std::make_exception_ptr(platform::InvalidOperationException("No lures were offered for the duel"));
  }
  RaiseFailure(error);
}

Routine BaseLureSelectionMechanics::AwaitSelection(player_state::LureCardPtr card, bool& selected) {
  auto selection = SelectLure(std::move(card));
  co_yield platform::engine::WaitUntil{[&selection] { return selection.IsCompleted(); }};
  // Needs no fault check as in AwaitLures, because SelectLure turns a failed report into false.
  selected = selection.Result();
}

void BaseLureSelectionMechanics::RaiseFailure(std::exception_ptr error) { LureSelectionFailed(std::move(error)); }

}  // namespace game::features::duels
