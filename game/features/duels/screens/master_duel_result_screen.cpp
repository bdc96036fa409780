/*
 * Plays the result of a Master duel from the reveal of the cards to the flight of claimed rewards.
 * The composite picks the won or the lost screen and passes on only that one's button events. The
 * chosen screen hands the models to the participant cards, while a presentation coroutine waits on
 * animation flags and tells the player's card when to count its rank. With a chest in the finish
 * data an ad can be offered, and a completed ad cannot be repeated in the same showing. Claiming
 * notes what was won first and starts the flight after a short delay.
 */
#include "game/features/duels/screens/master_duel_result_screen.h"

#include <climits>
#include <string>

#include "game/features/duels/screens/master_duel_participant_card.h"
#include "game/services/ads/ads_service.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/resources_bar.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
namespace ads = game::services::ads;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using platform::async::Task;
using Log = Orvendal::Logger::Log;

namespace {

// The pointer leads into the given vector, so it holds only while that vector lives unchanged.
// Null when no rank reward is present.
const ItemValue* FirstRankReward(const std::vector<ItemValue>& rewards) {
  for (const auto& reward : rewards)
    if (reward.Type == ItemType::Personal && reward.Id == static_cast<int16_t>(PersonalItemType::Rank)) return &reward;
  return nullptr;
}

bool HasCurrency(const std::vector<ItemValue>& rewards, CurrencyItemType currency) {
  for (const auto& reward : rewards)
    if (reward.Type == ItemType::Currency && reward.Id == static_cast<int16_t>(currency)) return true;
  return false;
}

// Calling an empty std::function throws, so an unset callback is skipped.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

void StepAnimator::Awake() { _animator = GetComponent<platform::ui::Animator>(); }

void StepAnimator::Show() {
  if (!_animator) return;
  // A trigger can stay set until a transition uses it; clearing the opposite one keeps a pending
  // reset from undoing the show.
  _animator->ResetTrigger(ResetTrigger);
  _animator->SetTrigger(ShowTrigger);
}

void StepAnimator::ResetState() {
  if (!_animator) return;
  _animator->ResetTrigger(ShowTrigger);
  _animator->SetTrigger(ResetTrigger);
}

engine::Routine StepAnimator::ShowAndWaitForCompletion() {
  // Cleared before the trigger, or a completion left from an earlier run would end the wait at
  // once.
  _animationCompleted = false;
  Show();
  co_yield engine::WaitUntil{[this] { return _animationCompleted; }};
}

void StepAnimator::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "OnAnimationCompleted") OnAnimationCompleted();
}

void DuelResultMainStepAnimator::ResetFlags() {
  _playerCardsEnabled = _opponentCardsEnabled = _footerEnabledCompleted = false;
  _deltaEnabledCompleted = _deltaAppliedCompleted = _animationCompleted = false;
}

// Handles the five stage events and leaves the rest, completion among them, to the base class.
void DuelResultMainStepAnimator::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "OnPlayerCardsEnabled") OnPlayerCardsEnabled();
  else if (functionName == "OnOpponentCardsEnabled") OnOpponentCardsEnabled();
  else if (functionName == "OnFooterEnabled") OnFooterEnabled();
  else if (functionName == "OnDeltaEnabled") OnDeltaEnabled();
  else if (functionName == "OnDeltaApplied") OnDeltaApplied();
  else StepAnimator::OnAnimationEvent(functionName);
}

