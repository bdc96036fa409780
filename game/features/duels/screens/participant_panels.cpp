/*
 * Runs the slots that show a fish's best score and the participant panels that own them. A panel
 * subscribes to its model's last caught fish, the opponent's last caught fish, booster changes and
 * the catch screen, and passes these events down to its slots. A slot answers a catch by starting
 * a coroutine, which can hold the update back until the panel relays the claim or the end of the
 * movement through flags on the slot. Scores are compared with a shared best-fish property, so
 * Initialize must hand that over before the first model update. Assigning data fills the slots
 * first and sends boosters afterwards, because enabling a slot hides its boosters.
 */
#include "game/features/duels/screens/participant_panels.h"

#include <algorithm>
#include <string>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/points/master_points_processor.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/points_vfx_controller.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
using ui::ModelUpdaterUtils;

namespace {
// Clears the pointer after disposing, so a second call on the same handle does nothing.
// UnsubscribeFromModel can therefore run over handlers that were never set.
void Release(platform::DisposablePtr& subscription) {
  if (subscription) subscription->Dispose();
  subscription = nullptr;
}
}  // namespace

// ---- fish slots ----

BaseFishPointsController::BaseFishPointsController(const BaseFishPointsController& other)
    : ui::SimpleModelViewController<PointsEntry>(other),
      _fishImage(other._fishImage),
      _pointsVfxController(other._pointsVfxController),
      _boosters(other._boosters),
      _pointsIcon(other._pointsIcon) {}

BaseFishPointsController::~BaseFishPointsController() = default;

// The copy constructor takes the source's widget pointers as they are, so they refer to the
// original's widgets until the clone map swaps them here. Services, best-fish property, routines
// and wait flags are not copied; a clone needs its own Inject and Initialize.
void BaseFishPointsController::OnCloned(const engine::CloneMap& map) {
  ui::SimpleModelViewController<PointsEntry>::OnCloned(map);
  map.Remap(_fishImage);
  map.Remap(_pointsVfxController);
  map.Remap(_boosters);
  map.Remap(_pointsIcon);
}

void BaseFishPointsController::OnDestroy() {
  // The routines run on the host and would outlive the slot they write to.
  Stop(_ownCatchRoutine);
  Stop(_opponentCatchRoutine);
}

// The services are looked up as optional, and the slot code tests each resolved pointer for null
// before using it.
void BaseFishPointsController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments&) {
  Construct({DuelPanelSprites::From(container), container.TryResolve<Quellbay::Utils::CoroutineManager>(),
             container.TryResolve<fishing::SuccessfulFishingController>(),
             container.TryResolve<ui::DuelParticipantViewControllerSettings>(),
             container.TryResolve<player_state::ICardsSystem>(), container.TryResolve<player_state::ICardsSettingsAccessor>()});
}

engine::RectTransform* BaseFishPointsController::PointsIcon() const { return _pointsIcon.get(); }

// Reads the property anew on each call, so a routine that has been waiting sees the best fish as
// it is now. Without a property it gives a default entry, which spares the callers a null check.
PointsEntry BaseFishPointsController::Best() const { return _bestFish ? _bestFish->Value() : PointsEntry{}; }

// Prefers the shared coroutine manager as host and falls back to the slot itself. Stop repeats the
// same test on Routines, so the two must change together.
engine::RoutineHandle BaseFishPointsController::Run(engine::Routine routine) {
  return _services.Routines ? _services.Routines->RunCoroutine(std::move(routine)) : StartRoutine(std::move(routine));
}

// Ends the routine on the host that Run chose for it; the fallback can only stop it while the slot
// has an owner. The handle is emptied in every case, so calling this again has no further effect.
void BaseFishPointsController::Stop(engine::RoutineHandle& handle) {
  if (handle.IsRunning()) {
    if (_services.Routines)
      _services.Routines->TerminateCoroutine(handle);
    else if (HasOwner())
      StopRoutine(handle);
  }
  handle = {};
}

