/*
 * Runs one stay in the ready state from entry to exit, and holds the smaller interface switch for
 * duels. Start shows the interface, ties buttons and observed values to this object, runs the
 * entry checks and hands their combined answer to FinishEntry, which waits for the rod and then
 * either stops or prepares the round. Presses leave through the callbacks or open a menu through
 * its view entry system. Exit undoes the wiring by way of Deinitialise, which Dispose and the
 * destructor share. Start has to come first, because it takes the callbacks and creates the
 * entry's token source.
 */
#include "game/fishing/states/ready_to_fishing_state_strategy.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/quest_events_state.h"
#include "game/fishing/states/ready_to_fishing_mechanics.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/balancing_families.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/fishing/states/area_selector_model_face.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/free_chest_presenter_face.h"
#include "game/ui/popup_service.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_model.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/system/exceptions.h"
#include "game/fishing/rod/game_rod_interfaces.h"

// The first type is the one constructed. The rest name its constructor's parameters in the same
// order, so a parameter added, dropped or moved has to change here too.
ORV_DI_DEFINE_CONSTRUCTION(
    ::game::fishing::ReadyToFishingGameStateStrategy, ::game::fishing::FishingGameInterfaceController,
    ::game::fishing::IGameRodProvider, ::game::ui::IShopModel, ::game::player_state::FishingStateModel,
    ::game::ui::IDuelFlowManager, ::game::ui::ResourcesModelViewController,
    ::game::fishing::IBoostersSlotsViewController, ::game::ui::IDuelPopupService, ::game::ui::IQbPopupNavigator,
    ::game::ui::IPopupToIdBinder<::game::ui::QuellbayPopups>,
    ::game::fishing::IReadyToFishingInterfaceShow, ::game::fishing::IReadyToFishingHookSetup,
    ::game::fishing::IReadyToFishingRodSetup, ::game::ui::FreeChestTimerButtonView,
    ::game::ui::IFreeChestPresenter, ::game::ui::IChestsSlotsPanel, ::game::ui::IChestSlotsReopenRequest,
    ::game::services::balancing::IMenuBalancingProvider, ::game::startup::AppEventsData, ::game::ui::IScreensModel,
    ::game::fishing::IAreaSelectorModel, ::game::ui::IDuelUnlockStates, ::game::player_state::DuelStateModel,
    ::game::ui::IDuelInterfaceController, ::game::ui::AreaSelectorViewEntrySystem,
    ::game::ui::AreaRewardViewEntrySystem, ::game::ui::DailyChallengeViewEntrySystem,
    ::game::ui::PlayerSettingsViewEntrySystem, ::game::ui::ChestSlotsViewEntrySystem,
    ::game::ui::LuresMenuViewEntrySystem, ::game::ui::QuestEventsViewEntrySystem,
    ::game::ui::QuestEventsRewardsViewEntrySystem, ::game::ui::RodSelectorViewEntrySystem,
    ::game::ui::RodSelectorViewEntryData, ::game::ui::QuestEventsViewEntryData, ::game::fishing::radar::ITargetSplashModel,
    ::game::fishing::IQuestEventsState, ::game::player_state::IEquippedLureCardsData,
    ::platform::async::CancellationTokenSource);
// The same order rule holds for these four parameters, with the duel interface first.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ReadyToFishingDuelStateStrategy, ::game::ui::IDuelInterfaceController,
                           ::game::ui::ResourcesModelViewController, ::game::fishing::FishingGameInterfaceController,
                           ::game::ui::IChestsSlotsPanel);

