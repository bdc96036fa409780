/*
 * Runs one duel as a single coroutine launched by Start. Start also binds the participants and the
 * scores to the interface, and Exit unbinds them. The surrender button and the routine meet only
 * in the shared duel state model: a click sets a flag there and the frame loop reads it. The
 * routine reports ExitState after a finished duel or DuelStateFailed through Fail, and ends
 * silently if the strategy is gone. As Exit does not stop it, it tests for that after each wait,
 * before using a member again.
 */
#include "game/features/duels/states/duel_state_strategy.h"

#include <utility>

#include "fmt/format.h"
#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/states/duel_state_settings.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/duel_faces.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/frame_awaitables.h"

namespace game::features::duels {

using Orvendal::Common::CustomDate;
using platform::async::FramePhase;
using platform::async::Task;
using S = state_machine::FishingGameStates;

DuelStateStrategy::DuelStateStrategy(std::shared_ptr<DuelStateSettings> settings, std::shared_ptr<DuelManager> duelManager,
                                     std::shared_ptr<DuelFlowManager> duelFlowManager,
                                     std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                     std::shared_ptr<BotOpponentController::Factory> botFactory,
                                     std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController,
                                     std::shared_ptr<ui::IRodSelectorButtonView> rodSelectorButtonView,
                                     std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterfaceController,
                                     std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                                     std::shared_ptr<state_machine::FishingGameStateMachine> fishingGameStateMachine,
                                     std::shared_ptr<fishing::FishingGameUiAudioSystem> fishingGameUiAudioSystem,
                                     std::shared_ptr<fishing::MixedAudioSystem> mixedAudioSystem,
                                     std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> currencyAccountingModel,
                                     std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _settings(std::move(settings)),
      _duelManager(std::move(duelManager)),
      _duelFlowManager(std::move(duelFlowManager)),
      _duelStateModel(std::move(duelStateModel)),
      _botFactory(std::move(botFactory)),
      _duelInterfaceController(std::move(duelInterfaceController)),
      _rodSelectorButtonView(std::move(rodSelectorButtonView)),
      _fishingGameInterfaceController(std::move(fishingGameInterfaceController)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _fishingGameStateMachine(std::move(fishingGameStateMachine)),
      _fishingGameUiAudioSystem(std::move(fishingGameUiAudioSystem)),
      _mixedAudioSystem(std::move(mixedAudioSystem)),
      _currencyAccountingModel(std::move(currencyAccountingModel)),
      _coroutineManager(std::move(coroutineManager)) {}

DuelStateStrategy::~DuelStateStrategy() {
  // The click handler is registered with the button's event, so it has to be removed here if Exit
  // has not done so.
  if (_surrenderClick) _surrenderClick->Dispose();
}

std::string DuelStateStrategy::FormatCountdown(int32_t seconds) {
  // Without the clamp a negative remainder would show its sign: -3 would read 0:-3 instead of
  // 0:00. For 245 the division gives 4 and the remainder 5, padded to two digits.
  if (seconds < 0) seconds = 0;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void DuelStateStrategy::Start(std::shared_ptr<DuelStateCallbacks> callbacks) {
  // Must come first: the argument is moved into the base class, and the routine below is given the
  // stored _callbacks.
  BaseGameState::Start(std::move(callbacks));
  _mixedAudioSystem->StopDuelSetup();
  DuelRoutine(_callbacks).Forget();

  const auto opponent = _duelStateModel->OpponentModel;
  const auto player = _duelStateModel->PlayerModel;
  _duelInterfaceController->OpponentStatusController()->AssignData(opponent);
  _duelInterfaceController->OpponentController()->AssignData(opponent);
  _duelInterfaceController->PlayerController()->AssignData(player);
  _duelInterfaceController->Scores()->AssignData(_duelStateModel);
  // Without a lure list the cards get an empty one. The pick handler owns a reference to the
  // player model taken here, so it does not depend on the strategy's lifetime.
  _duelInterfaceController->DuelLureCardsController()->AssignData(
      {_duelStateModel->AvailableLures.value_or(std::vector<int16_t>{}), [player](int16_t lureId) { player->SelectLure(lureId); }});

  const auto surrender = _duelInterfaceController->SurrenderButtonController();
  surrender->Hide();
  _fishingGameInterfaceController->MoveFishingButtonToDuelPos();
  // A second Start without an Exit between would otherwise leave two handlers on the button.
  if (_surrenderClick) _surrenderClick->Dispose();
  // Only raises the flag; the duel is locked and left when the frame loop next looks at it. The
  // handler holds the model and not the strategy.
  _surrenderClick = surrender->OnClick.Add([model = _duelStateModel] { model->PlayerSurrenders = true; });
}

void DuelStateStrategy::Exit() {
  _duelInterfaceController->OpponentStatusController()->ClearData();
  _duelInterfaceController->OpponentController()->ClearData();
  _duelInterfaceController->PlayerController()->ClearData();
  _duelInterfaceController->Scores()->ClearData();
  _duelInterfaceController->DuelLureCardsController()->ClearData();
  _fishingGameInterfaceController->MoveFishingButtonToRegularPos();
  // The exchange leaves the field null, so a second Exit or the destructor does not dispose the
  // subscription again.
  if (_surrenderClick) std::exchange(_surrenderClick, nullptr)->Dispose();
}

std::string DuelStateStrategy::Localised(const char* key) const { return _localisationDataProvider->GetLocalisedKey(key); }

// Counts the states from the throwing mini game to the pull as a cast. The time-out message uses
// it to decide whether to warn that the current fish no longer scores.
bool DuelStateStrategy::CastInProgress() const {
  switch (_fishingGameStateMachine->State()) {
    case S::BaitThrowingMiniGame:
    case S::StartCast:
    case S::Casting:
    case S::Waiting:
    case S::Biting:
    case S::Pulling: return true;
    default: return false;
  }
}

// The flag is false when the start was refused, as neither the countdown nor a finish message has
// been shown by then, and true when the finish was refused. The callback comes last, after the
// interface is hidden and Exit has unbound its data.
void DuelStateStrategy::Fail(const std::shared_ptr<DuelStateCallbacks>& callbacks, bool countdownShown) {
  if (countdownShown) {
    _duelInterfaceController->HideDuelCountdown();
    _duelInterfaceController->HideDuelFinishMessage();
  }
  _duelInterfaceController->Hide();
  if (countdownShown) _rodSelectorButtonView->SetInteractable(true);
  Exit();
  callbacks->DuelStateFailed();
}

// Takes the callbacks by value so that the coroutine frame keeps them alive across its waits, even
// if the strategy is destroyed.
Task<> DuelStateStrategy::DuelRoutine(std::shared_ptr<DuelStateCallbacks> callbacks) {
  // The weak pointer lives in the coroutine frame, so it can be tested without touching the
  // strategy. It expires when the strategy's _alive is destroyed.
  const std::weak_ptr<void> alive = _alive;
  _duelInterfaceController->Show();
  _duelInterfaceController->DuelLureCardsController()->Show();
  _duelInterfaceController->HideDuelCountdown();

  // The session has written its line for every refusal; a duel the server
  // did not start is not played on stale timings.
  bool started = true;
  try {
    co_await _duelManager->StartDuelProcessAsync();
  } catch (...) {
    // Only noted here, so that the lifetime test below runs before Fail uses any member.
    started = false;
  }
  if (alive.expired()) co_return;
  if (!started) {
    Fail(callbacks, false);
    co_return;
  }

  _duelFlowManager->StartFishingGame();
  auto bot = _botFactory->Create(std::dynamic_pointer_cast<BotDuelParticipantModel>(_duelStateModel->OpponentModel));

  const auto countdown = _duelInterfaceController->Countdown();
  countdown->SetFormatFunction(&DuelStateStrategy::FormatCountdown);
  _duelInterfaceController->ShowDuelCountdown();
  // The display counts down to ProjectedFinishTime, while the loop and the lock below go by
  // FinishTime.
  countdown->SetTime(_duelStateModel->ProjectedFinishTime - CustomDate::Now());
  _duelInterfaceController->ResetGiveUpButton();

  // Borrowed from the member's model, so after a wait it may be used only once the lifetime test
  // has passed.
  auto& duel = *_duelStateModel;
  // The pause is read anew each frame and pushes the end back. With FinishTime 1000 and a pause of
  // 5, the duel is locked from 1004, the loop still runs at 1005 and ends at 1006.
  while (CustomDate::Now() <= duel.FinishTime + duel.PauseDuration()) {
    const int32_t pause = duel.PauseDuration();
    const int32_t now = CustomDate::Now();
    // Set before Tick so that the bot works with this frame's pause, and kept current even while a
    // countdown pause holds its ticks back.
    bot->timeInPause = pause;
    if (!duel.DuelCountdownPause()) bot->Tick();
    countdown->SetTime(duel.ProjectedFinishTime + pause - now);
    // Tested before the frame wait, so a surrender leaves the loop without waiting for another
    // frame.
    if (duel.PlayerSurrenders) {
      _duelManager->LockDuel();
      break;
    }
    // Repeats on each remaining frame once the lock time is reached, so LockDuel has to tolerate
    // repeated calls.
    if (duel.FinishTime + pause - InterfaceLockOffset <= now) _duelManager->LockDuel();
    co_await platform::async::NextFrame(FramePhase::PostLateUpdate);
    if (alive.expired()) co_return;
  }

  // One second, given in milliseconds. Both ways out of the loop pass through it, so a surrender
  // is also followed by this wait before its message.
  co_await platform::async::DelayRealtime(InterfaceLockOffset * 1000);
  if (alive.expired()) co_return;
  ShowFinishMessage(*bot);

  // The session has written its line for a finish it could not get.
  bool finished = true;
  try {
    co_await _duelManager->FinishDuelAsync();
  } catch (...) {
    // As with the start, the failure waits for the lifetime test before it is handled.
    finished = false;
  }
  if (alive.expired()) co_return;
  if (!finished) {
    Fail(callbacks, true);
    co_return;
  }
  // Rewards are booked only after the finish has succeeded; a refused finish has already left
  // through Fail.
  _currencyAccountingModel->OnDuelFinished(duel.FinishData.Rewards);

  co_await WaitForInterruptAndVisitMainScreen();
  if (alive.expired()) co_return;
  // PostDelay is in seconds and the wait in whole milliseconds, so 2.5 becomes 2500 and a smaller
  // fraction is cut off.
  co_await platform::async::Delay(static_cast<int64_t>(_settings->PostDelay * 1000));
  if (alive.expired()) co_return;

  _duelInterfaceController->HideDuelCountdown();
  _duelInterfaceController->HideDuelFinishMessage();
  _duelInterfaceController->Hide();
  // Undoes the lock set by the time-out message; after a surrender the button was not locked by
  // this class.
  _rodSelectorButtonView->SetInteractable(true);
  callbacks->ExitState();
}

// If both sides have surrendered, the player's surrender wins and the bot's is not played. The
// time-out branch is left for a duel in which neither gave up.
void DuelStateStrategy::ShowFinishMessage(BotOpponentController& bot) {
  auto& duel = *_duelStateModel;
  if (duel.BotSurrenders && !duel.PlayerSurrenders) {
    bot.Surrender();
    _duelInterfaceController->ShowDuelFinishMessage(Localised(botSurrenderTitle), Localised(botSurrenderMessage));
    _duelInterfaceController->ShowDuelFinishMessageBotSurrenders();
  } else if (duel.PlayerSurrenders) {
    _duelInterfaceController->ShowDuelFinishMessage(Localised(playerSurrenderTitle), std::nullopt);
    _duelInterfaceController->ShowDuelFinishMessagePlayerSurrenders();
  } else {
    _rodSelectorButtonView->SetInteractable(false);
    // The loop's last value followed ProjectedFinishTime and need not have been zero.
    _duelInterfaceController->Countdown()->SetTime(0);
    std::optional<std::string> message;
    if (CastInProgress()) message = Localised(timeoverMessage);
    _duelInterfaceController->ShowDuelFinishMessage(Localised(timeoverTitle), message);
    _duelInterfaceController->ShowDuelFinishMessageTimeOut();
    _fishingGameUiAudioSystem->PlayDuelTimeout();
  }
}

// Bridges an engine coroutine to an awaitable task. The completion callback holds its own copy of
// the source, and the wait ends only when that callback runs. No member is used afterwards, so the
// lifetime test is left to the caller.
Task<> DuelStateStrategy::WaitForInterruptAndVisitMainScreen() {
  platform::async::TaskCompletionSource<> done;
  _coroutineManager->RunCoroutine(_duelFlowManager->WaitForInterruptAndVisitMainScreen(), [done] { done.TrySetResult(); });
  co_await done.Task();
}

}  // namespace game::features::duels