// Takes the handle by value, so the wait stays with the routine that was current at the call, even
// if the member is stopped or replaced meanwhile.
engine::Routine BaseFishPointsController::WaitFor(engine::RoutineHandle handle) {
  if (handle.IsRunning())
    co_yield handle;
  else
    co_yield nullptr;
}

// The part of the display that both subclasses run before their own. A widget that is not set is
// skipped.
void BaseFishPointsController::UpdateModel(PointsEntry entry) {
  if (_pointsVfxController) _pointsVfxController->UpdateModel(entry.Points);
  if (_fishImage) _fishImage->SetSprite(_services.Sprites.GetFishSprite(entry.FishId));
}

// The property is shared with its owner, so later changes to the best fish reach the slot through
// Best() without another call.
void BaseFishPointsController::Initialize(std::shared_ptr<PointsProperty> bestFish) { _bestFish = std::move(bestFish); }

// Ends a catch that may still be waiting for its claim, so it cannot write into a slot that no
// longer has data.
void BaseFishPointsController::Deinitialize() {
  _bestFish = nullptr;
  Stop(_ownCatchRoutine);
}

void BaseFishPointsController::UpdateBoosters(std::vector<BoosterTypeEnum> boosters) {
  if (_boosters) ModelUpdaterUtils::ShowAndUpdate(*_boosters, std::move(boosters));
}

void BaseFishPointsController::HideBoosters() {
  if (_boosters) _boosters->Hide(false);
}

// Only a user's catch has something to wait for: a bot's entry lowers both flags, and its routine
// passes the waits at once. The flags are set before the routine starts because the routine tests
// them.
void BaseFishPointsController::UpdateOnOwnCatch(PointsEntry entry) {
  _waitForClaim = _waitMovementEnded = entry.IsUserAction;
  _ownCatchRoutine = Run(UpdateOnOwnCatchRoutine(entry));
}

// Leaves the wait flags alone, since they belong to this slot's own catch and may still be holding
// it back.
void BaseFishPointsController::UpdateOnOpponentCatch(PointsEntry entry) {
  _opponentCatchRoutine = Run(UpdateOnOpponentCatchRoutine(entry));
}

SimpleFishPointsController::SimpleFishPointsController(const SimpleFishPointsController& other)
    : BaseFishPointsController(other), _fishCount(other._fishCount), _fishImageBackground(other._fishImageBackground) {}

// A widget pointer added to this class has to be copied in the constructor and remapped here; with
// only the copy, a clone would write to the original's widget.
void SimpleFishPointsController::OnCloned(const engine::CloneMap& map) {
  BaseFishPointsController::OnCloned(map);
  map.Remap(_fishCount);
  map.Remap(_fishImageBackground);
}

// The background takes the rarity colour of the lure card whose id equals the fish id. When no
// such card is found, or a card service is absent, it keeps the colour it had.
void SimpleFishPointsController::UpdateModel(PointsEntry entry) {
  BaseFishPointsController::UpdateModel(entry);
  if (_fishCount) _fishCount->SetText(std::to_string(entry.Count));
  if (_fishImageBackground && _services.LureCards && _services.CardsSettings)
    if (const auto card = _services.LureCards->GetLureCardById(entry.FishId))
      _fishImageBackground->SetColor(_services.CardsSettings->GetColorForRarity(card->RarityEnum));
}

// Splits on whether the catch is the fish the slot shows as its best. With fish 7 as the best, a
// catch of fish 7 refreshes picture, points and count after both the claim and the end of the
// movement. A catch of fish 9 only sets the count text, and waits for the claim alone.
engine::Routine SimpleFishPointsController::UpdateOnOwnCatchRoutine(PointsEntry entry) {
  // Gives the slot one frame to receive its property. If there is still none, the count-only
  // branch below runs.
  if (!_bestFish) co_yield nullptr;
  if (_bestFish && Best().FishId == entry.FishId) {
    Stop(_opponentCatchRoutine);
    entry.Status = Best().Status;
    // The claim and the end of the movement may come in either order: a flag that is already down
    // lets its wait pass at once.
    co_yield engine::WaitWhile([this] { return _waitForClaim; });
    co_yield engine::WaitWhile([this] { return _waitMovementEnded; });
    ModelUpdaterUtils::ShowAndUpdate(*this, entry);
  } else {
    co_yield engine::WaitWhile([this] { return _waitForClaim; });
    if (_fishCount) _fishCount->SetText(std::to_string(entry.Count));
  }
}