namespace game::fishing {

namespace sm = game::state_machine;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;
using ButtonType = ::Common::Base::Types::Enums::ButtonType;
using DuelStateEnum = ::Common::Base::Types::Enums::DuelStateEnum;
using Destination = ui::Destination;

// Only stores what it is given. No handler is attached and no token source is created until Start,
// so an object that was never started has empty handles, which Deinitialise passes over.
ReadyToFishingGameStateStrategy::ReadyToFishingGameStateStrategy(
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<IGameRodProvider> rodProvider, std::shared_ptr<ui::IShopModel> shopModel,
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
    std::shared_ptr<::game::fishing::IBoostersSlotsViewController> boostersSlotsViewController,
    std::shared_ptr<ui::IDuelPopupService> duelPopupService, std::shared_ptr<ui::IQbPopupNavigator> popupService,
    std::shared_ptr<ui::IPopupToIdBinder<ui::QuellbayPopups>> openPopups,
    std::shared_ptr<IReadyToFishingInterfaceShow> readyToFishingInterfaceShow,
    std::shared_ptr<IReadyToFishingHookSetup> hookSetup, std::shared_ptr<IReadyToFishingRodSetup> rodSetup,
    std::shared_ptr<ui::FreeChestTimerButtonView> freeChestTimerButtonView,
    std::shared_ptr<ui::IFreeChestPresenter> freeChestPresenter,
    std::shared_ptr<ui::IChestsSlotsPanel> chestSlotsViewController,
    std::shared_ptr<ui::IChestSlotsReopenRequest> chestSlotsReopenRequest,
    std::shared_ptr<services::balancing::IMenuBalancingProvider> gameBalancingProvider,
    std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<ui::IScreensModel> screensModel,
    std::shared_ptr<IAreaSelectorModel> areaSelectorModel, std::shared_ptr<ui::IDuelUnlockStates> duelUnlockStates,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel,
    std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController,
    std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem,
    std::shared_ptr<ui::AreaRewardViewEntrySystem> areaRewardViewEntrySystem,
    std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallengeViewEntrySystem,
    std::shared_ptr<ui::PlayerSettingsViewEntrySystem> playerSettingsViewEntrySystem,
    std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsViewEntrySystem,
    std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuViewEntrySystem,
    std::shared_ptr<ui::QuestEventsViewEntrySystem> questEventsViewEntrySystem,
    std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> questEventsRewardsViewEntrySystem,
    std::shared_ptr<ui::RodSelectorViewEntrySystem> rodSelectorViewEntrySystem,
    std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorViewEntryData,
    std::shared_ptr<ui::QuestEventsViewEntryData> questEventsViewEntryData,
    std::shared_ptr<radar::ITargetSplashModel> radarTargetSplash,
    std::shared_ptr<IQuestEventsState> questEventsSystemData,
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData,
    std::shared_ptr<CancellationTokenSource> globalToken)
    : _gameInterfaceController(std::move(gameInterfaceController)),
      _rodProvider(std::move(rodProvider)),
      _shopModel(std::move(shopModel)),
      _fishingStateModel(std::move(fishingStateModel)),
      _duelFlowManager(std::move(duelFlowManager)),
      _resourcesModelViewController(std::move(resourcesModelViewController)),
      _boostersSlotsViewController(std::move(boostersSlotsViewController)),
      _duelPopupService(std::move(duelPopupService)),
      _popupService(std::move(popupService)),
      _openPopups(std::move(openPopups)),
      _readyToFishingInterfaceShow(std::move(readyToFishingInterfaceShow)),
      _hookSetup(std::move(hookSetup)),
      _rodSetup(std::move(rodSetup)),
      _freeChestTimerButtonView(std::move(freeChestTimerButtonView)),
      _freeChestPresenter(std::move(freeChestPresenter)),
      _chestSlotsViewController(std::move(chestSlotsViewController)),
      _chestSlotsReopenRequest(std::move(chestSlotsReopenRequest)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _appEventsData(std::move(appEventsData)),
      _screensModel(std::move(screensModel)),
      _areaSelectorModel(std::move(areaSelectorModel)),
      _duelUnlockStates(std::move(duelUnlockStates)),
      _duelStateModel(std::move(duelStateModel)),
      _duelInterfaceController(std::move(duelInterfaceController)),
      _areaSelectorViewEntrySystem(std::move(areaSelectorViewEntrySystem)),
      _areaRewardViewEntrySystem(std::move(areaRewardViewEntrySystem)),
      _dailyChallengeViewEntrySystem(std::move(dailyChallengeViewEntrySystem)),
      _playerSettingsViewEntrySystem(std::move(playerSettingsViewEntrySystem)),
      _chestSlotsViewEntrySystem(std::move(chestSlotsViewEntrySystem)),
      _luresMenuViewEntrySystem(std::move(luresMenuViewEntrySystem)),
      _questEventsViewEntrySystem(std::move(questEventsViewEntrySystem)),
      _questEventsRewardsViewEntrySystem(std::move(questEventsRewardsViewEntrySystem)),
      _rodSelectorViewEntrySystem(std::move(rodSelectorViewEntrySystem)),
      _rodSelectorViewEntryData(std::move(rodSelectorViewEntryData)),
      _questEventsViewEntryData(std::move(questEventsViewEntryData)),
      _radarTargetSplash(std::move(radarTargetSplash)),
      _questEventsSystemData(std::move(questEventsSystemData)),
      _equippedLureCardsData(std::move(equippedLureCardsData)),
      _globalToken(std::move(globalToken)) {}

ReadyToFishingGameStateStrategy::~ReadyToFishingGameStateStrategy() {
  // Handlers and subscriptions capture this as a plain pointer, so they have to be gone before the
  // members are.
  Deinitialise();
  // Deinitialise leaves the wait for the rod alone, so it is ended here. FinishEntry then returns
  // from its catch branch, or at its test of the weak pointer, without using this object.
  if (_localToken) _localToken->Cancel();
}

// Begins one entry. The token source exists and the handlers are attached before the checks run,
// because a check may call ExitState. If that leads straight to Exit, Deinitialise already finds
// everything it has to release.
void ReadyToFishingGameStateStrategy::Start(std::shared_ptr<sm::ReadyToFishingStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // Linked to the global token, so the entry ends on a global cancel as well as in Deinitialise.
  // Each entry needs a fresh source, since a cancelled one stays cancelled.
  _stateEntryTokenSource =
      std::make_unique<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({_globalToken->Token()}));
  _readyToFishingInterfaceShow->Activate();
  _gameInterfaceController->UpdateCurrentLureCard(_equippedLureCardsData->EquippedLure().Value());
  SubscribeHandlers();
  // The current status is published at once, so the claim check runs here already.
  _questEventSub = _questEventsSystemData->Status().Subscribe([this](QuestEventStatus) { ClaimCheck(); });

  // Every check runs, whatever the earlier ones found.
  bool exitRequested = RetryCheck();
  // The operator |= evaluates its right side even when exitRequested is already true. Written with
  // ||, an active retry would skip the later checks and what they do.
  exitRequested |= FishingRequestedCheck();
  exitRequested |= QuestEventTransitionCheck();
  // The subscription above drops the answer of its own run, so the check is made again here for
  // its result.
  exitRequested |= ClaimCheck();
  exitRequested |= ShopCheck();
  exitRequested |= ChestSlotsReopenCheck();
  // A check may already have left the state. The source is then cancelled but still there, so its
  // token can be read and arrives cancelled. Forget lets Start return while the rod is still
  // loading.
  FinishEntry(exitRequested, _stateEntryTokenSource->Token()).Forget();
}

// Leaves for the round through the callbacks, except while the duel flow is in its duel states and
// the current duel is Finished or Locked; then the request is ignored. Outside the duel states the
// stored duel state does not matter: with IsInDuelStates false and Finished stored, ExitState is
// still called.
void ReadyToFishingGameStateStrategy::StartGame() {
  const auto duelState = _duelStateModel->CurrentDuelState.Value();
  if (!_duelFlowManager->IsInDuelStates().Value() ||
      (duelState != DuelStateEnum::Finished && duelState != DuelStateEnum::Locked))
    _callbacks->ExitState();
}

// Answers whether a retry is active, not whether StartGame could leave. The flag is only read here
// and stays as it was.
bool ReadyToFishingGameStateStrategy::RetryCheck() {
  const bool retry = _fishingStateModel->RetryIsActive;
  if (retry) StartGame();
  return retry;
}

bool ReadyToFishingGameStateStrategy::FishingRequestedCheck() {
  if (_questEventsViewEntryData->State().Value().RequestedDestination != Destination::Fishing) return false;
  StartGame();
  // The destination was read before this call and the answer is fixed at true, so nothing Reset
  // does to the view can change it. The transition check that follows in Start reads the state
  // anew, after the reset.
  _questEventsViewEntrySystem->Reset();
  return true;
}

// Only reports; nothing is opened here. The comparison relies on the order of the Destination
// values: those above MainMenu count as leading away, MainMenu itself and those below it do not. A
// new value has to be placed with this in mind.
bool ReadyToFishingGameStateStrategy::QuestEventTransitionCheck() const {
  return _questEventsViewEntryData->State().Value().RequestedDestination > Destination::MainMenu;
}

// Has two callers: the quest event subscription, which runs it on each published status and
// ignores the result, and Start, where true keeps FinishEntry from setting up the rod.
bool ReadyToFishingGameStateStrategy::ClaimCheck() {
  if (!_questEventsSystemData->CanClaimRewards()) return false;
  // During a duel the claim waits, but the rod is not set up either.
  if (!_duelFlowManager->IsInDuelStates().Value()) {
    _screensModel->ActivatePage(ui::ScreenPageType::QuestEvents);
    _questEventsRewardsViewEntrySystem->Show();
  }
  return true;
}

// A type other than None means that a category was put into the shop model beforehand. It is not
// cleared here, so the model still holds it when ShopOpened is called.
bool ReadyToFishingGameStateStrategy::ShopCheck() {
  if (_shopModel->InitialCategory().Type == ::Common::Base::Types::Enums::ShopItemType::None) return false;
  _callbacks->ShopOpened();
  return true;
}

bool ReadyToFishingGameStateStrategy::ChestSlotsReopenCheck() {
  // Set after a claimed chest and after leaving the slots screen for the shop.
  if (!_chestSlotsReopenRequest->ChestSlotsOpenRequired()) return false;
  // Cleared before the slots are shown, so one request opens them once. The next entry finds false
  // unless the flag has been set again.
  _chestSlotsReopenRequest->SetChestSlotsOpenRequired(false);
  _chestSlotsViewEntrySystem->ShowChestSlots();
  return true;
}

// Completes the entry once a rod exists. Two tokens split the work: waitToken guards the wait and
// outlives an exit, while entryToken belongs to one entry and guards the rod setup. If the player
// leaves before the rod has loaded, the wait goes on, the button states are still refreshed, and
// the test of entryToken then stops the rest.
Task<> ReadyToFishingGameStateStrategy::FinishEntry(bool exitRequested, CancellationToken entryToken) {
  // The coroutine can resume after the object is gone. This weak pointer is kept in the
  // coroutine's own frame and expires together with the member.
  const std::weak_ptr<char> alive = _alive;
  // A new entry cancels the wait left over from the previous one.
  if (_localToken) {
    // Without the cancel, two waits could end on the same rod and both would run the steps below.
    _localToken->Cancel();
    _localToken->Dispose();
  }
  // Linking it to the entry token instead would end the wait on an exit, and the button refresh
  // with it.
  _localToken =
      std::make_unique<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({_globalToken->Token()}));
  const auto waitToken = _localToken->Token();
  // Started outside the await: GCC destroys a lambda temporary of an await
  // expression twice.
  auto rodLoaded = platform::async::WaitUntil(
      [rodProvider = _rodProvider] { return rodProvider->CurrentRod().Value() != nullptr; },
      platform::async::FramePhase::Update, waitToken);
  // Cancellation is a normal ending here, caused by a newer entry, the destructor or the global
  // token, so it is swallowed and no member is touched. The polling lambda holds its own pointer
  // to the rod provider and does not depend on this object either.
  try {
    co_await rodLoaded;
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
  // Members are used from here on. If the rod loaded just before the object was destroyed, the
  // wait may end without an exception, and only this test stops the access.
  if (alive.expired()) co_return;
  // The steps down to the area selection also run when the entry leads away or was left during the
  // wait.
  _gameInterfaceController->ResetDuelButtonState();
  _gameInterfaceController->ResetMasterDuelButtonState();
  const auto unlock = _duelUnlockStates->GetUnlockState(ButtonType::MainButton);
  // A missing unlock state counts as locked: with a null unlock, false is passed on, just as for
  // one that is not unlocked.
  _gameInterfaceController->ToggleDailyChallengeButtonState(unlock && unlock->IsUnlocked());
  _areaSelectorModel->ResetSelectedId();
  // The first condition covers a check in Start that led away, the second an exit or disposal
  // since then.
  if (exitRequested || entryToken.IsCancellationRequested()) co_return;
  // Both setups do nothing without a loaded rod and its hook, which is why they stand behind the
  // wait.
  _hookSetup->SetupHook();
  _rodSetup->SetupRod();
  _radarTargetSplash->Start();
  _radarTargetSplash->SetDisplayMode(radar::DisplayMode::Normal);
  // Asks for a popup that was queued before this point; the PopupQueued handler covers later ones.
  TryShowQueuedDuelPopup();
  // Held back during a duel; otherwise asked for once per completed entry.
  if (!_duelStateModel->IsInDuel().Value()) _areaRewardViewEntrySystem->ShowOneReward();
}

// Passes no category on. Callers that want one set it in the shop model first, as the two plus
// button handlers do; the plain shop button sets none.
void ReadyToFishingGameStateStrategy::OpenShop() { _callbacks->ShopOpened(); }

// The lambda is handed over as a callback that starts the main duel. The duel type is read when it
// runs, not when the popup is requested.
void ReadyToFishingGameStateStrategy::TryShowQueuedDuelPopup() {
  _duelPopupService->TryShowQueuedPopup(sm::FishingGameStates::ReadyToFishing, [this] {
    _duelFlowManager->BeginDuel(_gameBalancingProvider->MainDuelType(), ui::DuelStartSource::Popup);
  });
}

// Attaches what the state reacts to during a stay. It must not run twice without Deinitialise in
// between, because the old entries of _handlers would stay and one press would be answered twice.
void ReadyToFishingGameStateStrategy::SubscribeHandlers() {
  auto& view = *_gameInterfaceController;
  auto add = [this](platform::DisposablePtr handler) { _handlers.push_back(std::move(handler)); };
  add(view.OnStartFishingButtonPressed.Add([this] { StartGame(); }));
  add(view.OnLuresButtonPressed.Add([this] {
    _screensModel->ActivatePage(ui::ScreenPageType::CardsMenu);
    _luresMenuViewEntrySystem->Activate();
  }));
  add(view.OnShopButtonPressed.Add([this] { OpenShop(); }));
  // The click handler cannot await the window's task, so the task is let go with Forget.
  add(_freeChestTimerButtonView->OnClick.Add([this] { _freeChestPresenter->ShowFreeChestWindow(false).Forget(); }));
  // A duel button answers once per stay: the first press removes its handler.
  _mainDuelHandler = view.OnMainDuelsButtonPressed.Add([this] {
    // The member is cleared before Dispose runs, so RemoveHandlers later finds null and does not
    // release the handler a second time.
    if (_mainDuelHandler) std::exchange(_mainDuelHandler, nullptr)->Dispose();
    // The duel type is looked up at the press, not when the handler is attached.
    _duelFlowManager->BeginDuel(_gameBalancingProvider->GetDuelTypeByPriority(ButtonType::MainButton),
                                ui::DuelStartSource::MainScreen);
  });
  // Has a handle of its own, so a press on one duel button leaves the other attached until
  // RemoveHandlers.
  _secondaryDuelHandler = view.OnSecondaryDuelsButtonPressed.Add([this] {
    if (_secondaryDuelHandler) std::exchange(_secondaryDuelHandler, nullptr)->Dispose();
    _duelFlowManager->BeginDuel(_gameBalancingProvider->GetDuelTypeByPriority(ButtonType::SecondaryButton),
                                ui::DuelStartSource::MainScreen);
  });
  add(view.OnSettingsButtonPressed.Add([this] { _playerSettingsViewEntrySystem->ShowPlayerSettings(); }));
  // The category has to be in the model before OpenShop, which leads to ShopOpened at once.
  add(_resourcesModelViewController->PlusButtonClicked.Add([this](ui::ShopCategory category) {
    _shopModel->SetInitialCategory(category);
    OpenShop();
  }));
  // This event carries a bare item type, so the braces wrap it into the category the shop model
  // expects.
  add(_boostersSlotsViewController->PlusButtonClicked.Add([this](::Common::Base::Types::Enums::ShopItemType category) {
    _shopModel->SetInitialCategory({category});
    OpenShop();
  }));
  // Without this handler, a popup queued after the entry has finished would not be requested
  // during the same stay.
  add(_duelPopupService->PopupQueued.Add([this] { TryShowQueuedDuelPopup(); }));
  add(_resourcesModelViewController->multiplyPlayerInfo().AddAvatarClicked([this] {
    ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupService, ui::QuellbayPopups::Profile,
                                                   sm::FishingGameStates::ReadyToFishing);
  }));
  add(view.OnLocationsButtonPressed.Add([this] { _areaSelectorViewEntrySystem->ShowAreaSelector(false); }));
  // Releases the handlers and three of the subscriptions ahead of the exit. The quest event
  // subscription and both token sources stay. This handler sits in the very list it clears;
  // RemoveHandlers walks a list already moved out of the member.
  add(_appEventsData->OnLocationSceneUnloadingStart.Add([this] {
    RemoveHandlers();
    for (auto* subscription : {&_lureSubscription, &_rodSelectorSubscription, &_rodProviderSubscription})
      if (*subscription) std::exchange(*subscription, nullptr)->Dispose();
  }));
  add(_chestSlotsViewController->OnButtonPressed.Add([this] { _chestSlotsViewEntrySystem->ShowChestSlots(); }));
  add(view.OnDailyChallengeBadgeButtonPressed.Add([this] { _dailyChallengeViewEntrySystem->ShowLeaderboard(); }));

