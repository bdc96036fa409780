/*
 * Shows the selected lure, its statistics and the card carousel, and turns touches into events
 * that the owner answers. Its state is _lureCards with _selectedItemLocalIdx, a position in that
 * list, and a set of flags from which the Refresh methods recompute the equip and upgrade buttons.
 * Picking a card only raises OnLureSelected; the stored position moves once SelectLureAsync is
 * called with the record. Two cancellation sources, linked to GlobalToken when it is usable, end a
 * description update or an upgrade flow when a newer one starts or the view hides.
 */
#include "game/features/cards_menu/lures_menu_view.h"

#include <algorithm>
#include <utility>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/widgets/button_blocker.h"
#include "game/features/cards_menu/widgets/card_info_popups.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/resources_bar.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/widgets/button_effects.h"
#include "libs/foundation/log.h"
#include "platform/async/when_all.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/table_lookups.h"

namespace game::features::cards_menu {

namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;
using Hint = LuresMenuHintsView::Hint;

// A source of its own, cancelled with `parent` when there is one.
std::shared_ptr<CancellationTokenSource> LinkedSource(const std::shared_ptr<CancellationTokenSource>& parent) {
  // Without a usable parent the new source stands alone and is cancelled only by its holder.
  if (!parent || parent->IsDisposed()) return std::make_shared<CancellationTokenSource>();
  return std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({parent->Token()}));
}

// By value: a cancelled flow may forget the source it was handed from.
void CancelAndDispose(std::shared_ptr<CancellationTokenSource> source) {
  // A null or already disposed source is ignored, so callers need not track whether the flow has
  // finished.
  if (!source || source->IsDisposed()) return;
  // Cancelling comes before disposing, so that flows waiting on the token are told to stop.
  source->Cancel();
  source->Dispose();
}

// Ends with a cancellation as soon as `token` is cancelled, whether or not
// `task` is still running; else as `task` ends.
Task<> UntilDoneOrCancelled(Task<> task, CancellationToken token) {
  platform::async::TaskCompletionSource<void> cancelled;
  // The callback holds its own copy of the completion source, and TrySetCanceled does nothing if
  // it was completed before.
  auto registration = token.Register([cancelled] { cancelled.TrySetCanceled(); });
  auto first = platform::async::WhenAny(task, cancelled.Task());
  static_cast<void>(co_await first);  // which one ended is read from the token
  // Removes the callback, so a long-lived token does not collect one for each finished wait.
  registration.Dispose();
  // Tested before the task is awaited again: once cancelled, the caller leaves here even if the
  // task is still running or has just finished.
  token.ThrowIfCancellationRequested();
  // The task has ended by now, so this does not wait; it passes on an exception the task may hold.
  co_await task;
}

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

LuresMenuView::LuresMenuView() = default;
LuresMenuView::~LuresMenuView() = default;

// Copies the references to the laid-out elements, which at this point still lead to the source
// view's elements until OnCloned remaps them. Services, card records and button flags are left
// out, so a clone starts without them.
LuresMenuView::LuresMenuView(const LuresMenuView& other)
    : BaseAsyncView(other),
      Item3dRotator(other.Item3dRotator),
      InfoTutorialButton(other.InfoTutorialButton),
      InfoButtonMask(other.InfoButtonMask),
      EquipButton(other.EquipButton),
      LevelProgressBar(other.LevelProgressBar),
      Lure3dItemRender(other.Lure3dItemRender),
      LureCardListView(other.LureCardListView),
      FishRenderMask(other.FishRenderMask),
      InfoUiMask(other.InfoUiMask),
      UpgradeButton(other.UpgradeButton),
      RodsRedDotTarget(other.RodsRedDotTarget),
      CardList(other.CardList),
      LeftArrowHintPosition(other.LeftArrowHintPosition),
      RightArrowHintPosition(other.RightArrowHintPosition),
      _fishParametersView(other._fishParametersView),
      _equipButtonEffects(other._equipButtonEffects),
      _hintsView(other._hintsView),
      _lureInfoPopup(other._lureInfoPopup),
      _tabToggleGroupAnimator(other._tabToggleGroupAnimator),
      _rodsToggle(other._rodsToggle),
      _closeButton(other._closeButton),
      _locationsButton(other._locationsButton),
      _showLureInfoButton(other._showLureInfoButton),
      _buttonsGroup(other._buttonsGroup),
      _upgradeButtonController(other._upgradeButtonController),
      _canvas(other._canvas),
      _buttonBlocker(other._buttonBlocker) {}