engine::Routine SimpleFishPointsController::UpdateOnOpponentCatchRoutine(PointsEntry) {
  // Only keeps the opponent's catches in order behind one another.
  co_yield WaitFor(_opponentCatchRoutine);
}

FishPointsController::FishPointsController(const FishPointsController& other)
    : BaseFishPointsController(other),
      platform::ui::IAnimationEventReceiver(),
      _pointsVfxControllerOld(other._pointsVfxControllerOld),
      _backgroundCurrent(other._backgroundCurrent),
      _backgroundNew(other._backgroundNew),
      _animator(other._animator) {}

void FishPointsController::OnCloned(const engine::CloneMap& map) {
  BaseFishPointsController::OnCloned(map);
  map.Remap(_pointsVfxControllerOld);
  map.Remap(_backgroundCurrent);
  map.Remap(_backgroundNew);
  map.Remap(_animator);
}

// Clears triggers left from an earlier catch or set while the slot was off, so that showing the
// slot again does not start an animation for an old score.
void FishPointsController::OnEnable() {
  BaseFishPointsController::OnEnable();
  if (!_animator) return;
  for (const char* trigger : {BestTrigger, NotBestTrigger, ClaimTrigger}) _animator->ResetTrigger(trigger);
}

void FishPointsController::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

// White stands in when there are no settings to map the battle state to a colour.
engine::Color FishPointsController::StatusColor(BattleState state) const {
  return _services.Settings ? _services.Settings->GetColorDependingOnState(state) : engine::Color::white();
}

// Starts the remembered score at the current best. The first update, which
// DuelParticipantController makes with the property's own value, then shows the same points as old
// and new.
void FishPointsController::Initialize(std::shared_ptr<PointsProperty> bestFish) {
  BaseFishPointsController::Initialize(std::move(bestFish));
  _currentPoints = Best().Points;
}

// The old counter gets the points remembered at the previous update, and only then does the
// remembered value move on to the present best. With 50 remembered and a best of 80, this call
// shows 50 as the old score and the next call shows 80. Swapping the last two steps would lose the
// old score.
void FishPointsController::UpdateModel(PointsEntry entry) {
  BaseFishPointsController::UpdateModel(entry);
  if (_backgroundCurrent) _backgroundCurrent->SetColor(StatusColor(entry.Status));
  if (_pointsVfxControllerOld) _pointsVfxControllerOld->UpdateModel(_currentPoints);
  _currentPoints = Best().Points;
}

// Shows the entry stored when the catch routine began. That entry still has the status it was
// caught with, so the background is painted again afterwards with the status the property holds
// now.
void FishPointsController::NewFishScoreStartFadeAnimationEvent() {
  ModelUpdaterUtils::ShowAndUpdate(*this, _currentAnimatedFishPoints);
  if (_backgroundCurrent) _backgroundCurrent->SetColor(StatusColor(Best().Status));
}

// Animation events arrive by name, so the string here has to equal the one the animation sends;
// other names are ignored.
void FishPointsController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "NewFishScoreStartFadeAnimationEvent") NewFishScoreStartFadeAnimationEvent();
}

// Holds a player's catch for the configured delay, or until the claim if that comes sooner; other
// catches go on immediately. Time is taken off before the check, so with a delay of 0.5 and frames
// of 0.25 it yields once: 0.25 is left at the first check and 0 at the second. Without settings
// the delay is 0.
engine::Routine FishPointsController::WaitForDelayOrClaim(bool isPlayer) {
  if (!isPlayer) co_return;
  float timeToWait = _services.Settings ? _services.Settings->DelayBeforeFishesPointsUpdate : 0;
  while (true) {
    timeToWait -= engine::Time::deltaTime();
    if (timeToWait <= 0 || !_waitForClaim) co_return;
    co_yield nullptr;
  }
}