// Runs the callbacks in a fixed order, each once its stage has been reached. Each wait reads a
// flag, not the event itself, so an early event is not lost: if the footer's comes before the
// opponent's, onFooterEnabled still runs after onOpponentCardsEnabled. A stage whose event never
// comes holds up all later ones. The callbacks are taken by value to live as long as the
// coroutine.
engine::Routine DuelResultMainStepAnimator::ShowAndWaitForCompletion(Callback onPlayerCardsEnabled, Callback onOpponentCardsEnabled,
                                                                     Callback onFooterEnabled, Callback onDeltaEnabled,
                                                                     Callback onDeltaApplied) {
  ResetFlags();
  Show();
  co_yield engine::WaitUntil{[this] { return _playerCardsEnabled; }};
  Run(onPlayerCardsEnabled);
  co_yield engine::WaitUntil{[this] { return _opponentCardsEnabled; }};
  Run(onOpponentCardsEnabled);
  co_yield engine::WaitUntil{[this] { return _footerEnabledCompleted; }};
  Run(onFooterEnabled);
  co_yield engine::WaitUntil{[this] { return _deltaEnabledCompleted; }};
  Run(onDeltaEnabled);
  co_yield engine::WaitUntil{[this] { return _deltaAppliedCompleted; }};
  Run(onDeltaApplied);
  co_yield engine::WaitUntil{[this] { return _animationCompleted; }};
}

// The running routine and the delta events are not copied, so a clone starts with nothing playing
// and no listeners.
DuelResultPresentation::DuelResultPresentation(const DuelResultPresentation& other)
    : engine::Component(other),
      ui::IViewController(),
      _mainStep(other._mainStep),
      _playerCardsStep(other._playerCardsStep),
      _opponentCardsStep(other._opponentCardsStep),
      _footerStep(other._footerStep),
      _rankMover(other._rankMover),
      _softCurrency(other._softCurrency),
      _hardCurrency(other._hardCurrency) {}

void DuelResultPresentation::OnCloned(const engine::CloneMap& map) {
  map.Remap(_mainStep);
  map.Remap(_playerCardsStep);
  map.Remap(_opponentCardsStep);
  map.Remap(_footerStep);
  map.Remap(_rankMover);
  map.Remap(_softCurrency);
  map.Remap(_hardCurrency);
}

void DuelResultPresentation::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &DuelResultPresentation::Construct, container, arguments);
}

void DuelResultPresentation::Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesController,
                                       std::shared_ptr<ui::ICurrencyTargetProvider> currencyTargetProvider,
                                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines) {
  _resourcesController = std::move(resourcesController);
  _currencyTargetProvider = std::move(currencyTargetProvider);
  // The coroutine manager is handed on to the movers and not stored here.
  for (const auto& mover : {_rankMover, _softCurrency, _hardCurrency})
    if (mover) mover->Construct(coroutines, nullptr, nullptr);
}

void DuelResultPresentation::Present() {
  // A second call restarts the show; two routines at once would fire the delta events twice.
  if (_presentation) StopRoutine(_presentation);
  _presentation = StartRoutine(PresentationRoutine());
}

engine::Routine DuelResultPresentation::PresentationRoutine() {
  if (!_mainStep) co_return;
  const auto show = [](const std::shared_ptr<StepAnimator>& step) -> std::function<void()> {
    // Holds the step by value, as it is called after the outer lambda has returned. An unset step
    // is skipped, but the sequence goes on.
    return [step] {
      if (step) step->Show();
    };
  };
  co_yield _mainStep->ShowAndWaitForCompletion(show(_playerCardsStep), show(_opponentCardsStep), show(_footerStep),
                                               [this] { DeltaEnabled(); }, [this] { DeltaApplied(); });
}

void DuelResultPresentation::PresentRewards(bool hasSoft, bool hasHard, bool hasRank) {
  if (!_currencyTargetProvider) return;
  _currencyTargetProvider->Activate();
  // Shows the target, puts it over the icon in the resources bar and sends the items there. The
  // callback turns it off again and, by holding targetRef, keeps it alive until then.
  const auto fly = [](const std::shared_ptr<ui::VisualItemMover>& mover, engine::RectTransform* target, engine::Vector3 position) {
    if (!mover || !target) return;
    target->gameObject().SetActive(true);
    target->SetPosition(position);
    const auto targetRef = engine::SharedOf(*target);
    // The mover's own cap decides how many fly.
    mover->Move(INT_MAX, targetRef, [targetRef] { targetRef->gameObject().SetActive(false); });
  };
  const auto position = [this](auto getter) {
    return _resourcesController ? getter(*_resourcesController) : engine::Vector3{};
  };
  if (hasSoft)
    fly(_softCurrency, _currencyTargetProvider->SoftCurrencyTarget(),
        position([](const ui::ResourcesModelViewController& bar) { return bar.GetCurrencyIconPosition(CurrencyItemType::Soft); }));
  if (hasHard)
    fly(_hardCurrency, _currencyTargetProvider->HardCurrencyTarget(),
        position([](const ui::ResourcesModelViewController& bar) { return bar.GetCurrencyIconPosition(CurrencyItemType::Hard); }));
  if (hasRank)
    fly(_rankMover, _currencyTargetProvider->RankTarget(),
        position([](const ui::ResourcesModelViewController& bar) { return bar.GetRankIconPosition(); }));
}

