#pragma once
// The application's lifecycle hub: the start-up milestones later services
// wait for (latched, so a late subscriber still hears of them), the start and
// end of the long loading phases, and a few plain events. One per
// application-lifetime container: every start-up, hard reloads included,
// builds a new hub with every latch clear.
#include "libs/game_utils/smart_one_shot_action.h"
#include "libs/game_utils/smart_start_end_action.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::startup {

using Quellbay::Utils::Tracking::SmartOneShotAction;
using Quellbay::Utils::Tracking::SmartStartEndAction;

class AppEventsData {
 public:
  using Dependencies = platform::di::Deps<>;

  AppEventsData() = default;
  AppEventsData(const AppEventsData&) = delete;
  AppEventsData& operator=(const AppEventsData&) = delete;

  SmartOneShotAction OnAuthorized;
  SmartOneShotAction OnStorageSynced;
  SmartOneShotAction OnInventorySynced;
  SmartOneShotAction OnBaseDataGot;
  SmartOneShotAction OnAdditionalDataGot;
  SmartOneShotAction OnGameEntered;
  SmartOneShotAction OnAssetCatalogInited;
  SmartOneShotAction OnFinishStartupFlow;

  SmartStartEndAction InitCardSystem;
  SmartStartEndAction LocationLoading;
  SmartStartEndAction LoadSceneBundle;
  SmartStartEndAction UiBuild;
  SmartStartEndAction LocationLoadingFinalPass;
  SmartStartEndAction WaitForSceneReady;
  SmartStartEndAction PreloadDisposeProtectedAssets;
  SmartStartEndAction GameLoading;

  platform::Event<> OnInitialStateEntered;
  platform::Event<> OnLocationSceneUnloadingRequested;
  platform::Event<> OnLocationSceneUnloadingStart;
  platform::Event<> OnAppEnabled;
  platform::Event<> OnAppDisabled;
  platform::Event<> OnAppQuit;

  // Each calls the event's subscribers in subscription order.
  void TriggerInitialStateEntered() { OnInitialStateEntered(); }
  void TriggerLocationSceneUnloadingRequested() { OnLocationSceneUnloadingRequested(); }
  void TriggerLocationSceneUnloadingStart() { OnLocationSceneUnloadingStart(); }
  void TriggerOnAppEnabled() { OnAppEnabled(); }
  void TriggerOnAppDisabled() { OnAppDisabled(); }
  void TriggerOnAppQuit() { OnAppQuit(); }
};

}  // namespace game::startup
