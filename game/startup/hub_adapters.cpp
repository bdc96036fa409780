#include "game/startup/hub_adapters.h"

#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/startup/card_view_stand_ins.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup {

HudLayoutInstallers BuildHudLayouts(platform::engine::GameObject& root, platform::engine::Transform& parent) {
  auto hub = fishing::BuildFishingGameInterface(&parent);
  hub->_lureCard = hub->_lureCardCanvasGroup->AddComponent<LureCardView>();
  hub->_championshipsButton->AddComponent<RecordingChampionshipBannerView>();
  auto installer = root.AddComponent<fishing::FishingGameInterfaceControllerInstaller>();
  installer->_interfaceController = hub;
  installer->_dailyChallengeBadgeView = hub->_dailyChallengeBadgeButton->AddComponent<RecordingDailyChallengeBadgeView>();
  installer->_collectionButtonInstaller = hub->_collectionsButton->AddComponent<RecordingHubButtonInstaller>();
  installer->_rodSelectorButtonInstaller = root.AddComponent<RecordingHubButtonInstaller>();
  installer->_questEventsButtonInstaller = root.AddComponent<RecordingHubButtonInstaller>();

  auto result = root.AddComponent<fishing::FishingResultInstaller>();
  result->_fishingResultController = fishing::BuildFishingResult(&parent);
  auto card = root.AddComponent<fishing::CurrentLureCardInstaller>();
  card->_currentLureCardView = fishing::BuildCurrentLureCard(&parent);
  card->_currentLureCardView->_lureCardView = card->_currentLureCardView->AddComponent<LureCardView>();
  return {installer, result, card};
}

}  // namespace game::startup
