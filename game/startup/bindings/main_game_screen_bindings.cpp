/*
 * Registers the main game screen's page and the view entries shown on it. An entry is split into a
 * data type and a system type, bound by separate calls, so a new entry normally needs a line in
 * both lists.
 */
#include "game/startup/bindings/screens_bindings.h"

#include "game/startup/bindings/view_entry_binders.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"
#include "game/ui/view_entry_systems.h"

namespace game::startup::bindings {

void BindMainGameScreen(platform::di::DiContainer& container) {
  using namespace ui;
  BindPageFromFactory<MainGameScreenPageSystem, MainGameScreenPageData>(container);
  // Lists eleven data types against nine systems below. The fish album and fish demonstration
  // systems are bound in BindMenuScreens, so both functions are needed for those two entries to be
  // complete.
  BindViewEntriesData<AreaRewardViewEntryData, AreaSelectorViewEntryData, ChestSlotsViewEntryData,
                      DailyChallengeViewEntryData, FishAlbumViewEntryData, FishDemonstrationViewEntryData,
                      RodSelectorViewEntryData, PlayerSettingsViewEntryData, StarProgressViewEntryData,
                      StartButtonsViewEntryData, RateUsViewEntryData>(container);
  BindViewEntriesSystems<AreaRewardViewEntrySystem, AreaSelectorViewEntrySystem, ChestSlotsViewEntrySystem,
                         DailyChallengeViewEntrySystem, PlayerSettingsViewEntrySystem, RodSelectorViewEntrySystem,
                         StarProgressViewEntrySystem, StartButtonsViewEntrySystem, RateUsViewEntrySystem>(container);
}

}  // namespace game::startup::bindings
