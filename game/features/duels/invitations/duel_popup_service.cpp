/*
 * Decides when to offer the player a duel and carries the offer through to the answer. Tracking
 * counts fish and idle time; whichever limit is reached first queues a popup and announces it. The
 * queued popup waits until TryShowQueuedPopup is called in a state the scene allows, then an
 * opponent is fetched and the popup data is sent out. The callbacks in that data lead to OnOk,
 * OnCancel and OnHide, and hiding asks for tracking again.
 */
#include "game/features/duels/invitations/duel_popup_service.h"

#include <utility>

#include "game/features/duels/session/duel_manager.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::features::duels {

namespace async = platform::async;

DuelPopupService::DuelPopupService(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                   std::shared_ptr<DuelManager> duelManager,
                                   std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                   std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                   std::shared_ptr<startup::AppEventsData> appEvents)
    : _duelStateModel(std::move(duelStateModel)),
      _duelManager(std::move(duelManager)),
      _fishingStateModel(std::move(fishingStateModel)),
      _balancing(std::move(balancing)),
      _appEvents(std::move(appEvents)) {
  _declinedAmount = platform::storage::PreferencesHolder::Current().GetInt(DeclinedAmountKey, 0);
  std::weak_ptr<bool> alive = _alive;
  _appEvents->OnBaseDataGot.SubscribeOrCall(
      [this, alive] {
        if (!alive.expired()) ReadBalancing();
      },
      true);
}

DuelPopupService::~DuelPopupService() {
  *_alive = false;
  _fishingSubscriptions.Dispose();
  if (_trackingCancellation) _trackingCancellation->Cancel();
  if (_showCancellation) _showCancellation->Cancel();
}

void DuelPopupService::ReadBalancing() {
  _idleTimeAfterTutorial = _balancing->DuelPopupCallFirstTime();
  _idleTimeWithoutTutorial = _balancing->DuelPopupCallTime();
  _fishingsToShowPopup = _balancing->DuelPopupCallFishings();
  if (const auto config = _balancing->GlobalConfig()) _currentVariant = config->DuelPopupVariant();
}

void DuelPopupService::StartTracking() {
  // A queued popup also blocks a new start, so an offer still waiting to be shown is not followed
  // by another.
  if (_trackingInProgress || _queuedPopup) return;
  ResetTracking();
  _fishingSubscriptions.Add(_fishingStateModel->FishReceived.Add([this] { OnFishingStarted(); }));
  _fishingSubscriptions.Add(_fishingStateModel->FishPulledUp.Add([this] { OnFishingCompleted(); }));
  _fishingSubscriptions.Add(_fishingStateModel->FishEscaped.Add([this] { OnFishingCompleted(); }));
  if (_trackingCancellation) _trackingCancellation->Cancel();
  _trackingCancellation.emplace();
  // The loop waits for a frame before its first check, so it cannot queue a popup before
  // _trackingInProgress is set below.
  TrackAsync(_trackingCancellation->Token()).Forget();
  _trackingInProgress = true;
}

void DuelPopupService::StopTracking() {
  // Cleared before the check, because a popup can be queued while tracking is already off.
  _queuedPopup.reset();
  if (!_trackingInProgress) return;
  _fishingSubscriptions.Clear();
  if (_trackingCancellation) _trackingCancellation->Cancel();
  _trackingCancellation.reset();
  _trackingInProgress = false;
}

void DuelPopupService::UpdateTrackingTimes(bool tutorialPassed) {
  // False overwrites the time, true only fills in a zero. So a player who passes the threshold
  // during play keeps the non-zero time set by the earlier false, while one whose time is still 0
  // gets _idleTimeWithoutTutorial.
  if (tutorialPassed && _idleTimeToShowPopup != 0) return;
  _idleTimeToShowPopup = tutorialPassed ? _idleTimeWithoutTutorial : _idleTimeAfterTutorial;
}

void DuelPopupService::ResetTracking() {
  _timeSinceLastFishing = 0;
  _fishingsInARow = 0;
}

void DuelPopupService::OnFishingStarted() {
  _fishingInProgress = true;
  _timeSinceLastFishing = 0;
  // Equality, so it triggers once: with a limit of 3 the third fish queues the popup and a fourth
  // would not. A limit of 0 never matches, as the first fish already makes the count 1.
  if (++_fishingsInARow == _fishingsToShowPopup) QueuePopup();
}

