/*
 * Runs the in-duel display and picks the one that fits the current duel type. The display
 * controller forwards calls to its panels, shows the finish message, and decides on each countdown
 * tick whether the surrender button appears. The decorator looks up the display by the type in the
 * duel state and falls back to a display that does nothing. Installers bind the displays and their
 * helpers, and the animation controllers pass state on to the animator. Construct has to run
 * before ticks can reach the button, and ResetGiveUpButton sets up the button's state for a duel.
 */
#include "game/features/duels/screens/duel_interface_controller.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/features/duels/screens/countdown_controller.h"
#include "game/features/duels/screens/duel_interface_panels.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/surrender_button_controller.h"
#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace {

using Orvendal::Logger::Log;

void SetActive(const std::shared_ptr<platform::engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Works byte by byte. The unsigned char parameter matters, because toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// What the decorator forwards to when no display fits: each call writes the
// error line and does nothing; the panels it hands out take calls quietly.
class NullDuelInterface final : public ui::IDuelInterfaceController {
 public:
  class NullCountdown final : public ui::IDuelCountdownController {
   public:
    void SetFormatFunction(std::function<std::string(int32_t)>) override {}
    void SetTime(double) override {}
  };
  class NullSurrender final : public ui::ISurrenderButtonController {
   public:
    void Hide() override {}
    void LockActivenessInCurrentState() override {}
    void UnlockActiveness() override {}
  };
  class NullParticipant final : public ui::IDuelParticipantController {
   public:
    void AssignData(std::shared_ptr<player_state::IDuelParticipantModel>) override {}
    void ClearData() override {}
  };
  class NullScores final : public ui::IDuelScoresController {
   public:
    void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
    void ClearData() override {}
  };
  class NullLureCards final : public ui::IDuelLureCardsController {
   public:
    void AssignData(ui::LureCardsSelectorViewData) override {}
    void ClearData() override {}
    void Show() override {}
    void Hide() override {}
  };

  // The panels are real objects rather than null, so callers can chain calls on them without a
  // check.
  std::shared_ptr<ui::IDuelCountdownController> Countdown() override { return _countdown; }
  // The three participant getters share one object, which is fine because it keeps no state.
  std::shared_ptr<ui::IDuelParticipantController> OpponentStatusController() override { return _participant; }
  std::shared_ptr<ui::IDuelParticipantController> PlayerController() override { return _participant; }
  std::shared_ptr<ui::IDuelParticipantController> OpponentController() override { return _participant; }
  std::shared_ptr<ui::IDuelScoresController> Scores() override { return _scores; }
  std::shared_ptr<ui::IDuelLureCardsController> DuelLureCardsController() override { return _lureCards; }
  std::shared_ptr<ui::ISurrenderButtonController> SurrenderButtonController() override { return _surrender; }
  // Unlike the panels, the capturer is null here, so callers have to check it.
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() override { return nullptr; }
  // The error line is written by the decorator when it picks this display, so the methods
  // themselves stay empty.
  void Show() override {}
  void Hide() override {}
  void SetRodSelectionModeActive(bool) override {}
  void ShowDuelFinishMessage(const std::string&, const std::optional<std::string>&) override {}
  void ShowDuelFinishMessageBotSurrenders() override {}
  void ShowDuelFinishMessagePlayerSurrenders() override {}
  void ShowDuelFinishMessageTimeOut() override {}
  void HideDuelFinishMessage() override {}
  void ShowDuelCountdown() override {}
  void HideDuelCountdown() override {}
  void DuelParticipantsMoveIn() override {}
  void DuelParticipantsMoveOut() override {}
  void ResetGiveUpButton() override {}

 private:
  std::shared_ptr<NullCountdown> _countdown = std::make_shared<NullCountdown>();
  std::shared_ptr<NullParticipant> _participant = std::make_shared<NullParticipant>();
  std::shared_ptr<NullScores> _scores = std::make_shared<NullScores>();
  std::shared_ptr<NullLureCards> _lureCards = std::make_shared<NullLureCards>();
  std::shared_ptr<NullSurrender> _surrender = std::make_shared<NullSurrender>();
};

}  // namespace

// Animation controllers.

