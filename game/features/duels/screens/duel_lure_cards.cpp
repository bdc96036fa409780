/*
 * Runs the lure card views shown during a duel: a shared base, a one-card view and a two-card
 * switcher built on it, and the flight that brings a card from the selection screen to its place.
 * Assigned lure ids become cards, which a tracker keeps current when the player's data replaces
 * them. An upgrade goes in a loop: the click locks the button and starts the purchase, the upgrade
 * event plays the card animation, and the Complete event refreshes the stats and unlocks the
 * button. Construct has to come before AssignData, because the cards are looked up through the
 * injected systems.
 */
#include "game/features/duels/screens/duel_lure_cards.h"

#include <algorithm>
#include <utility>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/lure_upgrade_controller.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/features/duels/screens/master_lure_selection_screen.h"
#include "game/features/duels/screens/simple_lure_selection_screen.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/base_card_view.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/cancellation_utils.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/when_all.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace {

using Orvendal::Logger::Log;
using Quellbay::Utils::Async::CancellationUtils;
using platform::engine::RectTransform;
using platform::engine::Vector3;
using player_state::LureCardPtr;

// Takes a double because flight progress is computed in double; the value is narrowed only after
// it is within 0 and 1.
float Clamp01(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }

float Height(const RectTransform& rect) { return rect.rect().height; }

// Skips a missing button and also one without an owner, since gameObject() is needed to switch it.
void SetActive(const std::shared_ptr<platform::ui::Button>& button, bool active) {
  if (button && button->HasOwner()) button->gameObject().SetActive(active);
}

}  // namespace

// The card fly-in.

CardMover::CardMover(std::shared_ptr<Quellbay::Utils::CoroutineManager> routines, std::shared_ptr<RectTransform> cardOnDuelUiScreen,
                     std::shared_ptr<RectTransform> cardOnLureSelectionScreen, std::shared_ptr<RectTransform> animationRoot)
    : _routines(std::move(routines)),
      _cardOnDuelUiScreen(std::move(cardOnDuelUiScreen)),
      _cardOnLureSelectionScreen(std::move(cardOnLureSelectionScreen)),
      _animationRoot(std::move(animationRoot)) {}

// Starts one flight at most: a second call during a flight, a missing rect or a card without a
// parent leaves everything as it is. The card's current parent is remembered as the container,
// because that is where the flight has to put it back.
void CardMover::Move(float duration) {
  if (*_isMove || !_cardOnDuelUiScreen || !_cardOnLureSelectionScreen) return;
  auto* parent = _cardOnDuelUiScreen->parent();
  if (!parent) return;
  const auto container = platform::engine::SharedOf(*parent);
  const Vector3 start = _cardOnLureSelectionScreen->position();
  const float cardHeight = Height(*_cardOnDuelUiScreen);
  // The card starts at the size it has on the selection screen: with a height of 300 there and 200
  // here, the scale starts at 1.5. A height of zero gives 1 instead of a division by zero.
  const float startScale = cardHeight != 0 ? Height(*_cardOnLureSelectionScreen) / cardHeight : 1;
  // For the flight the card moves under the animation root, so the parent has to be read before
  // this line. Without a root it flies while still inside its container.
  if (_animationRoot) _cardOnDuelUiScreen->SetParent(&_animationRoot->transform(), true);
  *_isMove = true;
  // The routine gets everything it needs as arguments, including the shared flag, and never
  // touches the mover. It can therefore finish and clear the flag even when the mover is already
  // gone.
  _routines->RunCoroutine(Flight(_cardOnDuelUiScreen, container, start, startScale, duration, _isMove));
}

