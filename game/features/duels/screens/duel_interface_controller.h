/*
 * Puts one interface, IDuelInterfaceController, on two levels. DuelInterfaceController is a scene
 * component that holds the widgets of a single duel type, and DuelInterfaceDecorator implements
 * the same interface by looking up such a display anew for every call. The layout code fills the
 * public fields first, the installers then bind the finished display into the container, and the
 * decorator receives the displays together with the DuelStateModel they share. Rod selection is
 * passed on to an animation controller, whose Master variant also knows the lure switcher.
 */
#pragma once
// The heads-up display of a running duel, one per duel type in the scene:
// countdown, panels, lure card(s), give-up button and the finish message.
// The duel states reach the one of the type being played through the
// decorator. The display decides one thing itself: when the give-up button
// is offered.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/duel_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/duel_type.h"

namespace platform::ui {
class Animator;
class Text;
}  // namespace platform::ui
namespace game::player_state {
class DuelStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::features::duels {

class BaseDuelLureCardController;
class CountdownController;
class InGameLureSelectionController;
class SurrenderButtonController;

// Hides which animation controller is behind the rod selection switch. The display itself holds a
// SimpleDuelInterfaceAnimationController pointer, and since the Master variant derives from that
// class, either one fits the same field.
class IDuelInterfaceAnimationController {
 public:
  virtual ~IDuelInterfaceAnimationController() = default;
  virtual void RodSelectionSetActive(bool isActive) = 0;
};

class SimpleDuelInterfaceAnimationController : public platform::engine::Component, public IDuelInterfaceAnimationController {
 public:
  static constexpr const char* RodSelectionParameter = "RodSelection";
  SimpleDuelInterfaceAnimationController() = default;
  // Copies the pointer and not the animator, so right after this constructor the copy and its
  // source refer to the same animator; OnCloned is the hook that is given the clone map. A field
  // added to this class must be added to this list as well, or copies start with it null.
  SimpleDuelInterfaceAnimationController(const SimpleDuelInterfaceAnimationController& other)
      : Component(other), _duelUiAnimator(other._duelUiAnimator) {}
  void RodSelectionSetActive(bool isActive) override;

  // Public because the layout builder assigns it from outside. In both layouts it is the animator
  // on the display's root, the same one the countdown uses.
  std::shared_ptr<platform::ui::Animator> _duelUiAnimator;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Follows the switcher: "ActiveCard" is 1 for the first duel lure, 2 for the second.
class MasterDuelInterfaceAnimationController final : public SimpleDuelInterfaceAnimationController {
 public:
  static constexpr const char* ActiveCardParameter = "ActiveCard";
  MasterDuelInterfaceAnimationController() = default;
  // Names the switcher but leaves out _selection, so a copy starts with that handle empty and does
  // not take over the one its source holds.
  MasterDuelInterfaceAnimationController(const MasterDuelInterfaceAnimationController& other)
      : SimpleDuelInterfaceAnimationController(other), _inGameLureSelectionController(other._inGameLureSelectionController) {}
  ~MasterDuelInterfaceAnimationController() override;

  std::shared_ptr<InGameLureSelectionController> _inGameLureSelectionController;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void ShowActiveCard();
  platform::DisposablePtr _selection;
};

// The give-up rule's three values from the duel configuration.
struct GiveUpButtonRule {
  // The struct stays an aggregate with zero defaults, so a caller of the second Construct can
  // write GiveUpButtonRule{0.5f, 30.0f, 3}. The values are then matched by position, which makes
  // the order of these fields part of the contract.
  float MinPointsRatioToShowGiveUpButton = 0;
  float GiveUpButtonTime = 0;
  int32_t DuelsCountPlayerCanNotSurrender = 0;
};

// Plays three roles at once: a view controller that can be shown and hidden, the interface the
// duel states talk to, and an initialisable for the container. Being final, it cannot be extended
// for a new duel type; the types differ by the components the layout puts into its fields.
class DuelInterfaceController final : public ui::BaseViewController,
                                      public ui::IDuelInterfaceController,
                                      public platform::di::IInitializable {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, services::balancing::GameBalancingProvider,
                                          player_state::UserInventory>;

  DuelInterfaceController() = default;
  DuelInterfaceController(const DuelInterfaceController& other);
  ~DuelInterfaceController() override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Takes the same types as the Dependencies list above and in the same order, so the two have to
  // be changed together.
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                 std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                 std::shared_ptr<player_state::UserInventory> userInventory);
  // The same with the rule given and the played duels counted by `duelsCount`.
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel, GiveUpButtonRule rule,
                 std::function<int32_t()> duelsCount);
  void Initialize() override;