void SimpleDuelInterfaceAnimationController::RodSelectionSetActive(bool isActive) {
  if (_duelUiAnimator) _duelUiAnimator->SetBool(RodSelectionParameter, isActive);
}

void SimpleDuelInterfaceAnimationController::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_duelUiAnimator); }

// The subscription's callback holds this object's raw pointer, so it must end before the object
// does.
MasterDuelInterfaceAnimationController::~MasterDuelInterfaceAnimationController() {
  if (_selection) _selection->Dispose();
}

void MasterDuelInterfaceAnimationController::OnCloned(const platform::engine::CloneMap& map) {
  // The base remaps the animator; without this call the copy would go on driving the original's
  // animator.
  SimpleDuelInterfaceAnimationController::OnCloned(map);
  map.Remap(_inGameLureSelectionController);
}

// Shows the card already selected at once, since the event reports later selections. The old
// subscription is disposed before the new one is added, so enabling twice does not leave two
// callbacks.
void MasterDuelInterfaceAnimationController::OnEnable() {
  if (!_inGameLureSelectionController) return;
  ShowActiveCard();
  if (_selection) _selection->Dispose();
  _selection = _inGameLureSelectionController->OnSelectCard.Add([this] { ShowActiveCard(); });
}

// While disabled, selections do not reach the animator; OnEnable catches up by showing the current
// card.
void MasterDuelInterfaceAnimationController::OnDisable() {
  if (_selection) _selection->Dispose();
  _selection = nullptr;
}

// The animator counts cards from 1, so index 0 is sent as 1. The selection controller must be set,
// which OnEnable checks before it calls this or subscribes it.
void MasterDuelInterfaceAnimationController::ShowActiveCard() {
  if (_duelUiAnimator) _duelUiAnimator->SetInteger(ActiveCardParameter, _inGameLureSelectionController->SelectedCardIndex + 1);
}

// The display.

DuelInterfaceController::DuelInterfaceController(const DuelInterfaceController& other)
    : BaseViewController(other),
      _duelType(other._duelType),
      _duelFinishContainer(other._duelFinishContainer),
      _duelFinishTitle(other._duelFinishTitle),
      _duelFinishMessage(other._duelFinishMessage),
      _duelFinishTitleWinBG(other._duelFinishTitleWinBG),
      _duelFinishTitleLoseBG(other._duelFinishTitleLoseBG),
      _duelFinishTitleTimeOutBG(other._duelFinishTitleTimeOutBG),
      _duelFinishMessageBG(other._duelFinishMessageBG),
      _duelCountdown(other._duelCountdown),
      _opponentStatusController(other._opponentStatusController),
      _playerController(other._playerController),
      _opponentController(other._opponentController),
      _scores(other._scores),
      _duelLureCardsController(other._duelLureCardsController),
      _surrenderButtonController(other._surrenderButtonController),
      _burredEffectCapturer(other._burredEffectCapturer),
      _duelInterfaceAnimationController(other._duelInterfaceAnimationController) {}

// The countdown may be held elsewhere and outlive this display, and its callback captures `this`,
// so the subscription has to end here.
DuelInterfaceController::~DuelInterfaceController() {
  if (_timeSubscription) _timeSubscription->Dispose();
}

// The face is made on first use and then kept, so callers get the same object each time. The copy
// constructor leaves the faces out, so a clone makes its own from its remapped controllers.
std::shared_ptr<ui::IDuelParticipantController> DuelInterfaceController::OpponentStatusController() {
  if (!_opponentStatusFace) _opponentStatusFace = screens::ParticipantFaceOf(_opponentStatusController);
  return _opponentStatusFace;
}

std::shared_ptr<ui::IDuelParticipantController> DuelInterfaceController::PlayerController() {
  if (!_playerFace) _playerFace = screens::ParticipantFaceOf(_playerController);
  return _playerFace;
}

std::shared_ptr<ui::IDuelParticipantController> DuelInterfaceController::OpponentController() {
  if (!_opponentFace) _opponentFace = screens::ParticipantFaceOf(_opponentController);
  return _opponentFace;
}

