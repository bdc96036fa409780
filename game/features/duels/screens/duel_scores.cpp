/*
 * Carries points changes from the duel model to the score panel. When a model is assigned, its
 * current values are shown without waiting. After that, a changed player total of 1 or more waits
 * for ClaimClicked if a catch screen was injected, while the opponent's total is shown at once. On
 * the press, Scores plays a flight before it updates and ScoresWithBonus updates directly. Both
 * hand the player's BattleState to the banner, which is driven by animation events, so a state
 * that arrives in mid-animation is taken up afterwards.
 */
#include "game/features/duels/screens/duel_scores.h"

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/features/duels/points/master_points_processor.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/ui_flying_item_effect_configs.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_item_interfaces.h"
#include "game/ui/points_vfx_controller.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
using ui::ModelUpdaterUtils;

namespace {
// Leaves the handle null, so a second release does nothing and AddClaimHandler can test it to see
// whether a press is already awaited.
void Release(platform::DisposablePtr& subscription) {
  if (subscription) subscription->Dispose();
  subscription = nullptr;
}
}  // namespace

// ---- the flight ----

void FlyPointsFromEndFishingToScoresVfx::Fly(std::function<void()> onComplete) {
  // Without both the service and the screen there is no flight, yet the callback must still run,
  // because Scores updates its total inside it.
  if (!_flyService || !_successScreen) {
    if (onComplete) onComplete();
    return;
  }
  ui::TailedItemToUiElementFlyMechanicsParams params(
      ui::UncommonItemTypeItemId(ui::UncommonItemType::Points, static_cast<int16_t>(ui::PointsItemType::Player)),
      _successScreen->PointsContainer.get(), services::balancing::FlyToResourceGroupEffectVariant::SuccessfulFishing,
      false);
  const auto handler = _flyService->Fly(std::move(params));
  // A null handler means there is no flight to wait for.
  if (!handler) {
    if (onComplete) onComplete();
    return;
  }
  // Tied to the handler's disposal, so the total changes when the points are gone and not when
  // they set off.
  if (onComplete) handler->AddOnDispose(platform::Action(std::move(onComplete)));
}

// ---- the banner ----

DuelWinningStatusController::DuelWinningStatusController(const DuelWinningStatusController& other)
    : ui::BaseViewController(other),
      IDuelWinningStatusController(),
      platform::ui::IAnimationEventReceiver(),
      _winningBack(other._winningBack),
      _losingBack(other._losingBack),
      _winningText(other._winningText),
      _losingText(other._losingText),
      _animator(other._animator) {}

// The copy constructor shares the original's parts, and remapping points the clone at its own. A
// new part needs a line in both places, or a cloned banner would drive the original's part.
void DuelWinningStatusController::OnCloned(const engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_winningBack);
  map.Remap(_losingBack);
  map.Remap(_winningText);
  map.Remap(_losingText);
  map.Remap(_animator);
}

void DuelWinningStatusController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<services::localisation::LocalisationDataProvider>>;
  // The null pointer only carries the dependency list as a type. Localisation is optional, so
  // Construct has to accept null.
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &DuelWinningStatusController::Construct, container, arguments);
}

void DuelWinningStatusController::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  // The keys are readable English, so without localisation the key itself becomes the label.
  const auto text = [&localisation](const char* key) { return localisation ? localisation->GetLocalisedKey(key) : std::string(key); };
  if (_winningText) _winningText->SetText(text(WiningText));
  if (_losingText) _losingText->SetText(text(LosingText));
}

// Starts one animation. Resetting both triggers first keeps an unconsumed request from playing
// after this one. Callers need an animator. The in-progress flag stays set until an idle event or
// OnDisable clears it.
void DuelWinningStatusController::FireTrigger(const char* trigger) {
  _animator->ResetTrigger(ShowTrigger);
  _animator->ResetTrigger(HideTrigger);
  _animator->SetTrigger(trigger);
  _animationInProgress = true;
}