AdsButtonController::AdsButtonController(std::shared_ptr<ads::IAdsService> adsService, ads::AdPlacement placement,
                                         std::vector<std::shared_ptr<platform::ui::Selectable>> inputs)
    : _adsService(std::move(adsService)), _placement(std::move(placement)), _inputs(std::move(inputs)) {}

void AdsButtonController::SetInputsInteractable(bool on) {
  for (const auto& input : _inputs)
    if (input) input->SetInteractable(on);
}

// Keeps the inputs off until the placement is known to be available; with no ads service they stay
// off. The shared pointer parameter keeps the controller alive while the check runs, even if the
// screen drops its own.
Task<> AdsButtonController::SetupAsync(std::shared_ptr<AdsButtonController> self) {
  self->SetInputsInteractable(false);
  if (self->_adsService) {
    const auto state =
        co_await self->_adsService->CheckAvailableAsync(self->_placement, platform::async::CancellationToken::None(), false);
    if (state == ads::AdAvailabilityState::Available) self->_interactionAllowed = true;
  }
  self->SetInputsInteractable(self->_interactionAllowed);
}

// Returns true only for the call that completes an ad. A cancelled or failed one allows another
// try, and an ad that is no longer available leaves the flags as they were, so the inputs come
// back in both cases. After a completed one they stay off and a later call returns false at once.
Task<bool> AdsButtonController::InteractAsync(std::shared_ptr<AdsButtonController> self) {
  if (!self->_interactionAllowed || self->_interactionCompleted || !self->_adsService) co_return false;
  // The flags change only once the ad has ended, so switching the inputs off is what stops a
  // second press meanwhile.
  self->SetInputsInteractable(false);
  const auto none = platform::async::CancellationToken::None();
  const auto availability = co_await self->_adsService->CheckAvailableAsync(self->_placement, none, true);
  if (availability == ads::AdAvailabilityState::Available) {
    const auto shown = co_await self->_adsService->ShowRewardedAsync(self->_placement, none);
    if (shown == ads::AdShowState::Completed) {
      self->_interactionAllowed = false;
      self->_interactionCompleted = true;
      Log::Debug("Rewarded Placement shown successfully");
    } else {
      self->_interactionAllowed = true;
      self->_interactionCompleted = false;
      Log::Warn("Rewarded Placement show was {0}", std::string(shown == ads::AdShowState::Failed ? "Failed" : "Canceled"));
    }
  }
  self->SetInputsInteractable(self->_interactionAllowed);
  co_return self->_interactionCompleted;
}

// _adWired and the subscriptions are left out: a clone has to hook up its own button and listen to
// its own presentation.
DuelResultScreenView::DuelResultScreenView(const DuelResultScreenView& other)
    : BaseDuelResultScreenView(other),
      _claimBackgroundCommon(other._claimBackgroundCommon),
      _adButton(other._adButton),
      _playerModelViewController(other._playerModelViewController),
      _opponentModelViewController(other._opponentModelViewController),
      _resultPresentation(other._resultPresentation) {}

void DuelResultScreenView::OnCloned(const engine::CloneMap& map) {
  BaseDuelResultScreenView::OnCloned(map);
  map.Remap(_claimBackgroundCommon);
  map.Remap(_adButton);
  map.Remap(_playerModelViewController);
  map.Remap(_opponentModelViewController);
  map.Remap(_resultPresentation);
}