// Points each copied reference at the clone's own element. The list matches the copy
// constructor's, and a new element field belongs in both, or a clone would go on using the
// template's element.
void LuresMenuView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(Item3dRotator);
  map.Remap(InfoTutorialButton);
  map.Remap(InfoButtonMask);
  map.Remap(EquipButton);
  map.Remap(LevelProgressBar);
  map.Remap(Lure3dItemRender);
  map.Remap(LureCardListView);
  map.Remap(FishRenderMask);
  map.Remap(InfoUiMask);
  map.Remap(UpgradeButton);
  map.Remap(RodsRedDotTarget);
  map.Remap(CardList);
  map.Remap(LeftArrowHintPosition);
  map.Remap(RightArrowHintPosition);
  map.Remap(_fishParametersView);
  map.Remap(_equipButtonEffects);
  map.Remap(_hintsView);
  map.Remap(_lureInfoPopup);
  map.Remap(_tabToggleGroupAnimator);
  map.Remap(_rodsToggle);
  map.Remap(_closeButton);
  map.Remap(_locationsButton);
  map.Remap(_showLureInfoButton);
  map.Remap(_buttonsGroup);
  map.Remap(_upgradeButtonController);
  map.Remap(_canvas);
  map.Remap(_buttonBlocker);
}

// ---- Wiring and life cycle ----

void LuresMenuView::Awake() {
  BaseAsyncView::Awake();
  if (LureCardListView) {
    _elementSubscriptions.push_back(
        LureCardListView->OnIdxChanged.Add([this](int32_t idx, const ps::LureCardPtr& data) { SelectItem(idx, data); }));
    _elementSubscriptions.push_back(LureCardListView->OnDragBegin.Add([this] { OnCarouselDragBegin(); }));
    _elementSubscriptions.push_back(LureCardListView->OnDragEnd.Add([this] { OnCarouselDragEnd(); }));
  }
  if (Item3dRotator) _elementSubscriptions.push_back(Item3dRotator->BeginDrag.Add([this] { OnBeginDrag(); }));
  // The new toggle value is ignored, so switching on and switching off both report a press.
  if (_rodsToggle) _elementSubscriptions.push_back(_rodsToggle->onValueChanged.Add([this](bool) { OnRodsMenuTogglePressed(); }));
  if (EquipButton) _elementSubscriptions.push_back(EquipButton->onClick.Add([this] { EquipLure(); }));
  if (_upgradeButtonController)
    _elementSubscriptions.push_back(_upgradeButtonController->OnClick.Add([this] { UpgradeButtonPressed(); }));
  if (_showLureInfoButton) _elementSubscriptions.push_back(_showLureInfoButton->onClick.Add([this] { ShowCurrentLureInfo(); }));
}

void LuresMenuView::OnDestroy() {
  _allButtonsLocked = false;
  // The handlers capture this, so they are released before the base class finishes the teardown.
  for (const auto& subscription : std::exchange(_elementSubscriptions, {})) subscription->Dispose();
  BaseAsyncView::OnDestroy();
}

void LuresMenuView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &LuresMenuView::Construct, container, arguments);
}

