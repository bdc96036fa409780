#pragma once
// Drives the chest opening popup for the oldest queued chest: builds its
// cards, hides the fishing scene behind the popup, offers a doubling by
// rewarded ad within the day's allowance, and reports the chest claimed when
// the popup starts to hide, which lets the next queued chest show. Main
// thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/chests/opening/chest_card_composition.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/ui/presenters.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class IChestRewardModel;
class IEquippedLureCardsData;
class IBoostersService;
}  // namespace game::player_state
namespace game::features::cards {
class RodCardDataFactory;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::ads {
class IAdsService;
class IAdsLimitService;
}  // namespace game::services::ads
namespace game::ui {
class ISceneMonoController;
class InputLockController;
}  // namespace game::ui

namespace game::features::chests {

class ChestRewardPresenter final : public ui::BasePresenter<ChestRewardView> {
 public:
  ChestRewardPresenter(std::shared_ptr<IChestRewardDataAccess> chests, std::shared_ptr<player_state::IChestRewardModel> model,
                       std::shared_ptr<player_state::ICardsSystem> lureCards, std::shared_ptr<player_state::IGameRulesBalancing> balancing,
                       std::shared_ptr<ChestCardsBuilder::RodCardFactory> rodCardFactory,
                       std::shared_ptr<ui::ISceneMonoController> scene, std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                       std::shared_ptr<player_state::IBoostersService> boosters, std::shared_ptr<services::ads::IAdsService> ads,
                       std::shared_ptr<services::ads::IAdsLimitService> adsLimits,
                       std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                       std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<IChestRevealDraw> draw);
  ~ChestRewardPresenter() override;

  void Dispose() override;

  // Builds and keeps the view data of the current chest.
  std::shared_ptr<const ChestRewardViewData> CurrentChestViewData();
  const std::shared_ptr<const ChestRewardViewData>& LastViewData() const { return _lastViewData; }
  // The doubling by ad; the view's button press runs it without awaiting.
  platform::async::Task<> DoubleByAdAsync();

 protected:
  void SetView(const std::shared_ptr<ChestRewardView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ChestRewardView>& view) override;

 private:
  platform::async::Task<> StartPresentationAsync(std::shared_ptr<ChestRewardView> view);
  void UpdateLabel();
  void StopCountdown();
  void ScaleShownAmounts(int32_t factor, int32_t divisor);

  std::shared_ptr<IChestRewardDataAccess> _chests;
  std::shared_ptr<player_state::IChestRewardModel> _model;
  ChestCardsBuilder _cards;
  std::shared_ptr<ui::ISceneMonoController> _scene;
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLure;
  std::shared_ptr<player_state::IBoostersService> _boosters;
  std::shared_ptr<services::ads::IAdsService> _ads;
  std::shared_ptr<services::ads::IAdsLimitService> _adsLimits;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<IChestRevealDraw> _draw;

  platform::async::CancellationTokenSource _cancellation;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::shared_ptr<const ChestRewardViewData> _lastViewData;
  bool _presented = false;
  std::unique_ptr<platform::reactive::ReactiveProperty<int32_t>> _doublesLeft;
  int32_t _renewTime = 0;
  std::vector<platform::DisposablePtr> _viewSubscriptions;
  platform::DisposablePtr _countdown;
};

}  // namespace game::features::chests

// Its dependencies are stated where they are complete, in its own unit.
ORV_DI_DECLARE_CONSTRUCTION(::game::features::chests::ChestRewardPresenter);
