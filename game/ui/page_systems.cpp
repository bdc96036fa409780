/*
 * Turns the entry states of a page into popup shows and hides. Activation subscribes to the page's
 * entries and stores the subscriptions, and deactivation disposes the stored ones in one sweep.
 * The general page is activated once at Init and released at Dispose, whereas the main game page
 * is activated and deactivated as the active page type changes. Both go through the small detail
 * helpers to reach the popup service.
 */
#include "game/ui/page_systems.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_neighbours.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/reactive_extensions.h"

namespace game::ui {

using Orvendal::Logger::Log;
using state_machine::FishingGameStates;

namespace detail {

void DisposeAll(std::vector<platform::DisposablePtr>& subscriptions) {
  // The list is taken out before anything is disposed, so a callback that adds to it or calls this
  // again cannot disturb the loop. A repeated call finds an empty list.
  auto taken = std::exchange(subscriptions, {});
  for (const auto& subscription : taken)
    if (subscription) subscription->Dispose();
}

std::shared_ptr<IPopup> ShowPopup(IQbPopupService& popupService, QuellbayPopups id,
                                  std::optional<FishingGameStates> returnBackState, bool skipStateSwitching,
                                  const std::any& model) {
  PopupNavigationValues values;
  values.ReturnBackStates = returnBackState;
  values.SkipStateSwitching = skipStateSwitching;
  return popupService.ShowPopup(id, std::make_shared<CustomPopupNavigation>(values), model);
}

std::shared_ptr<IPopup> FirstOpen(IQbPopupService& popupService, QuellbayPopups id) {
  return IPopupToIdBinderExtensions::GetFirstOrDefault<QuellbayPopups>(popupService, id);
}

void HideFirstOpen(IQbPopupService& popupService, QuellbayPopups id, bool skipAnimation) {
  // One popup is hidden per call; a second one open under the same id would stay.
  if (auto popup = FirstOpen(popupService, id)) popup->Hide(skipAnimation);
}

}  // namespace detail

namespace {

// One claim popup shown as an overlay while its entry is enabled.
template <class TState>
platform::DisposablePtr FollowClaimEntry(const GeneralScreenPageData& page, IQbPopupService& popups, QuellbayPopups id,
                                         bool reopen = false) {
  // The handler keeps a reference to the popup service, so the service must outlive the returned
  // subscription.
  return page.GetViewEntryData<TState>()->State().Subscribe([&popups, id, reopen](const TState& state) {
    if (!state.Enabled) {
      detail::HideFirstOpen(popups, id);
      return;
    }
    // For two enabled states in a row with reopen set, the second hides the open popup without
    // animation and then shows a new one. The skipped animation keeps the old popup from fading
    // out under its successor.
    if (reopen) detail::HideFirstOpen(popups, id, true);
    // No return state is given and state switching is skipped, so the claim lies over whatever the
    // game is doing.
    detail::ShowPopup(popups, id, std::nullopt, true);
  });
}

}  // namespace

void GeneralPageSystem::Dispose() {
  // The base releases only its own list, which stays empty here because Init is overridden without
  // calling the base. The claim subscriptions sit in a second list, released by the next call.
  ScreenPageSystemBase::Dispose();
  DeactivatePage(Page());
}

void GeneralPageSystem::ActivatePage(const std::shared_ptr<GeneralScreenPageData>& page) {
  // Every call adds a full set of subscriptions, so activating twice without a deactivation
  // between would handle each state twice.
  auto& popups = *PopupService;
  using P = QuellbayPopups;
  _disposables.push_back(FollowClaimEntry<BoostersRewardsClaimViewEntryState>(*page, popups, P::BoostersRewardsClaim));
  // A new generic claim replaces the one on screen.
  _disposables.push_back(FollowClaimEntry<RewardsClaimViewEntryState>(*page, popups, P::RewardsClaim, true));
  _disposables.push_back(FollowClaimEntry<CurrenciesRewardsClaimViewEntryState>(*page, popups, P::CurrenciesRewardsClaim));
  _disposables.push_back(FollowClaimEntry<SingleCardRewardsClaimViewEntryState>(*page, popups, P::SingleCardRewardsClaim));
  _disposables.push_back(
      FollowClaimEntry<MultipleCardsRewardsClaimViewEntryState>(*page, popups, P::MultipleCardsRewardsClaim));
  _disposables.push_back(FollowClaimEntry<ChestRewardsClaimViewEntryState>(*page, popups, P::ChestRewardsClaim));
}

void GeneralPageSystem::DeactivatePage(const std::shared_ptr<GeneralScreenPageData>&) { detail::DisposeAll(_disposables); }

void MainGameScreenPageSystem::ActivatePage(const std::shared_ptr<MainGameScreenPageData>& page) {
  auto* popups = PopupService.get();
  using P = QuellbayPopups;
  // Shown each time the flag turns true, and at once when it already is.
  _subscriptions.push_back(
      Quellbay::Utils::ReactiveExtensions::Substate(page->GetViewEntryData<AreaRewardViewEntryState>()->State(),
                                                    [](const AreaRewardViewEntryState& state) { return state.Enabled; })
          .Subscribe([popups](bool enabled) {
            // A flag that turns false is ignored, and the popup stays open.
            if (enabled) detail::ShowPopup(*popups, P::NewAreaRewards);
          }));
  _subscriptions.push_back(page->GetViewEntryData<DailyChallengeViewEntryState>()->State().Subscribe(
      [popups](const DailyChallengeViewEntryState& state) {
        // Without Substate, every delivered state with Enabled set asks for the popup, even if
        // another field changed. IsOverlay is passed as skipStateSwitching: true shows the popup
        // without a change of game state.
        if (state.Enabled) detail::ShowPopup(*popups, P::DailyChallenge, std::nullopt, state.IsOverlay);
      }));
  _subscriptions.push_back(page->GetViewEntryData<PlayerSettingsViewEntryState>()->State().Subscribe(
      [popups](const PlayerSettingsViewEntryState& state) {
        if (state.Enabled) detail::ShowPopup(*popups, P::Settings);
      }));
  _subscriptions.push_back(
      page->GetViewEntryData<ChestSlotsViewEntryState>()->State().Subscribe([popups](const ChestSlotsViewEntryState& state) {
        // Unlike the entries above, this one also hides its popup. A disabled state received on
        // activation therefore closes a chest popup left open since the page was last active.
        if (state.Enabled)
          detail::ShowPopup(*popups, P::ChestSlots, FishingGameStates::PreFishingCeremonies);
        else
          detail::HideFirstOpen(*popups, P::ChestSlots);
      }));
  _subscriptions.push_back(
      page->GetViewEntryData<RodSelectorViewEntryState>()->State().Subscribe([](const RodSelectorViewEntryState& state) {
        // This entry only writes to the log; no popup is tied to it here.
        Log::Debug(state.Enabled ? "Rod Selector Show" : "Rod Selector Hide");
      }));
  // Disabled states are filtered out, so this entry opens the selector but does not close it.
  // ShowLures is read from the state that triggered the show.
  _subscriptions.push_back(page->GetViewEntryData<AreaSelectorViewEntryState>()
                               ->State()
                               .Where([](const AreaSelectorViewEntryState& state) { return state.Enabled; })
                               .Subscribe([popups](const AreaSelectorViewEntryState& state) {
                                 IQbPopupNavigatorUtils::SetupAndShowIPopup(*popups, P::AreaSelector, std::nullopt,
                                                                            AreaSelectorParams{state.ShowLures});
                               }));
  // The rate-us view binds its entry itself.
  _subscriptions.push_back(page->GetViewEntryData<RateUsViewEntryState>()->State().Subscribe([](const RateUsViewEntryState&) {}));
}

void MainGameScreenPageSystem::DeactivatePage(const std::shared_ptr<MainGameScreenPageData>&) {
  // Leaves the list empty, so the next activation starts with one subscription per entry.
  detail::DisposeAll(_subscriptions);
}

}  // namespace game::ui
