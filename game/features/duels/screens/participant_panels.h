/*
 * Splits a panel into two class families joined by shared pointers. The participant controllers
 * listen to the model and the outside services, while the fish slot controllers hold the wait
 * flags and the coroutines that draw a catch. Each family has an abstract base that does the
 * shared work and leaves the reaction to a catch to its subclasses, one for a single slot and one
 * for a slot per fish. Widgets are public fields that are set from outside, copied by the copy
 * constructors and remapped in OnCloned. ParticipantPanelFace puts the panel behind the interface
 * that the duel states use.
 */
#pragma once
// Each side's panel in the running duel: avatar, name and its fish slots. A
// slot counts a catch up only when the reward reaches the screen: the
// player's catch waits for the claim on the catch screen (and, in a Simple
// duel, for the flying points to land); the bot's does not wait.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/features/duels/screens/duel_panel_sprites.h"
#include "game/ui/duel_faces.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"

namespace platform::ui {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::ui {
class PointsVfxController;
class DuelParticipantViewControllerSettings;
}  // namespace game::ui
namespace game::player_state {
class DuelStateModel;
class IBoostersService;
class ICardsSystem;
class ICardsSettingsAccessor;
}  // namespace game::player_state
namespace game::fishing {
class SuccessfulFishingController;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::duels {
class InGameLureSelectionController;
}

namespace game::features::duels::screens {

class BoosterListController;
class SimpleBoosterListController;

// Only MoveOut reads this, and it treats anything other than Right as Left.
enum class MoveDirection : int32_t { Left = 0, Right = 1 };

// The services a slot's routines and pictures need; any may be missing.
struct FishPointsServices {
  // Inject fills this struct by position, so the order of the fields must stay the same as the
  // order of the lookups there.
  DuelPanelSprites Sprites;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> Routines;
  std::shared_ptr<fishing::SuccessfulFishingController> SuccessScreen;
  std::shared_ptr<ui::DuelParticipantViewControllerSettings> Settings;
  std::shared_ptr<player_state::ICardsSystem> LureCards;
  std::shared_ptr<player_state::ICardsSettingsAccessor> CardsSettings;
};

// Base of a fish slot. Catches come in through UpdateOnOwnCatch and UpdateOnOpponentCatch, which
// start the routines a subclass supplies; FishClaimed and MovementEnded then let a waiting routine
// go on.
class BaseFishPointsController : public ui::SimpleModelViewController<PointsEntry> {
 public:
  BaseFishPointsController() = default;
  BaseFishPointsController(const BaseFishPointsController& other);
  ~BaseFishPointsController() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(FishPointsServices services) { _services = std::move(services); }

  using ui::SimpleModelViewController<PointsEntry>::UpdateModel;
  void UpdateModel(PointsEntry entry) override;
  // Call before the first UpdateModel, since subclasses compare with this property; Deinitialize
  // drops it again.
  virtual void Initialize(std::shared_ptr<PointsProperty> bestFish);
  virtual void Deinitialize();
  virtual void UpdateBoosters(std::vector<BoosterTypeEnum> boosters);
  virtual void HideBoosters();
  virtual void UpdateOnOwnCatch(PointsEntry entry);
  virtual void UpdateOnOpponentCatch(PointsEntry entry);
  // Only lowers the flag; the waiting routine notices it when it next tests its condition.
  virtual void FishClaimed() { _waitForClaim = false; }
  virtual void MovementEnded() { _waitMovementEnded = false; }

  platform::engine::RectTransform* PointsIcon() const;
  bool WaitsForClaim() const { return _waitForClaim; }

  std::shared_ptr<platform::ui::Image> _fishImage;
  std::shared_ptr<ui::PointsVfxController> _pointsVfxController;
  std::shared_ptr<SimpleBoosterListController> _boosters;
  // Handed to the catch screen when a player's points are moved to this slot.
  std::shared_ptr<platform::engine::RectTransform> _pointsIcon;

 protected:
  // A slot appears without boosters, so they have to be sent again after it is enabled.
  void OnEnable() override { HideBoosters(); }
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;
  // Runs as a coroutine and takes the entry by value, because it goes on after the caller has
  // returned.
  virtual platform::engine::Routine UpdateOnOwnCatchRoutine(PointsEntry entry) = 0;
  virtual platform::engine::Routine UpdateOnOpponentCatchRoutine(PointsEntry entry) = 0;
  platform::engine::RoutineHandle Run(platform::engine::Routine routine);
  void Stop(platform::engine::RoutineHandle& handle);
  // Waits for a running routine, or one frame when there is none.
  static platform::engine::Routine WaitFor(platform::engine::RoutineHandle handle);
  PointsEntry Best() const;

