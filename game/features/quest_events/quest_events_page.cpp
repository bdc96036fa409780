/*
 * Turns the states of two view entries into popups and sends the player on from a quest. While the
 * page is active, an enabled state opens the matching popup and a disabled one hides it. GoByQuest
 * picks a destination from the quest's condition; LeaveFor then queues a follow-up and tells the
 * screen's entry to hide, and OnQuestEvents ties the queue to the popup's closing. Fishing and
 * duels go on at once, with no queued follow-up. `_previousShown` remembers which entry to reset
 * when another screen opens or the page is left.
 */
#include "game/features/quest_events/quest_events_page.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"

namespace game::features::quest_events {

using P = ui::QuellbayPopups;
using ui::Destination;
using ui::ScreenPageType;
using state_machine::FishingGameStates;
using Q = QuestConditionType;

// The main duel type is read once here, so a later change in the provider does not reach this
// page.
QuestEventsPageSystem::QuestEventsPageSystem(
    std::shared_ptr<ui::IScreenDataLayer> screenDataLayer, std::shared_ptr<ui::IQbPopupService> popupService,
    std::shared_ptr<ui::QuestEventsViewEntrySystem> questEvents,
    std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> questEventsRewards, std::shared_ptr<ui::IScreensModel> screensModel,
    std::shared_ptr<ui::IShopModel> shopModel, std::shared_ptr<IDuelFlowManager> duelFlowManager,
    std::shared_ptr<IDuelUnlockStates> duelUnlockStates, const std::shared_ptr<IMainDuelTypeProvider>& gameBalancingProvider,
    std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlots, std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenu,
    std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu, std::shared_ptr<ILuresMenuModel> luresMenuModel,
    std::shared_ptr<IRodsMenuModel> rodsMenuModel)
    : ScreenPageSystemBase(std::move(screenDataLayer), std::move(popupService)),
      _questEvents(std::move(questEvents)),
      _questEventsRewards(std::move(questEventsRewards)),
      _screensModel(std::move(screensModel)),
      _shopModel(std::move(shopModel)),
      _duelFlowManager(std::move(duelFlowManager)),
      _duelUnlockStates(std::move(duelUnlockStates)),
      _chestSlots(std::move(chestSlots)),
      _luresMenu(std::move(luresMenu)),
      _rodsMenu(std::move(rodsMenu)),
      _luresMenuModel(std::move(luresMenuModel)),
      _rodsMenuModel(std::move(rodsMenuModel)),
      _mainDuelType(gameBalancingProvider->MainDuelType()) {}

void QuestEventsPageSystem::Dispose() {
  ScreenPageSystemBase::Dispose();
  // The handlers capture `this`, so a page that is still active at disposal has to let go of them
  // here.
  ui::detail::DisposeAll(_subscriptions);
  _screensModel->RemovePage(ScreenPageType::QuestEvents);
}

void QuestEventsPageSystem::ActivatePage(const std::shared_ptr<QuestEventsPageData>& page) {
  _subscriptions.push_back(page->GetViewEntryData<ui::QuestEventsViewEntryState>()->State().Subscribe(
      [this](const ui::QuestEventsViewEntryState& state) { OnQuestEvents(state); }));
  _subscriptions.push_back(page->GetViewEntryData<ui::QuestEventsRewardsViewEntryState>()->State().Subscribe(
      [this](const ui::QuestEventsRewardsViewEntryState& state) { OnQuestEventsRewards(state); }));
}

void QuestEventsPageSystem::DeactivatePage(const std::shared_ptr<QuestEventsPageData>&) {
  // Runs while the handlers still listen; after the next line, a state change caused by the reset
  // would reach nobody.
  ResetPrevious();
  ui::detail::DisposeAll(_subscriptions);
}

void QuestEventsPageSystem::ResetPrevious() {
  // Null until a first screen is shown, and again after LeaveFor. The pointer is kept after a
  // reset, so a second call resets the same entry again.
  if (_previousShown) _previousShown->Reset();
}

void QuestEventsPageSystem::ReturnToMainScreen() {
  ResetPrevious();
  _screensModel->ActivatePage(ScreenPageType::MainGame);
}

void QuestEventsPageSystem::OnQuestEvents(const ui::QuestEventsViewEntryState& state) {
  if (state.Enabled) {
    // The earlier entry is reset before the new one is stored; the other way round, the reset
    // would hit the screen being opened.
    ResetPrevious();
    _previousShown = _questEvents;
    ui::detail::ShowPopup(*PopupService, P::QuestEvents, FishingGameStates::ReadyToFishing);
    return;
  }
  auto popup = ui::detail::FirstOpen(*PopupService, P::QuestEvents);
  if (!popup) return;
  // Attached before Hide, or a popup that closes at once would leave the queued reactions waiting.
  ui::IPopupExtensions::AddSelfRemoveOnClose(*popup, platform::Action([this] { RunCloseReactions(); }));
  // The main page comes back before the screen starts closing.
  if (state.RequestedDestination == Destination::MainMenu) {
    ResetPrevious();
    _screensModel->ActivatePage(ScreenPageType::MainGame);
  }
  popup->Hide(false);
}

// The rewards screen has one way out, the main page, so its disabled state checks no destination
// and runs no close reactions.
void QuestEventsPageSystem::OnQuestEventsRewards(const ui::QuestEventsRewardsViewEntryState& state) {
  if (state.Enabled) {
    ResetPrevious();
    _previousShown = _questEventsRewards;
    ui::detail::ShowPopup(*PopupService, P::QuestEventsRewards, FishingGameStates::ReadyToFishing);
    return;
  }
  auto popup = ui::detail::FirstOpen(*PopupService, P::QuestEventsRewards);
  if (!popup) return;
  ResetPrevious();
  _screensModel->ActivatePage(ScreenPageType::MainGame);
  popup->Hide(false);
}

void QuestEventsPageSystem::RunCloseReactions() {
  // Takes the list out first: each reaction runs once, and one that queues another does not change
  // the vector being walked.
  auto reactions = std::exchange(_closeReactions, {});
  for (const auto& reaction : reactions) reaction();
}

// The reaction is queued before the screen is told to close, so a screen
// that closes at once still runs it.
void QuestEventsPageSystem::LeaveFor(Destination destination, std::function<void()> reaction) {
  if (reaction) _closeReactions.push_back(std::move(reaction));
  if (destination == Destination::Fishing)
    _questEvents->HideAndStartFishing();
  else
    _questEvents->HideAndGoTo(destination);
  // Cleared so that a later page change does not reset an entry that has already been told where
  // to go.
  _previousShown = nullptr;
}

void QuestEventsPageSystem::GoToFishing() {
  LeaveFor(Destination::Fishing);
  _screensModel->ActivatePage(ScreenPageType::MainGame);
}

platform::async::Task<void> QuestEventsPageSystem::GoToDuel() {
  LeaveFor(Destination::Duel);
  // The main page opens before the unlock check, so a player whose duels are locked ends up there.
  _screensModel->ActivatePage(ScreenPageType::MainGame);
  auto unlock = _duelUnlockStates->GetUnlockState(::Common::Base::Types::Enums::ButtonType::MainButton);
  // A missing unlock state counts as locked.
  if (!unlock || !unlock->IsUnlocked()) co_return;
  _duelFlowManager->RequestBeginDuel();
  co_await _duelFlowManager->BeginDuelWheneverPossible(_mainDuelType, ui::DuelStartSource::QuestEvent);
}

void QuestEventsPageSystem::GoToLureScreen(std::optional<int16_t> fishId) {
  LeaveFor(Destination::LureScreen, [this, fishId] {
    // The wanted item is set before the page and the menu are activated, so it is in place when
    // the menu opens.
    _luresMenuModel->SetRequestedItemId(fishId);
    _screensModel->ActivatePage(ScreenPageType::CardsMenu);
    _luresMenu->Activate();
  });
}

void QuestEventsPageSystem::GoToRodScreen(int16_t rodId) {
  LeaveFor(Destination::RodScreen, [this, rodId] {
    _rodsMenuModel->SetRequestedItemId(rodId);
    _screensModel->ActivatePage(ScreenPageType::CardsMenu);
    _rodsMenu->Activate();
  });
}

void QuestEventsPageSystem::GoToShop(::Common::Base::Types::Enums::ShopItemType category) {
  LeaveFor(Destination::Shop, [this, category] {
    _screensModel->ActivatePage(ScreenPageType::MainGame);
    _shopModel->SetInitialCategory(ui::ShopCategory{category});
  });
}

void QuestEventsPageSystem::GoToCollections() {
  LeaveFor(Destination::Collections, [this] { _screensModel->ActivatePage(ScreenPageType::FishAlbum); });
}

void QuestEventsPageSystem::GoToChestsScreen() {
  LeaveFor(Destination::Chests, [this] {
    _screensModel->ActivatePage(ScreenPageType::MainGame);
    _chestSlots->ShowChestSlots();
  });
}

void QuestEventsPageSystem::GoByQuest(const std::shared_ptr<const IQuestData>& quest) { GoByQuestAsync(quest).Forget(); }

// Takes the pointer by value, so the coroutine's frame shares ownership of the quest while it
// waits on a duel, whatever the caller does with its own pointer.
platform::async::Task<void> QuestEventsPageSystem::GoByQuestAsync(std::shared_ptr<const IQuestData> quest) {
  switch (quest->Condition()) {
    case Q::CatchXFishWithYId:
    case Q::UpgradeLureToXLevelWithYId:
      // For these two conditions Y is the id: with a YValue of 12 the lure menu is asked for item
      // 12. The cast narrows to 16 bits, so ids have to fit int16_t.
      GoToLureScreen(static_cast<int16_t>(quest->YValue()));
      co_return;
    case Q::CatchXFishWithYOrMoreStars:
    case Q::CatchXFishWithYOrMorePoints:
    case Q::CatchXFishInPVE:
    case Q::UseXBoosters:
    case Q::UseXBoostersWithYId:
    case Q::GetXComboCountOrMore:
      GoToFishing();
      co_return;
    case Q::UnlockXLocations:
    case Q::UnlockLocationWithYId:
      GoToCollections();
      co_return;
    case Q::ParticipateInXDuels:
    case Q::WinXDuels:
    case Q::WinXDuelsInRow:
      co_await GoToDuel();
      co_return;
    case Q::OpenXLureboxes:
    case Q::OpenXDuelWinsLureboxes:
    case Q::EarnXUnitsOfYCurrency:
      GoToChestsScreen();
      co_return;
    case Q::SpendXUnitsOfYCurrency:
      // Y, the currency to spend, plays no part in the choice: the Currencies category opens for
      // all of them.
      GoToShop(::Common::Base::Types::Enums::ShopItemType::Currencies);
      co_return;
    case Q::SpendXCoinsForLureUpgrade:
    case Q::UpgradeXLuresToYLevel:
      // These conditions name no particular lure, so the menu gets no requested item.
      GoToLureScreen(std::nullopt);
      co_return;
    case Q::UpgradeAnyRodParameterXTimes:
    case Q::UpgradeRodParameterWithYTypeXTimes:
      GoToRodScreen(0);
      co_return;
  }
  // The switch has no default label, so compilers can warn when a new condition lacks a case; a
  // value that matches none falls through to here.
  throw platform::ArgumentOutOfRangeException("Condition");
}

}  // namespace game::features::quest_events