  _lureSubscription = _equippedLureCardsData->EquippedLure().Subscribe(
      [this](const player_state::LureCardPtr& lure) { _gameInterfaceController->UpdateCurrentLureCard(lure); });
  // Reacts to the selector's published state, so it does not matter who opened or closed the
  // selector.
  _rodSelectorSubscription = _rodSelectorViewEntryData->State().Subscribe(
      [this](const ui::RodSelectorViewEntryState& state) { RodSelectorChanged(state.Enabled); });
  // The rod can change while the selector is open, so a new rod is given the selector's current
  // flag. A null value, meaning no rod, is passed over.
  _rodProviderSubscription = _rodProvider->CurrentRod().Subscribe([this](const std::shared_ptr<IGameRod>& rod) {
    if (rod) FeatureRod(rod, _rodSelectorViewEntryData->State().Value().Enabled);
  });
}

// A null rod or a rod without an animator is left alone, so callers may pass the current rod
// unchecked, as RodSelectorChanged does.
void ReadyToFishingGameStateStrategy::FeatureRod(const std::shared_ptr<IGameRod>& rod, bool enabled) {
  if (!rod) return;
  if (const auto animator = rod->RodAnimator()) animator->FeatureRod(enabled);
}

// Switches between choosing a rod and the normal screen. Outside a duel, true hides the interface,
// the chest slots and the resources bar, and false brings them back.
void ReadyToFishingGameStateStrategy::RodSelectorChanged(bool enabled) {
  FeatureRod(_rodProvider->CurrentRod().Value(), enabled);
  _gameInterfaceController->SetInterfaceActive(!enabled);
  // With the duel interface active, the switch is passed to it. Returning here matters because the
  // duel strategy hides the chest slots and the resources bar on entry, and the else branch below
  // would show them again.
  if (_duelStateModel->IsDuelUiActive.Value()) {
    _duelInterfaceController->SetRodSelectionModeActive(enabled);
    return;
  }
  if (enabled) {
    _chestSlotsViewController->Hide();
    _resourcesModelViewController->Hide(false);
  } else {
    _chestSlotsViewController->Show();
    // Set before Show, so that the bar does not appear with an earlier avatar type.
    _resourcesModelViewController->SetAvatarType(ui::AvatarTypes::Default);
    _resourcesModelViewController->Show();
  }
}