async::Task<> DuelPopupService::TrackAsync(async::CancellationToken token) {
  for (;;) {
    co_await async::NextFrame(async::FramePhase::Update, token);
    if (_fishingInProgress) continue;
    // Real time: a slowed-down round does not delay the invitation.
    _timeSinceLastFishing += platform::engine::Time::unscaledDeltaTime();
    if (_timeSinceLastFishing > _idleTimeToShowPopup) {
      QueuePopup();
      // Leave without another wait: queuing has asked for the tracking to stop, which cancels this
      // loop's token.
      co_return;
    }
  }
}

void DuelPopupService::QueuePopup() {
  // The scene stops the tracking, which empties the queue first.
  StopTrackingRequested();
  _queuedPopup = [this](std::function<void()> goToDuel) { ShowPopupAsync(std::move(goToDuel)).Forget(); };
  PopupQueued();
}

void DuelPopupService::TryShowQueuedPopup(state_machine::FishingGameStates currentState, std::function<void()> goToDuel) {
  // An unset general check counts as yes, an unset state check as no. A refusal keeps the popup
  // queued for a later call.
  if (AllowedToShowPopupRequested && !AllowedToShowPopupRequested()) return;
  if (!AllowedToShowInStateRequested || !AllowedToShowInStateRequested(currentState)) return;
  if (!_queuedPopup) return;
  // The queue is emptied before the popup runs, so the same offer cannot be shown twice and
  // tracking can start again. A moved-from optional still holds a value, hence the reset.
  const QueuedPopupDelegate show = std::move(*_queuedPopup);
  _queuedPopup.reset();
  show(std::move(goToDuel));
}

async::Task<> DuelPopupService::ShowPopupAsync(std::function<void()> goToDuel) {
  if (_showCancellation) _showCancellation->Cancel();
  _showCancellation.emplace();
  const async::CancellationToken token = _showCancellation->Token();
  _hasPlayerAccepted = false;
  _wasPopupShown = false;
  _duelStateModel->DuelType = _balancing->MainDuelType();
  const std::weak_ptr<bool> alive = _alive;
  try {
    co_await _duelManager->FetchOpponentDataAsync(token);
  } catch (const platform::OperationCanceledException&) {
    co_return;
  } catch (...) {
    if (!alive.expired()) platform::engine::EngineLog::LogException(std::current_exception());
    co_return;
  }
  // The service may have gone during the wait, so `alive` is tested before any member is touched.
  if (alive.expired() || token.IsCancellationRequested()) co_return;
  _wasPopupShown = true;
  auto data = std::make_shared<DuelPopupData>();
  data->OpponentModel = _duelStateModel->OpponentModel;
  data->OkCallback = [this, alive, goToDuel = std::move(goToDuel)] {
    if (!alive.expired()) OnOk(goToDuel);
  };
  data->CancelCallback = [this, alive](bool byTimeout) {
    if (!alive.expired()) OnCancel(byTimeout);
  };
  data->HideCallback = [this, alive] {
    if (!alive.expired()) OnHide();
  };
  PopupShowRequested(data);
  PopupShown(_currentVariant);
}

void DuelPopupService::OnOk(const std::function<void()>& goToDuel) {
  // Set before goToDuel, so that hiding the popup does not reset the duel the player is entering.
  _hasPlayerAccepted = true;
  PlayerAcceptedDuel(_currentVariant);
  if (goToDuel) goToDuel();
}

void DuelPopupService::OnCancel(bool byTimeout) {
  ResetTracking();
  _duelStateModel->ResetDuel();
  // Only a refusal by the player counts: from 2 it stores and reports 3, while a timeout reports 2
  // and saves nothing.
  if (!byTimeout) {
    ++_declinedAmount;
    auto& preferences = platform::storage::PreferencesHolder::Current();
    preferences.SetInt(DeclinedAmountKey, _declinedAmount);
    preferences.Save();
  }
  PlayerDeclinedDuel(_currentVariant, _declinedAmount, byTimeout);
}

void DuelPopupService::OnHide() {
  if (_wasPopupShown && !_hasPlayerAccepted) _duelStateModel->ResetDuel();
  StartTrackingRequested();
  _wasPopupShown = false;
  // Also cancels a fetch still under way, so an offer hidden early does not appear later.
  if (_showCancellation) _showCancellation->Cancel();
}

void DuelPopupService::ForceHidePopup() {
  OnHide();
  // By now _wasPopupShown is false, so if hiding the view calls HideCallback, the second OnHide
  // does not reset the duel again.
  PopupHideRequested();
}

}  // namespace game::features::duels