// Moves and scales the card in a straight line towards its container, one step per frame. The
// parameters are taken by value, so the coroutine keeps the card and the container alive until it
// ends.
platform::engine::Routine CardMover::Flight(std::shared_ptr<RectTransform> card, std::shared_ptr<platform::engine::Transform> container,
                                            Vector3 start, float startScale, float duration, std::shared_ptr<bool> running) {
  const double began = platform::engine::Time::unscaledTime();
  bool arrived = false;
  while (!arrived) {
    // A duration of zero or less counts as complete, so the card lands in the first step and no
    // division takes place.
    const double progress = duration > 0 ? (platform::engine::Time::unscaledTime() - began) / duration : 1.0;
    const auto* containerRect = dynamic_cast<const RectTransform*>(container.get());
    const float cardHeight = Height(*card);
    // Target size and position are read anew in each step, so the card still lands correctly if
    // the container moves or is resized. Example: start 1.5, container 100 high, card 200 high
    // gives a target of 0.5, and halfway the scale is 1.5 + (0.5 - 1.5) * 0.5 = 1.
    const float target = containerRect && cardHeight != 0 ? Height(*containerRect) / cardHeight : 1;
    const float p = Clamp01(progress);
    const float scale = startScale + (target - startScale) * p;
    card->SetLocalScale({scale, scale, scale});
    const Vector3 to = container->position();
    card->SetPosition({start.x + (to.x - start.x) * p, start.y + (to.y - start.y) * p, start.z + (to.z - start.z) * p});
    // Checked after the step is applied, on the unclamped progress. The last step therefore runs
    // with p = 1 and puts the card exactly on the target before the loop ends.
    arrived = progress >= 1;
    co_yield nullptr;
  }
  *running = false;
  // Back in the container, the world position is not kept, and the size offset and scale from the
  // flight are reset so that the container's layout decides again.
  card->SetParent(container.get(), false);
  card->SetSizeDelta({0, 0});
  card->SetLocalScale({1, 1, 1});
}

// The base view.

BaseDuelLureCardController::BaseDuelLureCardController() : _buttonModel(std::make_shared<cards_menu::UpgradeButtonModel>()) {}

// Copies only what the layout defines. Injected services, assigned data, subscriptions and running
// flights stay with the source, and the copy gets its own button model so that two views never
// share one button's state. The copied references still point into the source until OnCloned
// remaps them.
BaseDuelLureCardController::BaseDuelLureCardController(const BaseDuelLureCardController& other)
    : BaseViewController(other),
      _upgradeButton(other._upgradeButton),
      _upgradeButtonController(other._upgradeButtonController),
      _lureUpgradeAnimator(other._lureUpgradeAnimator),
      _cardsContent(other._cardsContent),
      _cardsVfxMoveTime(other._cardsVfxMoveTime),
      _cardUpgradeEvents(other._cardUpgradeEvents),
      _buttonModel(std::make_shared<cards_menu::UpgradeButtonModel>()) {}

// The subscriptions call back into this object through a captured this, so they have to end with
// it.
BaseDuelLureCardController::~BaseDuelLureCardController() {
  for (auto* subscription : {&_luresTracker, &_upgradedSubscription, &_upgradeClick, &_upgradeComplete})
    if (*subscription) (*subscription)->Dispose();
  CancellationUtils::CompleteAndNull(_setStatsCancellationTokenSource);
}

void BaseDuelLureCardController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_upgradeButton);
  map.Remap(_upgradeButtonController);
  map.Remap(_lureUpgradeAnimator);
  map.Remap(_cardsContent);
  map.Remap(_cardUpgradeEvents);
}

void BaseDuelLureCardController::Construct(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                           std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                                           std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                                           std::shared_ptr<cards_menu::LureUpgradeController> lureUpgradeController,
                                           std::shared_ptr<Quellbay::Utils::CoroutineManager> routines,
                                           std::shared_ptr<Localisation> localisation) {
  _cardsUpgradeSystem = std::move(cardsUpgradeSystem);
  _lureCardsSystem = std::move(lureCardsSystem);
  _lureCardsData = std::move(lureCardsData);
  _lureUpgradeController = std::move(lureUpgradeController);
  _routines = std::move(routines);
  _localisationDataProvider = std::move(localisation);
}

// The checks for an existing subscription keep a repeated Awake from adding a second handler,
// which would start two upgrades for one click.
void BaseDuelLureCardController::Awake() {
  if (_upgradeButton && !_upgradeClick) _upgradeClick = _upgradeButton->onClick.Add([this] { UpgradeCurrentCard(); });
  if (_cardUpgradeEvents && !_upgradeComplete)
    _upgradeComplete = _cardUpgradeEvents->Complete.Add([this] { PlayStatsUpgradeAnimation(); });
}