// Plays a catch in two steps: after the delay the new score is compared with the best and animated
// in, and after the claim a second trigger finishes the animation. Unlike the simple slot, it does
// not wait for the movement to end.
engine::Routine FishPointsController::UpdateOnOwnCatchRoutine(PointsEntry entry) {
  // Must be stored before a trigger is set below, because the animation event shows this entry.
  _currentAnimatedFishPoints = entry;
  const bool isPlayer = entry.IsUserAction;
  co_yield WaitForDelayOrClaim(isPlayer);
  // This routine colours the slot from the latest status itself. A pending repaint for an
  // opponent's catch is not needed and could overwrite the colours set below.
  Stop(_opponentCatchRoutine);
  entry.Status = Best().Status;
  const engine::Color notBest = _services.Settings ? _services.Settings->NotBestFishColor : engine::Color::white();
  // A tie with the slot's best counts as the new best.
  const bool best = entry.Points >= Best().Points;
  // The two backgrounds trade colours with the outcome. Against a best of 120, a catch of 120
  // gives the current background the not-best colour and the new one the status colour; a catch of
  // 80 gives them the other way round.
  const engine::Color current = best ? notBest : StatusColor(entry.Status);
  const engine::Color next = best ? StatusColor(entry.Status) : notBest;
  // Comes before the colours and the trigger: UpdateModel paints the current background by status,
  // and OnEnable, which showing the slot may cause, resets the triggers.
  ModelUpdaterUtils::ShowAndUpdate(*this, entry);
  if (_backgroundCurrent) _backgroundCurrent->SetColor(current);
  if (_backgroundNew) _backgroundNew->SetColor(next);
  SetTrigger(best ? BestTrigger : NotBestTrigger);
  // Gives the catch screen the slot's icon and the points to move; a bot's catch skips this.
  if (isPlayer && _services.SuccessScreen) _services.SuccessScreen->MovePoints(_pointsIcon.get(), entry.Points);
  // The claim may already have come, since it also cuts the delay above short. The wait then
  // passes and the claim trigger follows at once.
  co_yield engine::WaitWhile([this] { return _waitForClaim; });
  SetTrigger(ClaimTrigger);
}

// Waits for the slot's own catch to finish, so that the repaint comes after the colours and the
// animation of that catch instead of in the middle of them.
engine::Routine FishPointsController::UpdateOnOpponentCatchRoutine(PointsEntry entry) {
  co_yield WaitForDelayOrClaim(entry.IsUserAction);
  co_yield WaitFor(_ownCatchRoutine);
  // The slot's head-to-head result may have changed with the opponent's catch.
  if (_backgroundCurrent) _backgroundCurrent->SetColor(StatusColor(Best().Status));
}

// ---- participant panels ----

BaseParticipantController::BaseParticipantController(const BaseParticipantController& other)
    : ui::ModelViewController<std::shared_ptr<BaseDuelParticipantModel>>(other),
      _avatar(other._avatar),
      _name(other._name),
      _moveDirection(other._moveDirection),
      _moveDistance(other._moveDistance),
      _moveDuration(other._moveDuration),
      _moveInStartDelay(other._moveInStartDelay),
      _moveOutStartDelay(other._moveOutStartDelay),
      _moveNextObjectDelay(other._moveNextObjectDelay),
      _movableObjects(other._movableObjects) {}

BaseParticipantController::~BaseParticipantController() = default;

// The copied list still holds the original's transforms, so each one is remapped. Recorded start
// positions and canvas groups are not copied; the clone records its own on first use.
void BaseParticipantController::OnCloned(const engine::CloneMap& map) {
  ui::ModelViewController<std::shared_ptr<BaseDuelParticipantModel>>::OnCloned(map);
  map.Remap(_avatar);
  map.Remap(_name);
  for (auto& object : _movableObjects) map.Remap(object);
}

// Kills the tweens that are still held, so none goes on moving or fading objects for a panel that
// is gone.
void BaseParticipantController::OnDestroy() {
  ui::ModelViewController<std::shared_ptr<BaseDuelParticipantModel>>::OnDestroy();
  for (auto& tween : _tweens)
    if (tween) tween->Kill();
  _tweens.clear();
}

