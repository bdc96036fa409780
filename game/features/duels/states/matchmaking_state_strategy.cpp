/*
 * Runs the matchmaking step as one asynchronous search with its own cancellation source. Start
 * enters StartAsync, which sets up the screen and awaits SearchAsync; that fetches the opponent,
 * times the found presentation and reports OpponentChosen. The back button and a failed search
 * both go to LeaveDuel, which uses the source's cancelled flag to act once. Cancellation is
 * therefore both the signal that stops the waits and the record that the player has left.
 */
#include "game/features/duels/states/matchmaking_state_strategy.h"

#include <cstdint>
#include <utility>

#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/states/matchmaking_screen_controller.h"
#include "game/features/duels/states/matchmaking_state_settings.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/app_services/vibration_system.h"
#include "game/ui/scene_mono_controller.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/engine_random.h"
#include "platform/system/delegate.h"
#include "platform/system/exceptions.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/storage/table_lookups.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using platform::async::Task;

namespace {

// A wait of game time that the search's token ends; none for a wait that is
// not positive.
Task<> Wait(float seconds, platform::async::CancellationToken token) {
  // Returns before looking at the token, so a caller that needs to notice cancellation after a
  // skipped wait checks it itself.
  if (seconds <= 0) co_return;
  // Delay takes whole milliseconds: 1.25 seconds become 1250.
  co_await platform::async::Delay(static_cast<int64_t>(seconds * 1000), false, platform::async::FramePhase::Update, token);
}

// Gives an empty text for an exception that does not derive from std::exception.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return {};
}

}  // namespace

MatchmakingStateStrategy::MatchmakingStateStrategy(std::shared_ptr<DuelManager> duelManager,
                                                   std::shared_ptr<MatchmakingStateSettings> settings,
                                                   std::shared_ptr<IMatchmakingScreenController> screen,
                                                   std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                   std::shared_ptr<ui::ISceneMonoController> sceneMonoController,
                                                   std::shared_ptr<fishing::MixedAudioSystem> mixedAudioSystem,
                                                   std::shared_ptr<services::app_services::IVibrationSystem> vibrationsSystem)
    : _duelManager(std::move(duelManager)),
      _settings(std::move(settings)),
      _screen(std::move(screen)),
      _duelStateModel(std::move(duelStateModel)),
      _sceneMonoController(std::move(sceneMonoController)),
      _mixedAudioSystem(std::move(mixedAudioSystem)),
      _vibrationsSystem(std::move(vibrationsSystem)) {}

MatchmakingStateStrategy::~MatchmakingStateStrategy() {
  // The handlers are bound to this object, so they go before its members do.
  Unsubscribe();
  // A search still running ends here, as a cancelled one: it touches nothing after that.
  if (_searchSource && !_searchSource->IsCancellationRequested()) _searchSource->Cancel();
}

void MatchmakingStateStrategy::Start(std::shared_ptr<MatchmakingStateCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  // The task is kept in a member while the search runs on after Start has returned.
  _startTask = StartAsync(std::move(callbacks));
}

void MatchmakingStateStrategy::Exit() { Unsubscribe(); }

Task<> MatchmakingStateStrategy::StartAsync(std::shared_ptr<MatchmakingStateCallbacks> callbacks) {
  _duelStateModel->IsDuelUiActive.SetValue(true);
  // Clears the subscriptions of an earlier Start, so a button press is not handled twice.
  Unsubscribe();
  _backSubscription = _screen->BackButtonPressed.Add(platform::Action(this, &MatchmakingStateStrategy::OnBackButtonPressed));
  _togetherSubscription =
      _screen->OpponentsComeTogether.Add(platform::Action(this, &MatchmakingStateStrategy::OnOpponentsComeTogether));
  _screen->Show();
  // LeaveDuel turns the scene back on when the duel is left; after a successful search it stays
  // hidden for lure selection.
  _sceneMonoController->SetGameSceneVisibility(false);

  // The local copy ties this run to its own source, even if a later Start puts another one into
  // the member.
  const SourcePtr source = std::make_shared<platform::async::CancellationTokenSource>();
  _searchSource = source;
  std::exception_ptr error;
  try {
    co_await SearchAsync(source, callbacks);
  } catch (const platform::OperationCanceledException&) {
    // Whoever cancelled has dealt with the exit already, so there is nothing to log or report.
    co_return;
  } catch (...) {
    // Kept for after the try block, where the source tells whether the failure still matters.
    error = std::current_exception();
  }
  // Once the player has left, a failure of the abandoned search is nobody's.
  if (!error || source->IsCancellationRequested()) co_return;
  Log::Error("{0} {1}\r\n{2}", LogPrefix, MessageOf(error), platform::ExceptionToString(error));
  LeaveDuel(source, callbacks);
}