// HideIdleReached reads the flag and fires the show, so the backs are swapped while the banner is
// hidden.
void DuelWinningStatusController::HideAndShowAnew() {
  _showAfterHide = true;
  FireTrigger(HideTrigger);
}

// With an animator the route depends on the phase: a running animation is left to finish, a shown
// banner is hidden first, and a hidden one is shown directly. Example: Win starts a show and Lose
// arrives during it, which sets _extraUpdateRequired. ShowIdleReached then fires the hide,
// HideIdleReached fires a new show, and ShowStarted turns on the losing back.
void DuelWinningStatusController::SetValue(BattleState state) {
  if (!_animator) {
    if (_winningBack) _winningBack->SetActive(state == BattleState::Win);
    if (_losingBack) _losingBack->SetActive(state == BattleState::Lose);
    return;
  }
  // Without this, a repeated state would replay hide and show with nothing changed.
  if (_lastState && *_lastState == state) return;
  _lastState = state;
  // A state that is neither Win nor Lose leaves both flags false, so neither back is shown.
  _winTextToShow = state == BattleState::Win;
  _loseTextToShow = state == BattleState::Lose;
  if (_animationInProgress)
    _extraUpdateRequired = true;
  else if (_shown)
    HideAndShowAnew();
  else
    FireTrigger(ShowTrigger);
}

// The flags are read here and not at the trigger, so a state that arrived in between is already
// used.
void DuelWinningStatusController::ShowStarted() {
  _shown = true;
  if (_winningBack) _winningBack->SetActive(_winTextToShow);
  if (_losingBack) _losingBack->SetActive(_loseTextToShow);
}

// A state that came during the show did not interrupt it and is handled now. FireTrigger sets the
// in-progress flag again for the hide.
void DuelWinningStatusController::ShowIdleReached() {
  _animationInProgress = false;
  if (_extraUpdateRequired) {
    _extraUpdateRequired = false;
    HideAndShowAnew();
  }
}

void DuelWinningStatusController::HideIdleReached() {
  _animationInProgress = false;
  _shown = false;
  if (_winningBack) _winningBack->SetActive(false);
  if (_losingBack) _losingBack->SetActive(false);
  if (_showAfterHide) {
    _showAfterHide = false;
    // The coming show reads the newest flags, so a state that arrived during the hide is already
    // covered. Keeping the request would hide and show the banner once more.
    _extraUpdateRequired = false;
    FireTrigger(ShowTrigger);
  }
}

// Replaces the flags the next ShowStarted reads but leaves _lastState alone, so SetValue still
// drops a repeat of the last state.
void DuelWinningStatusController::SetStateByAnimation(bool winText, bool loseText) {
  _winTextToShow = winText;
  _loseTextToShow = loseText;
}

// Names that match none of these are ignored.
void DuelWinningStatusController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "ShowStarted") ShowStarted();
  else if (functionName == "ShowIdleReached") ShowIdleReached();
  else if (functionName == "HideIdleReached") HideIdleReached();
}

// A disabled banner may get no further idle events, and a leftover in-progress flag would then
// hold back later states. Forgetting the last state lets the same state play again after the
// banner is enabled.
void DuelWinningStatusController::OnDisable() {
  _showAfterHide = false;
  _lastState.reset();
  _extraUpdateRequired = false;
  _animationInProgress = false;
}

// ---- small views ----

void Bonus::UpdateModel(BonusData data) {
  // Compared before the new value is stored below; in the other order the two would be equal and
  // nothing would play.
  if (data.PrettyBonusChange != _lastPrettyBonusChange && _animator) _animator->SetTrigger(ValueChangedTrigger);
  _lastPrettyBonusChange = data.PrettyBonusChange;
}

void WinningColor::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments&) {
  _settings = container.TryResolve<ui::DuelParticipantViewControllerSettings>();
}

void WinningColor::UpdateModel(BattleState state) {
  // Without the image or the settings the colour stays as it is.
  if (_signature && _settings) _signature->SetColor(_settings->GetColorDependingOnState(state));
}

// ---- the panel ----