// The dependency list has to match the parameters of Construct in type and order. All four are
// optional, so the panel can run with any of them null.
void BaseParticipantController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<player_state::DuelStateModel>,
                                  platform::di::Optional<fishing::SuccessfulFishingController>,
                                  platform::di::Optional<ui::IAvatarProvider>,
                                  platform::di::Optional<player_state::IBoostersService>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &BaseParticipantController::Construct, container, arguments);
}

void BaseParticipantController::Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                          std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
                                          std::shared_ptr<ui::IAvatarProvider> avatarProvider,
                                          std::shared_ptr<player_state::IBoostersService> boostersService) {
  _duelStateModel = std::move(duelStateModel);
  _successfulFishingController = std::move(successScreen);
  _avatarProvider = std::move(avatarProvider);
  _boostersService = std::move(boostersService);
}

void BaseParticipantController::Start() { RememberStartPositions(); }

// Records the home position and canvas group of each movable object once; later calls return
// early. Recording again after a move would make the shifted place the new home. A missing object
// gets 0 and null, which keeps both lists on the same indices as _movableObjects.
void BaseParticipantController::RememberStartPositions() {
  if (!_startXPositionOfMovableObjects.empty()) return;
  for (const auto& object : _movableObjects) {
    _startXPositionOfMovableObjects.push_back(object ? object->anchoredPosition().x : 0);
    _canvasGroupOfMovableObjects.push_back(object ? object->gameObject().GetComponent<platform::ui::CanvasGroup>() : nullptr);
  }
}

// Returns the objects to their recorded home and to full opacity, wherever they are now.
void BaseParticipantController::MoveIn() {
  RememberStartPositions();
  for (size_t i = 0; i < _movableObjects.size(); ++i) StartMove(i, _startXPositionOfMovableObjects[i], 1, _moveInStartDelay);
}

// The target is measured from the recorded home, not from the present position, so repeated calls
// end at the same place. With a home x of 100, a distance of 400 and the direction Left, an object
// goes to -300 while it fades to 0.
void BaseParticipantController::MoveOut() {
  RememberStartPositions();
  const float offset = _moveDirection == MoveDirection::Right ? _moveDistance : -_moveDistance;
  for (size_t i = 0; i < _movableObjects.size(); ++i)
    StartMove(i, _startXPositionOfMovableObjects[i] + offset, 0, _moveOutStartDelay);
}

// Slides one object along x and, if it has a canvas group, fades it in step. The start is
// staggered by index: with a start delay of 0 and 0.05 between objects, index 2 begins after 0.1.
// For an index out of range or a missing object nothing starts, and onEnd is not called.
void BaseParticipantController::StartMove(size_t index, float toX, float toAlpha, float startDelay, std::function<void()> onEnd) {
  RememberStartPositions();
  if (index >= _movableObjects.size() || !_movableObjects[index]) return;
  const float delay = startDelay + _moveNextObjectDelay * static_cast<float>(index);
  // The tween holds only a weak reference, so it neither keeps the object alive nor touches it
  // once it is destroyed.
  std::weak_ptr<engine::RectTransform> object = _movableObjects[index];
  auto move = platform::ui::Tweens::To(
      [object] { auto o = object.lock(); return o ? o->anchoredPosition().x : 0.0f; },
      [object](float x) {
        if (auto o = object.lock()) o->SetAnchoredPosition({x, o->anchoredPosition().y});
      },
      toX, _moveDuration);
  move->SetDelay(delay);
  if (onEnd) move->OnComplete(std::move(onEnd));
  _tweens.push_back(move);
  if (const auto& group = _canvasGroupOfMovableObjects[index]) {
    auto fade = platform::ui::Tweens::Fade(*group, toAlpha, _moveDuration);
    fade->SetDelay(delay);
    _tweens.push_back(fade);
  }
  // Drops finished tweens on each new move; otherwise the list would grow for as long as the panel
  // lives.
  std::erase_if(_tweens, [](const platform::ui::TweenPtr& tween) { return !tween->IsActive(); });
}