// The button controller's model wins when it has one. Otherwise the view's own model takes the
// values, so callers always get a model to write to.
std::shared_ptr<cards_menu::UpgradeButtonModel> BaseDuelLureCardController::ButtonModel() const {
  if (_upgradeButtonController && _upgradeButtonController->Model()) return _upgradeButtonController->Model();
  return _buttonModel;
}

void BaseDuelLureCardController::OnDestroy() { ClearData(); }

// The old subscription ends before the model is replaced. OnDataAssigned comes last and is where
// derived views fill their cards, so it already sees the new model.
void BaseDuelLureCardController::AssignData(ui::LureCardsSelectorViewData data) {
  if (_model) UnsubscribeFromModel();
  _model = std::move(data);
  SubscribeToModel();
  OnDataAssigned();
}

// The model is reset before OnDataCleared, so an override finds no data left. Calling this without
// data only clears the lists again, which OnDestroy relies on after an earlier clear.
void BaseDuelLureCardController::ClearData() {
  if (_model) UnsubscribeFromModel();
  _model.reset();
  OnDataCleared();
}

// The handler takes no card, so any upgrade refreshes this view, whichever lure it was for.
void BaseDuelLureCardController::SubscribeToModel() {
  if (_cardsUpgradeSystem) _upgradedSubscription = _cardsUpgradeSystem->OnCardUpgraded.Add([this] { OnCardUpgraded(); });
}

void BaseDuelLureCardController::UnsubscribeFromModel() {
  if (_upgradedSubscription) _upgradedSubscription->Dispose();
  _upgradedSubscription = nullptr;
}

void BaseDuelLureCardController::OnDataAssigned() {
  _lures.clear();
  if (_luresTracker) _luresTracker->Dispose();
  _luresTracker = nullptr;
  if (!_model || !_lureCardsSystem) return;
  // Cards keep the order of the ids, since the derived views pick theirs by position.
  for (const int16_t id : _model->Lures) _lures.push_back(_lureCardsSystem->GetLureCardById(id));
  if (_lureCardsData) {
    // An upgrade can put a new card object into the player's data; without this tracker the view
    // would keep showing the old one. The loop does not stop at the first match, so a lure listed
    // twice is replaced in both places, while OnLureReplaced still runs once.
    _luresTracker = _lureCardsData->Lures().ObserveReplace().Subscribe([this](const auto& replaced) {
      bool ours = false;
      for (auto& lure : _lures)
        if (lure && lure->ItemId == replaced.Key) {
          lure = replaced.NewValue;
          ours = true;
        }
      if (ours) OnLureReplaced(replaced.NewValue);
    });
  }
  // Has to follow the filling of _lures, because the button is set up from GetCurrentCard, which
  // reads that list.
  UpdateUpgradeButton();
}

void BaseDuelLureCardController::OnDataCleared() {
  if (_luresTracker) _luresTracker->Dispose();
  _luresTracker = nullptr;
  _lures.clear();
}

void BaseDuelLureCardController::Show() {
  BaseViewController::Show();
  MakeUpgradeButtonClickable();
}

void BaseDuelLureCardController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  CancellationUtils::CompleteAndNull(_setStatsCancellationTokenSource);
}

// The order matters: updating the button can make it clickable, and PlayUpgradeAnimation then
// locks it until the new stats have been shown.
void BaseDuelLureCardController::OnCardUpgraded() {
  UpdateUpgradeButton();
  PlayUpgradeAnimation();
}

// Shows the button only when the upgrade can be bought now. Without a current card or an upgrade
// system the button keeps its last state; without localisation the header is the plain word
// "Upgrade" and the price is empty.
void BaseDuelLureCardController::UpdateUpgradeButton() {
  const auto card = GetCurrentCard();
  if (!card || !_cardsUpgradeSystem) return;
  const bool can = _cardsUpgradeSystem->CanPurchaseUpgrade(*card);
  SetActive(_upgradeButton, can);
  const std::string header = _localisationDataProvider ? _localisationDataProvider->GetLocalisedKey("Upgrade") : "Upgrade";
  const std::string price = _localisationDataProvider
                                ? _localisationDataProvider->GetLocalisedKeyAndPrice("", card->UpgradeInfo.UpgradeSoftPrice,
                                                                                     card->UpgradeInfo.UpgradeHardPrice, "{0}", "{0} {1}")
                                : std::string();
  ButtonModel()->Setup(header, price, can, can, card->UpgradeInfo.CanReachNextLevel, true);
  // The widget is set directly only when no button controller is present; with one, the state goes
  // through the model. The two methods below follow the same rule.
  if (_upgradeButton && !_upgradeButtonController) _upgradeButton->SetInteractable(can);
}

