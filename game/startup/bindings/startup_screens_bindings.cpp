/*
 * Registers the start-up page, the general page and the view entries of the loader and the reward
 * claims. Pages go through a page factory binding, while view entries are bound in two lists,
 * their data and the systems that use it. The claim systems bound here are what the flows in
 * reward_bindings.cpp resolve.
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

void BindStartupAndGeneralScreens(platform::di::DiContainer& container) {
  using namespace ui;
  BindPageFromFactory<StartupScreenPageSystem, StartupScreenPageData>(container);
  BindViewEntriesData<LoaderViewEntryData>(container);
  BindViewEntriesSystems<LoaderViewEntrySystem>(container);

  BindPageFromFactory<GeneralPageSystem, GeneralScreenPageData>(container);
  // Adds to the factory binding above a single page system that is built with the container; the
  // start-up page has no such line.
  container.Bind<GeneralPageSystem>().AsSingle().NonLazy();

  BindViewEntriesData<BoostersRewardsClaimViewEntryData, MultipleCardsRewardsClaimViewEntryData,
                      ChestRewardsClaimViewEntryData, CurrenciesRewardsClaimViewEntryData, RewardsClaimViewEntryData,
                      SingleCardRewardsClaimViewEntryData>(container);
  // Each system has its data type in the list above, so the two lists change together. Five of the
  // six are named by the BindFlow calls; RewardsClaimViewEntrySystem is the one without a flow of
  // its own.
  BindViewEntriesSystems<BoostersRewardsClaimViewEntrySystem, MultipleCardsRewardsClaimViewEntrySystem,
                         ChestRewardsClaimViewEntrySystem, CurrenciesRewardsClaimFlowViewEntrySystem,
                         RewardsClaimViewEntrySystem, SingleCardRewardsClaimViewEntrySystem>(container);
}

}  // namespace game::startup::bindings
