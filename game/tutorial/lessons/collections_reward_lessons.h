/*
 * Defines the chain that puts a collection reward hint on the hub, from activation condition to
 * on-screen coroutine. An activation strategy evaluates its condition over the tracked properties
 * and works with a configurator type, which in turn binds a companion to the ReadyToFishing state.
 * The companion's Entry and Exit then start and stop the hint. Behaviour lives in one non-template
 * base class, while thin templates give each lesson its own companion and configurator type. The
 * activation strategies stay separate classes because their conditions and base classes differ.
 */
#pragma once
// The collection reward lessons: with a reward waiting in the album, the hub
// dims around the collections button, and its press arms the album's own
// lesson, which takes over from there. One design in two copies: the first
// star-step reward, and a location reward (arbitrated by priority).
#include <memory>
#include <string>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::features::collections {
// A forward declaration is enough for these classes, since the header uses them only in
// shared_ptr, in pointers to members and as type arguments. Code that calls into them has to
// include their own headers.
class FishCollectionsTutorialData;
class FishCollectionsTutorialModel;
}  // namespace game::features::collections
namespace game::services::collection_rewards {
class ICollectionRewardsData;
}  // namespace game::services::collection_rewards
namespace game::features::quest_events {
class IQuestEventsSystemData;
}  // namespace game::features::quest_events