void BaseDuelLureCardController::MakeUpgradeButtonClickable() {
  ButtonModel()->Interactable.SetValue(true);
  if (_upgradeButton && !_upgradeButtonController) _upgradeButton->SetInteractable(true);
}

void BaseDuelLureCardController::MakeUpgradeButtonNotClickable() {
  ButtonModel()->Interactable.SetValue(false);
  if (_upgradeButton && !_upgradeButtonController) _upgradeButton->SetInteractable(false);
}

// Locks the button before the purchase starts, so that a second click cannot start another one
// while the first is running. If there is no card or no controller, it returns before locking.
void BaseDuelLureCardController::UpgradeCurrentCard() {
  const auto card = GetCurrentCard();
  if (!card || !_lureUpgradeController) return;
  MakeUpgradeButtonNotClickable();
  Run(Upgrade(_lureUpgradeController, card));
}

// Takes the controller and the card by value and uses no member, so the purchase can go on after
// the view is destroyed.
platform::async::Task<> BaseDuelLureCardController::Upgrade(std::shared_ptr<cards_menu::LureUpgradeController> controller,
                                                           LureCardPtr card) {
  co_await controller->UpgradeLure(std::move(card));
}

// Nobody awaits a task given to Run, so an exception has to be caught and logged here or it would
// go unnoticed.
platform::async::Task<> BaseDuelLureCardController::Observed(platform::async::Task<> task) {
  try {
    co_await task;
  } catch (const std::exception& error) {
    Log::Error("{0}", std::string(error.what()));
  }
}

void BaseDuelLureCardController::Run(platform::async::Task<> task) { Observed(std::move(task)).Forget(); }

void BaseDuelLureCardController::MoveCardToPosition(const std::shared_ptr<platform::engine::RectTransform>& from, const std::shared_ptr<platform::engine::RectTransform>& to) {
  // The arguments swap places: the mover expects the duel card first and the selection card
  // second, while this method takes source, then target.
  _movers.push_back(std::make_unique<CardMover>(_routines, to, from, _cardsContent));
  _movers.back()->Move(_cardsVfxMoveTime);
  // Removes the finished movers of earlier calls, and also the new one if its Move returned
  // without starting. Each card has its own mover, so two cards can fly at the same time.
  std::erase_if(_movers, [](const auto& mover) { return !mover->IsMoving(); });
}

void BaseDuelLureCardController::UpdateStatPanelVisibility(StatsView& statsView, bool forceDisable) {
  if (statsView.HasOwner()) statsView.gameObject().SetActive(!forceDisable);
}

// A view has one stats update at a time: the source of the previous one is retired first, even
// when the new call then returns early for a missing panel or card. The task is handed a shared
// pointer to the view, so the view has to be owned by one when this is called.
platform::async::Task<> BaseDuelLureCardController::SetCardStats(std::shared_ptr<StatsView> statsView, LureCardPtr card, bool animate,
                                                                bool forceDisable) {
  CancellationUtils::CompleteAndNull(_setStatsCancellationTokenSource);
  if (!statsView || !card) return platform::async::Task<>::CompletedTask();
  auto source = std::make_shared<platform::async::CancellationTokenSource>();
  _setStatsCancellationTokenSource = source;
  return StatsUpdate(std::static_pointer_cast<BaseDuelLureCardController>(platform::engine::SharedOf(*this)), std::move(statsView),
                     std::move(card), animate, forceDisable, std::move(source));
}