// Made once and kept, in the same way as the participant faces.
std::shared_ptr<ui::IDuelScoresController> DuelInterfaceController::Scores() {
  if (!_scoresFace) _scoresFace = screens::ScoresFaceOf(_scores);
  return _scoresFace;
}

// After copying, these pointers still lead to the original's objects; the map turns them to the
// matching clones. A new layout pointer needs a line both here and in the copy constructor.
void DuelInterfaceController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_duelFinishContainer);
  map.Remap(_duelFinishTitle);
  map.Remap(_duelFinishMessage);
  map.Remap(_duelFinishTitleWinBG);
  map.Remap(_duelFinishTitleLoseBG);
  map.Remap(_duelFinishTitleTimeOutBG);
  map.Remap(_duelFinishMessageBG);
  map.Remap(_duelCountdown);
  map.Remap(_opponentStatusController);
  map.Remap(_playerController);
  map.Remap(_opponentController);
  map.Remap(_scores);
  map.Remap(_duelLureCardsController);
  map.Remap(_surrenderButtonController);
  map.Remap(_burredEffectCapturer);
  map.Remap(_duelInterfaceAnimationController);
}

// Construct is overloaded, so the cast to the member type picks the version whose arguments the
// container supplies. If that signature changes, this type must change with it.
void DuelInterfaceController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Full = void (DuelInterfaceController::*)(std::shared_ptr<player_state::DuelStateModel>,
                                                 std::shared_ptr<services::balancing::GameBalancingProvider>,
                                                 std::shared_ptr<player_state::UserInventory>);
  platform::engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), static_cast<Full>(&DuelInterfaceController::Construct),
                                     container, arguments);
}

// Reads the balancing values once and hands them on as a plain rule. The duel count goes on as a
// function instead, because it changes over time and is read again at each reset.
void DuelInterfaceController::Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                        std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                        std::shared_ptr<player_state::UserInventory> userInventory) {
  // The values are matched to the rule's fields by position, so their order matters.
  const GiveUpButtonRule rule{balancing->MinPointsRatioToShowGiveUpButton(), balancing->GiveUpButtonTime(),
                              balancing->DuelsCountPlayerCanNotSurrender()};
  // The lambda holds a shared pointer, which keeps the inventory alive as long as the function is
  // kept.
  Construct(std::move(duelStateModel), rule, [userInventory] { return userInventory->GetDuelsCount(); });
}

// May be called again: the old subscription is dropped first, so one tick does not run the button
// rule twice. Without a countdown there is no subscription, and the button is not updated by time.
void DuelInterfaceController::Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel, GiveUpButtonRule rule,
                                        std::function<int32_t()> duelsCount) {
  _duelStateModel = std::move(duelStateModel);
  _rule = rule;
  _duelsCount = std::move(duelsCount);
  if (_timeSubscription) _timeSubscription->Dispose();
  _timeSubscription = nullptr;
  if (_duelCountdown) _timeSubscription = _duelCountdown->TimeChanged.Add([this](int32_t seconds) { OnTimeChanged(seconds); });
}

void DuelInterfaceController::Initialize() {
  // The order gives ShowTitleBackground its indexes: 0 for win, 1 for lose, 2 for time out.
  _backgrounds = {_duelFinishTitleWinBG, _duelFinishTitleLoseBG, _duelFinishTitleTimeOutBG};
}

std::shared_ptr<ui::IDuelCountdownController> DuelInterfaceController::Countdown() { return _duelCountdown; }

std::shared_ptr<ui::IDuelLureCardsController> DuelInterfaceController::DuelLureCardsController() { return _duelLureCardsController; }

std::shared_ptr<ui::ISurrenderButtonController> DuelInterfaceController::SurrenderButtonController() {
  return _surrenderButtonController;
}

void DuelInterfaceController::Show() {
  BaseViewController::Show();
  // Comes after the base Show, so the cards are placed once the view has been shown.
  if (_duelLureCardsController) _duelLureCardsController->MoveToPosition();
}

void DuelInterfaceController::SetRodSelectionModeActive(bool isActive) {
  if (_duelInterfaceAnimationController) _duelInterfaceAnimationController->RodSelectionSetActive(isActive);
}

