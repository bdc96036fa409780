#pragma once
// The funnel's milestone sources: each follows the flags that mark its
// milestones (tutorial flags, the survey stages, the end of the start-up
// flow) from its construction, and records a milestone at every delivery of
// true, the flag's value at subscription included. A flag that never turns
// true records nothing. Each source holds its subscriptions as long as it
// lives, which is as long as the application container.
#include <memory>
#include <vector>

#include "game/analytics/first_user_flow/first_user_flow_events_model.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class TutorialStateModel;
}
namespace game::startup {
class AppEventsData;
}
namespace game::analytics::surveys {
class ISurveyData;
}

namespace game::analytics::first_user_flow {

class FirstUserFlowSource {
 public:
  FirstUserFlowSource(const FirstUserFlowSource&) = delete;
  FirstUserFlowSource& operator=(const FirstUserFlowSource&) = delete;

 protected:
  explicit FirstUserFlowSource(std::shared_ptr<FirstUserFlowEventsModel> model) : _model(std::move(model)) {}
  ~FirstUserFlowSource();

  // Records `type` at each delivery of true.
  void WhenTrue(const platform::reactive::IReadOnlyReactiveProperty<bool>& flag, FirstUserFlowEventType type);

  const std::shared_ptr<FirstUserFlowEventsModel> _model;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// The tutorial's flags of the source's milestones.
class FirstUserFlowTutorialSource : public FirstUserFlowSource {
 public:
  using Dependencies = platform::di::Deps<FirstUserFlowEventsModel, player_state::TutorialStateModel>;

 protected:
  FirstUserFlowTutorialSource(std::shared_ptr<FirstUserFlowEventsModel> model,
                              std::shared_ptr<player_state::TutorialStateModel> tutorial)
      : FirstUserFlowSource(std::move(model)), _tutorial(std::move(tutorial)) {}

  const std::shared_ptr<player_state::TutorialStateModel> _tutorial;
};

// Shown, accepted, declined and hidden: an answer of either kind records its
// own step; no answer records nothing.
class FirstUserFlowSurveyEvents final : public FirstUserFlowSource {
 public:
  using Dependencies = platform::di::Deps<FirstUserFlowEventsModel, surveys::ISurveyData>;
  FirstUserFlowSurveyEvents(std::shared_ptr<FirstUserFlowEventsModel> model, std::shared_ptr<surveys::ISurveyData> survey);

 private:
  const std::shared_ptr<surveys::ISurveyData> _survey;
};

// Play pressed (the end of the start-up flow: at once when it has already
// ended, else at its end), then the main screen reached the first time.
class FistUserFlowMainScreenEvents final : public FirstUserFlowSource {
 public:
  using Dependencies =
      platform::di::Deps<FirstUserFlowEventsModel, startup::AppEventsData, player_state::TutorialStateModel>;
  FistUserFlowMainScreenEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                               std::shared_ptr<startup::AppEventsData> appEventsData,
                               std::shared_ptr<player_state::TutorialStateModel> tutorial);

 private:
  const std::shared_ptr<startup::AppEventsData> _appEventsData;
  const std::shared_ptr<player_state::TutorialStateModel> _tutorial;
  // The start-up flow's handler cannot be taken back; it checks this first.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

#define ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(Name)                                                     \
  class Name final : public FirstUserFlowTutorialSource {                                             \
   public:                                                                                            \
    Name(std::shared_ptr<FirstUserFlowEventsModel> model,                                             \
         std::shared_ptr<player_state::TutorialStateModel> tutorial);                                 \
  };

ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowFirstFishingEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowSecondFishingEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowStarsEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowLureMenuEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowLevelUpEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowLastFishingBeforeDuelEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowDuelEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowQuestsEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowChampionshipEvents)
ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE(FirstUserFlowDailyChallengeEvents)

#undef ORV_FIRST_USER_FLOW_TUTORIAL_SOURCE

}  // namespace game::analytics::first_user_flow