platform::async::Task<> BaseDuelLureCardController::StatsUpdate(std::shared_ptr<BaseDuelLureCardController> self,
                                                               std::shared_ptr<StatsView> statsView, LureCardPtr card, bool animate,
                                                               bool forceDisable,
                                                               std::shared_ptr<platform::async::CancellationTokenSource> source) {
  try {
    const bool can = self->_cardsUpgradeSystem && self->_cardsUpgradeSystem->CanPurchaseUpgrade(*card);
    const auto& stats = card->StatsRange;
    const auto& zone = card->FishingZoneInfo;
    const auto token = source->Token();
    std::vector<platform::async::Task<>> rows;
    // The deltas show what an upgrade would add, so they are zero while it cannot be bought: with
    // PointsMin 10 and PointsDeltaMin 2, the row gets 10 and 2, or 10 and 0.
    rows.push_back(statsView->SetFishPointsAsync(token, stats.PointsMin, stats.PointsMax, can ? stats.PointsDeltaMin : 0,
                                                 can ? stats.PointsDeltaMax : 0, animate));
    rows.push_back(statsView->SetFishZoneAsync(token, static_cast<int32_t>(zone.FishingZoneText),
                                               can ? static_cast<int32_t>(zone.FishingZoneTextDelta) : 0, animate));
    rows.push_back(statsView->SetFishWeightAsync(token, stats.WeightMin, stats.WeightMax, can ? stats.WeightDeltaMin : 0,
                                                 can ? stats.WeightDeltaMax : 0, animate));
    // All three rows share one token and are awaited together, so the panel's visibility changes
    // only after the last of them is done.
    co_await platform::async::WhenAll(std::move(rows));
    UpdateStatPanelVisibility(*statsView, forceDisable);
  } catch (const platform::OperationCanceledException&) {
    Log::Warn("The previous stats update was cancelled");
  } catch (const std::exception& error) {
    Log::Error("{0}", std::string(error.what()));
  }
  source->Dispose();
  // By now a newer update may have stored its own source; clearing the field without this
  // comparison would leave that update without a way to be cancelled.
  if (self->_setStatsCancellationTokenSource == source) self->_setStatsCancellationTokenSource = nullptr;
}

// The Simple duel's card.

SimpleDuelLureCardController::SimpleDuelLureCardController(const SimpleDuelLureCardController& other)
    : BaseDuelLureCardController(other), _card(other._card), _cardStats(other._cardStats) {}

void SimpleDuelLureCardController::OnCloned(const platform::engine::CloneMap& map) {
  BaseDuelLureCardController::OnCloned(map);
  map.Remap(_card);
  map.Remap(_cardStats);
}

void SimpleDuelLureCardController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &SimpleDuelLureCardController::Construct, container,
                                     arguments);
}

void SimpleDuelLureCardController::Construct(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                             std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                                             std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                                             std::shared_ptr<cards_menu::LureUpgradeController> lureUpgradeController,
                                             std::shared_ptr<Quellbay::Utils::CoroutineManager> routines,
                                             std::shared_ptr<Localisation> localisation,
                                             std::shared_ptr<SimpleLureSelectionScreenController> screen) {
  // Localisation is passed as a copy, not moved, because the stats view below still needs it.
  BaseDuelLureCardController::Construct(std::move(cardsUpgradeSystem), std::move(lureCardsSystem), std::move(lureCardsData),
                                        std::move(lureUpgradeController), std::move(routines), localisation);
  _simpleLureSelectionScreenController = std::move(screen);
  if (_cardStats && localisation) _cardStats->Init(localisation);
}

// Data comes before Show, so the card and its numbers are already set when the view appears.
void SimpleDuelLureCardController::ShowLures(std::vector<int16_t> lureIds) {
  AssignData({std::move(lureIds), nullptr});
  Show();
}

void SimpleDuelLureCardController::HideAndClear() {
  Hide(false);
  ClearData();
}

void SimpleDuelLureCardController::Show() {
  BaseDuelLureCardController::Show();
  if (_cardStats) _cardStats->Show();
}

void SimpleDuelLureCardController::Hide(bool skipAnimation) {
  BaseDuelLureCardController::Hide(skipAnimation);
  if (_cardStats) _cardStats->Hide();
}

