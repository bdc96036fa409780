/*
 * Plays one chest claim from the lit icon to the reported reward. The presenter starts the play
 * with the flow data's rewards and listens for the model's claim event, whose handler reaches the
 * view's FinishFlow. Both ends meet in _showTcs: the play suspends on its task, and the claim or
 * the view's destruction completes it. Each play replaces that source at its start, so the view
 * follows one play at a time, and Construct must have run before the first.
 */
#include "game/features/reward_screens/claim_flows/chest_flow_view.h"

#include <cmath>

#include "game/state_machine/fishing_game_states.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

using platform::async::Task;

namespace {
// Rounds to the nearest millisecond where a bare cast would cut off: 1.2346 s gives 1235, not
// 1234.
int64_t Milliseconds(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1000)); }
}  // namespace

void ChestFlowView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ChestFlowView::Construct, container, arguments);
}

// The settings are fetched once here, not per play. Play refuses to run while either of the two
// members is still null.
void ChestFlowView::Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimFlowSettingsProvider,
                              std::shared_ptr<ps::IChestRewardModel> chestRewardModel) {
  _settings = rewardsClaimFlowSettingsProvider->GetChestFlowSettings();
  _chestRewardModel = std::move(chestRewardModel);
}

Task<void> ChestFlowView::PlayFlowAsync(RewardList rewards, RewardOrigin from, platform::async::CancellationToken token) {
  return PlayFlowAsync(std::move(rewards), std::move(from), ps::ChestSource::None, std::move(token));
}

Task<void> ChestFlowView::PlayFlowAsync(RewardList rewards, RewardOrigin from, ps::ChestSource chestSource,
                                        platform::async::CancellationToken cancellationToken) {
  // Play is static and owns a shared reference to the view, so the view stays alive while the
  // coroutine is suspended, even if its other owners let go.
  return Play(platform::engine::SharedOf(*this), std::move(rewards), std::move(from), chestSource, std::move(cancellationToken));
}

Task<void> ChestFlowView::Play(std::shared_ptr<ChestFlowView> self, RewardList rewards, RewardOrigin from,
                               ps::ChestSource chestSource, platform::async::CancellationToken token) {
  if (!self->_settings || !self->_chestRewardModel)
    throw platform::InvalidOperationException("The chest claim popup was never constructed.");
  if (rewards.empty()) throw platform::ArgumentException("The chest claim popup was given no chest.");
  self->_showTcs = platform::async::TaskCompletionSource<bool>();
  // The task is taken before the chest is handed over, so a claim reported while ChestReceived is
  // still running is kept and the last wait returns at once.
  const auto shown = self->_showTcs.Task();
  if (!from) throw platform::ArgumentNullException("from", "The chest's spot is missing.");
  self->ShowStartIcon(*from);
  co_await platform::async::Delay(Milliseconds(self->_settings->FlyIconsDelay()), false, platform::async::FramePhase::Update,
                                  token);
  // The chest leads; its id is its storage id, whatever its kind.
  const auto chestId = rewards.front().Id;
  // The emptiness check above makes begin() + 1 valid. A list of three gives two contents, and a
  // chest alone gives an empty list.
  RewardList contents(rewards.begin() + 1, rewards.end());
  self->_chestRewardModel->ChestReceived(chestId, std::move(contents), chestSource,
                                         state_machine::FishingGameStates::PreFishingCeremonies, 0,
                                         ps::ChestOpenSource::RewardClaimSystem);
  co_await shown;
}

void ChestFlowView::ShowStartIcon(const platform::engine::RectTransform& from) {
  if (!_rewardClaimedIcon) throw platform::InvalidOperationException("ChestFlowView: '_rewardClaimedIcon' is not set.");
  _rewardClaimedIcon->Show(from);
}

// True stands for a claim and OnDestroy's false for a view that went away; Play ignores the value
// and simply ends.
void ChestFlowView::FinishFlow() { _showTcs.TrySetResult(true); }

void ChestFlowView::OnDestroy() {
  // The opening screen may never claim now: the play ends with the view.
  _showTcs.TrySetResult(false);
  BaseViewController::OnDestroy();
}

ChestRewardsClaimPresenter::ChestRewardsClaimPresenter(
    std::shared_ptr<platform::async::CancellationTokenSource> cancellationTokenSource, std::shared_ptr<ChestFlowView> view,
    std::shared_ptr<ps::ChestRewardsClaimFlowData> flowData, std::shared_ptr<ps::ChestRewardsClaimFlow> flowModel,
    std::shared_ptr<ps::IChestRewardModelEvents> chestRewardModelEvents)
    : BaseRewardsClaimPresenter(std::move(cancellationTokenSource), view, flowData, std::move(flowModel)),
      _view(std::move(view)),
      _chestFlowData(std::move(flowData)),
      _chestRewardModelEvents(std::move(chestRewardModelEvents)) {
  // One handler among the event's others, removed with the presenter.
  _rewardClaimed = _chestRewardModelEvents->OnRewardClaimed.Add(platform::Action([this] { CloseHandler(); }));
}

// The handler captures a bare this, so it has to be off the event before the presenter is gone.
ChestRewardsClaimPresenter::~ChestRewardsClaimPresenter() {
  if (_rewardClaimed) _rewardClaimed->Dispose();
}

// Overridden to carry the chest source, which the interface's three-argument play would replace
// with None. The rewards are copied, as Play consumes its list.
Task<void> ChestRewardsClaimPresenter::PlayFlowAsync() {
  return _view->PlayFlowAsync(RewardList(_chestFlowData->Rewards()), _chestFlowData->From(), _chestFlowData->ChestSource,
                              _cancellationTokenSource->Token());
}

void ChestFlowViewInstaller::InstallBindings() {
  if (!_view) throw platform::InvalidOperationException("ChestFlowViewInstaller: '_view' is not set.");
  auto& container = Container();
  container.Bind<ChestFlowView>().FromInstance(_view);
  // Nothing here asks for the presenter, so NonLazy has it created anyway; its constructor is what
  // subscribes to the claim event.
  container.Bind<ChestRewardsClaimPresenter>().AsSingle().NonLazy();
  BindPopup(_view, ui::QuellbayPopups::ChestRewardsClaim);
}

}  // namespace game::features::reward_screens