// Releases handlers but not the value subscriptions, which its callers handle themselves. It
// leaves an empty list and null handles behind, so it can be called again.
void ReadyToFishingGameStateStrategy::RemoveHandlers() {
  // The list is moved out before the first Dispose. A handler that gets back into this method
  // during the loop finds an empty member, not the list being walked.
  for (const auto& handler : std::exchange(_handlers, {})) handler->Dispose();
  for (auto* handler : {&_mainDuelHandler, &_secondaryDuelHandler})
    if (*handler) std::exchange(*handler, nullptr)->Dispose();
}

// Can run more than once for one entry, for example in Exit and again in the destructor. Each
// handle is cleared as it is released, and a missing token source is skipped.
void ReadyToFishingGameStateStrategy::Deinitialise() {
  // Goes first, so that a status published during the rest of the teardown no longer opens the
  // claim page.
  if (_questEventSub) std::exchange(_questEventSub, nullptr)->Dispose();
  RemoveHandlers();
  for (auto* subscription : {&_lureSubscription, &_rodSelectorSubscription, &_rodProviderSubscription})
    if (*subscription) std::exchange(*subscription, nullptr)->Dispose();
  // Stops a FinishEntry still under way before it sets up the rod. The source is cancelled but not
  // destroyed, because Start may yet read its token.
  if (_stateEntryTokenSource) _stateEntryTokenSource->Cancel();
}

