#pragma once
// What the location load calls of the subsystems around it, as small
// interfaces the composition root binds: the interface builder and its root
// model, the screens state, the audio registration and the ambient address,
// the lure-card sprite keys, the implemented areas, the fish template path
// and the loading screen.
#include <cstdint>
#include <memory>
#include <string>

#include "game/player_state/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressables_load_data.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/sprite_load_data.h"
#include "game/services/location_loading/ui_carcase_node_model.h"
#include "libs/game_utils/progress_state.h"
#include "platform/async/task.h"

namespace game::services::location_loading {

using dynamic_assets::BaseSpriteLoadData;
using startup::ProgressStatePtr;

// The load request of a fish's object template.
struct FishLoadData final : dynamic_assets::IAddressablesLoadData {
  FishLoadData(int32_t fishId, bool injectGlobally) : FishId(fishId), Inject(injectGlobally) {}
  bool InjectGlobally() const override { return Inject; }
  int32_t FishId;
  bool Inject;
};
using IFishPathGetter = dynamic_assets::IAssetPathGetter<FishLoadData>;

class IUiRootUiCarcaseModelProvider {
 public:
  virtual ~IUiRootUiCarcaseModelProvider() = default;
  // A new tree of the interface on each call.
  virtual UiCarcaseNodeModelPtr Provide() = 0;
};

class IAsyncUiBuilder {
 public:
  virtual ~IAsyncUiBuilder() = default;
  // Starts at once; the state completes when every node is built, and ends
  // in Error when the build stopped.
  virtual ProgressStatePtr BuildAsync(UiCarcaseNodeModelPtr model, const std::string& operationName = "build ui") = 0;
};

class IScreensData {
 public:
  virtual ~IScreensData() = default;
  // Notifies also when the value is unchanged.
  virtual void UpdateCurrentScene(int32_t currentScene) = 0;
};

class IAmbientAudioSystem {
 public:
  virtual ~IAmbientAudioSystem() = default;
  // The current location's name and "_ambient".
  virtual std::string CurrentLocation() const = 0;
};

using dynamic_assets::ILureCardAddressablesLoadDataProvider;

class IImplementedAreasProvider {
 public:
  virtual ~IImplementedAreasProvider() = default;
  virtual const player_state::AreaSprites& GetAllAreasImplemented() const = 0;
};

// The server's change of the player's current location.
class ILocationChangeOperations {
 public:
  virtual ~ILocationChangeOperations() = default;
  virtual platform::async::Task<> ChangeLocation(int16_t locationID) = 0;
};

class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  // Shown with the bar following `state` and the Play button inactive.
  virtual void ShowProgressProcess(ProgressStatePtr state) = 0;
  virtual void Hide() = 0;
};

}  // namespace game::services::location_loading
