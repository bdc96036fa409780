/*
 * Puts the lure cards of a running duel on screen through an abstract base controller with two
 * subclasses, helped by a class for card flights and a receiver for animation events. The base
 * holds what both views share: the assigned data, the current cards, the upgrade button, the
 * subscriptions and the cancellation source for stats updates. It reaches a subclass through
 * virtual hooks, for instance when data is assigned or a card is replaced, and the subclass says
 * which card is current and how an upgrade looks. Construct supplies the services, so it has to
 * run before anything that uses them.
 */
#pragma once
// The duel's lure card(s) on the in-duel interface, with their statistics
// and an upgrade button so the player can upgrade between casts. A Simple
// duel shows its one lure (the radar round shows its active lure on the same
// view); a Master duel shows both duel lures and a button that switches the
// lure the player fishes with. When the interface shows, the chosen cards fly
// in from where the lure selection screen left them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/hud/booster_hints.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/duel_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::ui {
// Forward declarations are enough here because these types appear only behind shared_ptr; a source
// file that calls into them has to include their full headers.
class Animator;
class Button;
class Canvas;
}  // namespace platform::ui
namespace Quellbay::Utils {
class AnimationEvents;
class CoroutineManager;
}  // namespace Quellbay::Utils
namespace game::player_state {
class ICardsSystem;
class ICardsUpgradeSystem;
class ILureCardsData;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class BaseCardView;
}
namespace game::features::cards_menu {
class CardStatsView;
class LureUpgradeController;
class UpgradeButtonController;
class UpgradeButtonModel;
}  // namespace game::features::cards_menu

namespace game::features::duels {

class LureSelectionScreenController;
class SimpleLureSelectionScreenController;

// One card's flight from the lure selection screen into the interface.
class CardMover {
 public:
  CardMover(std::shared_ptr<Quellbay::Utils::CoroutineManager> routines, std::shared_ptr<platform::engine::RectTransform> cardOnDuelUiScreen,
            std::shared_ptr<platform::engine::RectTransform> cardOnLureSelectionScreen,
            std::shared_ptr<platform::engine::RectTransform> animationRoot);
  void Move(float duration);
  // False until a flight has begun, because the flag starts out false; the answer comes from the
  // shared flag and not from the routine itself.
  bool IsMoving() const { return *_isMove; }

 private:
  // Static, with every argument passed by value, so a suspended flight holds its own references to
  // the card, the container and the flag and never touches the CardMover. Turning a parameter into
  // a reference could leave it dangling after the first suspension.
  static platform::engine::Routine Flight(std::shared_ptr<platform::engine::RectTransform> card,
                                          std::shared_ptr<platform::engine::Transform> container, platform::engine::Vector3 start,
                                          float startScale, float duration, std::shared_ptr<bool> running);

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _routines;
  std::shared_ptr<platform::engine::RectTransform> _cardOnDuelUiScreen;
  std::shared_ptr<platform::engine::RectTransform> _cardOnLureSelectionScreen;
  std::shared_ptr<platform::engine::RectTransform> _animationRoot;
  // Kept on the heap and shared with Flight, so the routine can still write to it if the mover is
  // destroyed mid-flight. Each newly constructed mover gets its own flag, so two cards in flight
  // report separately.
  std::shared_ptr<bool> _isMove = std::make_shared<bool>(false);
};

// Cannot be created itself: a concrete view has to supply MoveToPosition, GetCurrentCard and the
// two upgrade animations. The data hooks have default versions, so overriding those is optional.
class BaseDuelLureCardController : public ui::BaseViewController, public ui::IDuelLureCardsController {
 public:
  using Localisation = services::localisation::LocalisationDataProvider;
  using StatsView = cards_menu::CardStatsView;

  BaseDuelLureCardController();
  // Written by hand because _movers holds unique_ptrs, which a member-by-member copy could not
  // duplicate. A new member therefore has to be considered here as well, or a clone starts with
  // its default value.
  BaseDuelLureCardController(const BaseDuelLureCardController& other);
  ~BaseDuelLureCardController() override;

  // Not virtual: each subclass declares a Construct with one more parameter, its selection screen,
  // which hides this one instead of overriding it. A new shared service has to be added to all
  // three signatures and to both Dependencies lists.
  void Construct(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                 std::shared_ptr<player_state::ICardsSystem> lureCardsSystem, std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                 std::shared_ptr<cards_menu::LureUpgradeController> lureUpgradeController,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> routines, std::shared_ptr<Localisation> localisation);