  FishPointsServices _services;
  // Shared with the points processor or the model that supplied it, and null outside Initialize
  // and Deinitialize.
  std::shared_ptr<PointsProperty> _bestFish;
  // Kept so that one routine can wait for or stop the other; Stop empties them.
  platform::engine::RoutineHandle _ownCatchRoutine, _opponentCatchRoutine;
  // Raised together with the next flag for a user's catch; a bot's catch leaves both down.
  bool _waitForClaim = false;
  // Tested only by the simple slot's routine; the per-fish slot finishes on the claim alone.
  bool _waitMovementEnded = false;
};

// The single slot of a simple duel. It shows the best fish together with a count, so a catch of
// another fish changes only the count text.
class SimpleFishPointsController final : public BaseFishPointsController {
 public:
  SimpleFishPointsController() = default;
  SimpleFishPointsController(const SimpleFishPointsController& other);

  using BaseFishPointsController::UpdateModel;
  void UpdateModel(PointsEntry entry) override;

  std::shared_ptr<platform::ui::Text> _fishCount;
  std::shared_ptr<platform::ui::Image> _fishImageBackground;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  platform::engine::Routine UpdateOnOwnCatchRoutine(PointsEntry entry) override;
  platform::engine::Routine UpdateOnOpponentCatchRoutine(PointsEntry entry) override;
};

// A slot tied to one fish. It fades from the old score to the new one, with the animator started
// by triggers and reporting back through OnAnimationEvent.
class FishPointsController final : public BaseFishPointsController, public platform::ui::IAnimationEventReceiver {
 public:
  // The trigger names have to match the parameters of the animator. Best or NotBest starts the
  // score animation, and Claim follows once the catch is claimed.
  static constexpr const char* BestTrigger = "Best";
  static constexpr const char* NotBestTrigger = "NotBest";
  static constexpr const char* ClaimTrigger = "Claim";

  FishPointsController() = default;
  FishPointsController(const FishPointsController& other);

  void Initialize(std::shared_ptr<PointsProperty> bestFish) override;
  using BaseFishPointsController::UpdateModel;
  void UpdateModel(PointsEntry entry) override;
  // Called by the slot animation when the new score fades in.
  void NewFishScoreStartFadeAnimationEvent();
  void OnAnimationEvent(std::string_view functionName) override;

  // Shows the score from before the latest update, next to the base's counter with the new one.
  std::shared_ptr<ui::PointsVfxController> _pointsVfxControllerOld;
  // During a catch one of these has the status colour and the other the not-best colour; which one
  // depends on whether the catch is a new best.
  std::shared_ptr<platform::ui::Image> _backgroundCurrent, _backgroundNew;
  std::shared_ptr<platform::ui::Animator> _animator;

 protected:
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  platform::engine::Routine UpdateOnOwnCatchRoutine(PointsEntry entry) override;
  platform::engine::Routine UpdateOnOpponentCatchRoutine(PointsEntry entry) override;

 private:
  platform::engine::Routine WaitForDelayOrClaim(bool isPlayer);
  platform::engine::Color StatusColor(BattleState state) const;
  void SetTrigger(const char* trigger);

  // The best score at the last update, kept because the property holds only the newest value.
  int32_t _currentPoints = 0;
  // Set when a catch routine starts and read by the animation event, which brings no data of its
  // own.
  PointsEntry _currentAnimatedFishPoints;
};

// Base of a side's panel: it fills in name and avatar, manages the subscriptions and slides the
// panel in and out. Subclasses decide which slot an event goes to.
class BaseParticipantController : public ui::ModelViewController<std::shared_ptr<BaseDuelParticipantModel>> {
 public:
  BaseParticipantController() = default;
  BaseParticipantController(const BaseParticipantController& other);
  ~BaseParticipantController() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                 std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
                 std::shared_ptr<ui::IAvatarProvider> avatarProvider,
                 std::shared_ptr<player_state::IBoostersService> boostersService);

  void MoveIn();
  void MoveOut();
  // The callback runs when the slide completes, and the fade does not report its own end.
  void StartMove(size_t index, float toX, float toAlpha, float startDelay, std::function<void()> onEnd = {});

  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<platform::ui::Text> _name;
  MoveDirection _moveDirection = MoveDirection::Left;
  float _moveDistance = 400;
  float _moveDuration = 0.3f;
  float _moveInStartDelay = 0;
  float _moveOutStartDelay = 0;
  // Extra delay per index, so the objects leave one after another: 0, 0.05, 0.1 and so on with the
  // default.
  float _moveNextObjectDelay = 0.05f;
  // Fill this before the first move or Start and do not add to it later: positions and canvas
  // groups are recorded once and read by the same index.
  std::vector<std::shared_ptr<platform::engine::RectTransform>> _movableObjects;

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  void OnDataAssigned() override;

  // Relayed from the catch screen, whose events carry no fish, so an implementation passes them to
  // all its slots.
  virtual void ClaimFish() = 0;
  virtual void MovementEndedHandler() = 0;
  virtual void OnFishCatchHandler(PointsEntry entry) = 0;
  virtual void OnFishCatchByOpponentHandler(PointsEntry entry) = 0;
  // Gets the complete list of active boosters and not a change to it, so an empty list is valid.
  virtual void UpdateFishBoosters(std::vector<BoosterTypeEnum> boosters) = 0;

