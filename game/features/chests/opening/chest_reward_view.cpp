/*
 * Runs the opening of a chest as a chain of steps, from the falling chest to the offered claim.
 * SetData starts the chain; a step usually subscribes to an animation's Complete event and queues
 * a tap action, and whichever comes first leads on while the other is removed. Packs then loop
 * through ShowCardPack, ShowedCardPack, HideCardPack and CardPackHidden until _openedCards reaches
 * the number of cards. EnableView resets the run; DisableView ends it and cancels _sessionToken,
 * which ShowedCardPack checks after its waits. SetData needs a view already enabled, since the
 * chain relies on that counter and token.
 */
#include "game/features/chests/opening/chest_reward_view.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/analytics/development_log.h"
#include "game/ui/activatable_wrappers.h"
#include "game/ui/flying_items/flying_item_interfaces.h"
#include "game/ui/main_screen/lure_card_vfx_controller.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

namespace {

namespace engine = platform::engine;
namespace async = platform::async;
using Orvendal::Logger::Log;
using player_state::SimpleCardType;

void SetShown(const std::shared_ptr<engine::Component>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

// A template copy's name without its "(Clone)" mark and surrounding blanks.
std::string WithoutCloneMark(std::string name) {
  static const std::string Mark = "(Clone)";
  // The search restarts from the beginning each time, so repeated marks all go:
  // "Booster(Clone)(Clone) " leaves "Booster " here and "Booster" after the trim below. A name of
  // blanks alone comes back empty.
  for (auto at = name.find(Mark); at != std::string::npos; at = name.find(Mark)) name.erase(at, Mark.size());
  const auto first = name.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = name.find_last_not_of(" \t");
  return name.substr(first, last - first + 1);
}

// A pooled view that already went back (the panels return the views that
// landed) or cannot go back is left where it is.
template <class TPool, class TView>
void ReturnToPool(TPool* pool, const std::shared_ptr<TView>& view) {
  if (!pool || !view) return;
  try {
    pool->Despawn(view);
  } catch (const std::exception&) {
  }
}

}  // namespace

// Copies the editor-set references alone. Injected services, run state, events and subscriptions
// start empty, so a copy shares no run with its source. A new editor-set field has to be added
// both here and in OnCloned.
ChestRewardView::ChestRewardView(const ChestRewardView& other)
    : SimpleModelViewController(other),
      _cardsAnimator(other._cardsAnimator),
      _cardsEvents(other._cardsEvents),
      _chestMoveAnimator(other._chestMoveAnimator),
      _chestMoveEvents(other._chestMoveEvents),
      _3dObjAnimator(other._3dObjAnimator),
      _leftToOpenLabel(other._leftToOpenLabel),
      _continueText(other._continueText),
      _claimText(other._claimText),
      _doublesAvailable(other._doublesAvailable),
      _continueButton(other._continueButton),
      _claimRewards(other._claimRewards),
      _doubleRewards(other._doubleRewards),
      _cardsPollObjectTransform(other._cardsPollObjectTransform),
      _cardsInDeckContainers(other._cardsInDeckContainers),
      _groupFlyTargets(other._groupFlyTargets),
      _chest3dModelInstances(other._chest3dModelInstances),
      _chestRewardPanelsView(other._chestRewardPanelsView),
      _chest3dSection(other._chest3dSection),
      _turnRodIntoPartsView(other._turnRodIntoPartsView),
      _flightItemsHighlight(other._flightItemsHighlight),
      _cardsScrollContainer(other._cardsScrollContainer) {}

ChestRewardView::~ChestRewardView() = default;

// After the copy constructor the references still point at the source's parts; the map replaces
// them with the clone's. The plain strings, ExpectedCardName and each model's Key, need no
// remapping.
void ChestRewardView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_cardsAnimator);
  map.Remap(_cardsEvents);
  map.Remap(_chestMoveAnimator);
  map.Remap(_chestMoveEvents);
  map.Remap(_3dObjAnimator);
  map.Remap(_leftToOpenLabel);
  map.Remap(_continueText);
  map.Remap(_claimText);
  map.Remap(_doublesAvailable);
  map.Remap(_continueButton);
  map.Remap(_claimRewards);
  map.Remap(_doubleRewards);
  map.Remap(_cardsPollObjectTransform);
  for (auto& slot : _cardsInDeckContainers) {
    map.Remap(slot.CardHolder);
    map.Remap(slot.CardVFX);
  }
  for (auto& target : _groupFlyTargets) map.Remap(target);
  for (auto& model : _chest3dModelInstances) map.Remap(model.Value);
  map.Remap(_chestRewardPanelsView);
  map.Remap(_chest3dSection);
  map.Remap(_turnRodIntoPartsView);
  map.Remap(_flightItemsHighlight);
  map.Remap(_cardsScrollContainer);
}