// Receives the services after the base class's injection and passes them to the child views. It
// also adds the click handlers that Awake does not, to the same list that OnDestroy releases.
void LuresMenuView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                              std::shared_ptr<ps::UserInventory> inventory, std::shared_ptr<fishing::FishingGameUiAudioSystem> uiAudio,
                              std::shared_ptr<services::app_services::IVibrationSystem> vibration,
                              std::shared_ptr<ui::IHintService> hintService,
                              std::shared_ptr<ui::ResourcesModelViewController> resourcesBar) {
  _localisation = localisation;
  _userInventory = std::move(inventory);
  _uiAudio = std::move(uiAudio);
  _vibration = std::move(vibration);
  _resourcesBar = std::move(resourcesBar);
  if (_fishParametersView) _fishParametersView->Init(localisation);
  if (_hintsView) _hintsView->Init(localisation, std::move(hintService));
  if (InfoTutorialButton) _elementSubscriptions.push_back(InfoTutorialButton->onClick.Add([this] { OnInfoButtonClick(); }));
  _selectedItemLocalIdx = 0;
  // The highest player level at which SetItemDescriptionAsync still shows the info hint for a
  // level 0 lure.
  _lureUpgradeHintLevel = static_cast<int32_t>(::Common::Storage::GridStorageItems::TutorialConfigsExt::Value(
      ::Common::Base::Types::Enums::TutorialConfigs::LureUpgradeHint));
  if (_locationsButton)
    LocationButton = std::make_shared<ui::ActivatableGameObjectDecorator>(engine::SharedOf(_locationsButton->gameObject()));
  if (_closeButton) _elementSubscriptions.push_back(_closeButton->onClick.Add([this] { OnCloseButtonPressed(); }));
  if (_locationsButton) _elementSubscriptions.push_back(_locationsButton->onClick.Add([this] { OnLocationsShown(); }));
  _lureCards.clear();
}

void LuresMenuView::Show() {
  BaseAsyncView::Show();
  if (_fishParametersView) _fishParametersView->Show();
  if (_tabToggleGroupAnimator) _tabToggleGroupAnimator->SetTrigger(LuresPressedTrigger);
  // Starts the opening unblocked, whatever lock was in force when the view was last used.
  if (_buttonBlocker) _buttonBlocker->Deactivate();
}

// Returns the view to its starting state: first position, no lock, no cards, no 3D lure and no
// running flows.
void LuresMenuView::Hide(bool skipAnimation) {
  BaseAsyncView::Hide(skipAnimation);
  _selectedItemLocalIdx = 0;
  _allButtonsLocked = false;
  if (_fishParametersView) _fishParametersView->Hide();
  FreeCardList();
  if (Lure3dItemRender) Lure3dItemRender->UnloadItem();
  if (_hintsView) _hintsView->HideInfoHints();
  if (_resourcesBar) _resourcesBar->multiplyPlayerInfo().GetProgressBar()->RestoreUpdateMode();
  if (_buttonBlocker) _buttonBlocker->Deactivate();
  // Only cancelled here; the SetItemDescriptionAsync that owns the source disposes it and clears
  // the member when it ends.
  if (_cardUpdateCancellationTokenSource && !_cardUpdateCancellationTokenSource->IsDisposed())
    _cardUpdateCancellationTokenSource->Cancel();
  // Cancels the token given out with the last upgrade press, so the owner can tell that the view
  // was hidden meanwhile.
  DisposeUpgradeButtonToken();
}

// ---- Carousel ----

Task<> LuresMenuView::SetCardsListAsync(std::vector<ps::LureCardPtr> cards, int32_t selectedLureLocalId) {
  // A shared reference held in the coroutine keeps the view alive across the await; the other
  // coroutines here do the same.
  const auto self = engine::SharedOf(*this);
  FreeCardList();
  // Copied, not moved, because the carousel takes the original below. Both lists then have the
  // same order, which lets a position in one serve for the other.
  _lureCards = cards;
  if (!LureCardListView) co_return;
  auto set = LureCardListView->SetCardsAsync(std::move(cards), selectedLureLocalId);
  co_await set;
}

Task<> LuresMenuView::AddCardAsync(ps::LureCardPtr card) {
  const auto self = engine::SharedOf(*this);
  // The record is kept even without a carousel, and goes to the end of the list.
  _lureCards.push_back(card);
  if (!LureCardListView) co_return;
  auto add = LureCardListView->AddCardAsync(std::move(card));
  co_await add;
}