BaseScores::BaseScores(const BaseScores& other)
    : ui::ModelViewController<std::shared_ptr<player_state::DuelStateModel>>(other),
      ui::IDuelScoresFlyTargets(),
      _winningStatus(other._winningStatus),
      _playerWinningColor(other._playerWinningColor),
      _opponentWinningColor(other._opponentWinningColor),
      _playerScore(other._playerScore),
      _opponentScore(other._opponentScore) {}

BaseScores::~BaseScores() = default;

void BaseScores::OnCloned(const engine::CloneMap& map) {
  ui::ModelViewController<std::shared_ptr<player_state::DuelStateModel>>::OnCloned(map);
  map.Remap(_winningStatus);
  map.Remap(_playerWinningColor);
  map.Remap(_opponentWinningColor);
  map.Remap(_playerScore);
  map.Remap(_opponentScore);
}

void BaseScores::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<fishing::SuccessfulFishingController>,
                                  platform::di::Optional<FlyPointsFromEndFishingToScoresVfx>>;
  // Both dependencies are optional, so Construct may receive null for either.
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &BaseScores::Construct, container, arguments);
  if (const auto targets = container.TryResolve<DuelScoresFlyTargets>()) targets->Register(*this);
}

void BaseScores::CheckServed(const ui::UncommonItemTypeItemId& item) {
  const auto id = static_cast<ui::PointsItemType>(item.ItemId);
  // Kind and id must both match: another kind is refused even if its id equals that of a points
  // item.
  if (item.ItemType != ui::UncommonItemType::Points || (id != ui::PointsItemType::Player && id != ui::PointsItemType::Opponent))
    throw platform::NotImplementedException();
}

// IsMaster picks the slot, and a later panel of the same kind replaces the earlier one. The slot
// is weak, so registering does not keep a panel alive.
void DuelScoresFlyTargets::Register(const BaseScores& scores) {
  (scores.IsMaster() ? _master : _simple) = engine::SharedOf(scores);
}

// The item is checked first, so one that is not served throws even when there is no duel model. A
// Master duel asks the master panel and a Simple duel the simple one. Another duel type, or a
// panel that is gone, gives null.
engine::RectTransform* DuelScoresFlyTargets::GetElementTransform(const ui::UncommonItemTypeItemId& item) const {
  BaseScores::CheckServed(item);
  if (!_duelStateModel) return nullptr;
  const auto type = _duelStateModel->DuelType;
  const auto scores = (type == ::Common::Base::Types::Enums::DuelType::Master ? _master
                       : type == ::Common::Base::Types::Enums::DuelType::Simple ? _simple
                                                                                : std::weak_ptr<const BaseScores>{})
                          .lock();
  return scores ? scores->GetElementTransform(item) : nullptr;
}

void BaseScores::Construct(std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
                           std::shared_ptr<FlyPointsFromEndFishingToScoresVfx> flyPoints) {
  _successfulFishingController = std::move(successScreen);
  _flyPoints = std::move(flyPoints);
}

void BaseScores::OnEnable() {
  if (_winningStatus) _winningStatus->Activate();
}

engine::RectTransform* BaseScores::GetElementTransform(const ui::UncommonItemTypeItemId& item) const {
  CheckServed(item);
  // CheckServed has passed, so an id other than Player can only be Opponent.
  const auto& counter = static_cast<ui::PointsItemType>(item.ItemId) == ui::PointsItemType::Player ? _playerScore : _opponentScore;
  return counter ? counter->RectTransform().get() : nullptr;
}

// A missing participant counts as 0 points.
int32_t BaseScores::TotalOf(const std::shared_ptr<player_state::IDuelParticipantModel>& participant) const {
  return participant ? participant->TotalPointsProperty().Value() : 0;
}

