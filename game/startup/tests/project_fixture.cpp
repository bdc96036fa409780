/*
 * Prepares what a project needs to start in a test: a temporary resources folder with a catalogue,
 * a few hand-written files and copies of the shipped assets, then the registered templates, the
 * start-up scene and the source of the project template. The constructor does this in order, files
 * first and process-wide registrations after, and loads nothing of the scene itself. Start then
 * loads it, which runs the registered scene callback and lets the engine ask for a project. Both
 * callbacks use the fixture's members, so scene loads and project builds belong within its
 * lifetime. The destructor withdraws the template source and destroys the detached objects.
 */
#include "game/startup/tests/project_fixture.h"

#include "game/features/cards_menu/lures/lures_menu_layout.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/features/duels/screens/duel_popup_layouts.h"
#include "game/features/shop/views/shop_details_layouts.h"
#include "game/features/system_popups/system_popups_layouts.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/balancing/radar/radar_settings_assets.h"
#include "game/startup/audio_installers.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/cards_menu_widget_adapters.h"
#include "game/startup/card_templates.h"
#include "game/startup/location_scene.h"
#include "game/startup/fish_templates.h"
#include "game/startup/project_template.h"
#include "game/startup/quellbay_project_installer.h"
#include "game/startup/startup_scene.h"
#include "game/ui/popup_stack.h"
#include "game/ui/system_popups/error_popup_controller.h"
#include "game/ui/system_popups/maintenance_popup.h"
#include "game/ui/system_popups/settings_popup.h"
#include "game/ui/popups/generic_popup.h"
#include "libs/game_utils/detached_objects.h"
#include "platform/assets/addressables.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/net/ping.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"

namespace game::startup::testing {

namespace {

// No ping leaves the test: every name resolves to nothing.
class UnresolvablePing final : public platform::net::IPingService {
 public:
  // Null says that no ping was started, so a name never leads to network traffic or to a wait for
  // an answer.
  std::unique_ptr<platform::net::IPing> StartPing(const std::string&) override { return nullptr; }
  // The empty list is the answer for a name without addresses; no lookup is made.
  std::vector<std::string> Resolve(const std::string&) override { return {}; }
};
// The one binding the tests add to the project. It is a component like the project's other
// installers and is put on the template, so each project made from the template, those after a
// reload included, gets it.
class TestProjectInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override {
    // The instance is made inside the call, so each container gets its own ping service and none
    // is carried over from an earlier project.
    Container().Bind<platform::net::IPingService>().FromInstance(std::make_shared<UnresolvablePing>());
  }
};

}  // namespace

