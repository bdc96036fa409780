#pragma once
// A location scene, as the asset catalogue's scene entries name it: the
// scene context with the scene's settings, interface, audio and scene
// installers, the rod anchor, and the two popups with object contexts of their
// own. The scene context's root is left inactive: the location load starts
// the scene's container when its final pass activates it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/startup/hub_adapters.h"

namespace game::startup {
// The scene names of the areas the game ships, each a location scene.
inline constexpr std::string_view LocationSceneNames[] = {"location_1", "location_2"};
}  // namespace game::startup

namespace platform::engine {
class GameObject;
class GameObjectContextComponent;
class SceneContextComponent;
class Transform;
}  // namespace platform::engine

namespace game::ui {
class ArrowUiHighlightInstaller;
class ButtonUiHighlightControllerInstaller;
class HintInstaller;
class InputLockInstaller;
class IntentsInstaller;
class ProfileScreenInstaller;
class ShadowUiHighlightInstaller;
class SkipButtonControllerInstaller;
class SpecialTutorialIconsInstaller;
class TapPointHighlightInstaller;
class TutorialNpcInstaller;
class TutorialScreenInstaller;
class ResourcesGroupInstaller;
class UpgradeInformationBlockInstaller;
}

namespace game::fishing {
class CastButtonInstaller;
class FishHealthBarInstaller;
class FishTrajectoryInstaller;
}  // namespace game::fishing

namespace game::features::cards {
class BoostersSlotsViewInstaller;
class BoostersStatusInstaller;
}  // namespace game::features::cards

namespace game::features::chests {
class ChestPopupControllerInstaller;
class ChestRewardViewInstaller;
class ChestsSlotsInstaller;
}  // namespace game::features::chests
namespace game::features::daily_challenge {
class DailyChallengeRewardPopupInstaller;
}
namespace game::features::quest_events {
class QuestEventClaimViewInstaller;
class QuestEventsViewInstaller;
}
namespace game::features::reward_screens {
class RewardsClaimPopupsContext;
}
namespace game::features::shop {
class ShopInstaller;
}
namespace game::features::system_popups {
class RateUsViewInstaller;
}