// An empty title hides the title object, and a missing message hides the message background. An
// empty but present message still shows its background, because the test is for presence and not
// for length.
void DuelInterfaceController::ShowDuelFinishMessage(const std::string& title, const std::optional<std::string>& message) {
  SetActive(_duelFinishContainer, true);
  if (_duelFinishTitle) {
    // The game object is touched only when the text has an owner; the text itself is set either
    // way.
    if (_duelFinishTitle->HasOwner()) _duelFinishTitle->gameObject().SetActive(!title.empty());
    _duelFinishTitle->SetText(Upper(title));
  }
  SetActive(_duelFinishMessageBG, message.has_value());
  // Without a message the old text stays in the field, with its background switched off.
  if (message && _duelFinishMessage) _duelFinishMessage->SetText(*message);
  // With the result on screen there is nothing left to surrender.
  if (_surrenderButtonController) _surrenderButtonController->Hide();
}

void DuelInterfaceController::ShowTitleBackground(size_t index) {
  // Fills the list on demand, so this also works before Initialize has run.
  if (_backgrounds.empty()) Initialize();
  // Switches on the one at `index` and the others off. An index past the end hides all three.
  for (size_t i = 0; i < _backgrounds.size(); ++i) SetActive(_backgrounds[i], i == index);
}

// Hides the container alone; title, message and backgrounds keep their state until the next finish
// message sets them.
void DuelInterfaceController::HideDuelFinishMessage() { SetActive(_duelFinishContainer, false); }

// Switches the object's visibility and does not start or stop the counting.
void DuelInterfaceController::ShowDuelCountdown() {
  if (_duelCountdown && _duelCountdown->HasOwner()) _duelCountdown->gameObject().SetActive(true);
}

void DuelInterfaceController::HideDuelCountdown() {
  if (_duelCountdown && _duelCountdown->HasOwner()) _duelCountdown->gameObject().SetActive(false);
}

void DuelInterfaceController::DuelParticipantsMoveIn() {
  // Goes through the getters, so faces not yet made are created here; panels missing from the
  // layout are skipped.
  for (const auto& panel : {PlayerController(), OpponentController(), OpponentStatusController()})
    if (panel) panel->MoveIn();
}

void DuelInterfaceController::DuelParticipantsMoveOut() {
  // The participant panels stay: the catch results fly into them.
  if (const auto status = OpponentStatusController()) status->MoveOut();
}

// Clears the latch that keeps the button visible. Without this call a button earned in one duel
// would show from the first tick of the next.
void DuelInterfaceController::ResetGiveUpButton() {
  _isGiveUpButtonActive = false;
  if (_surrenderButtonController) _surrenderButtonController->Hide();
  // The count is taken once here, so it stays fixed for the ticks that follow. With no count
  // function it is 0.
  _duelsTotalCount = _duelsCount ? _duelsCount() : 0;
}

// Runs on each announced second. With a time limit of 30, a ratio of 0.5 and a duel threshold of
// 3, the button appears at 29 seconds left, 40 points against 100 and 4 duels, since 0.4 is at
// most 0.5. At exactly 30 seconds or exactly 3 duels it stays hidden, because both comparisons are
// strict.
void DuelInterfaceController::OnTimeChanged(int32_t secondsLeft) {
  if (!_surrenderButtonController || !_duelStateModel) return;
  // A side without a model counts as 0 points, and for the opponent that is enough to keep the
  // button from being earned.
  const int32_t opponentPoints = _duelStateModel->OpponentModel ? _duelStateModel->OpponentModel->TotalPointsProperty().Value() : 0;
  const int32_t playerPoints = _duelStateModel->PlayerModel ? _duelStateModel->PlayerModel->TotalPointsProperty().Value() : 0;
  // Once earned, the button stays for the rest of the duel, even if the player catches up. Show is
  // repeated on each tick, which also brings it back after something else has hidden it.
  if (_isGiveUpButtonActive) {
    _surrenderButtonController->Show();
    return;
  }
  // The check for at least one opponent point must stand before the ratio, as it guards the
  // division.
  if (_rule.GiveUpButtonTime > static_cast<float>(secondsLeft) && opponentPoints >= 1 &&
      _duelsTotalCount > _rule.DuelsCountPlayerCanNotSurrender &&
      static_cast<float>(playerPoints) / static_cast<float>(opponentPoints) <= _rule.MinPointsRatioToShowGiveUpButton) {
    _isGiveUpButtonActive = true;
    _surrenderButtonController->Show();
    return;
  }
  // Hides the button on each tick until the conditions are met.
  _surrenderButtonController->Hide();
}

