#pragma once
// Connects the fishing screen's booster panel, the lure panel's sonar area
// and the fishing model to the boosters service: a tap switches a booster
// (or asks for the shop when none is owned), the next-fish button asks the
// server for the sonar's next fish or casts for real once no sonar is left,
// and the cancel button ends the round's fishing. Lives with the fishing
// scene, whose destruction ends every subscription.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/states/booster_panel_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/widgets/request_press.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class FishingStateModel;
class IEquippedLureCardsData;
class UserInventory;
}  // namespace game::player_state
namespace game::state_machine {
class IFishingModelProvider;
}
namespace game::fishing {
class FishPrefabManager;
class SceneMonoController;
}  // namespace game::fishing
namespace game::fishing::radar {
class IRadarResultData;
}  // namespace game::fishing::radar
namespace game::fishing::hud {
class CurrentLureInformationController;
}

namespace game::features::cards {

class BoostersService;
class BoostersSlotsViewController;

class BoostersSceneMechanics final : public fishing::IBoostersSceneMechanics,
                                     public platform::IDisposable,
                                     public std::enable_shared_from_this<BoostersSceneMechanics> {
 public:
  using Dependencies =
      platform::di::Deps<BoostersService, BoostersSlotsViewController,
                         platform::di::Optional<fishing::hud::CurrentLureInformationController>,
                         fishing::radar::IRadarResultData, player_state::IEquippedLureCardsData, player_state::UserInventory,
                         fishing::FishPrefabManager, player_state::FishingStateModel, ui::IDuelFlowManager,
                         state_machine::IFishingModelProvider, fishing::SceneMonoController>;
  using Interfaces = platform::di::Contracts<fishing::IBoostersSceneMechanics, platform::IDisposable>;

  // The lure panel is optional: a scene built without it still switches
  // boosters, and only its two buttons go unheard.
  BoostersSceneMechanics(
      std::shared_ptr<BoostersService> boostersService,
      std::shared_ptr<BoostersSlotsViewController> boostersSlotsViewController,
      std::shared_ptr<fishing::hud::CurrentLureInformationController> currentLureInformationController,
      std::shared_ptr<fishing::radar::IRadarResultData> radarResultData,
      std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData,
      std::shared_ptr<player_state::UserInventory> userInventory,
      std::shared_ptr<fishing::FishPrefabManager> fishPrefabManager,
      std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
      std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
      std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider,
      std::shared_ptr<fishing::SceneMonoController> sceneMonoController);
  ~BoostersSceneMechanics() override { Dispose(); }
  BoostersSceneMechanics(const BoostersSceneMechanics&) = delete;
  BoostersSceneMechanics& operator=(const BoostersSceneMechanics&) = delete;

  void Dispose() override;

  // What the events start; each runs without an awaiting caller.
  platform::async::Task<> OnBoosterPressedAsync(int32_t storageId);
  platform::async::Task<> OnNextFishAsync();
  platform::async::Task<> OnCancelFishingAsync();

 private:
  static platform::async::Task<> ShowBoostersAtEndOfFrame(BoostersSceneMechanics* self, std::shared_ptr<const bool> alive);
  platform::async::Task<> CastRodAsync();
  platform::async::Task<> CastSonarAsync();
  platform::async::Task<> FailHandler(int16_t code, std::string message);

  std::shared_ptr<BoostersService> _boostersService;
  std::shared_ptr<BoostersSlotsViewController> _boostersSlotsViewController;
  std::shared_ptr<fishing::hud::CurrentLureInformationController> _currentLureInformationController;
  std::shared_ptr<fishing::radar::IRadarResultData> _radarResultData;
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLureCardsData;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<fishing::FishPrefabManager> _fishPrefabManager;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<state_machine::IFishingModelProvider> _fishingModelProvider;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _disposed = false;
  // The cancel button stays pressable while its request runs.
  ui::RequestPress _cancelPress;
};

}  // namespace game::features::cards