void ReadyToFishingGameStateStrategy::Exit() {
  BaseGameState::Exit();
  // Done while the selector subscription is still attached, so a state change caused by this call
  // still reaches RodSelectorChanged. Deactivate comes later and has the last word on the
  // interface.
  _rodSelectorViewEntrySystem->ForceHideRodSelector();
  // The state can be left before the rod has loaded, so the rod and its animator are both tested.
  if (const auto rod = _rodProvider->CurrentRod().Value())
    if (const auto animator = rod->RodAnimator()) animator->LockActiveness(false);
  _readyToFishingInterfaceShow->Deactivate();
  _duelPopupService->ForceHidePopup();
  Deinitialise();
  // Deinitialise releases handles and does not touch open popups, so a chest hint has to be closed
  // separately.
  HideChestPositionedPopup(*_openPopups);
}

// Unlike Exit, this leaves the rod selector, the interface and open popups as they are.
void ReadyToFishingGameStateStrategy::Dispose() { Deinitialise(); }

ReadyToFishingDuelStateStrategy::ReadyToFishingDuelStateStrategy(
    std::shared_ptr<ui::IDuelInterfaceController> duelUI,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
    std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterfaceController,
    std::shared_ptr<ui::IChestsSlotsPanel> chestsSlots)
    : _duelUI(std::move(duelUI)),
      _resourcesModelViewController(std::move(resourcesModelViewController)),
      _fishingGameInterfaceController(std::move(fishingGameInterfaceController)),
      _chestsSlots(std::move(chestsSlots)) {}

// Gives the shared screen over to the duel: the chest slots, the resources bar and the extended
// part of the interface go, and the duel's lure cards and surrender control take over.
void ReadyToFishingDuelStateStrategy::Entry() {
  _chestsSlots->Hide();
  _duelUI->ShowLureCards();
  _resourcesModelViewController->Hide(true);
  _fishingGameInterfaceController->ExtendedPart->Deactivate();
  _duelUI->UnlockSurrenderActiveness();
}

// Reverses only the duel interface's share of Entry. The chest slots, the resources bar and the
// extended part are not brought back here, so whatever follows has to show them if it needs them.
void ReadyToFishingDuelStateStrategy::Exit() {
  _duelUI->HideLureCards();
  _duelUI->HideSurrenderButton();
  // The counterpart of the unlock in Entry; the two have to stay paired.
  _duelUI->LockSurrenderActivenessInCurrentState();
}

}  // namespace game::fishing