// The base call fills Lures(), so it has to come first. With an empty list the card keeps its
// former look.
void SimpleDuelLureCardController::OnDataAssigned() {
  BaseDuelLureCardController::OnDataAssigned();
  if (_cardStats) _cardStats->VisibleDeltaParameters(true, cards_menu::FishParameter::All);
  if (!Lures().empty()) UpdateDuelLure(Lures().front());
}

void SimpleDuelLureCardController::UpdateDuelLure(const LureCardPtr& card) {
  if (_card) _card->SetData(card);
  Run(SetCardStats(_cardStats, card, false, false));
}

LureCardPtr SimpleDuelLureCardController::GetCurrentCard() const { return Lures().empty() ? nullptr : Lures().front(); }

// Leaves the button locked; PlayStatsUpgradeAnimation unlocks it once the Complete event has
// arrived and the new stats have played.
void SimpleDuelLureCardController::PlayUpgradeAnimation() {
  if (_lureUpgradeAnimator) _lureUpgradeAnimator->SetTrigger(ShowTrigger);
  MakeUpgradeButtonNotClickable();
}

void SimpleDuelLureCardController::PlayStatsUpgradeAnimation() { Run(StatsThenClickable()); }

platform::async::Task<> SimpleDuelLureCardController::StatsThenClickable() {
  // Only a weak pointer is kept across the wait, so this task does not prolong the view's life. If
  // the view is gone afterwards, its button is not touched.
  const std::weak_ptr<void> alive = platform::engine::SharedOf(*this);
  co_await SetCardStats(_cardStats, GetCurrentCard(), true, false);
  if (!alive.expired()) MakeUpgradeButtonClickable();
}

void SimpleDuelLureCardController::MoveToPosition() {
  if (!_simpleLureSelectionScreenController || !_card) return;
  if (const auto spot = _simpleLureSelectionScreenController->GetSelectedCard()) MoveCardToPosition(spot, _card->RectTransform());
}

// The Master duel's switcher.

InGameLureSelectionController::InGameLureSelectionController(const InGameLureSelectionController& other)
    : BaseDuelLureCardController(other),
      _cardsAnimator(other._cardsAnimator),
      _selectButton(other._selectButton),
      _firstCard(other._firstCard),
      _firstCardStats(other._firstCardStats),
      _secondCard(other._secondCard),
      _secondCardStats(other._secondCardStats) {}

// The pending shake captures this as well, so it must not outlive the switcher.
InGameLureSelectionController::~InGameLureSelectionController() {
  if (_selectClick) _selectClick->Dispose();
  DropPendingShake();
}

void InGameLureSelectionController::OnCloned(const platform::engine::CloneMap& map) {
  BaseDuelLureCardController::OnCloned(map);
  map.Remap(_cardsAnimator);
  map.Remap(_selectButton);
  map.Remap(_firstCard);
  map.Remap(_firstCardStats);
  map.Remap(_secondCard);
  map.Remap(_secondCardStats);
}

void InGameLureSelectionController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &InGameLureSelectionController::Construct, container,
                                     arguments);
}

void InGameLureSelectionController::Construct(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                              std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                                              std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                                              std::shared_ptr<cards_menu::LureUpgradeController> lureUpgradeController,
                                              std::shared_ptr<Quellbay::Utils::CoroutineManager> routines,
                                              std::shared_ptr<Localisation> localisation,
                                              std::shared_ptr<LureSelectionScreenController> screen) {
  BaseDuelLureCardController::Construct(std::move(cardsUpgradeSystem), std::move(lureCardsSystem), std::move(lureCardsData),
                                        std::move(lureUpgradeController), std::move(routines), localisation);
  _lureSelectionScreen = std::move(screen);
  for (const auto& stats : {_firstCardStats, _secondCardStats})
    if (stats && localisation) stats->Init(localisation);
}

void InGameLureSelectionController::Awake() {
  BaseDuelLureCardController::Awake();
  if (_selectButton && !_selectClick) _selectClick = _selectButton->onClick.Add([this] { SelectNextCard(); });
}

std::shared_ptr<RectTransform> InGameLureSelectionController::FirstCard() const {
  return _firstCard ? _firstCard->RectTransform() : nullptr;
}

