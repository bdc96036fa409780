/*
 * Builds the location scene's hub, result banner and lure cards, and sets each built view into the
 * installer that will bind it. BuildHudLayouts makes the hub first, because the banner, the badge,
 * the buttons and one lure card hang on objects the hub holds; the result banner and the current
 * lure card then go straight under the parent. Both lure cards end up in one
 * HubLureCardsInjection, which passes them on when the installers run. Four of the installers go
 * back to the caller.
 */
#include "game/startup/hub_adapters.h"

#include "game/features/championship/screens/championship_event_screen_layout.h"
#include "game/features/collections/collections_button/collection_button_installer.h"
#include "game/features/collections/collections_button/collections_button_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/quest_events/presenters/quest_events_button_installer.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/features/rod_selector/rod_selector_installers.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/fishing/hud/view_injection.h"
#include "game/startup/free_chest_timer_button_view_installer.h"
#include "game/startup/location_scene_objects.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup {

// Reads _cards when the installers run, so the list must be filled by then; BuildHudLayouts fills
// it as it adds the component.
void HubLureCardsInjection::InstallBindings() { fishing::InjectComponentsOnResolve(Container(), "HubLureCards", _cards); }

HudLayoutInstallers BuildHudLayouts(platform::engine::GameObject& root, platform::engine::Transform& parent) {
  auto hub = fishing::BuildFishingGameInterface(&parent);
  // The card goes on a new child of the lure card's canvas group, so whatever moves or switches
  // off that object takes the card along.
  auto hubCard = ui::BuildLureCardView(*platform::engine::GameObject::Create("LureCardView", &hub->_lureCardCanvasGroup->transform()));
  hub->_lureCard = hubCard;
  features::championship::BuildChampionshipBannerView(hub->_championshipsButton->gameObject());
  auto installer = root.AddComponent<fishing::FishingGameInterfaceControllerInstaller>();
  installer->_interfaceController = hub;
  installer->_dailyChallengeBadgeView =
      features::daily_challenge::BuildDailyChallengeBadgeLayout(hub->_dailyChallengeBadgeButton->gameObject());
  // This installer sits on the button's own object, not on `root`; the hub's installer reaches it
  // through the field set below.
  auto collectionsButton = hub->_collectionsButton->AddComponent<features::collections::CollectionButtonInstaller>();
  collectionsButton->_collectionsButtonView = features::collections::BuildCollectionsButtonLayout(hub->_collectionsButton->gameObject());
  installer->_collectionButtonInstaller = collectionsButton;
  // Over the hub, so the button hides with it; it floats over the rod.
  const auto rodSelectorButton =
      location_objects::InstantiateLayout(features::rod_selector::RodSelectorButtonLayoutAddress, &hub->transform());
  // The layout carries its installer somewhere below its top object. The `true` takes inactive
  // objects into the search, so a button that starts switched off is still found.
  installer->_rodSelectorButtonInstaller = rodSelectorButton->GetComponentInChildren<features::rod_selector::RodSelectorButtonInstaller>(true);
  // Under the hub, so the button hides with it.
  auto questButton = root.AddComponent<features::quest_events::QuestEventsButtonInstaller>();
  questButton->_questEventsButtonView = features::quest_events::BuildQuestEventsButtonLayout(&hub->transform());
  installer->_questEventsButtonInstaller = questButton;
  // Over the hub's place for it, so the button hides with the hub.
  auto freeChestButton = root.AddComponent<FreeChestTimerButtonViewInstaller>();
  // The hub's installer has no part in this one; the caller gets it through the returned struct.
  freeChestButton->_freeChestTimerButtonView = ui::BuildFreeChestTimerButtonView(&hub->_freeChestButton->transform());

  auto result = root.AddComponent<fishing::FishingResultInstaller>();
  result->_fishingResultController = fishing::BuildFishingResult(&parent);
  auto card = root.AddComponent<fishing::CurrentLureCardInstaller>();
  card->_currentLureCardView = fishing::BuildCurrentLureCard(&parent);
  // The second card needs the current lure card's view to exist already, since its object is
  // parented under that view.
  auto currentCard =
      ui::BuildLureCardView(*platform::engine::GameObject::Create("LureCardView", &card->_currentLureCardView->transform()));
  card->_currentLureCardView->_lureCardView = currentCard;
  // These are the same objects that the hub and the current lure card view hold, so injecting the
  // list reaches both.
  root.AddComponent<HubLureCardsInjection>()->_cards = {hubCard, currentCard};
  // The values must stand in the order of the struct's fields: hub, fishingResult,
  // currentLureCard, freeChestButton.
  return {installer, result, card, freeChestButton};
}

}  // namespace game::startup