void DuelResultScreenView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseDuelResultScreenView::Inject(container, arguments);
  engine::InjectMethod(*this, &DuelResultScreenView::Initialize, container, arguments);
}

void DuelResultScreenView::Awake() {
  BaseDuelResultScreenView::Awake();
  // Guards against adding the handler twice, which would run it twice for one click.
  if (_adButton && !_adWired) {
    _adWired = true;
    _adButton->onClick += platform::Action(this, &DuelResultScreenView::OnAdButtonClicked);
  }
}

void DuelResultScreenView::OnDataAssigned() {
  BaseDuelResultScreenView::OnDataAssigned();
  const auto& model = Model();
  if (_rewardsController) ui::ModelUpdaterUtils::UpdateAndShow(*_rewardsController, model->FinishData);
  const auto* rank = FirstRankReward(model->FinishData.Rewards);
  if (_playerModelViewController) {
    // Set before AssignData, because the card writes its starting rank, Rank() - RankDelta, when
    // it takes the model. Without a rank reward the change is 0.
    _playerModelViewController->RankDelta = rank ? rank->Value : 0;
    _playerModelViewController->AssignData(model->PlayerModel);
    _playerModelViewController->Show();
  }
  if (_opponentModelViewController) {
    _opponentModelViewController->AssignData(model->OpponentModel);
    _opponentModelViewController->Show();
  }
  // Assigning again would otherwise add a second pair of handlers and run each reveal step twice.
  DropSubscriptions();
  if (_resultPresentation) {
    const auto player = _playerModelViewController;
    _presentationSubscriptions.push_back(_resultPresentation->DeltaEnabled.Add([player] {
      if (player) player->OnDeltaEnabled();
    }));
    _presentationSubscriptions.push_back(_resultPresentation->DeltaApplied.Add([player] {
      if (player) player->OnDeltaApplied();
    }));
  }
}

void DuelResultScreenView::DropSubscriptions() {
  for (auto& subscription : _presentationSubscriptions)
    if (subscription) subscription->Dispose();
  _presentationSubscriptions.clear();
}

void DuelResultScreenView::OnDataCleared() {
  BaseDuelResultScreenView::OnDataCleared();
  if (_playerModelViewController) _playerModelViewController->ClearData();
  if (_opponentModelViewController) _opponentModelViewController->ClearData();
  DropSubscriptions();
}

void DuelResultScreenView::Show() {
  BaseDuelResultScreenView::Show();
  // PressAd switches this off after a watched ad, so each showing turns it back on.
  if (_claimBackgroundCommon) _claimBackgroundCommon->SetActive(true);
  if (_resultPresentation) _resultPresentation->Present();
  const auto& model = Model();
  if (model && model->FinishData.Chest) {
    if (_adButton) _adButton->gameObject().SetActive(true);
    // A new controller for each showing, so an ad watched earlier does not block this one.
    _adsButtonController = std::make_shared<AdsButtonController>(
        _adsService, ads::AdvertisementPlacements::DoubleDuelChest,
        std::vector<std::shared_ptr<platform::ui::Selectable>>{_adButton});
    AdsButtonController::SetupAsync(_adsButtonController).Forget();
  } else {
    _adsButtonController = nullptr;
    if (_adButton) _adButton->gameObject().SetActive(false);
  }
}

void DuelResultScreenView::Hide(bool skipAnimation) {
  // From here a press on the ad button finds no controller and does nothing; one already in
  // progress holds its own reference.
  _adsButtonController = nullptr;
  BaseDuelResultScreenView::Hide(skipAnimation);
}

void DuelResultScreenView::OnClaimButtonClicked() {
  const auto& model = Model();
  // The conditional makes a copy, which the reference keeps alive to the end of the function, so
  // rank stays valid whatever the base handler does to the model.
  const auto& rewards = model ? model->FinishData.Rewards : std::vector<ItemValue>{};
  const bool hasSoft = HasCurrency(rewards, CurrencyItemType::Soft);
  const bool hasHard = HasCurrency(rewards, CurrencyItemType::Hard);
  const auto* rank = FirstRankReward(rewards);
  // A rank change of zero or below flies nothing.
  const bool hasRank = rank && rank->Value > 0;
  BaseDuelResultScreenView::OnClaimButtonClicked();
  if (!_coroutines) return;
  // A weak pointer, so the delayed call neither keeps the presentation alive nor touches one
  // already destroyed.
  const std::weak_ptr<DuelResultPresentation> presentation = _resultPresentation;
  _coroutines->DelayedCall(0.3f, [presentation, hasSoft, hasHard, hasRank] {
    if (const auto shown = presentation.lock()) shown->PresentRewards(hasSoft, hasHard, hasRank);
  });
}

