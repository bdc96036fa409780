/*
 * Clears the duel's state from the shared models and then leaves by one of two paths. Start resets
 * everything synchronously; an unfinished duel goes straight back to fishing and exits in the same
 * call. A finished one hands over to ShowChestAndExit, which runs on after Start has returned and
 * exits when the chest flight ends, whether by landing, timeout or error.
 */
#include "game/features/duels/states/clean_up_state_strategy.h"

#include <exception>
#include <utility>

#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/log_utils.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using platform::async::Task;

CleanUpStateStrategy::CleanUpStateStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                           std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                           std::shared_ptr<DuelFlowManager> duelFlowManager,
                                           std::shared_ptr<DuelChestMechanics> duelChestMechanics,
                                           std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsViewEntrySystem)
    : _fishingStateModel(std::move(fishingStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _duelFlowManager(std::move(duelFlowManager)),
      _duelChestMechanics(std::move(duelChestMechanics)),
      _chestSlotsViewEntrySystem(std::move(chestSlotsViewEntrySystem)) {}

void CleanUpStateStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // Decided before the reset clears the id.
  const bool finished =
      _duelStateModel->DuelId != 0 && _duelStateModel->CurrentDuelState.Value() == player_state::DuelStateEnum::Finished;
  // The lost screen's state reads this flag in both its Start and its Exit, so it may be cleared
  // only once that state has been left.
  _duelStateModel->LostScreenShouldBeSkipped = false;
  _duelStateModel->ResetDuel();
  _duelStateModel->IsDuelUiActive.SetValue(false);
  _fishingStateModel->RetryIsActive = false;
  if (!finished) {
    _duelFlowManager->StartFishingGame();
    _callbacks->ExitState();
    return;
  }
  // Nobody awaits this task, so it handles the flight's errors itself and makes the exit call on
  // its own.
  ShowChestAndExit(_callbacks).Forget();
}

Task<> CleanUpStateStrategy::ShowChestAndExit(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  // TryShowFlyingChest launches the flight before it returns, so the chest is already on its way
  // when the slots are shown; only the landing is awaited.
  Task<bool> flight = _duelChestMechanics->TryShowFlyingChest();
  _chestSlotsViewEntrySystem->ShowChestSlots();
  try {
    // After this await only the callbacks parameter is used and no member, so resuming does not
    // depend on this state object.
    co_await flight;
  } catch (const platform::OperationCanceledException&) {
    // The flight's time limit cancels the task and so arrives here as a cancellation. It is logged
    // as a warning, apart from real errors, and the state still exits.
    Log::Warn("DuelChestMechanics TryShowFlyingChest timed out: {0}", std::current_exception());
    platform::sdk::CrashReporter::Current().Log("DuelChestMechanics TryShowFlyingChest timed out");
  } catch (...) {
    Quellbay::Utils::LogUtils::LogConsoleAndCrashReporter(std::current_exception());
  }
  callbacks->ExitState();
}

}  // namespace game::features::duels