std::shared_ptr<RectTransform> InGameLureSelectionController::SecondCard() const {
  return _secondCard ? _secondCard->RectTransform() : nullptr;
}

// Locks or unlocks both buttons together, so that during an upgrade the player can neither buy
// again nor switch to the other card.
void InGameLureSelectionController::SetInteractable(bool interactable) {
  if (_selectButton) _selectButton->SetInteractable(interactable);
  interactable ? MakeUpgradeButtonClickable() : MakeUpgradeButtonNotClickable();
}

void InGameLureSelectionController::Show() {
  BaseDuelLureCardController::Show();
  // Puts the animator on the selected card without a transition. It does not go through
  // SelectCard, so showing the view does not report a selection.
  AnimateTransition(SelectedCardIndex, true);
  for (const auto& stats : {_firstCardStats, _secondCardStats})
    if (stats) stats->Show();
  if (_selectButton) _selectButton->SetInteractable(true);
}

void InGameLureSelectionController::Hide(bool skipAnimation) {
  BaseDuelLureCardController::Hide(skipAnimation);
  DropPendingShake();
  for (const auto& stats : {_firstCardStats, _secondCardStats})
    if (stats) stats->Hide();
}

void InGameLureSelectionController::OnDataAssigned() {
  // Reset before the base call, because that call already sets up the upgrade button for the
  // current card. An index of 1 left from the last duel would give it the wrong card.
  SelectedCardIndex = 0;
  _lureViews.clear();
  _lureStatViews.clear();
  BaseDuelLureCardController::OnDataAssigned();
  // The switcher has exactly two places. With any other count, such as one or three, it logs the
  // error, hides at once and leaves both view maps empty, so later updates find nothing to fill.
  if (Lures().size() != 2) {
    Log::Error(WrongLureCountError, static_cast<int32_t>(Lures().size()));
    Hide(true);
    return;
  }
  const auto& cards = Lures();
  // Keyed by item id, so an updated card finds its view without knowing its position. The first id
  // belongs to the first view, matching SelectedCardIndex 0.
  _lureViews = {{cards[0]->ItemId, _firstCard}, {cards[1]->ItemId, _secondCard}};
  _lureStatViews = {{cards[0]->ItemId, _firstCardStats}, {cards[1]->ItemId, _secondCardStats}};
  UpdateDuelLure(cards[0]);
  UpdateDuelLure(cards[1]);
}

void InGameLureSelectionController::UpdateDuelLure(const LureCardPtr& card) {
  if (!card) return;
  const auto view = _lureViews.find(card->ItemId);
  if (view != _lureViews.end() && view->second) view->second->SetData(card);
  const auto stats = _lureStatViews.find(card->ItemId);
  if (stats == _lureStatViews.end() || !stats->second) return;
  stats->second->VisibleDeltaParameters(true, cards_menu::FishParameter::All);
  Run(SetCardStats(stats->second, card, false, false));
}

// Gives null while no lures are assigned or the index lies outside the list, which callers take as
// nothing to do.
LureCardPtr InGameLureSelectionController::GetCurrentCard() const {
  return SelectedCardIndex >= 0 && static_cast<size_t>(SelectedCardIndex) < Lures().size() ? Lures()[SelectedCardIndex] : nullptr;
}

void InGameLureSelectionController::SelectNextCard() {
  // Switches between 0 and 1: (0 + 1) % 2 is 1 and (1 + 1) % 2 is 0. The index has to be stored
  // before SelectCard, which does not store it.
  SelectedCardIndex = (SelectedCardIndex + 1) % 2;
  SelectCard(SelectedCardIndex, false);
}

// The parameter decides the animation and the visible stats, while the button and the callback go
// by SelectedCardIndex. Both have to hold the same value when this is called, as SelectNextCard
// ensures.
void InGameLureSelectionController::SelectCard(int32_t index, bool immediately) {
  AnimateTransition(index, immediately);
  UpdateUpgradeButton();
  for (int32_t i = 0; i < 2; ++i)
    if (const auto stats = StatsOf(i); stats && stats->HasOwner()) stats->gameObject().SetActive(i == index);
  const auto card = GetCurrentCard();
  if (card && Model() && Model()->OnLureSelected) Model()->OnLureSelected(card->ItemId);
  OnSelectCard.Invoke();
}