// The decorator.

DuelInterfaceDecorator::DuelInterfaceDecorator(std::vector<std::shared_ptr<DuelInterfaceController>> duelUIs,
                                               std::shared_ptr<player_state::DuelStateModel> duelStateModel)
    : _duelStateModel(std::move(duelStateModel)), _nullDuelUI(std::make_shared<NullDuelInterface>()) {
  // Sorts the displays by duel type and skips null ones. Two displays of one type throw, as the
  // lookup could not tell which one to use.
  for (auto& duelUI : duelUIs) {
    if (!duelUI) continue;
    // The type is read before the move, because the error message needs it when `duelUI` may
    // already be empty.
    const auto type = duelUI->Type();
    if (!_duelUIs.emplace(type, std::move(duelUI)).second)
      throw platform::InvalidOperationException("Two in-duel interfaces of duel type " + ToString(type) + " are bound.");
  }
}

// Picks the display anew for each call, so a change of duel type takes effect at once. The
// reference stays owned by the decorator, and `call` names the caller's method in the error line.
ui::IDuelInterfaceController& DuelInterfaceDecorator::CurrentDuelUI(const char* call) {
  const DuelType type = _duelStateModel ? _duelStateModel->DuelType : DuelType::None;
  // With type None the last display is kept, so calls that come after the type has been cleared
  // still reach the display that was in use.
  if (type != DuelType::None) {
    const auto found = _duelUIs.find(type);
    // A type without a display clears the cached one, so its calls go to the null display and not
    // to that of an earlier duel.
    _lastCachedDuelUI = found == _duelUIs.end() ? nullptr : found->second;
  }
  if (_lastCachedDuelUI) return *_lastCachedDuelUI;
  Log::Error(NoInterfaceError, ToString(type), std::string(call));
  return *_nullDuelUI;
}

// Installers.

void SimpleDuelInterfaceControllerInstaller::InstallBindings() {
  // The display is required, so a layout without it fails while binding and not later, in the
  // middle of a duel.
  if (!_duelInterfaceController)
    throw platform::InvalidOperationException("SimpleDuelInterfaceControllerInstaller: '_duelInterfaceController' is not set.");
  Container().Bind<DuelInterfaceController>().FromInstance(_duelInterfaceController);
  // The animation controller is optional; when it is missing, nothing is bound for its interface.
  if (_animationController) Container().Bind<IDuelInterfaceAnimationController>().FromInstance(_animationController);
  // Binds the same instance a second time under the initialising interface, so that its Initialize
  // can be run through that.
  Container().Bind<platform::di::IInitializable>().FromInstance(_duelInterfaceController);
}

// A cloned installer must bind the clone's own controllers, so its pointers are remapped like
// those of the display.
void SimpleDuelInterfaceControllerInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_duelInterfaceController);
  map.Remap(_animationController);
}

// Binds the same set as the Simple installer and adds the lure selection controller, if the layout
// has one.
void MasterDuelInterfaceControllerInstaller::InstallBindings() {
  if (!_duelInterfaceController)
    throw platform::InvalidOperationException("MasterDuelInterfaceControllerInstaller: '_duelInterfaceController' is not set.");
  Container().Bind<DuelInterfaceController>().FromInstance(_duelInterfaceController);
  if (_animationController) Container().Bind<IDuelInterfaceAnimationController>().FromInstance(_animationController);
  Container().Bind<platform::di::IInitializable>().FromInstance(_duelInterfaceController);
  if (_inGameLureSelectionController) Container().Bind<InGameLureSelectionController>().FromInstance(_inGameLureSelectionController);
}

// Has to cover the same fields that InstallBindings reads, or a clone would bind the original's
// objects.
void MasterDuelInterfaceControllerInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_duelInterfaceController);
  map.Remap(_animationController);
  map.Remap(_inGameLureSelectionController);
}

}  // namespace game::features::duels