// The null pointer carries only the Dependencies type, whose order has to match Init's parameters.
// The soft and hard currency factories share one C++ type, so swapping those two would compile and
// deal the wrong cards.
void ChestRewardView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &ChestRewardView::Init, container, arguments);
}

void ChestRewardView::Init(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                           std::shared_ptr<LurePool> lureCardsPool, std::shared_ptr<RodPool> rodCardsPool,
                           std::shared_ptr<CurrencyFactory> softCurrencyFactory, std::shared_ptr<CurrencyFactory> hardCurrencyFactory,
                           std::shared_ptr<BoosterFactory> boosterFactory, std::shared_ptr<RodPartFactory> rodPartFactory,
                           std::shared_ptr<ui::IFlyingItemRunner> flyingItemRunner,
                           std::shared_ptr<fishing::FishingGameUiAudioSystem> audio,
                           std::shared_ptr<services::app_services::IVibrationSystem> vibrations,
                           std::shared_ptr<player_state::IRewardsClaimViewSettingsProvider> claimSettings,
                           std::shared_ptr<services::analytics::DTDLogger> dtdLogger,
                           std::shared_ptr<platform::async::CancellationTokenSource> globalToken) {
  _localisation = std::move(localisation);
  _lureCardsFactory = std::move(lureCardsPool);
  _rodCardsFactory = std::move(rodCardsPool);
  _softCurrencyFactory = std::move(softCurrencyFactory);
  _hardCurrencyFactory = std::move(hardCurrencyFactory);
  _boosterFactory = std::move(boosterFactory);
  _rodPartFactory = std::move(rodPartFactory);
  _flyingItemRunner = std::move(flyingItemRunner);
  _audio = std::move(audio);
  _vibrations = std::move(vibrations);
  _chestFlowSettings = claimSettings ? claimSettings->GetChestFlowSettings() : nullptr;
  _dtdLogger = std::move(dtdLogger);
  _globalToken = std::move(globalToken);
}

// The button handlers last from Awake to OnDestroy, not from enable to disable, so a reboot keeps
// them. Each captures the bare this pointer, which is why OnDestroy has to dispose them.
void ChestRewardView::Awake() {
  if (_continueButton) _buttonSubscriptions.push_back(_continueButton->onClick.Add([this] { Continue(); }));
  if (_claimRewards) _buttonSubscriptions.push_back(_claimRewards->onClick.Add([this] { ClaimRewards(); }));
  if (_doubleRewards) _buttonSubscriptions.push_back(_doubleRewards->onClick.Add([this] { OnAdsPressed(); }));
}

void ChestRewardView::OnDestroy() {
  for (auto& subscription : std::exchange(_buttonSubscriptions, {}))
    if (subscription) subscription->Dispose();
}

void ChestRewardView::OnEnable() { EnableView(); }

void ChestRewardView::OnDisable() { DisableView(); }

void ChestRewardView::StartHideAnimation(bool /*skipAnimation*/) {
  Deactivate();
  TriggerHidingCompleted();
}

// Has to come before SetData for the next chest: DisableView clears the queued tap and the event
// subscriptions that SetData installs, so the other order would leave the new chest with no way
// forward.
void ChestRewardView::RebootView() {
  DisableView();
  EnableView();
}