Task<> LuresMenuView::RemoveCardAsync(ps::LureCardPtr card) {
  const auto self = engine::SharedOf(*this);
  // Matched by item id, so a different record object for the same lure is removed too. Cards
  // behind it move up one place, while _selectedItemLocalIdx is not adjusted.
  std::erase_if(_lureCards, [&](const ps::LureCardPtr& record) { return record->ItemId == card->ItemId; });
  if (!LureCardListView) co_return;
  auto remove = LureCardListView->RemoveCardAsync(std::move(card));
  co_await remove;
}

Task<> LuresMenuView::UpdateCardAsync(ps::LureCardPtr card) {
  const auto self = engine::SharedOf(*this);
  if (Lure3dItemRender) Lure3dItemRender->UpdateMaterialDependingOnModel();
  for (auto& record : _lureCards)
    if (record->ItemId == card->ItemId) {
      // Replaced in place, so positions stay valid. An unknown id leaves the list as it is, but
      // the carousel is still told.
      record = card;
      break;
    }
  if (!LureCardListView) co_return;
  auto update = LureCardListView->UpdateCardAsync(std::move(card));
  co_await update;
}

void LuresMenuView::FreeCardList() {
  _lureCards.clear();
  if (LureCardListView) LureCardListView->FreeCards();
}

std::shared_ptr<ui::LureCardView> LuresMenuView::GetLureCardView(int32_t localId) const {
  if (!LureCardListView) return nullptr;
  // Gives null when the controller at that position is not a LureCardView.
  return std::dynamic_pointer_cast<ui::LureCardView>(LureCardListView->GetCardController(localId));
}

std::vector<std::shared_ptr<ui::BaseCardView>> LuresMenuView::CardViews() const {
  if (!LureCardListView) return {};
  const auto& views = LureCardListView->Views();
  return {views.begin(), views.end()};
}

// Moves only the carousel; _selectedItemLocalIdx keeps its value.
void LuresMenuView::JumpToItem(int32_t localId) {
  if (LureCardListView) LureCardListView->JumpToCard(localId);
}

void LuresMenuView::SetSelectedItemLocalIdx(int32_t localIdx) {
  // The same position causes no scroll: after Hide has reset the index to 0, selecting the first
  // card leaves the carousel where it is.
  if (localIdx == _selectedItemLocalIdx) return;
  _selectedItemLocalIdx = localIdx;
  if (LureCardListView) LureCardListView->ScrollToCard(localIdx);
}

void LuresMenuView::LockScroll() {
  if (LureCardListView) LureCardListView->LockMoveInput = true;
}

void LuresMenuView::UnLockScroll() {
  if (LureCardListView) LureCardListView->LockMoveInput = false;
}

bool LuresMenuView::ScrollLocked() const { return LureCardListView && LureCardListView->LockMoveInput; }

void LuresMenuView::SelectItem(int32_t, const ps::LureCardPtr& data) {
  // The position is not stored here. The id goes out, and the selection follows when the owner
  // calls SelectLureAsync.
  if (data) OnLureSelected(data->ItemId);
}

// ---- Selection and details ----

Task<> LuresMenuView::SelectLureAsync(ps::LureCardPtr lure, std::optional<CancellationToken> token) {
  const auto self = engine::SharedOf(*this);
  if (!lure) co_return;
  UpdateButtonInfo(*lure);
  // The 3D lure and the description load side by side, and the selection moves only after both are
  // done.
  std::vector<Task<>> both;
  if (Lure3dItemRender) both.push_back(Lure3dItemRender->Load(lure, PresentationType::LureMenu));
  both.push_back(SetItemDescriptionAsync(lure, false));
  auto shown = platform::async::WhenAll(std::move(both));
  co_await shown;
  // Checked after the wait, so a cancelled selection does not scroll the carousel.
  if (token && token->IsCancellationRequested()) co_return;
  for (size_t i = 0; i < _lureCards.size(); ++i)
    if (*_lureCards[i] == *lure) {
      SetSelectedItemLocalIdx(static_cast<int32_t>(i));
      break;
    }
}

void LuresMenuView::CancelDescriptionUpdate() {
  CancelAndDispose(_cardUpdateCancellationTokenSource);
  _cardUpdateCancellationTokenSource = nullptr;
}