  void AssignData(ui::LureCardsSelectorViewData data) override;
  void ClearData() override;
  // Empty while no data is assigned. It returns a reference to the live member, so a caller that
  // may trigger ClearData should copy what it still needs first.
  const std::optional<ui::LureCardsSelectorViewData>& Model() const { return _model; }
  void Show() override;
  // Forwards to the virtual bool version, so a subclass that overrides only that one changes both
  // ways of hiding.
  void Hide() override { Hide(false); }
  void Hide(bool skipAnimation) override;

  // The duel's cards as they are now, in the duel's order.
  const std::vector<player_state::LureCardPtr>& Lures() const { return _lures; }
  // The button view's model, or the view's own without one.
  std::shared_ptr<cards_menu::UpgradeButtonModel> ButtonModel() const;
  std::shared_ptr<cards_menu::UpgradeButtonController> UpgradeButton() const { return _upgradeButtonController; }
  std::shared_ptr<platform::engine::RectTransform> CardsContent() const { return _cardsContent; }

  virtual void MoveToPosition() = 0;
  virtual player_state::LureCardPtr GetCurrentCard() const = 0;
  void UpdateUpgradeButton();
  void MakeUpgradeButtonClickable();
  void MakeUpgradeButtonNotClickable();

  // Set in the layout; the button view, the effect and its events may be absent.
  std::shared_ptr<platform::ui::Button> _upgradeButton;
  std::shared_ptr<cards_menu::UpgradeButtonController> _upgradeButtonController;
  std::shared_ptr<platform::ui::Animator> _lureUpgradeAnimator;
  std::shared_ptr<platform::engine::RectTransform> _cardsContent;
  float _cardsVfxMoveTime = 0.5f;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _cardUpgradeEvents;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Copying duplicates pointers that still refer to the original's objects, and this is the step
  // where a clone can swap them through the map. Subclasses override it because they add layout
  // fields of their own.
  void OnCloned(const platform::engine::CloneMap& map) override;

  virtual void PlayUpgradeAnimation() = 0;
  virtual void PlayStatsUpgradeAnimation() = 0;
  virtual void OnDataAssigned();
  virtual void OnDataCleared();
  // A duel card replaced in the player's collection, already in Lures().
  virtual void OnLureReplaced(const player_state::LureCardPtr&) {}

  // Takes its rectangles by reference, unlike the tasks below, because this is a plain call that
  // returns before the caller's pointers can go away.
  void MoveCardToPosition(const std::shared_ptr<platform::engine::RectTransform>& from,
                          const std::shared_ptr<platform::engine::RectTransform>& to);
  // The view and the card come by value so that the task owns them while it waits; by then the
  // caller's variables may be gone or the card replaced in Lures().
  platform::async::Task<> SetCardStats(std::shared_ptr<StatsView> statsView, player_state::LureCardPtr card, bool animate,
                                       bool forceDisable);
  static void UpdateStatPanelVisibility(StatsView& statsView, bool forceDisable);
  // Fire and forget, with failures logged.
  void Run(platform::async::Task<> task);

  std::shared_ptr<Localisation> _localisationDataProvider;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _routines;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;