ui::IActivatable& ChestRewardView::ChestAnimationToggle() {
  // Built on first use and then kept, so a part missing at that moment stays out of the toggle
  // even if it is set later.
  if (!_chestAnimationToggle) {
    ui::CompositeActivatebleWrapper::Items items;
    if (_chestMoveAnimator) items.push_back(std::make_shared<ui::ActivatableMonoWrapper>(_chestMoveAnimator->transform()));
    if (_chest3dSection) items.push_back(std::make_shared<ui::ActivatableMonoWrapper>(_chest3dSection));
    _chestAnimationToggle = std::make_shared<ui::CompositeActivatebleWrapper>(std::move(items));
  }
  return *_chestAnimationToggle;
}

void ChestRewardView::EnableView() {
  const auto localised = [this](const char* key) { return _localisation ? _localisation->GetLocalisedKey(key) : std::string(key); };
  if (_claimText) _claimText->SetText(localised(ClaimAllText));
  if (_continueText) _continueText->SetText(localised(TapToContinueText));
  SetShown(_continueText, false);
  SetShown(_leftToOpenLabel, false);
  ChestAnimationToggle().Activate();
  // A trigger left set by an interrupted run could start an animation in the new one, so the
  // triggers are cleared before Rebind returns the animator to its starting state.
  if (_cardsAnimator) {
    _cardsAnimator->ResetTrigger(OpenTrigger);
    _cardsAnimator->ResetTrigger(HideTrigger);
    _cardsAnimator->Rebind();
  }
  if (_3dObjAnimator) {
    _3dObjAnimator->ResetTrigger(OpenTrigger);
    _3dObjAnimator->Rebind();
  }
  SetShown(_claimRewards, false);
  SetShown(_doubleRewards, false);
  SetShown(_cardsScrollContainer, false);
  if (_continueButton) _continueButton->SetInteractable(true);
  if (_claimRewards) _claimRewards->SetInteractable(false);
  _openedCards = 0;
  _isCardPackPrepared = false;
  // Each enabling makes a fresh source, so work holding the previous one stays cancelled. Linked
  // to the global token, it is cancelled along with that; without a global token it stands alone.
  _sessionToken = std::make_shared<async::CancellationTokenSource>(
      _globalToken ? async::CancellationTokenSource::CreateLinkedTokenSource({_globalToken->Token()}) : async::CancellationTokenSource());
}

void ChestRewardView::DisableView() {
  if (_sessionToken) {
    // An awaiting ShowedCardPack holds its own reference to this source, so it finds the run
    // cancelled when it resumes, even if EnableView has installed another source since.
    _sessionToken->Cancel();
    _sessionToken->Dispose();
    _sessionToken = nullptr;
  }
  // Steps still subscribed or queued belong to the run that ends here.
  _tapActions.clear();
  for (auto* subscription : {&_chestShownSubscription, &_chestMoveSubscription, &_chestOpenedSubscription,
                             &_showedCardPackSubscription, &_cardPackHiddenSubscription})
    Unsubscribe(*subscription);
  // Dropped before the cards go back: a pooled card can outlive this run, its weak pointer would
  // still lock, and an old amount change could then write on a card already reused.
  for (auto& subscription : std::exchange(_amountSubscriptions, {}))
    if (subscription) subscription->Dispose();
  for (auto& flight : std::exchange(_gridFlights, {}))
    if (flight && !flight->IsCompleted()) flight->Dispose();

  // Lure and rod cards return to their pools, while simple cards are created singly and get
  // destroyed. The cards in _rodToPartsInstances are in _simpleCardsPool as well, so that list
  // needs only clearing. The scroll holders go after the cards, so that no pooled card is still to
  // be returned when they are destroyed.
  for (const auto& view : _lureCardsPool) ReturnToPool(_lureCardsFactory.get(), view);
  for (const auto& view : _rodCardsPool) ReturnToPool(_rodCardsFactory.get(), view);
  for (const auto& card : _simpleCardsPool)
    if (card && !card->IsDestroyed() && card->HasOwner() && !card->gameObject().IsDestroyed())
      engine::Object::Destroy(&card->gameObject());
  for (const auto& holder : _scrollListContainers)
    if (holder && !holder->IsDestroyed()) engine::Object::Destroy(&holder->gameObject());
  StopAllRoutines();
  _simpleCardsPool.clear();
  _lureCardsPool.clear();
  _rodCardsPool.clear();
  _cardsObjectPool.clear();
  _scrollListContainers.clear();
  _rodToPartsInstances.clear();
  _packLureCardsProgress.clear();
  _rodToPartsMade = false;
}

