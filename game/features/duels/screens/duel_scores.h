/*
 * Declares a panel base with two variants, the banner, two small views and the routing of flying
 * points. BaseScores handles the totals, their subscriptions and the winning state, and leaves it
 * to its subclasses when a changed player total appears. On injection a panel registers with
 * DuelScoresFlyTargets, if there is one, which picks a panel by duel type when asked for a
 * destination. View parts are public shared pointers that the copy constructors copy and OnCloned
 * then remaps to the clone's own parts. ScoresFace passes the duel model on to a panel and clears
 * it again.
 */
#pragma once
// The duel's two totals in the centre of the interface, coloured by who is
// ahead, with the banner that says whether the player is winning. The
// player's total waits for the claim on the catch screen, flies in from it
// and only then counts up; the opponent's changes at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/features/duels/points/points_entry.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/model_view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace game::ui {
class PointsVfxController;
class DuelParticipantViewControllerSettings;
class IUiItemsFlyMechanicsService;
}  // namespace game::ui
namespace game::fishing {
class SuccessfulFishingController;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::duels::screens {

// Flies the player's points from the catch screen into the player's total.
class FlyPointsFromEndFishingToScoresVfx final {
 public:
  using Dependencies = platform::di::Deps<fishing::SuccessfulFishingController, ui::IUiItemsFlyMechanicsService>;
  FlyPointsFromEndFishingToScoresVfx(std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
                                     std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyService)
      : _successScreen(std::move(successScreen)), _flyService(std::move(flyService)) {}

  // `onComplete` runs when the flying points are gone; at once when nothing can fly.
  void Fly(std::function<void()> onComplete);

 private:
  // Either may be null; Fly then only runs its callback.
  std::shared_ptr<fishing::SuccessfulFishingController> _successScreen;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _flyService;
};

class IDuelWinningStatusController {
 public:
  virtual ~IDuelWinningStatusController() = default;
  virtual void SetValue(BattleState state) = 0;
};

// Has one animation under way at a time. SetValue records the wanted state and the animation's
// events move the banner on, so a clip that fails to send ShowIdleReached or HideIdleReached
// leaves later states waiting until the banner is disabled.
class DuelWinningStatusController final : public ui::BaseViewController,
                                          public IDuelWinningStatusController,
                                          public platform::ui::IAnimationEventReceiver {
 public:
  // Localisation keys that double as the labels when no localisation is available.
  static constexpr const char* WiningText = "YOU ARE WINNING";
  static constexpr const char* LosingText = "YOU ARE LOSING";
  // The trigger names must match those in the animator.
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";

  DuelWinningStatusController() = default;
  // Copies the parts only. The flags and the last state start afresh, so a clone does not wait for
  // an animation that the original had started.
  DuelWinningStatusController(const DuelWinningStatusController& other);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  void SetValue(BattleState state) override;
  // The banner animation's callbacks.
  void ShowStarted();
  void ShowIdleReached();
  void HideIdleReached();
  void SetStateByAnimation(bool winText, bool loseText);
  // Matches events by method name, so renaming a callback in the animation or in the code needs
  // the same change on the other side.
  void OnAnimationEvent(std::string_view functionName) override;

  // True from ShowStarted until HideIdleReached, so it still holds while the hide plays.
  bool Shown() const { return _shown; }

  std::shared_ptr<platform::engine::GameObject> _winningBack, _losingBack;
  std::shared_ptr<platform::ui::Text> _winningText, _losingText;
  std::shared_ptr<platform::ui::Animator> _animator;

 protected:
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void FireTrigger(const char* trigger);
  void HideAndShowAnew();

  // The two text flags hold the wanted look. _showAfterHide asks HideIdleReached for a new show,
  // _extraUpdateRequired marks a state that came in mid-animation, and _animationInProgress lasts
  // from a trigger to its idle event.
  bool _winTextToShow = false, _loseTextToShow = false, _shown = false, _showAfterHide = false,
       _extraUpdateRequired = false, _animationInProgress = false;
  // Empty until the first SetValue and again after OnDisable. It is used only when there is an
  // animator.
  std::optional<BattleState> _lastState;
};

class Bonus final : public ui::SimpleModelViewController<BonusData> {
 public:
  static constexpr const char* ValueChangedTrigger = "ValueChanged";
  Bonus() = default;
  Bonus(const Bonus& other) : ui::SimpleModelViewController<BonusData>(other), _animator(other._animator) {}
  using ui::SimpleModelViewController<BonusData>::UpdateModel;
  void UpdateModel(BonusData data) override;
  std::shared_ptr<platform::ui::Animator> _animator;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }

 private:
  // Starts at 0, so a first update whose change is 0 plays nothing.
  uint8_t _lastPrettyBonusChange = 0;
};

class WinningColor final : public ui::SimpleModelViewController<BattleState> {
 public:
  WinningColor() = default;
  WinningColor(const WinningColor& other) : ui::SimpleModelViewController<BattleState>(other), _signature(other._signature) {}
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  using ui::SimpleModelViewController<BattleState>::UpdateModel;
  void UpdateModel(BattleState state) override;
  std::shared_ptr<platform::ui::Image> _signature;
  // Filled by Inject and not carried over by the copy constructor.
  std::shared_ptr<ui::DuelParticipantViewControllerSettings> _settings;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_signature); }
};

