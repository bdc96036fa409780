/*
 * Plays the currencies claim as one coroutine and binds what it needs. Injection fills the
 * settings and pools, then PlayFlowAsync hands a shared reference of the view to Play, which shows
 * the panel and handles the rewards strictly one after another. For a reward with icons, Play
 * spawns a group, waits for the scatter, then waits for the flight to the panel. The installer
 * binds the same view instance for the presenter and for the popup.
 */
#include "game/features/reward_screens/claim_flows/currencies_flow_view.h"

#include "game/features/reward_screens/claim_flows/flow_steps.h"
#include "game/ui/rewards_claim/icon_spawners.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

using platform::async::Task;

void CurrenciesFlowView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &CurrenciesFlowView::Construct, container, arguments);
}

void CurrenciesFlowView::Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> settingsProvider,
                                   std::shared_ptr<ui::CurrenciesIconPool> iconPool,
                                   std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool) {
  _settings = settingsProvider->GetCurrenciesFlowSettings();
  _currenciesIconSettings = settingsProvider->GetCurrenciesIconSettings();
  _iconPool = std::move(iconPool);
  _flyIconGroupPool = std::move(iconGroupPool);
}

Task<void> CurrenciesFlowView::PlayFlowAsync(RewardList rewards, RewardOrigin from, platform::async::CancellationToken cancellationToken) {
  return Play(platform::engine::SharedOf(*this), std::move(rewards), std::move(from), std::move(cancellationToken));
}

// The mover is only started here, and its end is not awaited. The wait lasts as long as the
// configured flight instead, so a Duration of 0.5 holds the flow for 500 ms before the icons leave
// for the panel.
Task<void> CurrenciesFlowView::SpreadIcons(platform::async::CancellationToken token, std::vector<ui::UiObject>& icons) {
  const auto spread = _settings->SpreadSettings();
  ui::ToRandomCircleMover().Move(spread, icons);
  return WaitSeconds(spread.FlySettings.Duration, token);
}

// An unknown currency throws before any icon moves. The group must stay alive until the returned
// task completes, because its icon list is passed on by reference; Play does this by holding its
// own pointer across the await.
Task<void> CurrenciesFlowView::FlyToPanelAsync(const ItemValue& reward, std::shared_ptr<ui::FlyIconGroup> group) {
  const auto target = _panel->GetTarget(ui::CurrencyOf(reward));
  if (!target)
    throw platform::InvalidOperationException("The currencies panel has no target for currency " + std::to_string(reward.Id) + ".");
  ui::FlyData data;
  data.Target = target->transform().position();
  data.FlySettings = _settings->FlyToPanel();
  // The landing callback holds the group and the panel weakly, so a flight still under way keeps
  // neither alive, and a landing after either is gone skips that part.
  std::weak_ptr<ui::FlyIconGroup> owner = group;
  std::weak_ptr<ui::CurrenciesPanel> panel = _panel;
  data.OnEachFinished = [owner, panel, reward](const ui::UiObject& icon) {
    if (const auto held = owner.lock()) held->DespawnIcon(icon);
    if (const auto shown = panel.lock()) shown->ToggleIconHighlight(reward);
  };
  return FlyToPoint(std::move(data), group->Icons());
}

// Static with `self` by value, so the coroutine's frame owns the view while it is suspended. The
// rewards, the origin and the token are held by value for the same reason.
Task<void> CurrenciesFlowView::Play(std::shared_ptr<CurrenciesFlowView> self, RewardList rewards, RewardOrigin from,
                                    platform::async::CancellationToken token) {
  if (!self->_settings || !self->_currenciesIconSettings || !self->_iconPool || !self->_flyIconGroupPool)
    throw platform::InvalidOperationException("The currencies claim popup was never constructed.");
  if (!self->_panel || !self->_rewardClaimedIcon)
    throw platform::InvalidOperationException("The currencies claim popup has no panel or claimed icon.");
  if (!from) throw platform::ArgumentNullException("from", "The currencies' spot is missing.");
  const auto& settings = *self->_settings;
  auto& panel = *self->_panel;

  panel.ShowPanelFor(rewards);
  self->_rewardClaimedIcon->Show(*from);
  co_await WaitSeconds(settings.FlyIconsDelay(), token);

  // Read once, after the delay, and copied: every currency's swarm starts from this same point
  // even if the origin moves later.
  const auto center = from->position();
  for (const auto& reward : rewards) {
    panel.TogglePanelHighlight(reward, true);
    const int32_t count = settings.GetIconsCount(reward.Value);
    // Guards the spawn and both awaits. With counts of 4 and 0 for two rewards, the first spreads
    // and flies four icons, while the second goes straight to switching its highlight off.
    if (count > 0) {
      auto group = ui::CurrenciesIconsSpawner::Spawn(self->transform(), center, count, *self->_flyIconGroupPool, self->_iconPool,
                                                     ui::CurrencyOf(reward), *self->_currenciesIconSettings);
      co_await self->SpreadIcons(token, group->Icons());
      co_await self->FlyToPanelAsync(reward, group);
    }
    panel.TogglePanelHighlight(reward, false);
  }
  panel.HidePanel();
  // The task ends only after this delay, which is counted from the call that hides the panel.
  co_await WaitSeconds(settings.HideDelay(), token);
}

void CurrenciesFlowViewInstaller::InstallBindings() {
  if (!_view) throw platform::InvalidOperationException("CurrenciesFlowViewInstaller: '_view' is not set.");
  if (!_flyIconTemplate) throw platform::InvalidOperationException("CurrenciesFlowViewInstaller: '_flyIconTemplate' is not set.");
  auto& container = Container();
  container.Bind<CurrenciesFlowView>().FromInstance(_view);
  container.Bind<CurrenciesRewardsClaimPresenter>().AsSingle().NonLazy();
  BindPopup(_view, ui::QuellbayPopups::CurrenciesRewardsClaim);
  auto pool = std::make_shared<ui::CurrenciesIconPool>();
  // The pool is configured from the layout's own icon before it is bound, so whoever resolves it
  // gets it ready to spawn.
  pool->ConfigureFromTemplate(platform::engine::SharedOf(_flyIconTemplate->gameObject()), _flyIconTemplate->transform().parent());
  container.Bind<ui::CurrenciesIconPool>().FromInstance(pool);
}

}  // namespace game::features::reward_screens