namespace game::tutorial {

// Serves both as a constructor argument, from which the lesson's member pointers are picked, and
// as a template argument that makes the two companions distinct types.
enum class CollectionsReward { FirstReward, LocationReward };

// Holds the whole hint for either lesson and runs at most one coroutine at a time, recorded in
// _routine. A hint ends in one of two ways: the press lets the coroutine finish and clean up, or
// Exit terminates it and cleans up in its place.
class CollectionsRewardReadyToFishingStrategy
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>,
      public platform::IDisposable {
 public:
  // What tells the two copies apart.
  struct Lesson {
    // Getter on the data object that tells whether the album's lesson is armed. While it is true,
    // Entry shows no hint and Exit leaves the running routine alone.
    const platform::reactive::IReadOnlyReactiveProperty<bool>& (features::collections::FishCollectionsTutorialData::*armed)() const;
    // Setter on the model, called from the button press. It must belong to the same lesson as the
    // getter above, because Exit relies on that getter to tell a press from a plain departure.
    void (features::collections::FishCollectionsTutorialModel::*arm)();
    // Handed to ShowGuideHint together with the localisation provider. The struct does not own the
    // text, so it has to point at storage that outlives the companion, as the string literals in
    // LessonOf do.
    const char* guideKey;
  };

  CollectionsRewardReadyToFishingStrategy(CollectionsReward kind,
                                          std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                          std::shared_ptr<features::collections::FishCollectionsTutorialModel> tutorialModel,
                                          std::shared_ptr<features::collections::FishCollectionsTutorialData> tutorialData,
                                          std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                          std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                          GuideOverlays overlays);
  ~CollectionsRewardReadyToFishingStrategy() override;

  // Nothing while the album's lesson is armed.
  void Entry() override;
  // An armed lesson's routine finishes by itself.
  void Exit() override;
  // Does no work, although the configurator calls it. A running routine is ended by Exit, by the
  // next Entry or by the destructor.
  void Dispose() override {}

 private:
  bool Armed() const;
  platform::engine::Routine ShowHint();
  // Shared by both endings of a hint. It leaves _routine alone, so the callers clear the handle
  // themselves before calling it.
  void HideHint();

  // Chosen once from the kind and not reassigned afterwards, so a companion serves one lesson for
  // its whole life.
  Lesson _lesson;
  std::shared_ptr<fishing::FishingGameInterfaceController> _gameInterfaceController;
  std::shared_ptr<features::collections::FishCollectionsTutorialModel> _tutorialModel;
  std::shared_ptr<features::collections::FishCollectionsTutorialData> _tutorialData;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  GuideOverlays _overlays;
  // Set while a hint is on screen or being set up, and empty otherwise. Exit uses it to tell
  // whether there is anything to take down.
  platform::engine::RoutineHandle _routine;
  // Carries the press from the button callback to the coroutine, which polls it at each resume.
  // The callback does not clear the screen itself; that waits for the coroutine.
  bool _pressed = false;
  // Kept as a member rather than a coroutine local so that HideHint can drop it when the routine
  // is terminated from outside.
  Subscription _collectionsPressed;
  Subscription _outerAreaClick;
};

// Adds no behaviour: it fixes the kind at compile time, so that each lesson has its own type to be
// named in a dependency list. Without it both lessons would need the same class, and the kind
// would have to be supplied as a further constructor argument.
template <CollectionsReward Kind>
class CollectionsRewardReadyToFishingStrategyOf final : public CollectionsRewardReadyToFishingStrategy {
 public:
  using Dependencies =
      platform::di::Deps<fishing::FishingGameInterfaceController, features::collections::FishCollectionsTutorialModel,
                         features::collections::FishCollectionsTutorialData, Quellbay::Utils::CoroutineManager,
                         networking::ILocalisationDataProvider, ui::ArrowsUiHighlightController,
                         ui::ShadowsUiHighlightController, ui::InputLockController, ui::TutorialNpcController>;
  // The parameters follow the order of Dependencies, and the last four are regrouped into
  // GuideOverlays as arrows, shadows, input lock and guide. A new dependency has to be added to
  // both lists.
  CollectionsRewardReadyToFishingStrategyOf(std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                            std::shared_ptr<features::collections::FishCollectionsTutorialModel> tutorialModel,
                                            std::shared_ptr<features::collections::FishCollectionsTutorialData> tutorialData,
                                            std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                            std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                            std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
                                            std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                            std::shared_ptr<ui::InputLockController> inputLock,
                                            std::shared_ptr<ui::TutorialNpcController> guide)
      : CollectionsRewardReadyToFishingStrategy(Kind, std::move(gameInterfaceController), std::move(tutorialModel),
                                                std::move(tutorialData), std::move(coroutineManager), std::move(localisation),
                                                GuideOverlays{std::move(arrows), std::move(shadows), std::move(inputLock),
                                                              std::move(guide)}) {}
};

using CollectionsTutorialFirstRewardReadyToFishingStrategy =
    CollectionsRewardReadyToFishingStrategyOf<CollectionsReward::FirstReward>;
using CollectionsTutorialLocationRewardReadyToFishingStrategy =
    CollectionsRewardReadyToFishingStrategyOf<CollectionsReward::LocationReward>;

// Attaches the companion to the hub, showing it at once on the hub; a
// removal takes the hint down.
template <class TCompanion>
class CollectionsRewardStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, TCompanion>;
  // The companion is copied into _companion and moved only later, in the body. Moving it in the
  // initializer instead would pass an empty pointer to StateActions.
  CollectionsRewardStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                      std::shared_ptr<TCompanion> companion)
      : _companion(companion) {
    AddImmediate(StateActions::Of<state_machine::FishingGameStateMachine, state_machine::FishingGameStates,
                                  state_machine::ReadyToFishingStateCallbacks>(
                     std::move(machine), state_machine::FishingGameStates::ReadyToFishing, std::move(companion)),
                 ExitOnRemoval::WhenInState);
  }
  // The base class is disposed first, so the companion is still intact while its state actions are
  // taken down, and only then is the companion itself disposed.
  void Dispose() override {
    TutorialStatesConfigurator::Dispose();
    _companion->Dispose();
  }

 private:
  // A second owner beside the state actions, kept so that Dispose can still reach the companion
  // after they are gone.
  std::shared_ptr<TCompanion> _companion;
};

using CollectionsTutorialFirstRewardStatesConfigurator =
    CollectionsRewardStatesConfigurator<CollectionsTutorialFirstRewardReadyToFishingStrategy>;
