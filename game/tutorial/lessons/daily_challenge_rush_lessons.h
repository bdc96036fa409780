/*
 * Builds each lesson as its own set of types, picked at compile time by a reference to a
 * DailyChallengeRushLesson. The activation strategy watches the lesson's ready flag and is given a
 * factory for the configurator; the configurator attaches the companion to the result states; the
 * companion shows the lesson. Shared companion and configurator behaviour sits in two non-template
 * bases, so their templates add just the lesson and the dependency list. The companion's Exit
 * disarms the lesson, which lowers the flag the activation strategy watches and so closes the
 * loop.
 */
#pragma once
// The daily challenge's two rush lessons on the won and lost duel result
// screens: the screen dims except the challenge's badge and the guide
// explains the rush until the first tap. Leaving the result records the
// first-place step and disarms the lesson. The two differ only in their
// ready flag, text, disarm call and log line.
#include <memory>
#include <string>

#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/fishing/machine/override_strategies.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_machine.h"
#include "game/ui/daily_challenge_faces.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace platform::engine {
// Declarations are enough here: the types are held through shared_ptr, which can be copied and
// destroyed without the full definition.
class RectTransform;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class InputLockController;
class ShadowsUiHighlightController;
class TutorialNpcController;
}  // namespace game::ui

namespace game::tutorial {

// What tells one rush lesson from the other.
struct DailyChallengeRushLesson {
  using ReadyFlag = const platform::reactive::IReadOnlyReactiveProperty<bool>& (
      ui::IDailyChallengeTutorialData::*)() const;
  using Disarm = void (ui::IDailyChallengeTutorialSystem::*)();

  // A pointer to the getter, not a stored value: AddCondition calls it for the current value and
  // Subscribe calls it for the property to track.
  ReadyFlag readyFlag;
  // A localisation key, looked up at each Entry, not the text that is shown.
  const char* guideTextKey;
  // Called from the companion's Exit. It has to belong to the same lesson as readyFlag, or the
  // flag that was tested would stay up after the result screen is left.
  Disarm disarm;
  const char* disposedLogLine;

  // These serve as reference template arguments, so they need static storage. Each object yields
  // its own companion, configurator and activation types, which keeps the two lessons apart in the
  // container.
  static const DailyChallengeRushLesson FirstPlace;
  static const DailyChallengeRushLesson RushMechanic;
};

// The companion of DuelWon and DuelLost.
class DailyChallengeDuelResultStateStrategy
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  // Needs the result screen to have its badge view by now, because the highlight is aimed at it
  // first.
  void Entry() override;
  // Records the step and disarms the lesson; a lock still waiting for its
  // tap is released here, so the next screen is not left locked.
  void Exit() override;

 protected:
  // Protected, so the lesson is bound by the derived template, while the other arguments come from
  // the container.
  DailyChallengeDuelResultStateStrategy(const DailyChallengeRushLesson& lesson,
                                        std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                        std::shared_ptr<ui::InputLockController> inputLock,
                                        std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                        std::shared_ptr<ui::TutorialNpcController> guide,
                                        std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                        std::shared_ptr<features::duels::IDuelResultScreenView> resultScreen,
                                        std::shared_ptr<ui::IDailyChallengeTutorialSystem> tutorialSystem);

 private:
  // The rectangle to leave lit: the one on the badge's mask if there is one, otherwise the badge's
  // own.
  std::shared_ptr<platform::engine::RectTransform> BadgeTarget() const;
  // The first tap: the lock, the dimming and the guide go.
  void Dismiss();
  // May be called repeatedly: it does nothing unless _tap is set, so a tap and the later Exit
  // release the lock once between them.
  void ReleaseLock();

  // Kept by reference, so the lesson must outlive the companion; the two static lessons do.
  const DailyChallengeRushLesson& _lesson;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<features::duels::IDuelResultScreenView> _resultScreen;
  std::shared_ptr<ui::IDailyChallengeTutorialSystem> _tutorialSystem;
  // Set from Entry until the first tap or Exit. It doubles as the sign that this companion holds
  // the lock, so clearing it anywhere but in ReleaseLock would leave the lock on.
  Subscription _tap;
};

// Adds no behaviour: it fixes the lesson and lists the dependencies. With the lesson in the type,
// one lesson's companion cannot be injected in place of the other's.
template <const DailyChallengeRushLesson& Lesson>
class DailyChallengeRushDuelResultStateStrategy final : public DailyChallengeDuelResultStateStrategy {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, ui::InputLockController, ui::ShadowsUiHighlightController,
                         ui::TutorialNpcController, networking::ILocalisationDataProvider, features::duels::IDuelResultScreenView,
                         ui::IDailyChallengeTutorialSystem>;
  // The parameters keep the order of Dependencies; change the two together.
  DailyChallengeRushDuelResultStateStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                            std::shared_ptr<ui::InputLockController> inputLock,
                                            std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                            std::shared_ptr<ui::TutorialNpcController> guide,
                                            std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                            std::shared_ptr<features::duels::IDuelResultScreenView> resultScreen,
                                            std::shared_ptr<ui::IDailyChallengeTutorialSystem> tutorialSystem)
      : DailyChallengeDuelResultStateStrategy(Lesson, std::move(tutorialStateModel), std::move(inputLock),
                                              std::move(shadows), std::move(guide), std::move(localisation),
                                              std::move(resultScreen), std::move(tutorialSystem)) {}
};

