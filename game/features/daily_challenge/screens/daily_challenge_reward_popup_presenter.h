#pragma once
// Runs the daily challenge reward popup while it is shown: it fills the
// place and the prize from the reward data, and on the claim refreshes the
// granted items from the server, then presents them (item flights to the
// hub, or the chest opening) and reports the reward claimed.
#include <memory>

#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"
#include "game/ui/popup_state.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class IDailyChallengeRewardModel;
}
namespace game::player_state {
class IChestRewardModel;
class IChestRewardModelEvents;
class IRewardModel;
}  // namespace game::player_state
namespace game::services::dynamic_assets {
class ItemSpriteProvider;
}
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::ui {
class IUiItemsFlyMechanicsService;
}

namespace game::features::daily_challenge {

class IDailyChallengeRewardData;

class DailyChallengeRewardPopupPresenter final : public ui::PopupStatePresenter<DailyChallengeRewardPopupView> {
 public:
  // How long the popup stays over the chest opening, in real milliseconds.
  static constexpr int64_t ChestHideDelayMilliseconds = 500;

  using Dependencies =
      platform::di::Deps<IDailyChallengeRewardData, fishing::IDailyChallengeRewardModel, services::dynamic_assets::ItemSpriteProvider,
                         ui::IUiItemsFlyMechanicsService, player_state::IRewardModel, player_state::IChestRewardModel,
                         player_state::IChestRewardModelEvents, state_machine::FishingGameStateMachine>;
  using Interfaces = platform::di::Contracts<ui::IPopupState>;

  DailyChallengeRewardPopupPresenter(std::shared_ptr<IDailyChallengeRewardData> data,
                                     std::shared_ptr<fishing::IDailyChallengeRewardModel> model,
                                     std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSpriteProvider,
                                     std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics,
                                     std::shared_ptr<player_state::IRewardModel> rewardModel,
                                     std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
                                     std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
                                     std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine);
  ~DailyChallengeRewardPopupPresenter() override;

  using PopupStatePresenter::Start;
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
             std::shared_ptr<DailyChallengeRewardPopupView> popup) override;
  void Exit() override;
  void PopupOnClaim();

  // The last start's and the last claim's runs; a failure of either is also reported to the error sink.
  const platform::async::Task<>& StartTask() const { return _startTask; }
  const platform::async::Task<>& ClaimTask() const { return _claimTask; }

 private:
  platform::async::Task<> StartAsync(std::shared_ptr<DailyChallengeRewardPopupView> popup);
  platform::async::Task<> ClaimAsync(std::shared_ptr<DailyChallengeRewardPopupView> popup);
  void Unsubscribe();

  std::shared_ptr<IDailyChallengeRewardData> _data;
  std::shared_ptr<fishing::IDailyChallengeRewardModel> _model;
  std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> _itemSpriteProvider;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _flyMechanics;
  std::shared_ptr<player_state::IRewardModel> _rewardModel;
  std::shared_ptr<player_state::IChestRewardModel> _chestRewardModel;
  std::shared_ptr<player_state::IChestRewardModelEvents> _chestRewardModelEvents;
  std::shared_ptr<state_machine::FishingGameStateMachine> _stateMachine;
  platform::DisposablePtr _claimSubscription;
  platform::async::Task<> _startTask;
  platform::async::Task<> _claimTask;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::daily_challenge
