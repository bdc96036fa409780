/*
 * Registers the popup's view twice, once as the provider for the popup id and once as the
 * interface the presenter takes. Both routes end at the view binding of one sub-container, so the
 * presenter drives the same instance that the popup displays.
 */
#include "game/features/quest_events/presenters/quest_event_claim_view_installer.h"

#include <memory>

#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/presenters/quest_event_claim_presenter.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/installer_fields.h"

namespace game::features::quest_events {

void QuestEventClaimViewInstaller::InstallBindings() {
  auto& container = Container();
  // Checked before anything is bound. The provider's callback captures this pointer by value, so
  // the view stays alive as long as the callback does.
  const auto view = Quellbay::Utils::Filled(_questEventClaimView, "QuestEventClaimViewInstaller", "_questEventClaimView");
  const auto subContainer = container.CreateSubContainer();
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<QuestEventClaimView>(
      container, subContainer, [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); },
      ui::QuellbayPopups::QuestEventsRewards);
  // The presenter's view is the popup's one instance, injected once by the
  // sub-container; held weakly, as the sub-container holds its parent.
  container.Bind<IQuestEventClaimView>().FromMethod(
      [weakSub = std::weak_ptr<platform::di::DiContainer>(subContainer)](
          platform::di::InjectContext&) -> std::shared_ptr<IQuestEventClaimView> {
        return weakSub.lock()->Resolve<QuestEventClaimView>();
      });
  // NonLazy matters because nothing here asks for the presenter, and its constructor is what
  // connects it to the event, the entry state and the button.
  container.BindInterfacesAndSelfTo<QuestEventClaimPresenter>().AsSingle().NonLazy();
}

}  // namespace game::features::quest_events