// Skip(1) drops the first value delivered, since OnDataAssigned shows the starting totals.
// Otherwise a starting total of 12 delivered on subscribing would be held for a claim. The lambdas
// hold a bare this, so the subscriptions must be released before the panel goes.
void BaseScores::SubscribeToModel() {
  const auto& model = Model();
  if (!model) return;
  if (model->PlayerModel)
    _playerPoints = model->PlayerModel->TotalPointsProperty().Skip(1).Subscribe(
        [this](int32_t points) { OnPlayerTotalPointsChanged(points); });
  if (model->OpponentModel)
    _opponentPoints =
        model->OpponentModel->TotalPointsProperty().Skip(1).Subscribe([this](int32_t) { OnOpponentTotalPointsChanged(); });
}

void BaseScores::UnsubscribeFromModel() {
  Release(_playerPoints);
  Release(_opponentPoints);
}

void BaseScores::OnDataAssigned() {
  if (!Model()) return;
  // The -1 is not a total: a value below 1 takes the direct path, and the number shown is read
  // from the model.
  OnPlayerTotalPointsChanged(-1);
  OnOpponentTotalPointsChanged();
}

// Needs both participants; with one missing, the banner and colours keep their last look. The
// banner follows the player's state alone, while each colour follows its own side.
void BaseScores::UpdateWinningState() {
  const auto& model = Model();
  if (!model || !model->PlayerModel || !model->OpponentModel) return;
  const BattleState player = model->PlayerModel->Winning().Value();
  const BattleState opponent = model->OpponentModel->Winning().Value();
  if (_winningStatus) _winningStatus->SetValue(player);
  if (_playerWinningColor) ModelUpdaterUtils::ShowAndUpdate(*_playerWinningColor, player);
  if (_opponentWinningColor) ModelUpdaterUtils::ShowAndUpdate(*_opponentWinningColor, opponent);
}

void BaseScores::ShowPlayerTotal() {
  if (_playerScore && Model()) ModelUpdaterUtils::ShowAndUpdate(*_playerScore, TotalOf(Model()->PlayerModel));
}

// Refreshes the banner and both colours as well, without waiting for a claim. The player's total
// is left as shown.
void BaseScores::OnOpponentTotalPointsChanged() {
  UpdateWinningState();
  if (_opponentScore && Model()) ModelUpdaterUtils::ShowAndUpdate(*_opponentScore, TotalOf(Model()->OpponentModel));
}

// The points value only selects the path: 7 waits for Claim, while 0 or -1 lands directly. The
// total itself is read from the model when land runs. The panel is held weakly because the press
// or the end of the flight may come after it is gone.
void Scores::OnPlayerTotalPointsChanged(int32_t points) {
  std::weak_ptr<Scores> self = engine::SharedOf(*this);
  const auto land = [self] {
    const auto scores = self.lock();
    if (!scores) return;
    scores->UpdateWinningState();
    scores->ShowPlayerTotal();
    // The catch screen is told on the direct path too, not only after a flight.
    if (scores->_successfulFishingController) scores->_successfulFishingController->MovementEnded();
  };
  if (points < 1 || !_successfulFishingController) {
    land();
    return;
  }
  // Each catch waits for its own press of Claim; the total shown then is the
  // current one.
  auto subscription = std::make_shared<platform::DisposablePtr>();
  *subscription = _successfulFishingController->ClaimClicked.Add(platform::Action([self, subscription, land] {
    // Ends the subscription at its first press, so one change does not fly again at a later one.
    // The handle sits in a shared slot because the callback is created before Add returns the
    // handle it has to dispose.
    if (*subscription) (*subscription)->Dispose();
    const auto scores = self.lock();
    if (!scores) return;
    if (scores->_flyPoints)
      scores->_flyPoints->Fly(land);
    else
      land();
  }));
}

ScoresWithBonus::ScoresWithBonus(const ScoresWithBonus& other)
    : BaseScores(other), _playerBonus(other._playerBonus), _opponentBonus(other._opponentBonus) {}

void ScoresWithBonus::OnCloned(const engine::CloneMap& map) {
  BaseScores::OnCloned(map);
  map.Remap(_playerBonus);
  map.Remap(_opponentBonus);
}