Task<> MatchmakingStateStrategy::SearchAsync(SourcePtr source, std::shared_ptr<MatchmakingStateCallbacks> callbacks) {
  const platform::async::CancellationToken token = source->Token();
  _screen->ShowSearchingText();
  _screen->ShowBackButton();
  _screen->ResetOpponentData();
  _screen->ResetPlayerData();
  _screen->SetPlayerData(_duelStateModel->PlayerModel);

  // Drawn here, so a new search gets a new length.
  const float searchTime = platform::engine::Random::Range(_settings->OpponentSearchTime.Min, _settings->OpponentSearchTime.Max);
  Log::Debug("{0} Searching for the opponent...", LogPrefix);
  co_await Wait(searchTime, token);
  // Wait skips the token when the drawn time is zero or less, so cancellation is checked before
  // the server is asked.
  if (token.IsCancellationRequested()) co_return;

  // Has to finish before the lines below, which read the duel id and the opponent from the state
  // model.
  co_await _duelManager->FetchOpponentDataAsync(token);

  _screen->TriggerFoundAnimation();
  Log::Debug("{0} Started new duel with id {1}", LogPrefix, _duelStateModel->DuelId);
  _screen->HideBackButton();
  _screen->SetOpponentData(_duelStateModel->OpponentModel);
  _screen->ShowFoundText();

  namespace Grids = ::Common::Storage::GridStorageItems;
  const float deviation = Grids::DuelConfigsExt::Value(::Common::Base::Types::Enums::DuelConfigs::LureSelectTimeDeviation);
  const float hideDuration = _screen->HideDuration();
  // The two waits and the final second add up to the deviation. With a deviation of 5 and a hide
  // time of 0.5, the first wait is 3.5 and OpponentChosen follows after 4. With a deviation of 1
  // the first wait is negative and is skipped.
  co_await Wait(deviation - 1 - hideDuration, token);
  _screen->TriggerHideAnimation();
  co_await Wait(hideDuration, token);
  // The screen stays up: lure selection takes it down.
  callbacks->OpponentChosen();
}

// Uses the current source, so a press after the duel has been left does nothing.
void MatchmakingStateStrategy::OnBackButtonPressed() { LeaveDuel(_searchSource, _callbacks); }

void MatchmakingStateStrategy::OnOpponentsComeTogether() {
  _vibrationsSystem->Haptic(services::app_services::HapticType::Heavy);
}

void MatchmakingStateStrategy::LeaveDuel(const SourcePtr& source, const std::shared_ptr<MatchmakingStateCallbacks>& callbacks) {
  // A null source means no search has begun; a cancelled one means the duel has been left already.
  if (!source || source->IsCancellationRequested()) return;
  // Cancelled before the rest, so a further call for the same search stops at the check above.
  source->Cancel();
  _sceneMonoController->SetGameSceneVisibility(true);
  _screen->Hide();
  // Ends the setup audio that the prepare state started.
  _mixedAudioSystem->StopDuelSetup();
  // Comes last, after the screen, scene and audio have been put back, and nothing of this object
  // is used after it.
  callbacks->ExitState();
}

void MatchmakingStateStrategy::Unsubscribe() {
  for (auto* subscription : {&_backSubscription, &_togetherSubscription}) {
    // Disposed and then cleared, so Exit, a new Start and the destructor can all call this in any
    // order.
    if (*subscription) (*subscription)->Dispose();
    *subscription = nullptr;
  }
}

}  // namespace game::features::duels