// Fills in the name, hints and statistics of a card that must not be null. A newer call cancels
// the one in progress, so a slow update cannot finish over a later selection.
Task<> LuresMenuView::SetItemDescriptionAsync(ps::LureCardPtr lureCard, bool animate) {
  const auto self = engine::SharedOf(*this);
  engine::EngineLog::Log("SetItemDescription " + lureCard->ToString());
  CancelDescriptionUpdate();
  // The local copy is needed because a newer call may put its own source in the member while this
  // one waits.
  const auto source = LinkedSource(GlobalToken);
  _cardUpdateCancellationTokenSource = source;
  try {
    if (_fishParametersView) _fishParametersView->SetFishName(lureCard->ItemName);
    if (_hintsView) {
      // Both limits are inclusive of the start: with a hint level of 5, a level 0 lure shows the
      // hint to a player at level 5 but not at level 6.
      const bool beginner = lureCard->IntLevel == 0 && _userInventory && _userInventory->GetLevel() <= _lureUpgradeHintLevel;
      _hintsView->VisibleHint(Hint::Info, beginner);
      const bool areaLocked = _userInventory && !_userInventory->IsLocationUnlocked(static_cast<int16_t>(lureCard->LocationId));
      // The first obstacle that applies wins: a locked area, then coins when the cards suffice,
      // otherwise cards. RefreshUpgradeButton shows the hint button only while the upgrade cannot
      // be purchased.
      _hintsView->SetHintText(Hint::UpgradeButton, areaLocked        ? "UpgradeHintLockedArea"
                                                   : _hasEnoughCards ? "UpgradeHintCoinsNotEnough"
                                                                     : "UpgradeHintCardNotEnough");
      if (lureCard->ItemLocked)
        _hintsView->ShowInfoHint();
      else
        _hintsView->HideInfoHints();
    }
    auto stats = UpdateFishParameterValuesAsync(lureCard, animate, source->Token());
    co_await stats;
    if (_fishParametersView) {
      _fishParametersView->VisibleFishStars(true);
      // The casts are there to join the flags with a bitwise or, giving one call that shows three
      // parameters; speed is hidden separately.
      _fishParametersView->VisibleParameters(
          true, static_cast<FishParameter>(static_cast<int32_t>(FishParameter::FishZone) | static_cast<int32_t>(FishParameter::Weight) |
                                           static_cast<int32_t>(FishParameter::Points)));
      _fishParametersView->VisibleParameters(false, FishParameter::Speed);
      _fishParametersView->VisibleDeltaParameters(_canPurchaseUpgrade, FishParameter::All);
    }
  } catch (const platform::OperationCanceledException&) {
    Orvendal::Logger::Log::Warn(StatsUpdateCancelledWarning);
  } catch (const std::exception& error) {
    Orvendal::Logger::Log::Error(error.what());
  }
  if (!source->IsDisposed()) source->Dispose();
  // Clears the member only if it still holds this call's source. If call A is overtaken by call B,
  // the member holds B's source when A ends, and A leaves it alone.
  if (_cardUpdateCancellationTokenSource == source) _cardUpdateCancellationTokenSource = nullptr;
}

Task<> LuresMenuView::UpdateFishParameterValuesAsync(ps::LureCardPtr lureCard, bool animate, CancellationToken token) {
  const auto self = engine::SharedOf(*this);
  if (!_fishParametersView) co_return;
  const auto stats = _fishParametersView;
  const auto& zone = lureCard->FishingZoneInfo;
  const auto& range = lureCard->StatsRange;
  auto all = platform::async::WhenAll(
      stats->SetFishZoneAsync(token, static_cast<int32_t>(zone.FishingZoneText), static_cast<int32_t>(zone.FishingZoneTextDelta), animate),
      stats->SetFishPointsAsync(token, range.PointsMin, range.PointsMax, range.PointsDeltaMin, range.PointsDeltaMax, animate),
      stats->SetFishWeightAsync(token, range.WeightMin, range.WeightMax, range.WeightDeltaMin, range.WeightDeltaMax, animate));
  // Stops waiting as soon as the token is cancelled, and the exception skips the stars below, so
  // an outdated card does not set them.
  auto waited = UntilDoneOrCancelled(std::move(all), token);
  co_await waited;
  // Only the item id and the star count are filled in; the other fields keep their defaults.
  ps::FishData fish;
  fish.ItemId = lureCard->ItemId;
  fish.CurrentItemLevel = lureCard->HighScoresInfo.BiggestFishStars;
  stats->SetFishStars(lureCard->HighScoresInfo.BiggestFishPoints, lureCard->HighScoresInfo.BiggestFishStars, fish);
}

