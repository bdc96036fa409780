#pragma once
// Between every end of a round and the hub: the hub interface goes back up
// (lure card, location name, hook and rod), then a fixed queue of ceremonies
// runs, the first due step each walk: the first-time area selector, running
// reward animations, extra ceremonies of other features, the area reward,
// the daily-challenge reward, the duels unlock, the championship rewards
// and the rate-us prompt; the last step leaves once nothing is due and no
// popup is open. Retry mode and duels pass over the skippable steps; a need
// of a skipped step does not hold the exit, and its reward shows at the next
// visit that does not skip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hub/duels_unlock_ceremony.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/duel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/states/championship_reward_face.h"
#include "game/fishing/states/rate_us_data_face.h"

namespace Quellbay::Utils {
class CoroutineManager;
template <class T>
class ICrossSceneProvider;
}  // namespace Quellbay::Utils
namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
class IAreaRewardsSystem;
class ICeremoniesModel;
class IChestRewardModel;
class IChestRewardModelEvents;
class IEquippedLureCardsData;
class IRewardModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class AreaSelectorViewEntryData;
class AreaSelectorViewEntrySystem;
class IPopupStackManager;
class IScreensData;
class ScreenDataLayer;
class RateUsViewEntrySystem;
}  // namespace game::ui
namespace game::ui {
class InputLockController;
class IUiItemsFlyMechanicsService;
}  // namespace game::ui

namespace game::fishing {

class FishingGameInterfaceController;
class IDailyChallengeRewardModel;

class IReadyToFishingHookSetup;
class IReadyToFishingInterfaceShow;
class IReadyToFishingRodSetup;
class SuccessfulFishingController;

// Whether the skippable ceremonies are to be passed over: in a duel, or in
// retry mode. Application-wide; the duel flow lives with the location scene.
class GameCeremoniesData {
 public:
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, player_state::DuelStateModel,
                         Quellbay::Utils::ICrossSceneProvider<ui::IDuelFlowManager>>;
  GameCeremoniesData(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                     std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                     std::shared_ptr<Quellbay::Utils::ICrossSceneProvider<ui::IDuelFlowManager>> duelFlowManager);
  bool CeremoniesShouldBeSkipped() const;

 private:
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<Quellbay::Utils::ICrossSceneProvider<ui::IDuelFlowManager>> _duelFlowManager;
};

class MechanicsQueueElement final : public ICeremony {
 public:
  MechanicsQueueElement(std::string name, std::function<bool()> condition, std::function<void(std::function<void()>)> mechanics,
                        bool needRerun, bool skippable)
      : _name(std::move(name)),
        _condition(std::move(condition)),
        _mechanics(std::move(mechanics)),
        _needRerun(needRerun),
        _skippable(skippable) {}
  bool Condition() override { return _condition(); }
  void Mechanics(std::function<void()> onComplete) override { _mechanics(std::move(onComplete)); }
  std::string Name() const override { return _name; }
  bool Skippable() const override { return _skippable; }
  bool NeedRerun() const override { return _needRerun; }

 private:
  std::string _name;
  std::function<bool()> _condition;
  std::function<void(std::function<void()>)> _mechanics;
  bool _needRerun;
  bool _skippable;
};

// Walks from the first element to the first one due and starts it; its
// completion walks again when it asks for a rerun.
class MechanicsQueue {
 public:
  MechanicsQueue(std::function<bool()> skip, std::vector<std::shared_ptr<ICeremony>> ceremonies)
      : _skip(std::move(skip)), _ceremonies(std::move(ceremonies)) {}
  void Run();
  // The names of the steps started, in order (for the log and tests).
  std::vector<std::string> Started;