  // Gives back what the layout wrote into _duelType: Master for "DuelUI", Simple for
  // "SimpleDuelUI". A display built without a layout reports None.
  DuelType Type() const { return _duelType; }

  std::shared_ptr<ui::IDuelCountdownController> Countdown() override;
  // The panel getters promise an interface, while the layout fields behind them are plain
  // Components. The converted pointers have their own members at the end of the class, so a panel
  // put into a field must also implement the matching interface.
  std::shared_ptr<ui::IDuelParticipantController> OpponentStatusController() override;
  std::shared_ptr<ui::IDuelParticipantController> PlayerController() override;
  std::shared_ptr<ui::IDuelParticipantController> OpponentController() override;
  std::shared_ptr<ui::IDuelScoresController> Scores() override;
  std::shared_ptr<ui::IDuelLureCardsController> DuelLureCardsController() override;
  std::shared_ptr<ui::ISurrenderButtonController> SurrenderButtonController() override;
  // Can return the field directly because it already has the promised type, unlike the panels. The
  // result is null as long as the layout has not set it.
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() override { return _burredEffectCapturer; }
  void Show() override;
  // Passes false, so a plain Hide does not skip the animation. Both overloads are declared here
  // because declaring just one would hide the other from callers that use this class.
  void Hide() override { Hide(false); }
  // The qualified name matters: an unqualified Hide(skipAnimation) would dispatch back to this
  // override and recurse without end.
  void Hide(bool skipAnimation) override { BaseViewController::Hide(skipAnimation); }
  void SetRodSelectionModeActive(bool isActive) override;
  // The optional lets a caller give a title with no message at all, which is a different input
  // from an empty string.
  void ShowDuelFinishMessage(const std::string& title, const std::optional<std::string>& message) override;
  // The three finishes without text differ just in the index they pass: 0 when the bot surrenders,
  // 1 when the player does, 2 when time runs out. The number is a position, so reordering the
  // backgrounds changes what these calls show.
  void ShowDuelFinishMessageBotSurrenders() override { ShowTitleBackground(0); }
  void ShowDuelFinishMessagePlayerSurrenders() override { ShowTitleBackground(1); }
  void ShowDuelFinishMessageTimeOut() override { ShowTitleBackground(2); }
  void HideDuelFinishMessage() override;
  void ShowDuelCountdown() override;
  void HideDuelCountdown() override;
  void DuelParticipantsMoveIn() override;
  void DuelParticipantsMoveOut() override;
  void ResetGiveUpButton() override;
  // Belongs to the concrete display and has no counterpart in the decorator, so code that holds
  // the decorator cannot ask this question through it.
  bool IsGiveUpButtonActive() const { return _isGiveUpButtonActive; }

  // Set in the layout. The panels are components that meet the panel faces.
  DuelType _duelType = DuelType::None;
  std::shared_ptr<platform::engine::GameObject> _duelFinishContainer;
  std::shared_ptr<platform::ui::Text> _duelFinishTitle;
  std::shared_ptr<platform::ui::Text> _duelFinishMessage;
  std::shared_ptr<platform::engine::GameObject> _duelFinishTitleWinBG;
  std::shared_ptr<platform::engine::GameObject> _duelFinishTitleLoseBG;
  std::shared_ptr<platform::engine::GameObject> _duelFinishTitleTimeOutBG;
  std::shared_ptr<platform::engine::GameObject> _duelFinishMessageBG;
  std::shared_ptr<CountdownController> _duelCountdown;
  std::shared_ptr<platform::engine::Component> _opponentStatusController;
  std::shared_ptr<platform::engine::Component> _playerController;
  std::shared_ptr<platform::engine::Component> _opponentController;
  std::shared_ptr<platform::engine::Component> _scores;
  // Typed by the base class so that one field serves both layouts: the switcher with two cards for
  // Master, the single card for Simple.
  std::shared_ptr<BaseDuelLureCardController> _duelLureCardsController;
  // The namespace has to be spelled out. Inside this class the plain name
  // SurrenderButtonController means the getter declared above, which hides the type.
  std::shared_ptr<features::duels::SurrenderButtonController> _surrenderButtonController;
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> _burredEffectCapturer;
  std::shared_ptr<SimpleDuelInterfaceAnimationController> _duelInterfaceAnimationController;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // The callers in this class pass the literals 0, 1 and 2, so _backgrounds needs three entries
  // before any of them runs.
  void ShowTitleBackground(size_t index);
  void OnTimeChanged(int32_t secondsLeft);

