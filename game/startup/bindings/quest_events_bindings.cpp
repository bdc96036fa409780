#include "game/startup/bindings/quest_events_bindings.h"

#include "game/features/quest_events/quest_events_installer.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/tween_widgets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace qe = features::quest_events;

void BindQuestEvents(di::DiContainer& container) {
  container.Install<features::quest_events::QuestEventsInstaller>();
}

void BindQuestEventsScene(di::DiContainer& container) {
  container.Bind<ui::IQuestEventsButtonView, di::ITickable, qe::QuestEventsButtonView>()
      .To<qe::QuestEventsButtonView>()
      .FromMethod([](di::InjectContext& c) {
        auto view = qe::BuildQuestEventsButtonLayout(nullptr);
        view->Construct(c.Container->TryResolve<services::dynamic_assets::QuestEventsSpriteProvider>());
        view->_timer->Construct(c.Container->TryResolve<services::localisation::LocalisationDataProvider>());
        return view;
      })
      .AsSingle();
}

}  // namespace game::startup::bindings
