/*
 * Binds an existing view object instead of creating one, and completes its construction inside the
 * binding's factory. The button presenter and the dimming presenter are bound as non-lazy singles,
 * so they exist without anyone requesting them.
 */
#include "game/features/quest_events/presenters/quest_events_button_installer.h"

#include "game/features/quest_events/presenters/quest_events_button_presenter.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/fishing/hub/quest_event_reward_tutorial_dimming_presenter.h"
#include "game/networking/localisation_data_provider.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/screens_model.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/di/di_container.h"
#include "platform/di/kernel_interfaces.h"

namespace game::features::quest_events {

namespace di = platform::di;

void QuestEventsButtonInstaller::Install(di::DiContainer& container) {
  // Done at install time, so a missing view is reported before any binding is made and not at the
  // first resolve.
  const auto view = Quellbay::Utils::Filled(_questEventsButtonView, "QuestEventsButtonInstaller", "_questEventsButtonView");
  container.Bind<ui::IQuestEventsButtonView, di::ITickable, QuestEventsButtonView>()
      .To<QuestEventsButtonView>()
      .FromMethod([view](di::InjectContext& c) {
        // The view already exists, so the factory passes in its dependencies by hand, for the
        // button and then for its nested timer.
        view->Construct(c.Container->TryResolve<services::dynamic_assets::QuestEventsSpriteProvider>());
        view->_timer->Construct(c.Container->TryResolve<services::localisation::LocalisationDataProvider>());
        // One single binding covers all three contracts, so the face, the tickable and the
        // concrete type are the same object.
        return view;
      })
      .AsSingle();
  // Binding the interfaces too exposes the presenter as IDisposable, the contract through which
  // its subscriptions can be ended.
  container.BindInterfacesAndSelfTo<QuestEventsButtonPresenter>().AsSingle().NonLazy();
  container.Bind<fishing::QuestEventRewardTutorialDimmingPresenter>().AsSingle().NonLazy();
}

}  // namespace game::features::quest_events