  std::vector<std::shared_ptr<platform::engine::GameObject>> _backgrounds;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  // A callable and not a number, so the count can be read at the moment it is needed. It also lets
  // the second Construct work without an inventory.
  std::function<int32_t()> _duelsCount;
  GiveUpButtonRule _rule;
  bool _isGiveUpButtonActive = false;
  int32_t _duelsTotalCount = 0;
  platform::DisposablePtr _timeSubscription;
  // The panels' faces, made once per copy.
  std::shared_ptr<ui::IDuelParticipantController> _opponentStatusFace, _playerFace, _opponentFace;
  std::shared_ptr<ui::IDuelScoresController> _scoresFace;
};

// Forwards every call to the display of the duel type being played, and to
// the last one while the type is None.
class DuelInterfaceDecorator final : public ui::IDuelInterfaceController {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  using Dependencies = platform::di::Deps<platform::di::All<DuelInterfaceController>, player_state::DuelStateModel>;
  // {0} stands for the duel type and {1} for the name handed to CurrentDuelUI, so a call to Show
  // ends the line with "Show does nothing."
  static constexpr const char* NoInterfaceError = "[Duel] No in-duel interface for duel type {0}: {1} does nothing.";

  // InvalidOperationException for two displays of one type.
  DuelInterfaceDecorator(std::vector<std::shared_ptr<DuelInterfaceController>> duelUIs,
                         std::shared_ptr<player_state::DuelStateModel> duelStateModel);

  // The literal passed by each forwarder is its own method name for the error line and must follow
  // a rename by hand, as the compiler does not check it. A controller returned here belongs to the
  // display chosen at that moment; a caller that keeps it stays with that display even after the
  // duel type changes.
  std::shared_ptr<ui::IDuelCountdownController> Countdown() override { return CurrentDuelUI("Countdown").Countdown(); }
  std::shared_ptr<ui::IDuelParticipantController> OpponentStatusController() override {
    return CurrentDuelUI("OpponentStatusController").OpponentStatusController();
  }
  std::shared_ptr<ui::IDuelParticipantController> PlayerController() override { return CurrentDuelUI("PlayerController").PlayerController(); }
  std::shared_ptr<ui::IDuelParticipantController> OpponentController() override {
    return CurrentDuelUI("OpponentController").OpponentController();
  }
  std::shared_ptr<ui::IDuelScoresController> Scores() override { return CurrentDuelUI("Scores").Scores(); }
  std::shared_ptr<ui::IDuelLureCardsController> DuelLureCardsController() override {
    return CurrentDuelUI("DuelLureCardsController").DuelLureCardsController();
  }
  std::shared_ptr<ui::ISurrenderButtonController> SurrenderButtonController() override {
    return CurrentDuelUI("SurrenderButtonController").SurrenderButtonController();
  }
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() override {
    return CurrentDuelUI("BurredEffectCapturer").BurredEffectCapturer();
  }
  void Show() override { CurrentDuelUI("Show").Show(); }
  // Why the last display is remembered shows here: if Show ran for Master and the type has since
  // gone to None, Hide still reaches the Master display. There it becomes Hide(false), as the
  // decorator has no overload that skips the animation.
  void Hide() override { CurrentDuelUI("Hide").Hide(); }
  void SetRodSelectionModeActive(bool isActive) override { CurrentDuelUI("SetRodSelectionModeActive").SetRodSelectionModeActive(isActive); }
  void ShowDuelFinishMessage(const std::string& title, const std::optional<std::string>& message) override {
    CurrentDuelUI("ShowDuelFinishMessage").ShowDuelFinishMessage(title, message);
  }
  void ShowDuelFinishMessageBotSurrenders() override { CurrentDuelUI("ShowDuelFinishMessageBotSurrenders").ShowDuelFinishMessageBotSurrenders(); }
  void ShowDuelFinishMessagePlayerSurrenders() override {
    CurrentDuelUI("ShowDuelFinishMessagePlayerSurrenders").ShowDuelFinishMessagePlayerSurrenders();
  }
  void ShowDuelFinishMessageTimeOut() override { CurrentDuelUI("ShowDuelFinishMessageTimeOut").ShowDuelFinishMessageTimeOut(); }
  void HideDuelFinishMessage() override { CurrentDuelUI("HideDuelFinishMessage").HideDuelFinishMessage(); }
  void ShowDuelCountdown() override { CurrentDuelUI("ShowDuelCountdown").ShowDuelCountdown(); }
  void HideDuelCountdown() override { CurrentDuelUI("HideDuelCountdown").HideDuelCountdown(); }
  void DuelParticipantsMoveIn() override { CurrentDuelUI("DuelParticipantsMoveIn").DuelParticipantsMoveIn(); }
  void DuelParticipantsMoveOut() override { CurrentDuelUI("DuelParticipantsMoveOut").DuelParticipantsMoveOut(); }
  void ResetGiveUpButton() override { CurrentDuelUI("ResetGiveUpButton").ResetGiveUpButton(); }