namespace {
// Gives null for a participant of another model class or one without points; callers treat that as
// having no bonus to follow.
std::shared_ptr<MasterPointsProcessor> MasterPointsOf(const std::shared_ptr<player_state::IDuelParticipantModel>& participant) {
  const auto model = std::dynamic_pointer_cast<BaseDuelParticipantModel>(participant);
  if (!model || !model->Points()) return nullptr;
  return model->GetPointsAs<MasterPointsProcessor>();
}
}  // namespace

// Reads the bonus at the time of the call, so a press shows the latest one and not the one that
// first asked for the claim.
BonusData ScoresWithBonus::PlayerBonus() const {
  const auto points = Model() ? MasterPointsOf(Model()->PlayerModel) : nullptr;
  return points ? points->Bonus().Value() : BonusData{};
}

// Adds to the base's subscriptions to the totals. A participant without master points gets no
// bonus subscription.
void ScoresWithBonus::SubscribeToModel() {
  BaseScores::SubscribeToModel();
  const auto& model = Model();
  if (!model) return;
  if (const auto points = MasterPointsOf(model->PlayerModel))
    _playerBonusSubscription = points->Bonus().Skip(1).Subscribe([this](const BonusData& data) { OnPlayerBonusDataChanged(data); });
  if (const auto points = MasterPointsOf(model->OpponentModel))
    _opponentBonusSubscription =
        points->Bonus().Skip(1).Subscribe([this](const BonusData& data) { OnOpponentBonusDataChanged(data); });
}

void ScoresWithBonus::UnsubscribeFromModel() {
  BaseScores::UnsubscribeFromModel();
  Release(_playerBonusSubscription);
  Release(_opponentBonusSubscription);
}

void ScoresWithBonus::OnDataAssigned() {
  BaseScores::OnDataAssigned();
  if (!Model()) return;
  // An empty BonusData takes the direct path, and PlayerBonus then supplies the value that is
  // shown.
  OnPlayerBonusDataChanged(BonusData{});
  OnOpponentBonusDataChanged(BonusData{});
}

void ScoresWithBonus::RemoveClaimHandler() { Release(_claimHandler); }

void ScoresWithBonus::AddClaimHandler() {
  // One handler shows every change waiting: the totals and the bonus of a
  // catch arrive as two changes but land with one press.
  if (_claimHandler || !_successfulFishingController) return;
  _claimHandler = _successfulFishingController->ClaimClicked.Add(platform::Action(this, &ScoresWithBonus::OnClaim));
}

// The handler is released first, so the next change can wait for a new press. Example: the total
// goes from 4 to 9 and a bonus change follows. The first adds the handler, the second finds it in
// place, and one press shows both.
void ScoresWithBonus::OnClaim() {
  RemoveClaimHandler();
  UpdateWinningState();
  ShowPlayerTotal();
  if (_playerBonus) ModelUpdaterUtils::ShowAndUpdate(*_playerBonus, PlayerBonus());
}

// The points value decides only whether to wait, as ShowPlayerTotal reads the model. No flight is
// started on this panel.
void ScoresWithBonus::OnPlayerTotalPointsChanged(int32_t points) {
  if (points < 1 || !_successfulFishingController) {
    RemoveClaimHandler();
    UpdateWinningState();
    ShowPlayerTotal();
    return;
  }
  AddClaimHandler();
}

// The data is only compared with an empty BonusData to choose the path; it is not what gets shown.
void ScoresWithBonus::OnPlayerBonusDataChanged(const BonusData& data) {
  if (data == BonusData{} || !_successfulFishingController) {
    RemoveClaimHandler();
    if (_playerBonus) ModelUpdaterUtils::ShowAndUpdate(*_playerBonus, PlayerBonus());
    return;
  }
  AddClaimHandler();
}

// Nothing is claimed for the opponent, so the data is shown as it arrives.
void ScoresWithBonus::OnOpponentBonusDataChanged(const BonusData& data) {
  if (_opponentBonus) ModelUpdaterUtils::ShowAndUpdate(*_opponentBonus, data);
}

}  // namespace game::features::duels::screens