// Empties the field before disposing and does nothing on an empty one, so a step can call this
// without knowing whether an animation or a tap led to it.
void ChestRewardView::Unsubscribe(platform::DisposablePtr& subscription) {
  if (auto held = std::exchange(subscription, nullptr)) held->Dispose();
}

// When an animation leads to a step, this removes the skip action queued beside it. When the tap
// led there, Continue has already taken the action out and the queue is empty, so nothing is
// dropped. This relies on at most one action waiting at a time; with more, a wrong one could go.
void ChestRewardView::DropPendingTap() {
  if (!_tapActions.empty()) _tapActions.pop_front();
}

bool ChestRewardView::IsValid(const Token& token) { return token && !token->IsCancellationRequested(); }

async::CancellationToken ChestRewardView::GlobalToken() const { return _globalToken ? _globalToken->Token() : async::CancellationToken(); }

// ---- what the presenter sets ----

void ChestRewardView::SetData(std::shared_ptr<const ChestRewardViewData> data) {
  _data = std::move(data);
  if (_data) ShowChest(_data->ChestId);
}

void ChestRewardView::UpdateLureCardPanel(player_state::LureCardPtr lure) {
  if (_chestRewardPanelsView) _chestRewardPanelsView->UpdateLureCardPanel(lure);
}

void ChestRewardView::UpdateBoostersData(std::vector<player_state::BoosterDataPtr> boosters) {
  if (_chestRewardPanelsView) _chestRewardPanelsView->UpdateBoostersData(boosters);
}

void ChestRewardView::SetDoubleButtonInteractable(bool interactable) {
  if (_doubleRewards) _doubleRewards->SetInteractable(interactable);
}

void ChestRewardView::SetClaimButtonInteractable(bool interactable) {
  if (_claimRewards) _claimRewards->SetInteractable(interactable);
}

void ChestRewardView::SetAdsAvailableText(const std::string& text) {
  if (_doublesAvailable) _doublesAvailable->SetText(text);
}

// ---- the reveal ----

void ChestRewardView::ShowChest(const std::string& chestId) {
  // An unlisted id falls back to the first model: with models "wood" and "gold", the id "silver"
  // shows "wood". With no models at all nothing is chosen, and the first tap still leads on.
  const bool known = std::any_of(_chest3dModelInstances.begin(), _chest3dModelInstances.end(),
                                 [&](const ChestModel& model) { return model.Key == chestId; });
  std::string key = chestId;
  if (!known && !_chest3dModelInstances.empty()) key = _chest3dModelInstances.front().Key;
  for (const auto& model : _chest3dModelInstances) {
    if (!model.Value) continue;
    const bool chosen = model.Key == key;
    model.Value->SetActive(chosen);
    if (!chosen) continue;
    _chestAnimator = model.Value->GetComponent<platform::ui::Animator>();
    if (_chestAnimator) _chestAnimator->SetEnabled(true);
    _chestAnimationEvents = model.Value->GetComponent<Quellbay::Utils::AnimationEvents>();
  }
  RebuildGroupTargetPositions();
  _rewardsCount = static_cast<int32_t>(_data->Cards.size());
  // This parent is kept inactive, so the cards CardPackHidden parks under it leave the screen
  // without being destroyed.
  if (_cardsPollObjectTransform) _cardsPollObjectTransform->gameObject().SetActive(false);
  if (_chestAnimationEvents) _chestShownSubscription = _chestAnimationEvents->Complete.Add([this] { ChestShown(); });
  _tapActions.push_back([this] { SkipChestShow(); });
}