  // False while no model is assigned, so the code for the player's side is skipped then.
  bool IsLocalPlayer() const { return Model() && Model()->IsLocalPlayer(); }
  std::vector<BoosterTypeEnum> PlayerBoosters() const;
  std::vector<BoosterTypeEnum> OpponentBoosters() const;
  std::vector<BoosterTypeEnum> SortBoosters(std::vector<BoosterTypeEnum> boosters) const;

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<fishing::SuccessfulFishingController> _successfulFishingController;
  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  std::shared_ptr<player_state::IBoostersService> _boostersService;

 private:
  void RememberStartPositions();

  // Home x of each movable object, on the same index as _movableObjects; an empty list means
  // nothing has been recorded yet.
  std::vector<float> _startXPositionOfMovableObjects;
  // An entry is null when the object is missing or has no canvas group; such an object slides
  // without fading.
  std::vector<std::shared_ptr<platform::ui::CanvasGroup>> _canvasGroupOfMovableObjects;
  // Held so that OnDestroy can kill what is still running; StartMove removes the finished ones.
  std::vector<platform::ui::TweenPtr> _tweens;
  platform::DisposablePtr _fishCatchHandler, _fishCatchByOpponentHandler, _boostersHandler, _claimHandler,
      _movementEndedHandler;
};

// Panel with one slot, which takes every catch of either side whatever the fish.
class SimpleDuelParticipantController final : public BaseParticipantController {
 public:
  SimpleDuelParticipantController() = default;
  SimpleDuelParticipantController(const SimpleDuelParticipantController& other)
      : BaseParticipantController(other), _fishPointsView(other._fishPointsView) {}

  std::shared_ptr<BaseFishPointsController> _fishPointsView;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDataAssigned() override;
  void OnDataCleared() override;
  void ClaimFish() override;
  void MovementEndedHandler() override;
  void OnFishCatchHandler(PointsEntry entry) override;
  void OnFishCatchByOpponentHandler(PointsEntry entry) override;
  void UpdateFishBoosters(std::vector<BoosterTypeEnum> boosters) override;
};

// Panel with one slot per available fish, found by fish id, plus the bonus of a master duel.
class DuelParticipantController final : public BaseParticipantController {
 public:
  DuelParticipantController() = default;
  DuelParticipantController(const DuelParticipantController& other);

  // Order matters: the slot at index i takes the model's available fish at index i.
  std::vector<std::shared_ptr<BaseFishPointsController>> _fishPointsViews;
  std::shared_ptr<platform::ui::Text> _totalFishesValue;
  std::shared_ptr<platform::engine::GameObject> _bonusHolder;
  std::shared_ptr<platform::ui::Text> _bonusValue;
  // The lure switcher, whose card changes the panel follows; set where the
  // switcher is built, the local player's panel only.
  std::shared_ptr<InGameLureSelectionController> _lureSwitcher;

  // "+{0}%" of the bonus above 1, halves to even; nothing for no bonus.
  static std::string BonusText(float bonus);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  void OnDataAssigned() override;
  void OnDataCleared() override;
  void ClaimFish() override;
  void MovementEndedHandler() override;
  void OnFishCatchHandler(PointsEntry entry) override;
  void OnFishCatchByOpponentHandler(PointsEntry entry) override;
  void UpdateFishBoosters(std::vector<BoosterTypeEnum> boosters) override;

 private:
  void OnPlayerSelectCard() { UpdateFishBoosters(PlayerBoosters()); }
  void OnBonusDataChanged(const BonusData& bonus);

  // Filled when data is assigned and emptied when it is cleared; the null checks at filling let
  // lookups use the slot directly.
  std::map<int16_t, std::shared_ptr<BaseFishPointsController>> _fishIdToFishPointsView;
  platform::DisposablePtr _totalFishesChanged, _selectCardHandler;
};

// The faces the duel states hold: they forward to the panel's view.
class ParticipantPanelFace final : public ui::IDuelParticipantController {
 public:
  explicit ParticipantPanelFace(std::shared_ptr<BaseParticipantController> view) : _view(std::move(view)) {}
  void AssignData(std::shared_ptr<player_state::IDuelParticipantModel> participant) override;
  void ClearData() override { _view->ClearData(); }
  void MoveIn() override { _view->MoveIn(); }
  void MoveOut() override { _view->MoveOut(); }
  // Gives access to the panel itself for work the interface does not cover. The view must not be
  // null, since the forwarding calls use it without a check.
  const std::shared_ptr<BaseParticipantController>& View() const { return _view; }

 private:
  std::shared_ptr<BaseParticipantController> _view;
};

}  // namespace game::features::duels::screens
