/*
 * Registers the view entries of the lure and rod menus, the quest events, the fish collections
 * page and the bad connection notice. Data and system types are bound in pairs, except where
 * another function already supplies the data.
 */
#include "game/startup/bindings/screens_bindings.h"

#include "game/features/collections/fish_collections_page.h"
#include "game/networking/bad_connection_view_entry.h"
#include "game/startup/bindings/view_entry_binders.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"
#include "game/ui/view_entry_systems.h"

namespace game::startup::bindings {

void BindMenuScreens(platform::di::DiContainer& container) {
  using namespace ui;
  BindViewEntriesData<LuresMenuViewEntryData>(container);
  BindViewEntriesSystems<LuresMenuViewEntrySystem>(container);
  BindViewEntriesData<RodsMenuViewEntryData>(container);
  BindViewEntriesSystems<RodsMenuViewEntrySystem>(container);
  BindViewEntriesData<QuestEventsViewEntryData, QuestEventsRewardsViewEntryData>(container);
  BindViewEntriesSystems<QuestEventsViewEntrySystem, QuestEventsRewardsViewEntrySystem>(container);

  BindPageFromFactory<features::collections::FishCollectionsPageSystem, features::collections::FishCollectionsPageData>(
      container);
  // Only the systems are bound here. The data types of these two entries are bound in
  // BindMainGameScreen, and binding them again here would give the container two candidates for
  // one type.
  BindViewEntriesSystems<FishAlbumViewEntrySystem, FishDemonstrationViewEntrySystem>(container);

  // The networking error handling service takes both this data and its system as dependencies, so
  // it cannot be built without these two lines.
  BindViewEntriesData<networking::BadConnectionViewEntryData>(container);
  BindViewEntriesSystems<networking::BadConnectionViewEntrySystem>(container);
}

}  // namespace game::startup::bindings