// The first argument gives the files of the active configuration as pairs of name and text. The
// second chooses the scene: without a value the real start-up scene is built, with one a bare
// scene that holds just the listed objects, which is how tests leave out a popup or a layer root.
ProjectFixture::ProjectFixture(std::vector<std::pair<std::string, std::string>> configurations,
                               std::optional<SceneObjects> objects)
    : objects_(std::move(objects)) {
  // Output streams do not create folders, so this has to come before the first file is written.
  // The call makes missing parents as well, and does nothing if the folder exists.
  std::filesystem::create_directories(folder_ / "ActiveConfig");
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before the next step. Should two pairs share a name, the later text replaces the earlier one.
  for (const auto& [name, json] : configurations) std::ofstream(folder_ / "ActiveConfig" / name) << json;
  // The catalogue links the addresses the game asks for to what stands behind them. Start loads
  // the address Startup.scene, whose scene name must equal the one registered further down. File
  // paths are relative to the temporary folder: Layouts/Radar/Radar.json is the copy of the
  // shipped AssetCatalog/Layouts/Radar/Radar.json, so the AssetCatalog part drops out. An entry
  // that names a file needs that file to be written or copied below. When a test reaches a new
  // address, it has to be listed here too.
  std::ofstream(folder_ / "catalog.json")
      << R"({"entries": [{"address": "Startup.scene", "type": "scene", "scene": "ProjectContainerStartup"},
                       {"address": "RenderPipelineAssetGroup", "type": "asset", "class": "RenderPipelineAssetGroup",
                        "file": "RenderPipelineAssetGroup.json"},
                       {"address": "High", "type": "asset", "class": "RenderPipelineAsset"},
                       {"address": "Low", "type": "asset", "class": "RenderPipelineAsset"},
                       {"address": "LureCard.prefab", "type": "template"},
                       {"address": "RodCard.prefab", "type": "template"},
                       {"address": "CompactRodCard.prefab", "type": "template"},
                       {"address": "SimpleCard.prefab", "type": "template"},
                       {"address": "SoftCurrencyCard.prefab", "type": "template"},
                       {"address": "HardCurrencyCard.prefab", "type": "template"},
                       {"address": "BoosterCard.prefab", "type": "template"},
                       {"address": "RodPartCard.prefab", "type": "template"},
                       {"address": "LevelUpRewardCard.prefab", "type": "template"},
                       {"address": "ChestSlotsScreen.prefab", "type": "template"},
                       {"address": "ChestPositionedPopup.prefab", "type": "template"},
                       {"address": "MaintenancePopup.prefab", "type": "template"},
                       {"address": "Settings.prefab", "type": "template"},
                       {"address": "GenericPopup.prefab", "type": "template"},
                       {"address": "UserFeedbackPopup.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/Radar/Radar.prefab", "type": "template", "file": "Layouts/Radar/Radar.json"},
                       {"address": "Assets/UI/Prefabs/Radar/RadarIconFlyPositions.prefab", "type": "template",
                        "file": "Layouts/Radar/RadarIconFlyPositions.json"},
                       {"address": "Assets/UI/Prefabs/CurrentLureInformation.prefab", "type": "template",
                        "file": "Layouts/Radar/CurrentLureInformation.json"},
                       {"address": "Assets/UI/Prefabs/ProgressBars/ProgressBarB.prefab", "type": "template",
                        "file": "Layouts/ProgressBars/ProgressBarB.json"},
                       {"address": "Assets/UI/Prefabs/ProgressBars/ProgressBarC.prefab", "type": "template",
                        "file": "Layouts/ProgressBars/ProgressBarC.json"},
                       {"address": "Assets/UI/Prefabs/ProgressBars/ProgressBarD.prefab", "type": "template",
                        "file": "Layouts/ProgressBars/ProgressBarD.json"},
                       {"address": "Assets/UI/Prefabs/ProgressBars/ProgressBarE.prefab", "type": "template",
                        "file": "Layouts/ProgressBars/ProgressBarE.json"},
                       {"address": "Assets/UI/Prefabs/CoreGame/TensionHintsComboAdvancedLayout.prefab", "type": "template",
                        "file": "Layouts/CoreGame/TensionHintsComboAdvancedLayout.json"},
                       {"address": "Assets/UI/Prefabs/UiAlerts/ScreenBorderAlert.prefab", "type": "template",
                        "file": "Layouts/UiAlerts/ScreenBorderAlert.json"},
                       {"address": "TutorialNpc.spriteatlas", "type": "spriteatlas", "file": "Atlases/TutorialNpc.json"},
                       {"address": "Sprites/Boosters", "type": "spriteatlas", "file": "Atlases/Sprites/Boosters.json"},
                       {"address": "Areas", "type": "spriteatlas", "file": "Atlases/Areas.json"},
                       {"address": "Sprites/Currencies", "type": "spriteatlas", "file": "Atlases/Sprites/Currencies.json"},
                       {"address": "Sprites/CurrenciesSmall", "type": "spriteatlas", "file": "Atlases/Sprites/CurrenciesSmall.json"},
                       {"address": "Sprites/BoostersSmall", "type": "spriteatlas", "file": "Atlases/Sprites/BoostersSmall.json"},
                       {"address": "Sprites/BoostersGrey", "type": "spriteatlas", "file": "Atlases/Sprites/BoostersGrey.json"},
                       {"address": "Sprites/RodPartsBig", "type": "spriteatlas", "file": "Atlases/Sprites/RodPartsBig.json"},
                       {"address": "Sprites/ChestInfoIcons", "type": "spriteatlas", "file": "Atlases/Sprites/ChestInfoIcons.json"},
                       {"address": "Assets/UI/Prefabs/Radar/RadarField.prefab", "type": "template",
                        "file": "Layouts/Radar/RadarField.json"},
                       {"address": "Assets/UI/Prefabs/RewardsClaimPopup/RewardsClaimPopup.prefab", "type": "template",
                        "file": "Layouts/RewardsClaimPopup/RewardsClaimPopup.json"},
                       {"address": "Assets/UI/Prefabs/RewardsClaimPopup/BoostersRewardsClaimPopup.prefab", "type": "template",
                        "file": "Layouts/RewardsClaimPopup/BoostersRewardsClaimPopup.json"},
                       {"address": "Assets/UI/Prefabs/RewardsClaimPopup/CurrenciesRewardsClaimPopup.prefab", "type": "template",
                        "file": "Layouts/RewardsClaimPopup/CurrenciesRewardsClaimPopup.json"},
                       {"address": "Assets/UI/Prefabs/RewardsClaimPopup/SingleCardRewardsClaimPopup.prefab", "type": "template",
                        "file": "Layouts/RewardsClaimPopup/SingleCardRewardsClaimPopup.json"},
                       {"address": "Assets/UI/Prefabs/RewardsClaimPopup/MultipleCardsRewardsClaimPopup.prefab", "type": "template",
                        "file": "Layouts/RewardsClaimPopup/MultipleCardsRewardsClaimPopup.json"},
                       {"address": "Assets/UI/Prefabs/RewardsClaimPopup/ChestRewardsClaimPopup.prefab", "type": "template",
                        "file": "Layouts/RewardsClaimPopup/ChestRewardsClaimPopup.json"},
                       {"address": "Assets/UI/Prefabs/LureUpgradeScreen.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/SuccessFailScreen/SuccessfullFishing.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/SuccessFailScreen/UnccessfullFishing.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/SuccessFailScreen/UpperComboCounter.prefab", "type": "template",
                        "file": "Layouts/SuccessFailScreen/UpperComboCounter.json"},
                       {"address": "Assets/UI/Prefabs/AreaSelection/AreaSelectorPopup.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/NewAreaReward/NewAreaRewards.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/RewardsPopup.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/FishAlbum/FishAlbum.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/StarProgressScreen.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/TutorialScreen/TutorialScreen.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/Collections/FishScreen.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/DailyChallenge/DailyChallengeRewardPopup.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/Duels/Matchmaking/MatchmakingScreen.prefab", "type": "template",
                        "file": "Layouts/Duels/MatchmakingScreen.json"},
                       {"address": "Assets/UI/Prefabs/Duels/DuelPopupBig.prefab", "type": "template",
                        "file": "Layouts/Duels/DuelPopupBig.json"},
                       {"address": "Assets/UI/Prefabs/Duels/DuelPopupSmall.prefab", "type": "template",
                        "file": "Layouts/Duels/DuelPopupSmall.json"},
                       {"address": "Assets/UI/Prefabs/Duels/LuresSelection/LureSelectionScreen.prefab",
                        "type": "template", "file": "Layouts/Duels/LureSelectionScreen.json"},
                       {"address": "Assets/UI/Prefabs/Duels/LuresSelection/SimpleDuels/SimpleLureSelectionScreen.prefab",
                        "type": "template", "file": "Layouts/Duels/SimpleLureSelectionScreen.json"},
                       {"address": "Assets/UI/Prefabs/Duels/LuresSelection/SimpleDuels/CardsLureSelect.prefab",
                        "type": "template", "file": "Layouts/Duels/CardsLureSelect.json"},
                       {"address": "Assets/UI/Prefabs/Duels/DuelUI/DuelUI.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/Duels/SimpleDuelUI/SimpleDuelUI.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/Duels/ResultScreen/SimpleDuels/SimpleDuelResultScreen.prefab",
                        "type": "template", "file": "Layouts/Duels/SimpleDuelResultScreen.json"},
                       {"address": "Assets/UI/Prefabs/Duels/ResultScreen/MasterDuels/MasterDuelResultScreen.prefab",
                        "type": "template", "file": "Layouts/Duels/MasterDuelResultScreen.json"},
                       {"address": "Assets/UI/Prefabs/Shop/DetailsWindows/OfferPackDetailsWindow/OfferPackDetailsWindow.prefab",
                        "type": "template", "file": "Layouts/Shop/OfferPackDetailsWindow.json"},
                       {"address": "Assets/UI/Prefabs/Shop/PurchasedItemPresenters/ItemsListPurchasedItemPresenter.prefab",
                        "type": "template", "file": "Layouts/Shop/ItemsListPurchasedItemPresenter.json"},
                       {"address": "Assets/UI/Prefabs/Shop/PurchasedItemPresenters/CurrencyPurchasedItemPresenter.prefab",
                        "type": "template", "file": "Layouts/Shop/CurrencyPurchasedItemPresenter.json"},
                       {"address": "Assets/UI/Prefabs/Shop/ShopChestContents.prefab", "type": "template",
                        "file": "Layouts/Shop/ShopChestContents.json"},
                       {"address": "Assets/UI/Prefabs/ChestOpeningScreen/ChestOpening.prefab", "type": "template"},
                       {"address": "Assets/UI/Prefabs/RodSelection/RodSelectionView.prefab", "type": "template",
                        "file": "Layouts/RodSelection/RodSelectionView.json"},
                       {"address": "Assets/UI/Prefabs/RodSelection/RodSelectorButton.prefab", "type": "template",
                        "file": "Layouts/RodSelection/RodSelectorButton.json"},
                       {"address": "RodTextures.spriteatlas", "type": "spriteatlas", "file": "Atlases/RodTextures.json"},
                       {"address": "Materials/RodsSelector/Sector/Locked", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/None", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/Common", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/Uncommon", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/Rare", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/Exceptional", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/Legendary", "type": "material"},
                       {"address": "Materials/RodsSelector/Sector/LockedRodIcon", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/Locked", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/None", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/Common", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/Uncommon", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/Rare", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/Exceptional", "type": "material"},
                       {"address": "Materials/RodsSelector/Details/Legendary", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/Locked", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/None", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/Common", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/Uncommon", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/Rare", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/Exceptional", "type": "material"},
                       {"address": "Materials/RodsSelector/DetailsAux/Legendary", "type": "material"},
                       {"address": "LuresMenu.prefab", "type": "template"},
                       {"address": "RodsMenu.prefab", "type": "template"},
                       {"address": "FishSplashes/FishSplash.prefab", "type": "template", "file": "FishSplashes/FishSplash.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_1.prefab", "type": "template", "file": "Fishes/fish_1.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_2.prefab", "type": "template", "file": "Fishes/fish_2.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_3.prefab", "type": "template", "file": "Fishes/fish_3.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_4.prefab", "type": "template", "file": "Fishes/fish_4.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_5.prefab", "type": "template", "file": "Fishes/fish_5.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_6.prefab", "type": "template", "file": "Fishes/fish_6.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_7.prefab", "type": "template", "file": "Fishes/fish_7.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_8.prefab", "type": "template", "file": "Fishes/fish_8.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_9.prefab", "type": "template", "file": "Fishes/fish_9.json"},
                       {"address": "Assets/DynamicAssets/Fishes/fish_10.prefab", "type": "template", "file": "Fishes/fish_10.json"}]})";
  // High and Low are not free text: they are the addresses of the two RenderPipelineAsset entries
  // in the catalogue above, so a rename has to be made in both places.
  std::ofstream(folder_ / "RenderPipelineAssetGroup.json") << R"({"HighQuality": "High", "LowQuality": "Low"})";
  std::filesystem::create_directories(folder_ / "Cards");
  // A table with a single rarity, enough for the project to be built; a test that depends on the
  // colours of other rarities has to supply them.
  std::ofstream(folder_ / "Cards" / "CardsSettings.json") << R"({"RarityColors": [{"Rarity": "Common", "Color": [1, 1, 1, 1]}]})";
  // Hand-written like the card settings, so a change of the shipped booster order does not reach
  // tests that use this fixture.
  std::ofstream(folder_ / "Cards" / "BoostersSettings.json") << R"({"BoostersOrder": ["Weight", "Chance", "Speed", "Sonar", "Luck"]})";
  // Only these two files are taken from the shipped Cards folder. Copying the whole folder with
  // overwriting would also put any shipped file of the same name over the two settings written
  // just above.
  for (const char* file : {"CardsFaderSettings.json", "RodPartsVisualSettings.json"})
    std::filesystem::copy_file(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "Cards" / file, folder_ / "Cards" / file,
                               std::filesystem::copy_options::overwrite_existing);
  // The shipped designer values of the chests.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "Chests", folder_ / "Chests",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Tests overwrite or remove single files in this copy to provoke build failures, which leaves
  // the shipped folder as it was. The copy throws if the source folder is absent, so a wrong
  // resources path shows up here at once and not later as a missing asset. The target folder is
  // created by the call.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "Duels", folder_ / "Duels",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The benchmark player's shipped designer values.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "DevTools", folder_ / "DevTools",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::create_directories(folder_ / "Rendering");
  // A renderer description with one feature, written by hand into a folder that has to be made
  // first.
  std::ofstream(folder_ / "Rendering" / "RendererData.json") << R"({"rendererFeatures": [{"feature": "ReorderFeature"}]})";
  // The shipped designer assets of the interface toolkit.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "UiToolkit", folder_ / "UiToolkit",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The shipped locations' designer values place their anchors.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "Locations", folder_ / "Locations",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The shipped layouts the location scene makes its radar screen from.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Layouts", folder_ / "Layouts",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The guide's portraits.
  std::filesystem::create_directories(folder_ / "Atlases");
  // A single file is copied here, and copy_file does not create the target's folder; that is why
  // Atlases is made just before. The two atlases after it rely on the same folder.
  std::filesystem::copy_file(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Atlases" / "TutorialNpc.json",
                             folder_ / "Atlases" / "TutorialNpc.json", std::filesystem::copy_options::overwrite_existing);
  // The rods' pictures of the rod selector.
  std::filesystem::copy_file(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Atlases" / "RodTextures.json",
                             folder_ / "Atlases" / "RodTextures.json", std::filesystem::copy_options::overwrite_existing);
  // The area pictures of the area selector and the new-area popup.
  std::filesystem::copy_file(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Atlases" / "Areas.json",
                             folder_ / "Atlases" / "Areas.json", std::filesystem::copy_options::overwrite_existing);
  // The booster icons, which the booster slots load once the balance is synced.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Atlases" / "Sprites", folder_ / "Atlases" / "Sprites",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The target keeps the name the catalogue uses, so that FishSplashes/FishSplash.json is found
  // from the root of the temporary folder.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "FishSplashes", folder_ / "FishSplashes",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The fishes' models, which the lures tab shows for its lure.
  std::filesystem::copy(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Fishes", folder_ / "Fishes",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Catalogue entries refer to asset classes by name, such as RenderPipelineAssetGroup. The
  // registration stands ahead of Addressables::Initialize, so the names are known by the time the
  // catalogue is in use.
  RegisterAudioAndQualityAssetClasses();
  // From here on the constructor changes state shared by the whole process. Two fixtures alive at
  // once would both work on the folder of the later one, so tests keep one at a time.
  platform::engine::ApplicationPaths::SetResourcesPath(folder_);
  // A separate subfolder keeps what the game saves apart from the resources. It is only named
  // here; the constructor does not create it.
  platform::engine::ApplicationPaths::SetPersistentDataPath(folder_ / "data");
  // The first half of the full version "1.2.3b7" that the container test expects; the other half
  // goes to the project template.
  platform::engine::Application::SetVersion("1.2.3");
  // The folder has to be filled by now, since the catalogue written above is what the addresses
  // are resolved with.
  platform::assets::Addressables::Initialize(folder_);
  // The catalogue lists many templates without a file, LuresMenu.prefab for one, and their content
  // is not found in the temporary folder. The registrations from here down to the settings popup
  // provide templates from code, and they are done before the scene can be loaded.
  RegisterCardTemplates();
  RegisterFishTemplates();
  features::chests::RegisterChestPopupTemplates();
  // The generic popup and the feedback and survey popups, as the project's popup installer offers them.
  ui::RegisterGenericPopupTemplate();
  features::system_popups::RegisterSystemPopupTemplates();
  features::cards_menu::RegisterLuresMenuTemplate();
  // Takes the widgets as an argument, while the lures menu above is registered without one.
  features::cards_menu::RegisterRodsMenuTemplate(RodsMenuWidgets());
  features::duels::screens::RegisterDuelPopupTemplates();
  RegisterLocationLayouts();
  features::shop::RegisterShopDetailsTemplates();
  ui::RegisterMaintenancePopupTemplate();
  ui::RegisterSettingsPopupTemplate();
  // The callback runs on each load of the scene, so again after a hard reload, not just once per
  // fixture. It captures this, which means the scene may be loaded only while the fixture lives.
  platform::engine::SceneManager::RegisterScene("ProjectContainerStartup", [this](platform::engine::Scene) {
    // Counted before the branch, so both kinds of scene are included. The reload test compares
    // this number before and after to learn that a new scene was built.
    ++scenesBuilt;
    // Without given objects the game's own builder makes the scene, and the callback ends there.
    // Nothing is added to layerRoots in this case, so a test that reads them has to pass
    // SceneObjects.
    if (!objects_) return StartupScene::Build({});
    // Leaving the popup out is one of the build failures under test: the container then has no
    // instance to bind and reports "FromInstance needs an instance."
    if (objects_->errorPopup)
      ui::MakeErrorPopup();
    platform::engine::GameObject::Create("LoadingView")->AddComponent<LoadingViewObject>();
    // One root for each number, in the order given, repeats included. The list {1, 0, 0} makes
    // "Layer 1", "Layer 0" and "Layer 0" again, so a name does not identify a root; its position
    // does.
    for (int layer : objects_->layerRoots) {
      auto root = platform::engine::GameObject::Create("Layer " + std::to_string(layer));
      root->AddComponent<ui::PopupsLayerRoot>()->Layer = layer;
      // The list holds weak references, so it does not keep a root alive once its scene is gone.
      // It is not emptied between loads: with three layers, the roots of a second load start at
      // index 3.
      layerRoots.push_back(root);
    }
    // The context comes last, when the popup, the loading view and the roots are already in the
    // scene for the bindings to find.
    platform::engine::GameObject::Create("SceneContext")->AddComponent<platform::engine::SceneContextComponent>();
  });
  // "b7" becomes the end of the full version. What is made here is a template: it is completed
  // below and then only copied, never started itself.
  auto projectTemplate = MakeProjectContextTemplate("b7");
  // The shipped radar layouts of the locations: the scene's radar reads its location's.
  {
    // Read straight from the shipped resources and not from the temporary folder, so a test cannot
    // change these values by editing its copies. A missing or broken file throws while parsing,
    // and a missing key throws in at(), so the fixture fails at once instead of going on with
    // empty settings.
    const auto designerValues = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "ProjectContext.json"));
    // A reference to the installer on the template itself, so the two assignments below are in
    // place before the first project is copied from it. The template must carry this installer,
    // because the pointer is dereferenced without a check.
    auto& settings = *projectTemplate->GetComponent<QuellbayProjectSettingsInstaller>();
    settings._radarLocationConfigs = services::balancing::ReadRadarLocationConfigs(designerValues.at("_radarLocationConfigs"));
    settings._targetSplashConfig = services::balancing::ReadTargetSplashConfig(designerValues.at("_targetSplashConfig"));
  }
  // Added before the template source is set, so there is no project without the replacement ping
  // service.
  projectTemplate->AddComponent<TestProjectInstaller>();
  // The engine calls this when it needs a project, and each call makes a new one. The template is
  // captured by value, so it stays available after the constructor has returned, while this is a
  // plain pointer and is the reason the destructor clears the source.
  platform::engine::ProjectContextComponent::SetTemplateSource([this, projectTemplate] {
    // Counts the projects asked for, a reload adding to the same total, so a test can tell a new
    // project from one that was kept.
    ++projectsMade;
    // A copy is handed out and the template stays as it was, so the project after a reload starts
    // from the same settings as the first.
    return platform::engine::Instantiate(*projectTemplate);
  });
}

// Does not destroy the project or the scene. A test that goes on to build another project has to
// destroy the context component's game object itself and step a frame, as the tests with failing
// builds do.
ProjectFixture::~ProjectFixture() {
  // Goes first: once the source is empty, destroying objects or stepping further frames cannot
  // call back into a fixture that is going away.
  platform::engine::ProjectContextComponent::SetTemplateSource({});
  // Detached objects are tracked for the whole process, the pool and the popup layer roots among
  // them. Left alone they would be counted in the next test, and the reload test expects exactly
  // 3.
  Quellbay::Utils::DetachedObjects::DestroyDetachedObjects();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only this
// function and the test continues, which is why callers check Project() before using it. Tests of
// failing builds come through here as well, so the scene load has to finish even when no container
// results.
void ProjectFixture::Start(platform::engine::FrameDriver& engine) {
  // The operation is kept in a member, so it lives on after this call, for as long as the fixture
  // does.
  load_ = platform::assets::Addressables::LoadSceneAsync("Startup.scene");
  // Loading advances only with the engine's frames, so they are stepped here, up to 10, until the
  // operation reports that it is done.
  ASSERT_TRUE(engine.StepUntil([&] { return load_->isDone(); }, 10));
}

}  // namespace game::startup::testing
