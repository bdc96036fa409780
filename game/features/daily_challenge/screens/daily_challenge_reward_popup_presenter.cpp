/*
 * Two coroutines carry the popup: Start launches the one that loads the prize sprite and shows the
 * view, and each claim from the view launches the one that refreshes and pays out the rewards. The
 * claim subscription connects them and exists from the moment the view is shown until Exit or
 * destruction. Both runs outlive the call that began them, so each holds a weak reference to
 * _alive and stops after a wait if the presenter is gone. Prize data is read again after the
 * server refresh, because the refresh may change it.
 */
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_presenter.h"

#include <exception>
#include <string>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/fishing/states/daily_challenge_reward_model_face.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace {

using Orvendal::Logger::Log;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

}  // namespace

DailyChallengeRewardPopupPresenter::DailyChallengeRewardPopupPresenter(
    std::shared_ptr<IDailyChallengeRewardData> data, std::shared_ptr<fishing::IDailyChallengeRewardModel> model,
    std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSpriteProvider,
    std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics, std::shared_ptr<player_state::IRewardModel> rewardModel,
    std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
    std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
    std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine)
    : _data(std::move(data)),
      _model(std::move(model)),
      _itemSpriteProvider(std::move(itemSpriteProvider)),
      _flyMechanics(std::move(flyMechanics)),
      _rewardModel(std::move(rewardModel)),
      _chestRewardModel(std::move(chestRewardModel)),
      _chestRewardModelEvents(std::move(chestRewardModelEvents)),
      _stateMachine(std::move(stateMachine)) {}

// The claim handler holds a raw pointer to this presenter, so it has to be removed before the
// object goes away.
DailyChallengeRewardPopupPresenter::~DailyChallengeRewardPopupPresenter() { Unsubscribe(); }

void DailyChallengeRewardPopupPresenter::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
                                               std::shared_ptr<DailyChallengeRewardPopupView> popup) {
  // The base receives a copy of the pointer first; the next line moves it away.
  PopupStatePresenter::Start(std::move(callbacks), popup);
  _startTask = StartAsync(std::move(popup));
  _startTask.Forget();
}

// Shows nothing until the sprite request has finished. An empty reward list asks the provider for
// a default item id, and only the first reward's picture is used when there are several.
platform::async::Task<> DailyChallengeRewardPopupPresenter::StartAsync(std::shared_ptr<DailyChallengeRewardPopupView> popup) {
  const std::weak_ptr<char> alive = _alive;
  const bool isChest = _data->RewardType().Value() == ItemType::Chests;
  const auto rewards = _data->Rewards().Value();
  const ItemTypeItemId first = rewards.empty() ? ItemTypeItemId{} : ItemTypeItemId{rewards.front().Type, rewards.front().Id};
  const auto sprite = co_await _itemSpriteProvider->GetAssetAsync(first);
  // The presenter may have been destroyed during the sprite request, so this check has to come
  // before any further use of a member.
  if (alive.expired() || !popup) co_return;
  popup->SetPlace(_data->Place().Value());
  popup->SetReward(sprite, isChest, _data->RewardCount().Value());
  popup->Show();
  // Drops the subscription of an earlier start; otherwise one tap would run the claim twice.
  Unsubscribe();
  _claimSubscription = popup->OnClaim.Add(platform::Action(this, &DailyChallengeRewardPopupPresenter::PopupOnClaim));
}

// Ends the listening only. A claim already running goes on, because _alive expires with the
// presenter and not on exit.
void DailyChallengeRewardPopupPresenter::Exit() {
  PopupStatePresenter::Exit();
  Unsubscribe();
}

void DailyChallengeRewardPopupPresenter::Unsubscribe() {
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription.reset();
}

void DailyChallengeRewardPopupPresenter::PopupOnClaim() {
  _claimTask = ClaimAsync(Popup);
  _claimTask.Forget();
}

// The view is taken by value, so the coroutine frame keeps it alive across the waits.
platform::async::Task<> DailyChallengeRewardPopupPresenter::ClaimAsync(std::shared_ptr<DailyChallengeRewardPopupView> popup) {
  if (!popup) co_return;
  const std::weak_ptr<char> alive = _alive;
  popup->SetInputLocked(true);
  std::exception_ptr failure;
  try {
    co_await _model->UpdateDailyChallengeRewards();
  } catch (...) {
    failure = std::current_exception();
  }
  // This path uses just the view and local values, so it can run ahead of the _alive check. The
  // rethrow comes last, so the view is unlocked and hidden and the task still ends as failed.
  if (failure) {
    popup->SetInputLocked(false);
    popup->Hide(true);
    std::rethrow_exception(failure);
  }
  if (alive.expired()) co_return;

  const auto rewards = _data->Rewards().Value();
  const int16_t chestId = _data->ChestId().Value();
  if (_data->RewardType().Value() != ItemType::Chests) {
    const auto image = popup->GetRewardImage();
    platform::engine::RectTransform* from =
        image ? image->gameObject().GetComponent<platform::engine::RectTransform>().get() : nullptr;
    // One flight per granted item, all from the same rectangle, or from null when the view has no
    // reward image. The claim is reported right after the launches, without waiting for the
    // flights to end.
    for (const auto& reward : rewards)
      _flyMechanics->Fly(ui::TailedItemToUiElementFlyMechanicsParams(
          ItemTypeItemId{reward.Type, reward.Id}, from, services::balancing::FlyToResourceGroupEffectVariant::ProgressionPopup, true));
    _rewardModel->ClaimReward();
  } else {
    const auto backState = _stateMachine->BackFromScreenState;
    Log::Debug("[DailyChallengeRewardPopupPresenter] ChestReceived at state {0} at bfs state {1}",
               state_machine::ToString(_stateMachine->State()), state_machine::ToString(backState));
    // Claimed only once the chest opening has shown the rewards.
    auto once = std::make_shared<platform::DisposablePtr>();
    *once = _chestRewardModelEvents->OnRewardClaimed.Add(platform::Action([once, rewardModel = _rewardModel] {
      // The handler removes itself on the first event, so a later chest does not report this
      // reward again.
      if (*once) (*once)->Dispose();
      once->reset();
      rewardModel->ClaimReward();
    }));
    // Called after the subscription above, so a claim event raised during this very call is still
    // caught.
    _chestRewardModel->ChestReceived(chestId, rewards, player_state::ChestSource::DailyChallengeChest, backState, 0,
                                     player_state::ChestOpenSource::General);
    // Input stays locked during this wait, which keeps a second claim from starting while the
    // popup is still on screen.
    co_await platform::async::DelayRealtime(ChestHideDelayMilliseconds);
    if (alive.expired()) co_return;
  }
  popup->SetInputLocked(false);
  popup->Hide();
}

}  // namespace game::features::daily_challenge