// Sorting is offered by the concrete service and not through the interface the panel holds, hence
// the cast. With another implementation or no service, the order stays as given.
std::vector<BoosterTypeEnum> BaseParticipantController::SortBoosters(std::vector<BoosterTypeEnum> boosters) const {
  if (const auto* service = dynamic_cast<const cards::BoostersService*>(_boostersService.get()))
    return service->SortBoosters(std::move(boosters));
  return boosters;
}

// Collects the types of the boosters that are activated now, skipping null entries, and returns an
// empty list when there is no service.
std::vector<BoosterTypeEnum> BaseParticipantController::PlayerBoosters() const {
  std::vector<BoosterTypeEnum> boosters;
  if (!_boostersService) return boosters;
  for (const auto& [type, booster] : _boostersService->Boosters())
    if (booster && booster->Activated()) boosters.push_back(type);
  return SortBoosters(std::move(boosters));
}

// A bot's boosters come from the action in its status data. The list is empty when the model is
// not a bot, has no action, or has an action that names no boosters.
std::vector<BoosterTypeEnum> BaseParticipantController::OpponentBoosters() const {
  const auto bot = std::dynamic_pointer_cast<BotDuelParticipantModel>(Model());
  if (!bot) return {};
  const auto& action = bot->GetStatusData().Action;
  if (!action || !action->Boosters) return {};
  return SortBoosters(player_state::BoostersExtensions::ParseAsBoosters(static_cast<int32_t>(*action->Boosters)));
}

// Chooses the booster source by side: the boosters service for the local player, the status data
// for a bot. The callbacks capture this panel, so UnsubscribeFromModel has to release them before
// the panel goes away.
void BaseParticipantController::SubscribeToModel() {
  const auto& model = Model();
  if (!model) return;
  Release(_boostersHandler);
  if (IsLocalPlayer()) {
    if (_boostersService)
      _boostersHandler = _boostersService->OnBoosterUpdated.Add(
          platform::Delegate<void(const player_state::BoosterData&)>([this](const player_state::BoosterData&) {
            UpdateFishBoosters(PlayerBoosters());
          }));
  } else if (const auto bot = std::dynamic_pointer_cast<BotDuelParticipantModel>(model)) {
    _boostersHandler = bot->StatusDataChanged.Add(platform::Action([this] { UpdateFishBoosters(OpponentBoosters()); }));
  }
  _fishCatchHandler = model->LastCaughtFish().Subscribe([this](const PointsEntry& entry) { OnFishCatchHandler(entry); });
  // The opponent is looked up once, here, so it has to be set on the model before the panel
  // subscribes; otherwise its catches go unnoticed.
  if (const auto opponent = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model->Opponent()))
    _fishCatchByOpponentHandler =
        opponent->LastCaughtFish().Subscribe([this](const PointsEntry& entry) { OnFishCatchByOpponentHandler(entry); });
  if (_successfulFishingController) {
    _claimHandler = _successfulFishingController->ClaimClicked.Add(platform::Action([this] { ClaimFish(); }));
    _movementEndedHandler =
        _successfulFishingController->OnMovementEnded.Add(platform::Action([this] { MovementEndedHandler(); }));
  }
}

void BaseParticipantController::UnsubscribeFromModel() {
  for (auto* subscription :
       {&_boostersHandler, &_claimHandler, &_movementEndedHandler, &_fishCatchHandler, &_fishCatchByOpponentHandler})
    Release(*subscription);
}

// Boosters are pushed here for the local player only; a bot's are shown when its status data next
// changes. Without an avatar provider the picture is set to null, so the previous participant's
// face does not stay.
void BaseParticipantController::OnDataAssigned() {
  const auto& model = Model();
  if (!model) return;
  if (_name) _name->SetText(model->Name());
  if (_avatar) _avatar->SetSprite(_avatarProvider ? _avatarProvider->GetAvatar(model->AvatarId()) : nullptr);
  if (IsLocalPlayer()) UpdateFishBoosters(PlayerBoosters());
}

