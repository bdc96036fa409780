#pragma once
// Decides when the player is invited to a duel: after a number of fishings
// in a row or after a while without fishing, it queues an invitation; the
// ready-to-fish and shop states show it when the scene allows. Showing
// first finds the opponent on the server; accepting runs the state's
// go-to-duel action, declining or a time-out resets the prepared duel. The
// declines by the player are counted and kept in the preference store. One
// per application; the location scene's controller answers its hooks.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/features/duels/invitations/duel_popup_data.h"
#include "game/networking/global_config.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/duel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}

namespace game::features::duels {

class DuelManager;
using PopupVariant = networking::PopupVariant;

class DuelPopupService final : public ui::IDuelPopupService {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, DuelManager, player_state::FishingStateModel,
                                          services::balancing::GameBalancingProvider, startup::AppEventsData>;
  using Interfaces = platform::di::Contracts<ui::IDuelPopupService>;
  using QueuedPopupDelegate = std::function<void(std::function<void()> goToDuel)>;

  static constexpr const char* DeclinedAmountKey = "DuelPopupDeclinedAmount";

  DuelPopupService(std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<DuelManager> duelManager,
                   std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                   std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                   std::shared_ptr<startup::AppEventsData> appEvents);
  ~DuelPopupService() override;
  DuelPopupService(const DuelPopupService&) = delete;
  DuelPopupService& operator=(const DuelPopupService&) = delete;

  platform::Event<PopupVariant> PopupShown;
  platform::Event<PopupVariant> PlayerAcceptedDuel;
  platform::Event<PopupVariant, int32_t, bool> PlayerDeclinedDuel;

  // The scene's hooks. Without the first, invitations are allowed at all;
  // without the second, in no state.
  std::function<bool()> AllowedToShowPopupRequested;
  std::function<bool(state_machine::FishingGameStates)> AllowedToShowInStateRequested;
  platform::Event<> StartTrackingRequested;
  platform::Event<> StopTrackingRequested;
  platform::Event<std::shared_ptr<DuelPopupData>> PopupShowRequested;
  platform::Event<> PopupHideRequested;

  // Does nothing while tracking or while an invitation is queued.
  void StartTracking();
  // Drops a queued invitation, then stops tracking.
  void StopTracking();
  void TryShowQueuedPopup(state_machine::FishingGameStates currentState, std::function<void()> goToDuel) override;
  void ForceHidePopup() override;
  bool HasQueuedPopup() const { return _queuedPopup.has_value(); }
  // Sets the idle threshold when the tutorial is not passed or none is set.
  void UpdateTrackingTimes(bool tutorialPassed);
  void ResetTracking();

  bool TrackingInProgress() const { return _trackingInProgress; }
  int32_t DeclinedAmount() const { return _declinedAmount; }
  PopupVariant CurrentVariant() const { return _currentVariant; }

 private:
  void ReadBalancing();
  void OnFishingStarted();
  void OnFishingCompleted() { _fishingInProgress = false; }
  platform::async::Task<> TrackAsync(platform::async::CancellationToken token);
  void QueuePopup();
  platform::async::Task<> ShowPopupAsync(std::function<void()> goToDuel);
  void OnOk(const std::function<void()>& goToDuel);
  void OnCancel(bool byTimeout);
  void OnHide();

  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<DuelManager> _duelManager;
  const std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  const std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  const std::shared_ptr<startup::AppEventsData> _appEvents;

  PopupVariant _currentVariant = PopupVariant::Small;
  float _idleTimeAfterTutorial = 0;
  float _idleTimeWithoutTutorial = 0;
  float _idleTimeToShowPopup = 0;
  int32_t _fishingsToShowPopup = 0;
  float _timeSinceLastFishing = 0;
  int32_t _fishingsInARow = 0;
  bool _trackingInProgress = false;
  bool _fishingInProgress = false;
  bool _hasPlayerAccepted = false;
  bool _wasPopupShown = false;
  int32_t _declinedAmount = 0;
  std::optional<QueuedPopupDelegate> _queuedPopup;
  std::optional<platform::async::CancellationTokenSource> _trackingCancellation;
  std::optional<platform::async::CancellationTokenSource> _showCancellation;
  platform::CompositeDisposable _fishingSubscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::duels