void ChestRewardView::Continue() {
  if (_tapActions.empty()) return;
  // Taken out before it runs, because the action may call DropPendingTap and queue its successor.
  // Left at the front, it could be destroyed while still executing. A tap with nothing queued has
  // returned above and is not logged.
  auto action = std::move(_tapActions.front());
  _tapActions.pop_front();
  action();
  if (_dtdLogger) services::analytics::DTDLogger::Log(ContinueLogLine);
}

void ChestRewardView::SkipChestShow() {
  if (_chestAnimator) _chestAnimator->Play(ChestFallingState, -1, 1);
  ChestShown();
}

void ChestRewardView::ChestShown() {
  DropPendingTap();
  // The chest's one Complete event reports the end of both the falling and the opening animation.
  // Released here, this handler cannot run again when the chest finishes opening.
  Unsubscribe(_chestShownSubscription);
  SetShown(_continueText, true);
  _tapActions.push_back([this] { ChestOpen(); });
}

void ChestRewardView::ChestOpen() {
  DropPendingTap();
  if (_chestAnimator) _chestAnimator->SetTrigger(OpenTrigger);
  if (_chestAnimationEvents) _chestMoveSubscription = _chestAnimationEvents->Complete.Add([this] { ChestMove(); });
  if (_vibrations) _vibrations->Haptic(services::app_services::HapticType::Heavy);
  if (_audio) _audio->PlayChestOpen();
  _tapActions.push_back([this] { SkipChestOpening(); });
}

void ChestRewardView::ChestMove() {
  Unsubscribe(_chestMoveSubscription);
  if (_chestMoveAnimator) _chestMoveAnimator->SetTrigger(OpenTrigger);
  // From here the mover's events lead, no longer the chest's. The tap queued by ChestOpen stays in
  // place through this step and the first pack's arrival, so SkipChestOpening has to cope with
  // each of them.
  if (_chestMoveEvents) _chestOpenedSubscription = _chestMoveEvents->Complete.Add([this] { ChestOpened(); });
}

void ChestRewardView::ChestOpened() {
  Unsubscribe(_chestOpenedSubscription);
  SetShown(_leftToOpenLabel, true);
  ShowCardPack();
}

void ChestRewardView::ShowCardPack() {
  PrepareCardPack();
  if (_cardsAnimator) _cardsAnimator->SetTrigger(OpenTrigger);
  if (_cardsEvents) _showedCardPackSubscription = _cardsEvents->Complete.Add([this] { ShowedCardPack().Forget(); });
}

void ChestRewardView::SkipChestOpening() {
  Unsubscribe(_chestMoveSubscription);
  Unsubscribe(_chestOpenedSubscription);
  // A tap during the first pack's arrival finds it already dealt. Dealing again would take the
  // next cards: with ten cards and eight slots, _openedCards would go from 8 to 10 before the
  // first eight were flipped.
  if (!_isCardPackPrepared) PrepareCardPack();
  Unsubscribe(_showedCardPackSubscription);
  if (_chestAnimator) _chestAnimator->Play(ChestOpenState, -1, 1);
  if (_chestMoveAnimator) _chestMoveAnimator->Play(ChestMoveLeftState, -1, 1);
  if (_cardsAnimator) _cardsAnimator->Play(ShowCardsState, -1, 1);
  ShowedCardPack().Forget();
}