class DuelScoresFlyTargets;

// The part both panels share. A subclass that overrides the subscription hooks or OnDataAssigned
// must call these versions too, or the totals are neither followed nor shown at the start.
class BaseScores : public ui::ModelViewController<std::shared_ptr<player_state::DuelStateModel>>,
                   public ui::IDuelScoresFlyTargets {
 public:
  BaseScores() = default;
  BaseScores(const BaseScores& other);
  ~BaseScores() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Either may be null. Without the screen, changes are shown directly; without the flight, Scores
  // updates on the press itself.
  void Construct(std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
                 std::shared_ptr<FlyPointsFromEndFishingToScoresVfx> flyPoints);

  // Ids 1 and 2 of the points kind; anything else is not served.
  platform::engine::RectTransform* GetElementTransform(const ui::UncommonItemTypeItemId& item) const override;
  // Throws NotImplementedException for what no scores serve.
  static void CheckServed(const ui::UncommonItemTypeItemId& item);
  // Selects the slot in DuelScoresFlyTargets, so it must agree with the duel type the panel
  // serves.
  virtual bool IsMaster() const = 0;

  std::shared_ptr<DuelWinningStatusController> _winningStatus;
  std::shared_ptr<WinningColor> _playerWinningColor, _opponentWinningColor;
  // These counters are also where flying points land: GetElementTransform returns their
  // transforms.
  std::shared_ptr<ui::PointsVfxController> _playerScore, _opponentScore;

 protected:
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  void OnDataAssigned() override;

  // Takes the new total, or a value below 1 to update without waiting. Implementations show the
  // total held by the model, not this argument.
  virtual void OnPlayerTotalPointsChanged(int32_t points) = 0;
  void OnOpponentTotalPointsChanged();
  void UpdateWinningState();
  void ShowPlayerTotal();
  int32_t TotalOf(const std::shared_ptr<player_state::IDuelParticipantModel>& participant) const;

  std::shared_ptr<fishing::SuccessfulFishingController> _successfulFishingController;
  std::shared_ptr<FlyPointsFromEndFishingToScoresVfx> _flyPoints;

 private:
  // Subscriptions to the two totals; UnsubscribeFromModel leaves them null.
  platform::DisposablePtr _playerPoints, _opponentPoints;
};

// The panel for simple duels: on the press the points fly first, and the total changes when they
// are gone.
class Scores final : public BaseScores {
 public:
  Scores() = default;
  Scores(const Scores& other) : BaseScores(other) {}
  bool IsMaster() const override { return false; }

 protected:
  void OnPlayerTotalPointsChanged(int32_t points) override;
};

// The panel for master duels: the player's total and bonus share one claim handler and change on
// the press, with no flight.
class ScoresWithBonus final : public BaseScores {
 public:
  ScoresWithBonus() = default;
  ScoresWithBonus(const ScoresWithBonus& other);
  bool IsMaster() const override { return true; }

  std::shared_ptr<Bonus> _playerBonus, _opponentBonus;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  void OnDataAssigned() override;
  void OnPlayerTotalPointsChanged(int32_t points) override;

 private:
  void OnPlayerBonusDataChanged(const BonusData& data);
  void OnOpponentBonusDataChanged(const BonusData& data);
  void OnClaim();
  void RemoveClaimHandler();
  void AddClaimHandler();
  BonusData PlayerBonus() const;

  // _claimHandler is set while a press is awaited, and AddClaimHandler relies on that to avoid
  // adding a second handler.
  platform::DisposablePtr _playerBonusSubscription, _opponentBonusSubscription, _claimHandler;
};

// The scene's points destinations: the totals of the duel type being played.
// Each interface's scores register themselves when injected.
class DuelScoresFlyTargets final : public ui::IDuelScoresFlyTargets {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel>;
  explicit DuelScoresFlyTargets(std::shared_ptr<player_state::DuelStateModel> duelStateModel)
      : _duelStateModel(std::move(duelStateModel)) {}

  void Register(const BaseScores& scores);
  // None while no duel type with scores is played.
  platform::engine::RectTransform* GetElementTransform(const ui::UncommonItemTypeItemId& item) const override;

 private:
  // The duel type is read on each request, so the destination follows a change of type without a
  // new registration.
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  // Weak, so a panel that was destroyed gives no destination instead of a dangling one.
  std::weak_ptr<const BaseScores> _simple, _master;
};

// The face the duel states hold: it forwards to the panel's view.
class ScoresFace final : public ui::IDuelScoresController {
 public:
  // The view must not be null, as the calls are forwarded without a check.
  explicit ScoresFace(std::shared_ptr<BaseScores> view) : _view(std::move(view)) {}
  void AssignData(std::shared_ptr<player_state::DuelStateModel> duelStateModel) override {
    _view->AssignData(std::move(duelStateModel));
  }
  void ClearData() override { _view->ClearData(); }
  const std::shared_ptr<BaseScores>& View() const { return _view; }

 private:
  std::shared_ptr<BaseScores> _view;
};

}  // namespace game::features::duels::screens