 private:
  void SubscribeToModel();
  void UnsubscribeFromModel();
  void OnCardUpgraded();
  void UpgradeCurrentCard();
  // Static and given its controller and card by value, so an upgrade once started does not depend
  // on this view still existing.
  static platform::async::Task<> Upgrade(std::shared_ptr<cards_menu::LureUpgradeController> controller, player_state::LureCardPtr card);
  // Holds the controller through self for as long as the update runs, which an ordinary member
  // coroutine would not do. It also gets its own pointer to the cancellation source, so it keeps
  // watching the source it started with even after the member has been pointed at a newer one.
  static platform::async::Task<> StatsUpdate(std::shared_ptr<BaseDuelLureCardController> self, std::shared_ptr<StatsView> statsView,
                                             player_state::LureCardPtr card, bool animate, bool forceDisable,
                                             std::shared_ptr<platform::async::CancellationTokenSource> source);
  static platform::async::Task<> Observed(platform::async::Task<> task);

  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<player_state::ILureCardsData> _lureCardsData;
  std::shared_ptr<cards_menu::LureUpgradeController> _lureUpgradeController;
  std::shared_ptr<cards_menu::UpgradeButtonModel> _buttonModel;
  // Shared and not unique because a running StatsUpdate holds the same source; replacing this
  // pointer must not destroy the one still in use.
  std::shared_ptr<platform::async::CancellationTokenSource> _setStatsCancellationTokenSource;
  // Optional, so that having no data can be told apart from data that lists no cards.
  std::optional<ui::LureCardsSelectorViewData> _model;
  std::vector<player_state::LureCardPtr> _lures;
  std::vector<std::unique_ptr<CardMover>> _movers;
  // Each subscription has a handle of its own, so one can be dropped or renewed without disturbing
  // the other three.
  platform::DisposablePtr _luresTracker;
  platform::DisposablePtr _upgradedSubscription;
  platform::DisposablePtr _upgradeClick;
  platform::DisposablePtr _upgradeComplete;
};

// The one lure of a Simple duel, and the radar round's active lure.
class SimpleDuelLureCardController final : public BaseDuelLureCardController, public fishing::hud::ISimpleDuelLureCardController {
 public:
  using Dependencies = platform::di::Deps<player_state::ICardsUpgradeSystem, player_state::ICardsSystem, player_state::ILureCardsData,
                                          cards_menu::LureUpgradeController, Quellbay::Utils::CoroutineManager, Localisation,
                                          platform::di::Optional<SimpleLureSelectionScreenController>>;
  // Animator triggers are found by their text, so this value and the animator's parameter name
  // have to change together.
  static constexpr const char* ShowTrigger = "Show";

  SimpleDuelLureCardController() = default;
  SimpleDuelLureCardController(const SimpleDuelLureCardController& other);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                 std::shared_ptr<player_state::ICardsSystem> lureCardsSystem, std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                 std::shared_ptr<cards_menu::LureUpgradeController> lureUpgradeController,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> routines, std::shared_ptr<Localisation> localisation,
                 std::shared_ptr<SimpleLureSelectionScreenController> screen);

  // Accepts a list of ids because the interface does, although this view has only one card and one
  // stats panel to show.
  void ShowLures(std::vector<int16_t> lureIds) override;
  void HideAndClear() override;
  void Show() override;
  using BaseDuelLureCardController::Hide;
  // Declaring this override hides the base's Hide() by name, which is why the using line above
  // brings it back.
  void Hide(bool skipAnimation) override;
  void MoveToPosition() override;
  player_state::LureCardPtr GetCurrentCard() const override;

  std::shared_ptr<ui::BaseCardView> _card;
  std::shared_ptr<StatsView> _cardStats;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void PlayUpgradeAnimation() override;
  void PlayStatsUpgradeAnimation() override;
  void OnDataAssigned() override;
  // The base promises that the card is already in Lures() by now, so what remains is to bring the
  // view into line with it.
  void OnLureReplaced(const player_state::LureCardPtr& card) override { UpdateDuelLure(card); }

 private:
  void UpdateDuelLure(const player_state::LureCardPtr& card);
  platform::async::Task<> StatsThenClickable();

  // Null when the container has no such screen, since Dependencies marks it optional; check it
  // before use.
  std::shared_ptr<SimpleLureSelectionScreenController> _simpleLureSelectionScreenController;
};

// The Master duel's two lures and the switch between them.
class InGameLureSelectionController final : public BaseDuelLureCardController {
 public:
  using Dependencies = platform::di::Deps<player_state::ICardsUpgradeSystem, player_state::ICardsSystem, player_state::ILureCardsData,
                                          cards_menu::LureUpgradeController, Quellbay::Utils::CoroutineManager, Localisation,
                                          platform::di::Optional<LureSelectionScreenController>>;
  // The four selection triggers cover two cards, each animated or immediate, matching the index
  // and immediately arguments of AnimateTransition.
  static constexpr const char* SelectFirstTrigger = "SelectFirst";
  static constexpr const char* SelectFirstImmediatelyTrigger = "SelectFirstImmediately";
  static constexpr const char* SelectSecondTrigger = "SelectSecond";
  static constexpr const char* SelectSecondImmediatelyTrigger = "SelectSecondImmediately";
  static constexpr const char* CardShakingTrigger = "CardShaking";
  static constexpr const char* FirstCardShowParametersTrigger = "FirstCardShowParameters";
  static constexpr const char* SecondCardShowParametersTrigger = "SecondCardshowParameters";
  // A format template: {0} has to be filled with the number of lures found before the text is
  // logged.
  static constexpr const char* WrongLureCountError = "[Duel] The lure switcher needs exactly two duel lures, got {0}.";