 private:
  std::function<bool()> _skip;
  std::vector<std::shared_ptr<ICeremony>> _ceremonies;
  int64_t _walk = 0;
};

class PreFishingCeremoniesStateStrategy final
    : public state_machine::BaseGameState<state_machine::PreFishingCeremoniesCallbacks> {
 public:
  struct Collaborators {
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController;
    std::shared_ptr<DuelsUnlockCeremonies> duelsUnlockCeremonies;
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<player_state::UserInventory> userInventory;
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager;
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager;
    std::shared_ptr<ui::InputLockController> inputLockController;
    std::shared_ptr<SuccessfulFishingController> successfulFishingController;
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
    std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics;
    std::shared_ptr<IReadyToFishingInterfaceShow> interfaceShow;
    std::shared_ptr<IReadyToFishingHookSetup> hookSetup;
    std::shared_ptr<IReadyToFishingRodSetup> rodSetup;
    std::shared_ptr<ui::IPopupStackManager> popupStack;
    std::shared_ptr<player_state::ICeremoniesModel> ceremoniesModel;
    std::shared_ptr<player_state::IAreaRewardsSystem> areaRewardsSystem;
    std::shared_ptr<player_state::IChestRewardModel> chestRewardModel;
    std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents;
    std::shared_ptr<IDailyChallengeRewardModel> dailyChallengeRewardModel;
    std::shared_ptr<player_state::IRewardModel> rewardModel;
    std::shared_ptr<ui::IScreensData> screensData;
    std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem;
    std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelectorViewEntryData;
    std::shared_ptr<ui::RateUsViewEntrySystem> rateUsViewEntrySystem;
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData;
    std::shared_ptr<IGameRodProvider> rodProvider;
    std::shared_ptr<ui::ScreenDataLayer> screenDataLayer;
    std::shared_ptr<GameCeremoniesData> gameCeremoniesData;
    std::shared_ptr<IChampionshipRewardFace> championshipData;
    std::shared_ptr<IRateUsData> rateUsData;
  };

  explicit PreFishingCeremoniesStateStrategy(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 30)
  explicit PreFishingCeremoniesStateStrategy(A... a) : PreFishingCeremoniesStateStrategy(Collaborators{std::move(a)...}) {}
  ~PreFishingCeremoniesStateStrategy() override;

  void Start(std::shared_ptr<state_machine::PreFishingCeremoniesCallbacks> callbacks) override;
  void Exit() override;

  bool IsAreaSelectorPopupShowing() const;
  bool RateUsPopupShowing() const;
  bool CeremoniesInProgress() const;
  bool ExtraCeremoniesInProgress() const;
  // Reading it true uses the run's one showing up.
  bool NeedToShowAreaSelector();
  bool NeedToShowRateUs() const;
  bool NeedToShowAreaRewards() const;
  bool NeedToShowDailyChallengeRewards() const;
  bool NeedToShowChampionshipRewards() const;
  bool NeedToShowSimpleDuelsUnlock() const;
  bool NeedToShowMasterDuelsUnlock() const { return false; }
  bool CanTriggerNextState() const;

  // The selector is offered once per application run (tests start a new one).
  static void ResetForNewRun() { _firstTimeShowedAreaSelector = false; }
  const MechanicsQueue& Queue() const { return _queue; }

 private:
  platform::async::Task<> Flow(std::shared_ptr<state_machine::PreFishingCeremoniesCallbacks> callbacks);
  void UnblockWait(std::function<void()> onComplete);
  void ExtraCeremonies(std::function<void()> onComplete);
  void AreaReward(std::function<void()> onComplete);
  void DailyChallengeReward(std::function<void()> onComplete);
  void ExitIfPossible();
  void StopRoutine(platform::engine::RoutineHandle& routine);
  bool Skipped() const;

  Collaborators _c;
  MechanicsQueue _queue;
  static bool _firstTimeShowedAreaSelector;
  bool _rewardActive = false;
  platform::engine::RoutineHandle _unblockRoutine;
  platform::engine::RoutineHandle _exitRoutine;
  bool _inputLocked = false;
  std::unique_ptr<platform::async::CancellationTokenSource> _visitSource;
  platform::DisposablePtr _lureSubscription;
  platform::DisposablePtr _rewardSubscription;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::PreFishingCeremoniesStateStrategy);
