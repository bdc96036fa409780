/*
 * Plays the boosters claim: icons burst from the reward's spot, gather in one cluster per booster
 * kind and fly to their slots on a panel, which is then hidden. Play runs the steps in order with
 * timed waits between them, and the table of groups carries the icons from CreateIcons through the
 * flight to DespawnIcons. The hide is started by the last landing and not by Play itself, so Play
 * waits on a separate end signal. The file also prepares the panel's booster data and binds the
 * popup's view, pools and presenter.
 */
#include "game/features/reward_screens/claim_flows/boosters_flow_view.h"

#include <algorithm>
#include <cstdint>

#include "game/features/reward_screens/claim_flows/flow_steps.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/rewards_claim/icon_spawners.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

using platform::async::Task;
namespace da = services::dynamic_assets;

void BoostersFlowView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &BoostersFlowView::Construct, container, arguments);
}

// The settings are read once and kept, so later changes at the provider are not picked up. Play
// refuses to run if this was not called.
void BoostersFlowView::Construct(std::shared_ptr<da::BoosterSpriteProvider> boosterSpriteProvider,
                                 std::shared_ptr<ui::BoostersIconPool> iconPool, std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool,
                                 std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> settingsProvider) {
  _boosterSpriteProvider = std::move(boosterSpriteProvider);
  _iconPool = std::move(iconPool);
  _iconGroupPool = std::move(iconGroupPool);
  _flowSettings = settingsProvider->GetBoostersFlowSettings();
  _iconSettings = settingsProvider->GetBoosterIconSettings();
}

Task<void> BoostersFlowView::PlayFlowAsync(RewardList rewards, RewardOrigin from, platform::async::CancellationToken cancellationToken) {
  // The coroutine receives a shared pointer to the view and its own copies of the arguments, so
  // the view stays alive until the play ends.
  return Play(platform::engine::SharedOf(*this), std::move(rewards), std::move(from), std::move(cancellationToken));
}

// Relies on the checks in Play for the panel, the settings and the pools. Rewards of 2 of one
// kind, 1 of another and 3 more of the first give two groups, for 5 and 1, in that order.
void BoostersFlowView::CreateIcons(platform::engine::Vector3 center, const RewardList& rewards) {
  // One entry per kind, first come first placed, amounts summed.
  std::vector<std::pair<BoosterTypeEnum, int64_t>> amounts;
  for (const auto& reward : rewards) {
    const auto type = ps::BoostersExtensions::ParseAsBooster(reward.Id);
    // Without a slot there is nowhere to fly to, so the kind is left out here and takes no part in
    // the later steps.
    if (!_panel->GetTarget(type)) {
      Orvendal::Logger::Log::Warn("The boosters claim popup has no slot for booster {0}; its reward is not shown.", reward.Id);
      continue;
    }
    const auto known = std::find_if(amounts.begin(), amounts.end(), [type](const auto& entry) { return entry.first == type; });
    if (known == amounts.end())
      amounts.emplace_back(type, reward.Value);
    else
      known->second += reward.Value;
  }
  for (const auto& [type, amount] : amounts) {
    // The sum is kept in 64 bits and narrowed only here. A total of 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping round to a negative number.
    const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
    // A negative count from the settings is treated as no icons.
    const int32_t count = std::max(0, _flowSettings->GetIconsCount(clamped));
    auto group = ui::BoostersIconsSpawner::Spawn(mainIconGroup->transform(), center, count, *_iconGroupPool, _iconPool, type,
                                                 _boosterSpriteProvider, _iconSettings);
    _boostersGroups.emplace_back(type, std::move(group));
  }
}

// Two movements in one: the clusters spread over a circle around the centre, and the icons of each
// cluster scatter within it.
void BoostersFlowView::SpreadToCircle(platform::engine::Vector3 center) {
  std::vector<ui::UiObject> clusters;
  for (const auto& [type, group] : _boostersGroups) clusters.push_back(platform::engine::SharedOf(group->gameObject()));
  ui::ToCircleMover().Move(_flowSettings->BigSpreadSettings(), center, clusters);
  const auto small = _flowSettings->SmallSpreadSettings();
  for (const auto& [type, group] : _boostersGroups) ui::ToRandomCircleMover().Move(small, group->Icons());
}

// Starts the clusters one after another and returns after the last delay, not after the last
// landing. The landings are reported through onFinished.
Task<void> BoostersFlowView::FlyToPanelAsync(platform::async::CancellationToken token, std::function<void()> onFinished) {
  // Shared with the landings, which may come after this step has ended.
  struct Landings {
    std::size_t finished = 0;
    std::size_t expected = 0;
    std::function<void()> onFinished;
  };
  auto landings = std::make_shared<Landings>(Landings{0, _boostersGroups.size(), std::move(onFinished)});
  // With no clusters nothing will ever land, so the end is signalled at once; otherwise Play would
  // wait for it forever.
  if (landings->expected == 0) {
    landings->onFinished();
    co_return;
  }
  // The clusters fly from a copy: the hide sequence may replace the table
  // while later clusters are still to start.
  const auto groups = _boostersGroups;
  const auto delay = _flowSettings->BoostersGroupFlyToPanelDelay();
  for (const auto& [type, group] : groups) {
    const auto target = _panel->GetTarget(type);
    ui::FlyData data;
    // If the slot cannot be found any more, the cluster's own position is the target, so the
    // flight still ends and is counted.
    data.Target = target ? target->transform().position() : group->transform().position();
    data.FlySettings = _flowSettings->FlyToPanel();
    data.OnAllFinished = [landings] {
      // Counts whole clusters. With three of them the third landing makes finished equal to
      // expected and starts the hide; the equality lets that happen only once.
      if (++landings->finished == landings->expected && landings->onFinished) landings->onFinished();
    };
    ui::ToPointMover().Move(data, group->Icons());
    // A cancellation leaves the loop here, so the remaining clusters do not start and the count
    // stays short of the expected number.
    co_await WaitSeconds(delay, token);
  }
}