// Without localisation the header falls back to "Upgrade" and the price is empty, which hides the
// price field. The button itself shows only while the lure can reach a next level.
void LuresMenuView::UpdateButtonInfo(const ps::LureCardData& lure) {
  if (!_upgradeButtonController || !_upgradeButtonController->Model()) return;
  const std::string header = _localisation ? _localisation->GetLocalisedKey("Upgrade") : "Upgrade";
  const std::string price =
      _localisation ? _localisation->GetLocalisedKeyAndPrice("", lure.UpgradeInfo.UpgradeSoftPrice, lure.UpgradeInfo.UpgradeHardPrice, "", "")
                    : "";
  auto& model = *_upgradeButtonController->Model();
  model.HeaderText.SetValue(header);
  model.PriceText.SetValue(price);
  model.Visible.SetValue(lure.UpgradeInfo.CanReachNextLevel);
  model.PriceVisible.SetValue(!IsBlank(price));
}

// ---- Buttons ----

void LuresMenuView::SetLureIsEquipable(bool equipable) {
  _lureEquipable = equipable;
  RefreshEquipButton();
}

void LuresMenuView::SetHasEnoughCards(bool enough) {
  _hasEnoughCards = enough;
  RefreshUpgradeButton();
}

void LuresMenuView::SetCanPurchaseUpgrade(bool can) {
  _canPurchaseUpgrade = can;
  RefreshUpgradeButton();
}

void LuresMenuView::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  RefreshUpgradeButton();
  RefreshEquipButton();
}

void LuresMenuView::SetButtonsGroupActiveness(bool active) {
  if (_buttonsGroup) _buttonsGroup->SetActive(active);
}

void LuresMenuView::RefreshEquipButton() {
  // Recomputed from stored flags, so a lock need not remember the earlier state: an equipable lure
  // in an interactable view goes off during a lock and comes back on after it.
  const bool interactable = !_allButtonsLocked && _lureEquipable && _isInteractable;
  if (EquipButton) EquipButton->SetInteractable(interactable);
  if (_equipButtonEffects) interactable ? _equipButtonEffects->Enable() : _equipButtonEffects->Disable();
}

void LuresMenuView::RefreshUpgradeButton() {
  // Depends only on whether the upgrade can be purchased, so the hint button keeps its state
  // through a lock.
  if (_hintsView) _hintsView->ToggleUpgradeHintButton(!_canPurchaseUpgrade);
  const bool active = !_allButtonsLocked && _canPurchaseUpgrade && _isInteractable;
  if (_upgradeButtonController && _upgradeButtonController->Model()) {
    _upgradeButtonController->Model()->Interactable.SetValue(active);
    _upgradeButtonController->Model()->GlowVisible.SetValue(active);
  }
  SetDeltaBadges();
}

void LuresMenuView::SetDeltaBadges() {
  if (_fishParametersView) _fishParametersView->VisibleDeltaParameters(_canPurchaseUpgrade, FishParameter::All);
}

void LuresMenuView::LockButtons() {
  // Set before the refreshes, because both read this flag. It is a plain flag and not a count, so
  // one UnlockButtons undoes several locks.
  _allButtonsLocked = true;
  LockScroll();
  RefreshEquipButton();
  RefreshUpgradeButton();
  if (_buttonBlocker) _buttonBlocker->Activate();
  if (_resourcesBar) _resourcesBar->TogglePlusButtons(false);
}