// Attaches the companion to DuelWon and DuelLost; added while the machine
// is in one of them, the lesson shows at once.
class DailyChallengeDuelResultConfigurator : public TutorialStatesConfigurator {
 public:
  // The base disposes first and the lesson's log line follows, so the line marks a finished
  // disposal.
  void Dispose() override;

 protected:
  DailyChallengeDuelResultConfigurator(const DailyChallengeRushLesson& lesson,
                                       std::shared_ptr<state_machine::DuelStateMachine> machine,
                                       std::shared_ptr<DailyChallengeDuelResultStateStrategy> companion);

 private:
  const DailyChallengeRushLesson& _lesson;
};

// TCompanion is the exact companion type, so the container hands over this lesson's own one; it
// converts to the common base pointer on the way to the base constructor.
template <const DailyChallengeRushLesson& Lesson, class TCompanion>
class DailyChallengeRushConfigurator final : public DailyChallengeDuelResultConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::DuelStateMachine, TCompanion>;
  DailyChallengeRushConfigurator(std::shared_ptr<state_machine::DuelStateMachine> machine,
                                 std::shared_ptr<TCompanion> companion)
      : DailyChallengeDuelResultConfigurator(Lesson, std::move(machine), std::move(companion)) {}
};

// In force while the daily challenge has the lesson ready.
template <const DailyChallengeRushLesson& Lesson, class TConfigurator>
class DailyChallengeRushActivationStrategy final : public fishing::AbstractConfiguratorInitStrategy<TConfigurator> {
  using Base = fishing::AbstractConfiguratorInitStrategy<TConfigurator>;

 public:
  using Dependencies = platform::di::Deps<platform::di::IFactory<TConfigurator>, ui::IDailyChallengeTutorialData,
                                          player_state::TutorialStateModel>;
  using Interfaces = platform::di::Contracts<fishing::IOverrideInit, fishing::IOverrideState, platform::IDisposable>;

  DailyChallengeRushActivationStrategy(std::shared_ptr<typename Base::ConfiguratorFactory> configuratorFactory,
                                       std::shared_ptr<ui::IDailyChallengeTutorialData> tutorialData,
                                       std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : Base(std::move(configuratorFactory)),
        _tutorialData(std::move(tutorialData)),
        _tutorialStateModel(std::move(tutorialStateModel)) {}

  // Read afresh on each call, with nothing cached. The outer parentheses are required, because a
  // call binds tighter than the member pointer operator.
  bool AddCondition() override { return ((*_tutorialData).*Lesson.readyFlag)().Value(); }
  // The recorded step only makes the lesson look again.
  void Subscribe() override {
    // The explicit this is needed: the base depends on a template parameter, so a plain
    // TrackProperty would not be looked up in it.
    this->TrackProperty(((*_tutorialData).*Lesson.readyFlag)());
    this->TrackProperty(_tutorialStateModel->DailyChallengeFirstPlaceTutorCompleted());
  }

 private:
  std::shared_ptr<ui::IDailyChallengeTutorialData> _tutorialData;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

using DailyChallengeFirstPlaceDuelResultStateStrategy =
    DailyChallengeRushDuelResultStateStrategy<DailyChallengeRushLesson::FirstPlace>;
using DailyChallengeFirstPlaceConfigurator =
    DailyChallengeRushConfigurator<DailyChallengeRushLesson::FirstPlace, DailyChallengeFirstPlaceDuelResultStateStrategy>;
using DailyChallengeFirstPlaceActivationStrategy =
    DailyChallengeRushActivationStrategy<DailyChallengeRushLesson::FirstPlace, DailyChallengeFirstPlaceConfigurator>;

using DailyChallengeRushMechanicDuelResultStateStrategy =
    DailyChallengeRushDuelResultStateStrategy<DailyChallengeRushLesson::RushMechanic>;
using DailyChallengeRushMechanicConfigurator =
    DailyChallengeRushConfigurator<DailyChallengeRushLesson::RushMechanic, DailyChallengeRushMechanicDuelResultStateStrategy>;
using DailyChallengeRushMechanicActivationStrategy =
    DailyChallengeRushActivationStrategy<DailyChallengeRushLesson::RushMechanic, DailyChallengeRushMechanicConfigurator>;

}  // namespace game::tutorial