namespace game::startup {

class AppEventsData;
class BadConnectionInstaller;
class EditorGameSettingsInstaller;
class GameAudioSystemsInstaller;
class GameSceneInstaller;
class GameUiInstaller;
class ServerResponseLoaderInstaller;

// The location scenes' editor settings (the rod upgrade local settings and
// the mechanics' debug switches), read from the project template's designer
// values "_editorGameSettings" when it is made; absent ones keep defaults.
void SetEditorGameSettingsValues(const std::string& rodUpgradeLocalSettingsJson, const std::string& fcMechanicsJson);
// The guided pulls' timing assets, from the same designer values
// ("_tutorialState2Settings", "_tutorialTensionLimitPullingState").
void SetTutorialSettingsValues(const std::string& state2Json, const std::string& tensionLimitJson);
// The reel sounds' designer values for every location scene built later.
void SetReelAudioSettingsValues(const std::string& reelAudioSettingsJson);

// A location scene: the scene context with the scene's settings, interface,
// audio and scene installers, the rod anchor, and the two popups with object
// contexts of their own. Every editor field is filled.
struct LocationScene {
  std::shared_ptr<platform::engine::SceneContextComponent> context;
  std::shared_ptr<EditorGameSettingsInstaller> settings;
  std::shared_ptr<GameUiInstaller> ui;
  std::shared_ptr<GameAudioSystemsInstaller> audio;
  std::shared_ptr<GameSceneInstaller> scene;
  // The hub, the result banner and the current lure card, with their installers.
  HudLayoutInstallers hudLayouts;
  // The tutorial overlays and their installers.
  std::shared_ptr<ui::InputLockInstaller> inputLock;
  std::shared_ptr<ui::ShadowUiHighlightInstaller> shadow;
  std::shared_ptr<ui::ArrowUiHighlightInstaller> arrows;
  std::shared_ptr<ui::TapPointHighlightInstaller> tapPoints;
  std::shared_ptr<ui::ButtonUiHighlightControllerInstaller> okButton;
  std::shared_ptr<ui::HintInstaller> hints;
  std::shared_ptr<ui::IntentsInstaller> indents;
  std::shared_ptr<ui::TutorialNpcInstaller> guide;
  std::shared_ptr<ui::SpecialTutorialIconsInstaller> icons;
  std::shared_ptr<ui::SkipButtonControllerInstaller> skipButton;
  std::shared_ptr<ui::UpgradeInformationBlockInstaller> informationBlock;
  // The reel button and the fish health bar of the round's interface.
  std::shared_ptr<fishing::CastButtonInstaller> castButton;
  std::shared_ptr<fishing::FishHealthBarInstaller> healthBar;
  // The fish's trajectory during a fight and the pulling state's settings,
  // both from the location's designer values.
  std::shared_ptr<fishing::FishTrajectoryInstaller> trajectory;
  // The radar screen with its booster hints, the radar icon's fly positions,
  // the lure information panel and the radar field, made from their
  // catalogue layouts in that order.
  std::vector<std::shared_ptr<platform::engine::GameObject>> radarLayouts;
  // The reward claim popups' layouts, made from the catalogue over the
  // other overlays, and the container they share.
  std::vector<std::shared_ptr<platform::engine::GameObject>> claimPopupLayouts;
  std::shared_ptr<features::reward_screens::RewardsClaimPopupsContext> claimPopups;
  // The fight's bars of the balance's variant (with the hints and combo for
  // B), made when the scene's container is installed.
  std::shared_ptr<std::vector<std::shared_ptr<platform::engine::GameObject>>> barLayouts =
      std::make_shared<std::vector<std::shared_ptr<platform::engine::GameObject>>>();
  // The full-screen alert from its catalogue layout, off until the fight's
  // alarms switch it on; its installer binds the scene's alert.
  std::shared_ptr<platform::engine::GameObject> screenAlertLayout;
  // The lure upgrade screen from its catalogue layout, hidden; nothing shows
  // it, and its installer binds the screen and the lure upgrade controller.
  std::shared_ptr<platform::engine::GameObject> lureUpgradeScreen;
  // The Simple lure selection's screen and wheel and the Master screen,
  // hidden, each with the installer the duel screens' bindings run.
  std::vector<std::shared_ptr<platform::engine::GameObject>> lureSelectionLayouts;
  // The Simple and the Master in-duel interfaces and duel result screens.
  std::vector<std::shared_ptr<platform::engine::GameObject>> duelInterfaceLayouts;
  std::vector<std::shared_ptr<platform::engine::GameObject>> duelResultLayouts;
  // The success and failure screens and the combo counter above the scene.
  std::vector<std::shared_ptr<platform::engine::GameObject>> resultLayouts;
  // The area selector and the new-area announcement, from their catalogue
  // layouts, each with the installer the scene's container runs.
  std::vector<std::shared_ptr<platform::engine::GameObject>> areaPopupLayouts;
  std::vector<std::shared_ptr<platform::engine::GameObject>> rewardsPopupLayouts;
  // The rod selector's wheel from its catalogue layout, with the installer
  // the scene's container runs; its floating button is the hub's.
  std::shared_ptr<platform::engine::GameObject> rodSelectorLayout;
  // The fish album, the star progress screen and the fish card.
  std::vector<std::shared_ptr<platform::engine::GameObject>> collectionsLayouts;
  std::shared_ptr<platform::engine::GameObject> controllers;
  std::shared_ptr<ServerResponseLoaderInstaller> loader;
  std::shared_ptr<platform::engine::GameObjectContextComponent> loaderContext;
  std::shared_ptr<BadConnectionInstaller> badConnection;
  std::shared_ptr<platform::engine::GameObjectContextComponent> badConnectionContext;
  std::shared_ptr<features::cards::BoostersSlotsViewInstaller> boostersSlots;
  std::shared_ptr<features::cards::BoostersStatusInstaller> boostersStatus;
  // The main screen's chest strip, the chest details popup and the chest
  // opening screen, each with its installer.
  std::shared_ptr<features::chests::ChestsSlotsInstaller> chestsSlots;
  std::shared_ptr<features::chests::ChestPopupControllerInstaller> chestPopup;
  std::shared_ptr<features::chests::ChestRewardViewInstaller> chestReward;
  std::shared_ptr<platform::engine::GameObject> chestRewardLayout;
  std::shared_ptr<features::daily_challenge::DailyChallengeRewardPopupInstaller> dailyChallengeRewardPopup;
  // The quest events screen and the end-of-event claim popup.
  std::shared_ptr<features::quest_events::QuestEventsViewInstaller> questEventsScreen;
  std::shared_ptr<features::quest_events::QuestEventClaimViewInstaller> questEventClaim;
  // The shop's screen and its purchased-item presenters, with their installer.
  std::shared_ptr<features::shop::ShopInstaller> shop;
  std::shared_ptr<platform::engine::GameObject> offerPackDetails;
  // The main screen's resources bar with its installer, and the explanation
  // pages from their catalogue layout, whose installer the scene's container runs.
  std::shared_ptr<ui::ResourcesGroupInstaller> resourcesGroup;
  std::shared_ptr<platform::engine::GameObject> tutorialScreenLayout;
  std::shared_ptr<ui::TutorialScreenInstaller> tutorialScreens;
  // The profile screen and the rate-us popup, each with its installer.
  std::shared_ptr<ui::ProfileScreenInstaller> profileScreen;
  std::shared_ptr<features::system_popups::RateUsViewInstaller> rateUs;