using CollectionsTutorialLocationRewardStatesConfigurator =
    CollectionsRewardStatesConfigurator<CollectionsTutorialLocationRewardReadyToFishingStrategy>;

// Both lessons keep off duels and a quest screen that must be forced open.
struct CollectionsRewardConditions {
  // The activation strategies fill this struct by position, so these three fields must keep their
  // order: tutorial data, duel state, quest events.
  std::shared_ptr<features::collections::FishCollectionsTutorialData> tutorialData;
  std::shared_ptr<player_state::DuelStateModel> duelStateModel;
  std::shared_ptr<features::quest_events::IQuestEventsSystemData> questEvents;

  // Reads the values of the moment and subscribes to nothing. Each activation strategy has to
  // track the same three properties in its own Subscribe, so a check added here needs a matching
  // line in both.
  bool OutsideDuelsAndQuests() const;
};

// Takes no priority manager, unlike the location lesson, and so declares no priority of its own.
// Its condition is the stricter one, as it also asks for an uncompleted lesson and a pending
// reward.
class CollectionsTutorialFirstRewardStatesActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<CollectionsTutorialFirstRewardStatesConfigurator> {
 public:
  static constexpr const char* AddOverrideLog = "[CollectionsTutorialFirstRewardStatesActivationStrategy] AddOverride";
  using Dependencies =
      platform::di::Deps<ConfiguratorFactory, features::collections::FishCollectionsTutorialData, player_state::DuelStateModel,
                         features::quest_events::IQuestEventsSystemData, services::collection_rewards::ICollectionRewardsData>;
  CollectionsTutorialFirstRewardStatesActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                                         std::shared_ptr<features::collections::FishCollectionsTutorialData> tutorialData,
                                                         std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                         std::shared_ptr<features::quest_events::IQuestEventsSystemData> questEvents,
                                                         std::shared_ptr<services::collection_rewards::ICollectionRewardsData> rewardsData);
  // The pending rewards are read, not tracked.
  bool AddCondition() override;
  // Because the pending reward is not among the tracked properties, a reward that appears later
  // counts only when the condition is evaluated again for some other reason, such as a duel
  // ending.
  void Subscribe() override;
  void AddOverride() override;

 private:
  CollectionsRewardConditions _conditions;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _rewardsData;
};

// Goes through the priority manager, so meeting AddCondition is not the only thing that decides
// whether the hint is active.
class CollectionsTutorialLocationRewardStatesActivationStrategy final
    : public fishing::AbstractPriorityConfigurationInitStrategy<CollectionsTutorialLocationRewardStatesConfigurator> {
 public:
  static constexpr const char* AddOverrideLog = "[CollectionsTutorialLocationRewardStatesActivationStrategy] AddOverride";
  using Dependencies =
      platform::di::Deps<fishing::IActivationStrategiesPriorityManager, ConfiguratorFactory,
                         features::collections::FishCollectionsTutorialData, player_state::DuelStateModel,
                         features::quest_events::IQuestEventsSystemData>;
  CollectionsTutorialLocationRewardStatesActivationStrategy(
      std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
      std::shared_ptr<ConfiguratorFactory> configuratorFactory,
      std::shared_ptr<features::collections::FishCollectionsTutorialData> tutorialData,
      std::shared_ptr<player_state::DuelStateModel> duelStateModel,
      std::shared_ptr<features::quest_events::IQuestEventsSystemData> questEvents);
  // On the same scale as the change-rod lesson, which returns 10, so a change here has to be
  // weighed against the other prioritised lessons.
  int32_t Priority() const override { return 90; }
  // Lets another lesson take over while this one is active. The configurator's exit on removal
  // then clears a hint that is showing on the hub.
  bool AllowDeactivateByHigherPriority() const override { return true; }
  bool AddCondition() override;
  void Subscribe() override;
  void AddOverride() override;

 private:
  CollectionsRewardConditions _conditions;
};

}  // namespace game::tutorial