async::Task<> ChestRewardView::ShowedCardPack() {
  Unsubscribe(_showedCardPackSubscription);
  DropPendingTap();
  // The run is remembered before the first wait. A reboot meanwhile replaces _sessionToken, and
  // checking the field instead would let this old run act on the new chest's cards. A null token
  // counts as ended.
  const auto session = _sessionToken;
  auto frame = async::NextFrame(async::FramePhase::Update);
  co_await frame;
  if (!IsValid(session)) co_return;
  auto lureCards = std::exchange(_packLureCardsProgress, {});
  for (const auto& progress : lureCards)
    if (const auto card = progress.Card.lock(); card && card->_lureCardVFXController) card->_lureCardVFXController->HideProgressBar();
  for (int32_t i = 0; i < _currentShowedCardsNum; ++i) {
    if (const auto& vfx = _cardsInDeckContainers[static_cast<size_t>(i)].CardVFX) vfx->SetTrigger(FlipTrigger);
    if (_audio) _audio->PlayCardFlip();
    if (_vibrations) _vibrations->Haptic(services::app_services::HapticType::Medium);
  }
  for (auto& progress : lureCards)
    if (progress.Plays) StartRoutine(PlayLureCardProgressWhenShown(std::move(progress)));
  // True for the last pack. With eight slots and ten cards the test fails at 8 and holds at 10; an
  // empty chest passes it with 0 equal to 0 and goes straight to the claim.
  if (_data && _openedCards == static_cast<int32_t>(_data->Cards.size())) {
    SetShown(_continueText, false);
    if (_continueButton) _continueButton->SetInteractable(false);
    SetShown(_claimRewards, true);
    SetClaimButtonInteractable(true);
    // The flag is kept across EnableView and read at this moment, so the presenter has to set it
    // before the last pack is revealed; a later call changes the flag but not the button.
    if (_doubleButtonVisible) SetShown(_doubleRewards, true);
    // This wait takes the global token, not the run's. Disabling the view therefore does not cut
    // it short, and the check after it is what keeps an ended run from laying out cards.
    auto pause = async::Delay(LayoutDelayMs, false, async::FramePhase::Update, GlobalToken());
    co_await pause;
    if (!IsValid(session)) co_return;
    PlaceCardsToScroll();
    OnReadyToClaim();
    _isCardPackPrepared = false;
    co_return;
  }
  _tapActions.push_back([this] { HideCardPack(); });
  _isCardPackPrepared = false;
}

void ChestRewardView::HideCardPack() {
  if (_cardsAnimator) _cardsAnimator->SetTrigger(HideTrigger);
  for (int32_t i = 0; i < _currentShowedCardsNum; ++i)
    if (const auto& vfx = _cardsInDeckContainers[static_cast<size_t>(i)].CardVFX) vfx->SetTrigger(FlippedTrigger);
  if (_cardsEvents) _cardPackHiddenSubscription = _cardsEvents->Complete.Add([this] { CardPackHidden(); });
  _tapActions.push_back([this] { CardPackHidden(); });
}

void ChestRewardView::CardPackHidden() {
  for (const auto& object : _cardsObjectPool)
    if (object && _cardsPollObjectTransform) object->transform().SetParent(_cardsPollObjectTransform.get());
  Unsubscribe(_cardPackHiddenSubscription);
  if (_cardsAnimator) _cardsAnimator->Play(CardsIdleState, -1, 1);
  DropPendingTap();
  // Closes the loop. Cards always remain at this point, because ShowedCardPack queues HideCardPack
  // just for packs that are not the last.
  ShowCardPack();
}

// ---- the packs and their cards ----

void ChestRewardView::PrepareCardPack() {
  const auto slots = static_cast<int32_t>(_cardsInDeckContainers.size());
  // The pack takes what is left, up to the number of slots. With eight slots, ten cards come as 8
  // and then 2; the second time slots 2 to 7 are switched off and cards 8 and 9 are dealt,
  // counting from zero. _openedCards and _rewardsCount together stay equal to the size of Cards,
  // which keeps the index below in range.
  const int32_t n = std::clamp(_rewardsCount, 0, slots);
  _currentShowedCardsNum = n;
  _packLureCardsProgress.clear();
  for (int32_t i = 0; i < n; ++i)
    if (const auto& vfx = _cardsInDeckContainers[static_cast<size_t>(i)].CardVFX) vfx->SetEnabled(true);
  for (int32_t i = 0; i < slots; ++i) {
    const auto& slot = _cardsInDeckContainers[static_cast<size_t>(i)];
    if (!slot.CardHolder) continue;
    if (i >= n) {
      slot.CardHolder->gameObject().SetActive(false);
      continue;
    }
    slot.CardHolder->gameObject().SetActive(true);
    // A composition with neither kind of data creates no card. Comparing the sizes then keeps
    // back() from hiding the card of an earlier slot.
    const auto before = _cardsObjectPool.size();
    CreateCard(*_data->Cards[static_cast<size_t>(_openedCards + i)], slot);
    // The slot's flip reveals it.
    if (_cardsObjectPool.size() > before) _cardsObjectPool.back()->SetActive(false);
  }
  if (_data->RodToParts && !_rodToPartsMade) CreateRodToPartsCards();
  _openedCards += n;
  _rewardsCount -= n;
  if (_leftToOpenLabel)
    _leftToOpenLabel->SetText(platform::FormatText(CounterFormat, OpenedText, _openedCards, static_cast<int32_t>(_data->Cards.size())));
  _isCardPackPrepared = true;
}

