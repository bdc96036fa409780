/*
 * Holds the scene side of the invitations: what is allowed now and which subscriptions are live.
 * The service calls in through function hooks and events set up in Register, and the controller
 * calls back to start or stop the tracking, so while registered the two are linked in both
 * directions. The controller owns its subscriptions and takes them down itself. The dependencies
 * are fixed at construction; what changes afterwards is the wiring.
 */
#pragma once
// Connects the invitation service to the location scene: answers whether an
// invitation may be shown at all and in which fishing states, starts and
// stops the tracking as the player's situation changes, and shows and hides
// the scene's popup. Wired at the end of the start-up flow, unwired when the
// scene starts unloading. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/user_inventory.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class DuelStateModel;
class ICardsUpgradeSystem;
}  // namespace game::player_state
namespace game::features::chests {
class ChestsService;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}
namespace game::ui {
class IDuelFlowManager;
class IDuelUnlockStates;
class InputLockController;
class RodSelectorViewEntryData;
}  // namespace game::ui

namespace game::features::duels {

class DuelPopupService;
class IDuelPopupView;

class DuelPopupSceneController final {
 public:
  using Dependencies =
      platform::di::Deps<DuelPopupService, IDuelPopupView, player_state::DuelStateModel, ui::IDuelUnlockStates, ui::IDuelFlowManager,
                         chests::ChestsService, player_state::ICardsUpgradeSystem, player_state::UserInventory, startup::AppEventsData,
                         ui::RodSelectorViewEntryData, platform::di::Optional<ui::InputLockController>,
                         services::balancing::GameBalancingProvider>;

  DuelPopupSceneController(std::shared_ptr<DuelPopupService> service, std::shared_ptr<IDuelPopupView> popupView,
                           std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                           std::shared_ptr<ui::IDuelUnlockStates> unlockStates, std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                           std::shared_ptr<chests::ChestsService> chestsService,
                           std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                           std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<startup::AppEventsData> appEvents,
                           std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorEntry,
                           std::shared_ptr<ui::InputLockController> inputLock,
                           std::shared_ptr<services::balancing::GameBalancingProvider> balancing);
  ~DuelPopupSceneController();
  // Not copyable: the handlers capture `this`, and a copy would share subscriptions that point to
  // the first object.
  DuelPopupSceneController(const DuelPopupSceneController&) = delete;
  DuelPopupSceneController& operator=(const DuelPopupSceneController&) = delete;

  // All eight conditions at once.
  bool AllowedToShowPopup() const;

 private:
  // Both return at once if there is nothing to change, so the unloading event and the destructor
  // may each call Unregister.
  void Register();
  void Unregister();
  bool MainButtonUnlocked() const;
  void TryStartTracking();
  void OnSuccessfulFishingsChanged(int32_t count);

  const std::shared_ptr<DuelPopupService> _service;
  const std::shared_ptr<IDuelPopupView> _popupView;
  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<ui::IDuelUnlockStates> _unlockStates;
  const std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  const std::shared_ptr<chests::ChestsService> _chestsService;
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<player_state::UserInventory> _inventory;
  const std::shared_ptr<startup::AppEventsData> _appEvents;
  const std::shared_ptr<ui::RodSelectorViewEntryData> _rodSelectorEntry;
  // May be null, being the one optional dependency; test it before use.
  const std::shared_ptr<ui::InputLockController> _inputLock;
  // Read from the balancing once, in the constructor; the balancing itself is not kept, so later
  // changes there do not reach this value.
  const int32_t _trackingFishings;

  // Held for as long as the count subscription is wanted; null while unregistered or when the
  // inventory gives no view.
  std::shared_ptr<platform::reactive::IReadOnlyReactiveProperty<player_state::ItemValue>> _successfulFishings;
  bool _registered = false;
  std::vector<platform::DisposablePtr> _subscriptions;
  // The start-up handler takes it weakly, so it expires together with the controller.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::duels