void LuresMenuView::UnlockButtons() {
  _allButtonsLocked = false;
  UnLockScroll();
  RefreshEquipButton();
  RefreshUpgradeButton();
  if (_buttonBlocker) _buttonBlocker->Deactivate();
  if (_resourcesBar) _resourcesBar->TogglePlusButtons(true);
}

void LuresMenuView::EquipLure() {
  // Drops clicks that arrive during a lock or a carousel drag, since both set this flag.
  if (_allButtonsLocked) return;
  OnEquipLure();
}

void LuresMenuView::UpgradeButtonPressed() {
  if (_allButtonsLocked) return;
  // Each press gets a fresh source, and the token of the press before it is cancelled first.
  DisposeUpgradeButtonToken();
  _cardUpgradeCancellationTokenSource = LinkedSource(GlobalToken);
  OnUpgradeButtonPressed(_selectedItemLocalIdx, _cardUpgradeCancellationTokenSource->Token());
}

void LuresMenuView::DisposeUpgradeButtonToken() {
  CancelAndDispose(_cardUpgradeCancellationTokenSource);
  _cardUpgradeCancellationTokenSource = nullptr;
}

void LuresMenuView::OnBeginDrag() { OnFishBeginDrag(SelectedItemId()); }

void LuresMenuView::OnCarouselDragBegin() {
  // Uses the same flag as LockButtons but updates only the equip button. The upgrade button keeps
  // its look during the drag, while UpgradeButtonPressed ignores it.
  _allButtonsLocked = true;
  if (EquipButton) EquipButton->SetInteractable(false);
}

void LuresMenuView::OnCarouselDragEnd() {
  _allButtonsLocked = false;
  RefreshEquipButton();
}

void LuresMenuView::PlayUpgradeSound() {
  if (_uiAudio) _uiAudio->PlayRodUpgrade();
}

void LuresMenuView::PlayVibration() {
  if (_vibration) _vibration->Haptic(services::app_services::HapticType::Heavy);
}

// ---- The 3D lure and the details ----

ps::LureCardPtr LuresMenuView::SelectedRecord() const {
  // The list can shrink under the stored position: with position 2 and two cards left, 2 >= 2
  // gives null. The sign is tested before the cast to size_t.
  if (_selectedItemLocalIdx < 0 || static_cast<size_t>(_selectedItemLocalIdx) >= _lureCards.size()) return nullptr;
  return _lureCards[static_cast<size_t>(_selectedItemLocalIdx)];
}

int16_t LuresMenuView::SelectedItemId() const {
  const auto record = SelectedRecord();
  // 0 stands for no selected record.
  return record ? record->ItemId : int16_t{0};
}

void LuresMenuView::ClearCurrentRenderItem() {
  if (Lure3dItemRender) Lure3dItemRender->UnloadItem();
}

// Loads only the 3D lure, leaving the description, buttons and stored position as they are, unlike
// SelectLureAsync.
Task<> LuresMenuView::SetCurrentRenderItemAsync(ps::LureCardPtr lure) {
  const auto self = engine::SharedOf(*this);
  if (!Lure3dItemRender) co_return;
  auto load = Lure3dItemRender->Load(std::move(lure), PresentationType::LureMenu);
  co_await load;
}

Task<> LuresMenuView::RestoreCurrentRenderItem() { return SetCurrentRenderItemAsync(SelectedRecord()); }

void LuresMenuView::ShowCurrentLureInfo() {
  // Raised before the popup is looked at, so the press is reported even when there is none.
  OnFishInfoButtonPressed(SelectedItemId());
  if (!_lureInfoPopup) return;
  _lureInfoPopup->Show();
  // The popup's origin is the tutorial button's position, or a default vector without that button.
  const auto origin = InfoTutorialButton ? InfoTutorialButton->transform().position() : engine::Vector3{};
  _lureInfoPopup->UpdateModel(CardInfoPopupData<ps::LureCardData>{SelectedRecord(), origin});
}

void LuresMenuView::HideHints() {
  if (_hintsView) _hintsView->HideInfoHints();
}

int LuresMenuView::CanvasSortingOrder() const { return _canvas ? _canvas->sortingOrder() : 0; }

}  // namespace game::features::cards_menu