void ChestRewardView::CreateCard(const ChestCardComposition& composition, const CardSlot& slot) {
  // Base card data that is not lure data is taken for a rod, so a further kind of base card would
  // need its own branch before the rod one. Simple data is looked at only when base data is
  // absent.
  if (const auto lureData = std::dynamic_pointer_cast<const player_state::LureCardData>(composition.BaseCardData)) {
    auto view = _lureCardsFactory->Spawn();
    view->DisallowUpgradeIndicator();
    view->SetData(composition.BaseCardData);
    CommonCardSetup(*view, slot);
    view->SetTempAmount(composition.Amount.Value());
    PrepareLureCardProgress(*view, *lureData, composition.Amount.Value());
    std::weak_ptr<ui::LureCardView> weak = view;
    _amountSubscriptions.push_back(composition.Amount.Subscribe([weak](int32_t amount) {
      if (const auto card = weak.lock()) {
        card->SetTempAmount(amount);
        card->ToggleAmount(true);
      }
    }));
    _lureCardsPool.push_back(std::move(view));
    return;
  }
  if (composition.BaseCardData) {
    auto view = _rodCardsFactory->Spawn();
    view->SetData(composition.BaseCardData);
    CommonCardSetup(*view, slot);
    std::weak_ptr<ui::RodCardView> weak = view;
    _amountSubscriptions.push_back(composition.Amount.Subscribe([weak](int32_t amount) {
      if (const auto card = weak.lock()) card->SetAmount(amount);
    }));
    _rodCardsPool.push_back(std::move(view));
    return;
  }
  if (composition.SimpleCardData) CreateSimpleCard(*composition.SimpleCardData, slot.CardHolder.get(), &composition.Amount);
}

void ChestRewardView::PrepareLureCardProgress(ui::LureCardView& card, const player_state::LureCardData& lure, int32_t won) {
  if (!card._lureCardVFXController) return;
  LureCardProgress progress;
  progress.Card = engine::SharedOf(card);
  const int32_t needed = lure.UpgradeInfo.NextLevelProgress;
  // For instance, needed 10, owned 7 and won 3 give before 4, so the bar runs from 0.4 to 0.7. The
  // ratios are not clamped: 12 owned would end at 1.2. With needed below 1 there is nothing to
  // divide by, and the entry is still queued, with Plays false, so that its bar gets hidden.
  if (needed >= 1) {
    // The record already holds this chest's copies.
    const int32_t owned = lure.UpgradeInfo.Progress;
    const int32_t before = owned - won;
    progress.Plays = true;
    // A locked lure counts as new only if none was owned before this chest: 3 owned and 3 won
    // leave 0, which is new, while 5 owned and 3 won leave 2, which is not.
    progress.IsNew = lure.ItemLocked && before <= 0;
    progress.Previous = static_cast<float>(before) / static_cast<float>(needed);
    progress.Current = static_cast<float>(owned) / static_cast<float>(needed);
  }
  _packLureCardsProgress.push_back(std::move(progress));
}

namespace {

// Built outside the routine, which must not own a closure inside its wait.
engine::WaitUntil ChestLureCardShown(std::weak_ptr<ui::LureCardView> card) {
  return {[card = std::move(card)] {
    // A card that is gone also ends the wait, or the routine would keep polling for it; the
    // routine locks the pointer again before it plays anything.
    const auto shown = card.lock();
    return !shown || shown->gameObject().activeInHierarchy();
  }};
}

}  // namespace

