/*
 * Translates page activation into writes of an entry's enabled flag, which the root views' binders
 * follow to show or hide the popups; the running championship's page also switches the game scene.
 */
#include "game/features/championship/championships_pages.h"

namespace game::features::championship {

void ChampionshipsPageSystem::ActivatePage(const std::shared_ptr<ChampionshipsPageData>& page) {
  // The scene is hidden before the entry is enabled, so the popup is not asked for while the scene
  // is still shown.
  _sceneMonoController->SetGameSceneVisibility(false);
  page->GetViewEntryDataAs<ChampionshipsViewEntryData>()->WriteState().SetValue({true});
}

// The scene comes back before the popup goes.
void ChampionshipsPageSystem::DeactivatePage(const std::shared_ptr<ChampionshipsPageData>& page) {
  _sceneMonoController->SetGameSceneVisibility(true);
  page->GetViewEntryDataAs<ChampionshipsViewEntryData>()->WriteState().SetValue({false});
}

void ChampionshipsRewardsPageSystem::ActivatePage(const std::shared_ptr<ChampionshipsRewardsPageData>& page) {
  page->GetViewEntryDataAs<ChampionshipsRewardsTournamentViewEntryData>()->WriteState().SetValue({true});
}

void ChampionshipsRewardsPageSystem::DeactivatePage(const std::shared_ptr<ChampionshipsRewardsPageData>& page) {
  page->GetViewEntryDataAs<ChampionshipsRewardsTournamentViewEntryData>()->WriteState().SetValue({false});
}

}  // namespace game::features::championship