void DuelResultScreenView::OnAdButtonClicked() {
  if (!_adsButtonController) return;
  PressAd(engine::SharedOf(*this)).Forget();
}

// Runs one ad press from start to end. The view and the controller are held in the coroutine, as
// Hide may clear the member while the ad is on. The buttons come back on both paths, and
// AdButtonClicked is raised last and only for a watched ad.
Task<> DuelResultScreenView::PressAd(std::shared_ptr<DuelResultScreenView> self) {
  const auto controller = self->_adsButtonController;
  self->SetButtonsInteractable(false);
  bool watched = false;
  try {
    watched = co_await AdsButtonController::InteractAsync(controller);
  } catch (const std::exception& error) {
    // The press ends; the ad button stays off.
    Log::Error("[DuelResultScreenView] The double chest ad failed: {0}", std::string(error.what()));
    self->SetButtonsInteractable(true);
    co_return;
  }
  if (watched && self->_claimBackgroundCommon) self->_claimBackgroundCommon->SetActive(false);
  self->SetButtonsInteractable(true);
  if (watched) self->AdButtonClicked();
}

CompositeDuelResultScreenView::~CompositeDuelResultScreenView() {
  // The handlers capture this, so they must not stay on the screens after it is gone.
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
}

void CompositeDuelResultScreenView::OnCloned(const engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_wonResultScreen);
  map.Remap(_lostResultScreen);
}

void CompositeDuelResultScreenView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &CompositeDuelResultScreenView::Construct, container, arguments);
}

void CompositeDuelResultScreenView::Awake() {
  for (const auto& screen : {_wonResultScreen, _lostResultScreen}) {
    if (!screen) continue;
    screen->gameObject().SetActive(false);
    IDuelResultScreenView* source = screen.get();
    // An event is passed on only if it comes from the current view. That is checked when it is
    // raised, so the winner need not be known yet in Awake.
    const auto forward = [this, source](platform::Event<>& own) {
      // Capturing the reference parameter by reference binds to the event member itself, so the
      // handler stays valid after this call returns.
      return [this, source, &own] {
        if (&CurrentView() == source) own();
      };
    };
    _subscriptions.push_back(screen->ClaimButtonClicked.Add(forward(ClaimButtonClicked)));
    _subscriptions.push_back(screen->DailyChallengeButtonClicked.Add(forward(DailyChallengeButtonClicked)));
    _subscriptions.push_back(screen->AdButtonClicked.Add(forward(AdButtonClicked)));
  }
}

BaseDuelResultScreenView& CompositeDuelResultScreenView::CurrentView() const {
  // Without a state model the duel counts as lost. The chosen screen must be set, as it is
  // dereferenced here.
  const bool won = _duelStateModel && _duelStateModel->LocalPlayerWon();
  return won ? *_wonResultScreen : *_lostResultScreen;
}

void CompositeDuelResultScreenView::AssignData(std::shared_ptr<player_state::DuelStateModel> model) {
  // Comes before CurrentView, which needs the model to tell won from lost. A model already held
  // stays in charge of that choice, even if another is given.
  if (!_duelStateModel) _duelStateModel = model;
  CurrentView().AssignData(std::move(model));
}

void CompositeDuelResultScreenView::Show() {
  ui::BaseViewController::Show();
  CurrentView().Show();
}

void CompositeDuelResultScreenView::Hide(bool skipAnimation) {
  ui::BaseViewController::Hide(skipAnimation);
  CurrentView().Hide();
}

}  // namespace game::features::duels::screens
