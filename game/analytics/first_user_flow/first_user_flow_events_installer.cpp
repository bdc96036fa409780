/*
 * Binds the parts of the onboarding funnel as single instances and declares the signal for its
 * analytics model. Steps flow from the sources to the model, into the set of sent steps and on to
 * the listener, so the order of the eager bindings matters.
 */
#include "game/analytics/first_user_flow/first_user_flow_events_installer.h"

#include "game/analytics/first_user_flow/first_user_flow_events_data.h"
#include "game/analytics/first_user_flow/first_user_flow_events_listener.h"
#include "game/analytics/first_user_flow/first_user_flow_events_model.h"
#include "game/analytics/first_user_flow/first_user_flow_sources.h"
#include "game/analytics/first_user_flow/prefs_saver_loader.h"
#include "game/analytics/surveys/survey_data.h"
#include "game/player_state/tutorial_state_model.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/signal_bus.h"

namespace game::analytics::first_user_flow {

namespace {

// The fold over the comma operator binds the sources from left to right, in the order of the
// template arguments.
template <class... Sources>
void BindFirstUserFlowSources(platform::di::DiContainer& container) {
  (container.Bind<Sources>().AsSingle().NonLazy(), ...);
}

}  // namespace

void FirstUserFlowEventsInstaller::InstallBindings() {
  auto& container = Container();
  // Bound both ways because the model asks for the concrete class, to add steps, and the listener
  // for the interface, to hear them. AsSingle makes both receive the same set.
  container.BindInterfacesAndSelfTo<FirstUserFlowEventsData>().AsSingle();
  container.BindInterfacesTo<PrefsSaverLoader>().AsSingle();
  // Stays ahead of the sources: a step recorded with no subscriber would enter the set without
  // being sent.
  container.Bind<FirstUserFlowEventsListener>().AsSingle().NonLazy();
  container.BindInterfacesTo<FirstUserFlowAnalyticsModelFactory>().AsSingle();
  container.Bind<FirstUserFlowEventsModel>().AsSingle();
  BindFirstUserFlowSources<FirstUserFlowSurveyEvents, FistUserFlowMainScreenEvents, FirstUserFlowFirstFishingEvents,
                           FirstUserFlowSecondFishingEvents, FirstUserFlowStarsEvents, FirstUserFlowLureMenuEvents,
                           FirstUserFlowLevelUpEvents, FirstUserFlowLastFishingBeforeDuelEvents, FirstUserFlowDuelEvents,
                           FirstUserFlowQuestsEvents, FirstUserFlowChampionshipEvents,
                           FirstUserFlowDailyChallengeEvents>(container);
  container.Resolve<platform::di::SignalBus>()->DeclareSignal<FirstUserFlowEventAnalyticModel>();
}

}  // namespace game::analytics::first_user_flow