// The icons go back before the group that holds them. The table is emptied afterwards, so a second
// call has nothing to return twice.
void BoostersFlowView::DespawnIcons() {
  for (const auto& [type, group] : _boostersGroups) {
    group->DespawnAllIcons();
    if (_iconGroupPool) _iconGroupPool->Despawn(platform::engine::SharedOf(group->gameObject()));
  }
  _boostersGroups = {};
}

// Runs detached from Play, with its own hold on the view. The copy of the completion source shares
// its state with the one in Play, so setting it here ends the wait there.
Task<void> BoostersFlowView::HideAsync(std::shared_ptr<BoostersFlowView> self, RewardList rewards, platform::async::CancellationToken token,
                                       platform::async::TaskCompletionSource<void> ended) {
  try {
    self->_panel->ToggleHighlight(rewards, false);
    self->DespawnIcons();
    self->_panel->HidePanel();
    // The end is signalled only after this delay, which gives the panel time to go before the flow
    // counts as finished.
    co_await WaitSeconds(self->_flowSettings->HideDelay(), token);
  } catch (...) {
    // A cancelled hide gives no end signal; the play ends cancelled with it.
    ended.TrySetException(std::current_exception());
    co_return;
  }
  ended.TrySetResult();
}

Task<void> BoostersFlowView::Play(std::shared_ptr<BoostersFlowView> self, RewardList rewards, RewardOrigin from,
                                  platform::async::CancellationToken token) {
  // All checks come before the first visible step, so a badly set up popup fails without showing
  // half a flow. Being in a coroutine, the exceptions reach the caller through the task.
  if (!self->_flowSettings || !self->_iconPool || !self->_iconGroupPool || !self->_boosterSpriteProvider)
    throw platform::InvalidOperationException("The boosters claim popup was never constructed.");
  if (!self->_panel || !self->_rewardClaimedIcon || !self->mainIconGroup)
    throw platform::InvalidOperationException("The boosters claim popup has no panel, claimed icon or icon group.");
  if (!from) throw platform::ArgumentNullException("from", "The boosters' spot is missing.");
  const auto& settings = *self->_flowSettings;
  auto& panel = *self->_panel;

  self->_rewardClaimedIcon->Show(*from);
  co_await WaitSeconds(settings.FlyIconsDelay(), token);
  // Read after the wait and used for both steps below, so the icons appear and spread around the
  // same point even if the spot moves later.
  const auto center = from->position();
  self->CreateIcons(center, rewards);
  self->SpreadToCircle(center);
  co_await WaitSeconds(settings.ShowPanelDelay(), token);
  panel.ShowPanel();
  co_await WaitSeconds(settings.HighlightSlotsDelay(), token);
  panel.ToggleHighlight(rewards, true);

  platform::async::TaskCompletionSource<void> ended;
  const auto end = ended.Task();
  // The flight callbacks may outlive the play, and a weak pointer keeps them from holding the
  // view. If it is gone by then, no hide is started.
  std::weak_ptr<BoostersFlowView> weak = self;
  std::function<void()> onLanded = [weak, rewards, token, ended] {
    if (const auto view = weak.lock()) HideAsync(view, rewards, token, ended).Forget();
  };
  auto flights = self->FlyToPanelAsync(token, std::move(onLanded));
  // The flights come first: a cancellation during their delays is thrown here, and the end signal,
  // which might then never come, is not awaited.
  co_await flights;
  co_await end;
}

// Hands over the records alone; the type they are stored under is dropped.
void BoostersRewardsClaimPresenter::PrepareView() {
  std::vector<ps::BoosterDataPtr> boosters;
  for (const auto& [type, record] : _boostersService->Boosters()) boosters.push_back(record);
  _view->UpdateBoostersData(boosters);
}

// The scene references are checked before the first binding, so a missing one leaves the container
// untouched.
void BoostersFlowViewInstaller::InstallBindings() {
  if (!_view) throw platform::InvalidOperationException("BoostersFlowViewInstaller: '_view' is not set.");
  if (!_flyIconTemplate || !_iconGroupTemplate)
    throw platform::InvalidOperationException("BoostersFlowViewInstaller: the icon and group templates are not set.");
  auto& container = Container();
  container.Bind<BoostersFlowView>().FromInstance(_view);
  auto icons = std::make_shared<ui::BoostersIconPool>();
  // The template's own parent is passed along with it to the pool. The group pool below is set up
  // in the same way.
  icons->ConfigureFromTemplate(platform::engine::SharedOf(_flyIconTemplate->gameObject()), _flyIconTemplate->transform().parent());
  container.Bind<ui::BoostersIconPool>().FromInstance(icons);
  auto groups = std::make_shared<ui::FlyIconGroupPool>();
  groups->ConfigureFromTemplate(platform::engine::SharedOf(_iconGroupTemplate->gameObject()), _iconGroupTemplate->transform().parent());
  container.Bind<ui::FlyIconGroupPool>().FromInstance(groups);
  // NonLazy has the presenter created although nothing here asks for it.
  container.Bind<BoostersRewardsClaimPresenter>().AsSingle().NonLazy();
  BindPopup(_view, ui::QuellbayPopups::BoostersRewardsClaim);
}

}  // namespace game::features::reward_screens