engine::Routine ChestRewardView::PlayLureCardProgressWhenShown(LureCardProgress progress) {
  auto shown = ChestLureCardShown(progress.Card);
  co_yield std::move(shown);
  const auto card = progress.Card.lock();
  if (card && card->_lureCardVFXController)
    card->_lureCardVFXController->PlaySequence(false, progress.IsNew, progress.Previous, progress.Current);
}

void ChestRewardView::CommonCardSetup(ui::BaseCardView& card, const CardSlot& slot) {
  card.transform().SetParent(slot.CardHolder.get(), false);
  card.transform().SetAsFirstSibling();
  card.gameObject().SetActive(true);
  card.FixRect();
  card.DisallowEquipIndicator();
  card.DisallowClickable();
  card.gameObject().SetName(slot.ExpectedCardName);
  _cardsObjectPool.push_back(engine::SharedOf(card.gameObject()));
}

ChestRewardView::SimpleCardPtr ChestRewardView::MakeSimpleCardView(SimpleCardType type) {
  switch (type) {
    case SimpleCardType::HardCurrency:
      return _hardCurrencyFactory->Create();
    case SimpleCardType::SoftCurrency:
      return _softCurrencyFactory->Create();
    case SimpleCardType::Booster:
      return _boosterFactory->Create();
    case SimpleCardType::RodPart: {
      auto card = _rodPartFactory->Create();
      card->gameObject().SetName("Card");
      return card;
    }
    case SimpleCardType::Unknown:
      break;
  }
  // No view shows such a reward: a blank card keeps its place, counted and
  // flying nowhere.
  auto placeholder = engine::GameObject::Create("UnknownCard");
  placeholder->AddComponent<engine::RectTransform>();
  return placeholder->AddComponent<ui::SimpleCardController>();
}

ChestRewardView::SimpleCardPtr ChestRewardView::CreateSimpleCard(const player_state::SimpleCardData& data, engine::Transform* parent,
                                                                 const platform::reactive::ReactiveProperty<int32_t>* amount) {
  const auto kind = static_cast<int32_t>(data.CardType);
  // The bound takes RodPart as the highest kind. A kind added after it would be reported as
  // unknown here until the bound is moved, even with its own case in MakeSimpleCardView.
  if (kind < 0 || kind > static_cast<int32_t>(SimpleCardType::RodPart))
    Log::Warn("Chest card {0} of an unknown kind is shown blank", data.CardId);
  auto card = MakeSimpleCardView(data.CardType);
  // Data the card rejects is logged and the card kept, so it is still placed, pooled and counted
  // like the others.
  try {
    card->SetData(data);
  } catch (const std::exception& failure) {
    engine::EngineLog::LogError(failure.what());
  }
  card->transform().SetParent(parent, false);
  card->transform().SetAsFirstSibling();
  card->gameObject().SetActive(true);
  card->FixRect();
  card->gameObject().SetName(WithoutCloneMark(card->gameObject().name()));
  _simpleCardsPool.push_back(card);
  _cardsObjectPool.push_back(engine::SharedOf(card->gameObject()));
  if (amount) {
    std::weak_ptr<ui::SimpleCardController> weak = card;
    // The first value delivered is skipped because SetData above has already been given the card's
    // data. A later one goes into a copy of that data, which is set again to refresh the whole
    // card.
    _amountSubscriptions.push_back(amount->Skip(1).Subscribe([weak](int32_t value) {
      const auto held = weak.lock();
      if (!held || held->IsDestroyed()) return;
      auto changed = held->Data;
      changed.CardAmount = value;
      held->SetData(changed);
    }));
  }
  return card;
}

void ChestRewardView::CreateRodToPartsCards() {
  _rodToPartsMade = true;
  // These cards belong to no slot and count in neither _openedCards nor _rewardsCount. They wait
  // inactive under the parent of the parked cards, and with no amount passed they follow no later
  // change.
  for (const auto& part : _data->RodToParts->RodPartsData) {
    auto card = CreateSimpleCard(part, _cardsPollObjectTransform.get(), nullptr);
    card->gameObject().SetActive(false);
    _rodToPartsInstances.push_back(card);
  }
}

}  // namespace game::features::chests