void InGameLureSelectionController::AnimateTransition(int32_t index, bool immediately) {
  if (!_cardsAnimator) return;
  // After quick clicks a trigger from the previous switch may still be waiting; unless it is
  // reset, it could turn the cards back after the new one.
  _cardsAnimator->ResetTrigger(SelectFirstTrigger);
  _cardsAnimator->ResetTrigger(SelectSecondTrigger);
  if (index == 0)
    _cardsAnimator->SetTrigger(immediately ? SelectFirstImmediatelyTrigger : SelectFirstTrigger);
  else
    _cardsAnimator->SetTrigger(immediately ? SelectSecondImmediatelyTrigger : SelectSecondTrigger);
}

void InGameLureSelectionController::PlayUpgradeAnimation() {
  if (_lureUpgradeAnimator) {
    // Rebind returns the animator to its start, so the animation can play again for a second
    // upgrade. It comes before the trigger, which it would otherwise wipe out.
    _lureUpgradeAnimator->Rebind();
    _lureUpgradeAnimator->SetTrigger(SelectedCardIndex == 0 ? FirstCardShowParametersTrigger : SecondCardShowParametersTrigger);
  }
  SetInteractable(false);
}

void InGameLureSelectionController::PlayStatsUpgradeAnimation() { Run(StatsThenClickable()); }

// The index stays the same during the wait as far as clicks go, because PlayUpgradeAnimation has
// locked the select button.
platform::async::Task<> InGameLureSelectionController::StatsThenClickable() {
  const std::weak_ptr<void> alive = platform::engine::SharedOf(*this);
  co_await SetCardStats(StatsOf(SelectedCardIndex), GetCurrentCard(), true, false);
  if (!alive.expired()) SetInteractable(true);
}

void InGameLureSelectionController::MoveToPosition() {
  if (!_lureSelectionScreen) return;
  const auto [player, opponent] = _lureSelectionScreen->GetSelectedCards();
  // Both cards fly or neither does. The player's card goes to the first place and the opponent's
  // to the second.
  if (!player || !opponent) return;
  MoveCardToPosition(player, FirstCard());
  MoveCardToPosition(opponent, SecondCard());
}

// Draws attention to the second card, so it does nothing once that card is selected. While the
// switcher is inactive the shake is kept for the start of the next Show; dropping an older request
// first means that several calls still give a single shake.
void InGameLureSelectionController::SecondCardShaking() {
  if (SelectedCardIndex != 0) return;
  if (HasOwner() && gameObject().activeInHierarchy()) {
    if (_cardsAnimator) _cardsAnimator->SetTrigger(CardShakingTrigger);
    return;
  }
  DropPendingShake();
  _pendingShake = OnStartShow().Add([this] {
    if (_cardsAnimator) _cardsAnimator->SetTrigger(CardShakingTrigger);
    // Leaves the event after this raise.
    auto pending = std::exchange(_pendingShake, nullptr);
    if (pending) pending->Dispose();
  });
}

void InGameLureSelectionController::DropPendingShake() {
  if (_pendingShake) _pendingShake->Dispose();
  _pendingShake = nullptr;
}

void LureCardAnimationEvents::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_firstCard);
  map.Remap(_secondCard);
}

// Called to bring the first card to the front: order 0 draws above -1. Override sorting is
// switched on first, because a nested canvas follows its parent's order without it.
void LureCardAnimationEvents::SwitchToFirst() {
  for (const auto& canvas : {_firstCard, _secondCard})
    if (canvas) canvas->SetOverrideSorting(true);
  if (_firstCard) _firstCard->SetSortingOrder(0);
  if (_secondCard) _secondCard->SetSortingOrder(-1);
}

void LureCardAnimationEvents::SwitchToSecond() {
  for (const auto& canvas : {_firstCard, _secondCard})
    if (canvas) canvas->SetOverrideSorting(true);
  if (_firstCard) _firstCard->SetSortingOrder(-1);
  if (_secondCard) _secondCard->SetSortingOrder(0);
}

}  // namespace game::features::duels