void SimpleDuelParticipantController::OnCloned(const engine::CloneMap& map) {
  BaseParticipantController::OnCloned(map);
  map.Remap(_fishPointsView);
}

// The slot gets its property before the first update, and the base call comes last because it
// sends the boosters, which enabling the slot would hide again. A slot whose model has no simple
// points processor is left as it is.
void SimpleDuelParticipantController::OnDataAssigned() {
  const auto& model = Model();
  if (model && _fishPointsView && model->Points()) {
    if (const auto points = model->GetPointsAs<SimplePointsProcessor>()) {
      const auto bestFish = points->BestFishProperty();
      _fishPointsView->Initialize(bestFish);
      ModelUpdaterUtils::UpdateAndShow(*_fishPointsView, bestFish ? bestFish->Value() : PointsEntry{});
    }
  }
  BaseParticipantController::OnDataAssigned();
}

void SimpleDuelParticipantController::OnDataCleared() {
  BaseParticipantController::OnDataCleared();
  if (_fishPointsView) _fishPointsView->Deinitialize();
}

void SimpleDuelParticipantController::ClaimFish() {
  if (_fishPointsView) _fishPointsView->FishClaimed();
}

void SimpleDuelParticipantController::MovementEndedHandler() {
  if (_fishPointsView) _fishPointsView->MovementEnded();
}

// A default entry means that nothing has been caught, so it must not start a catch routine.
void SimpleDuelParticipantController::OnFishCatchHandler(PointsEntry entry) {
  if (entry == PointsEntry{} || !_fishPointsView) return;
  _fishPointsView->UpdateOnOwnCatch(entry);
}

void SimpleDuelParticipantController::OnFishCatchByOpponentHandler(PointsEntry entry) {
  if (entry == PointsEntry{} || !_fishPointsView) return;
  _fishPointsView->UpdateOnOpponentCatch(entry);
}

void SimpleDuelParticipantController::UpdateFishBoosters(std::vector<BoosterTypeEnum> boosters) {
  if (_fishPointsView) _fishPointsView->UpdateBoosters(std::move(boosters));
}

DuelParticipantController::DuelParticipantController(const DuelParticipantController& other)
    : BaseParticipantController(other),
      _fishPointsViews(other._fishPointsViews),
      _totalFishesValue(other._totalFishesValue),
      _bonusHolder(other._bonusHolder),
      _bonusValue(other._bonusValue),
      _lureSwitcher(other._lureSwitcher) {}

void DuelParticipantController::OnCloned(const engine::CloneMap& map) {
  BaseParticipantController::OnCloned(map);
  for (auto& view : _fishPointsViews) map.Remap(view);
  map.Remap(_totalFishesValue);
  map.Remap(_bonusHolder);
  map.Remap(_bonusValue);
  map.Remap(_lureSwitcher);
}

// The bonus is a multiplier, so 1.25 gives "+25%". Values of 0 or below count as no bonus and give
// "+0%"; without that check, 0 would come out as -100 percent.
std::string DuelParticipantController::BonusText(float bonus) {
  const int32_t percent = bonus <= 0 ? 0 : Quellbay::Utils::NumbersExtensions::RoundToInt((bonus - 1.0f) * 100.0f);
  return "+" + std::to_string(percent) + "%";
}

// Adds the card switcher and the bonus to the base subscriptions. Boosters are drawn on the
// selected lure's slot, so choosing another card has to redraw them even when the boosters
// themselves did not change.
void DuelParticipantController::SubscribeToModel() {
  BaseParticipantController::SubscribeToModel();
  const auto& model = Model();
  if (!model) return;
  if (IsLocalPlayer() && _lureSwitcher)
    _selectCardHandler = _lureSwitcher->OnSelectCard.Add(platform::Action([this] { OnPlayerSelectCard(); }));
  if (!model->Points()) return;
  if (const auto points = model->GetPointsAs<MasterPointsProcessor>())
    _totalFishesChanged = points->Bonus().Subscribe([this](const BonusData& bonus) { OnBonusDataChanged(bonus); });
}