  InGameLureSelectionController() = default;
  InGameLureSelectionController(const InGameLureSelectionController& other);
  ~InGameLureSelectionController() override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                 std::shared_ptr<player_state::ICardsSystem> lureCardsSystem, std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                 std::shared_ptr<cards_menu::LureUpgradeController> lureUpgradeController,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> routines, std::shared_ptr<Localisation> localisation,
                 std::shared_ptr<LureSelectionScreenController> screen);

  // Carries no arguments, so a handler reads SelectedCardIndex or GetCurrentCard() to learn what
  // was chosen.
  platform::Event<> OnSelectCard;
  // Zero-based: 0 is the first card and 1 the second, so a new view starts on the first.
  int32_t SelectedCardIndex = 0;

  void Show() override;
  using BaseDuelLureCardController::Hide;
  void Hide(bool skipAnimation) override;
  void MoveToPosition() override;
  player_state::LureCardPtr GetCurrentCard() const override;
  void SelectNextCard();
  void SecondCardShaking();
  // The card views' rectangles, where the lures lesson points.
  std::shared_ptr<platform::engine::RectTransform> FirstCard() const;
  std::shared_ptr<platform::engine::RectTransform> SecondCard() const;

  std::shared_ptr<platform::ui::Animator> _cardsAnimator;
  std::shared_ptr<platform::ui::Button> _selectButton;
  std::shared_ptr<ui::BaseCardView> _firstCard;
  std::shared_ptr<StatsView> _firstCardStats;
  std::shared_ptr<ui::BaseCardView> _secondCard;
  std::shared_ptr<StatsView> _secondCardStats;

 protected:
  // Hides nothing but replaces the base version for this class, so the base's setup happens only
  // if this one calls it.
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void PlayUpgradeAnimation() override;
  void PlayStatsUpgradeAnimation() override;
  void OnDataAssigned() override;
  void OnLureReplaced(const player_state::LureCardPtr& card) override { UpdateDuelLure(card); }

 private:
  void SelectCard(int32_t index, bool immediately);
  void AnimateTransition(int32_t index, bool immediately);
  void UpdateDuelLure(const player_state::LureCardPtr& card);
  void SetInteractable(bool interactable);
  void DropPendingShake();
  // There is no range check: 0 gives the first panel and every other value, 1 as well as 5 or -1,
  // gives the second.
  std::shared_ptr<StatsView> StatsOf(int32_t index) const { return index == 0 ? _firstCardStats : _secondCardStats; }
  platform::async::Task<> StatsThenClickable();

  // Optional in Dependencies, so it may be null.
  std::shared_ptr<LureSelectionScreenController> _lureSelectionScreen;
  // Keyed by id, so a view can be found from a card without knowing whether it is first or second.
  // A map keeps one entry per key, so two lures with the same id could not both be held.
  std::map<int16_t, std::shared_ptr<ui::BaseCardView>> _lureViews;
  // Parallel to _lureViews: both maps need the same keys, so fill and clear them together.
  std::map<int16_t, std::shared_ptr<StatsView>> _lureStatViews;
  platform::DisposablePtr _selectClick;
  platform::DisposablePtr _pendingShake;
};

// Called by the card animations: which of the two cards draws in front.
class LureCardAnimationEvents final : public platform::engine::Component {
 public:
  LureCardAnimationEvents() = default;
  // The copied pointers still refer to the source's canvases until OnCloned runs.
  LureCardAnimationEvents(const LureCardAnimationEvents& other)
      : Component(other), _firstCard(other._firstCard), _secondCard(other._secondCard) {}
  void SwitchToFirst();
  void SwitchToSecond();
  // Deliberately does nothing: an animation can raise this event and the drawing order stays as
  // the last switch left it.
  void SwitchToIdle() {}

  std::shared_ptr<platform::ui::Canvas> _firstCard;
  std::shared_ptr<platform::ui::Canvas> _secondCard;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::duels