 private:
  // The null display, which writes the error line, when there is none.
  ui::IDuelInterfaceController& CurrentDuelUI(const char* call);

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  // Holds shared ownership, so the display objects live at least as long as the decorator does.
  // Keying by type leaves room for one display per type.
  std::map<DuelType, std::shared_ptr<DuelInterfaceController>> _duelUIs;
  std::shared_ptr<DuelInterfaceController> _lastCachedDuelUI;
  // Held by the interface type, because DuelInterfaceController is final and a do-nothing version
  // cannot derive from it.
  std::shared_ptr<ui::IDuelInterfaceController> _nullDuelUI;
};

// Bind one display into the scene's container: itself, its animation
// controller, and itself as an initialisable; the Master one also its switcher.
class SimpleDuelInterfaceControllerInstaller final : public platform::engine::MonoInstaller {
 public:
  SimpleDuelInterfaceControllerInstaller() = default;
  SimpleDuelInterfaceControllerInstaller(const SimpleDuelInterfaceControllerInstaller& other)
      : MonoInstaller(other), _duelInterfaceController(other._duelInterfaceController), _animationController(other._animationController) {}
  // Both fields below must be set before this runs; the layout builder does so right after adding
  // the installer to the root.
  void InstallBindings() override;

  std::shared_ptr<DuelInterfaceController> _duelInterfaceController;
  std::shared_ptr<SimpleDuelInterfaceAnimationController> _animationController;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Stands apart from the Simple installer, which is final. It differs in the derived type of its
// animation controller and in carrying the switcher as a third component.
class MasterDuelInterfaceControllerInstaller final : public platform::engine::MonoInstaller {
 public:
  MasterDuelInterfaceControllerInstaller() = default;
  // All three pointers are listed by hand; one left out would be null in every copy of the
  // template, with no complaint from the compiler.
  MasterDuelInterfaceControllerInstaller(const MasterDuelInterfaceControllerInstaller& other)
      : MonoInstaller(other),
        _duelInterfaceController(other._duelInterfaceController),
        _animationController(other._animationController),
        _inGameLureSelectionController(other._inGameLureSelectionController) {}
  void InstallBindings() override;

  std::shared_ptr<DuelInterfaceController> _duelInterfaceController;
  std::shared_ptr<MasterDuelInterfaceAnimationController> _animationController;
  std::shared_ptr<InGameLureSelectionController> _inGameLureSelectionController;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::duels