// Every handler added in SubscribeToModel needs its release here, or it would go on calling this
// panel after the model is cleared.
void DuelParticipantController::UnsubscribeFromModel() {
  BaseParticipantController::UnsubscribeFromModel();
  Release(_selectCardHandler);
  Release(_totalFishesChanged);
}

// Pairs fishes with slots by position and stops at the shorter list. With five fishes and three
// slots, the last two fishes get no slot, and their catches are ignored later. A fish without a
// property is skipped and leaves its slot untouched.
void DuelParticipantController::OnDataAssigned() {
  const auto& model = Model();
  if (model) {
    const auto& fishes = model->AvailableFishes();
    for (size_t i = 0; i < fishes.size() && i < _fishPointsViews.size(); ++i) {
      const auto& view = _fishPointsViews[i];
      if (!view || !fishes[i].second) continue;
      view->Initialize(fishes[i].second);
      ModelUpdaterUtils::UpdateAndShow(*view, fishes[i].second->Value());
      _fishIdToFishPointsView[fishes[i].first] = view;
    }
  }
  // Has to follow the loop: for the local player it sends the boosters, which go only to slots
  // already in the map.
  BaseParticipantController::OnDataAssigned();
  if (_bonusHolder) {
    // The bonus stays hidden unless a master points processor asks for it.
    bool visualise = false;
    if (model && model->Points())
      if (const auto points = model->GetPointsAs<MasterPointsProcessor>()) visualise = points->VisualiseBonus();
    _bonusHolder->SetActive(visualise);
  }
}

// Emptying the map also cuts off late catches, which then find no slot to update.
void DuelParticipantController::OnDataCleared() {
  BaseParticipantController::OnDataCleared();
  for (auto& view : _fishPointsViews)
    if (view) view->Deinitialize();
  _fishIdToFishPointsView.clear();
}

// The claim event names no fish, so every slot is told; on a slot that is not waiting this changes
// nothing.
void DuelParticipantController::ClaimFish() {
  for (auto& view : _fishPointsViews)
    if (view) view->FishClaimed();
}

void DuelParticipantController::MovementEndedHandler() {
  for (auto& view : _fishPointsViews)
    if (view) view->MovementEnded();
}

// The catch goes to the slot of the same fish id; a fish without a slot is ignored.
void DuelParticipantController::OnFishCatchHandler(PointsEntry entry) {
  if (const auto found = _fishIdToFishPointsView.find(entry.FishId); found != _fishIdToFishPointsView.end())
    found->second->UpdateOnOwnCatch(entry);
}

void DuelParticipantController::OnFishCatchByOpponentHandler(PointsEntry entry) {
  if (const auto found = _fishIdToFishPointsView.find(entry.FishId); found != _fishIdToFishPointsView.end())
    found->second->UpdateOnOpponentCatch(entry);
}

// Only the slot of the selected lure shows boosters. With lure 12 selected and slots for 7, 12 and
// 30, the slot for 12 gets the list and the other two hide theirs. This does not watch the
// selection itself, so a caller has to run it again when the lure changes.
void DuelParticipantController::UpdateFishBoosters(std::vector<BoosterTypeEnum> boosters) {
  const int16_t selected = Model() ? Model()->SelectedLureId().Value() : 0;
  for (const auto& [fishId, view] : _fishIdToFishPointsView) {
    if (fishId == selected)
      view->UpdateBoosters(boosters);
    else
      view->HideBoosters();
  }
}

// Shows the number of fish caught and the bonus from the same update, so the two texts stay in
// step.
void DuelParticipantController::OnBonusDataChanged(const BonusData& bonus) {
  if (_totalFishesValue) _totalFishesValue->SetText(std::to_string(bonus.FishCaught));
  if (_bonusValue) _bonusValue->SetText(BonusText(bonus.Bonus));
}

// A participant of another type turns into null in the cast, so the view is then given an empty
// model.
void ParticipantPanelFace::AssignData(std::shared_ptr<player_state::IDuelParticipantModel> participant) {
  _view->AssignData(std::dynamic_pointer_cast<BaseDuelParticipantModel>(participant));
}

}  // namespace game::features::duels::screens