  // The scene name whose designer values place the anchors.
  std::string locationName{LocationSceneNames[0]};

  // In the scene being built; nothing wakes before the scene is activated.
  // Values that do not parse refuse the scene, naming their file.
  void Build();
  void BuildFishingScene(const nlohmann::json& values, const std::string& file);
  void BuildFishTrajectory(platform::engine::GameObject& root, const nlohmann::json& values, const std::string& file);
  // The overlays' look comes from the toolkit's designer asset
  // "TutorialOverlays.json".
  void BuildTutorialOverlays(platform::engine::GameObject& root);
  // The guide, the special icons, the skip button, the upgrade information
  // block and the input lock, from the same asset's `values`.
  void BuildGuideOverlays(platform::engine::GameObject& root, const nlohmann::json& values,
                          platform::engine::Transform& overlays);
  void BuildRoundInterface(platform::engine::GameObject& root);
  void BuildBoosterViews(platform::engine::GameObject& root);
  void BuildChestViews(platform::engine::GameObject& root);
  void BuildShopViews(platform::engine::GameObject& root);
  void BuildMainScreenViews(platform::engine::GameObject& root);
  void BuildDailyChallengeViews(platform::engine::GameObject& root);
  void BuildQuestEventViews(platform::engine::GameObject& root);
  void BuildSystemPopups(platform::engine::GameObject& root);
  void BuildRadarInterface();
  void BuildClaimPopups();
  void BuildBarsInterface();
  void BuildScreenAlert();
  void BuildDuelPopup();
  void BuildLureUpgradeScreen();
  void BuildLureSelectionScreens();
  void BuildDuelInterfaces();
  void BuildDuelResultScreens();
  void BuildResultScreens();
  void BuildAreaPopups();
  void BuildCollectionsScreens();
  void BuildRewardsPopup();
  void BuildRodSelector();
  // Build, with the scene context's root inactive.
  void BuildInactive();
};

// The designer values of a location scene (resources/Locations/<name>.json);
// a missing file or one that does not parse is refused, naming the file.
nlohmann::json ReadLocationValues(const std::string& locationName);
std::string LocationValuesFile(const std::string& locationName);
// The layouts of a location scene's interface that come from the asset catalogue.
void RegisterLocationLayouts();
// Registers them and the location scene's builder under every shipped scene name.
void RegisterLocationScenes();

}  // namespace game::startup
