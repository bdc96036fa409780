/*
 * Checks the shipped resource folder against the code that reads it: designer values stay in
 * range, data rows lead to catalogued addresses, and templates carry the components the game looks
 * up. The first two tests only parse ProjectContext.json. Each of the others creates a FrameDriver
 * and a log capture, registers the classes or templates it needs, initialises Addressables on the
 * AssetCatalog folder, and only then loads. Those tests also require that no error was logged, so
 * a problem that is merely reported still fails them. Addresses are built by the game's own
 * helpers or by joining row values with fixed text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/lures/lures_menu_layout.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/radar/radar_layouts.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/services/audio/audio_object.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "game/services/dynamic_assets/handles_tracking_addressables_factory.h"
#include "game/services/dynamic_assets/layout_definitions_pack.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/startup/audio_installers.h"
#include "game/startup/card_templates.h"
#include "game/startup/fish_templates.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/popup_service.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_types.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::startup {
namespace {

using platform::assets::Addressables;
namespace fs = std::filesystem;

// A missing file leaves the stream failed, which the parser sees as empty input and answers with a
// parse error. A wrong path or malformed file therefore ends the test with an exception, not with
// an empty document that would pass.
nlohmann::json Read(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// The health bar styles a damage number for every stage the fight reports
// with a loss of health: one level each for Low to Max.
TEST(ShippedCatalog, TheHealthBarSettingsHoldALevelForEveryDamagingStage) {
  const fs::path resources(ORV_SHIPPED_RESOURCES);
  const auto settings = fishing::HealthBarSettings::FromJson(Read(resources / "AssetCatalog" / "ProjectContext.json").at("_healthBarSettings"));
  using Stage = player_state::PowerStage;
  // The count must be exactly one, so a duplicated level fails just as a missing one does. A level
  // for a stage outside these four is not looked at.
  for (const Stage stage : {Stage::Low, Stage::Medium, Stage::High, Stage::Max})
    EXPECT_EQ(std::count_if(settings->DamageLevels.begin(), settings->DamageLevels.end(),
                            [stage](const fishing::DamageLevel& level) { return level.Intesity == stage; }),
              1)
        << static_cast<int>(stage);
}

// The rod's motion approaches its targets by a fraction of the way per frame
// (a fraction outside (0, 1] never arrives or overshoots), and the bend
// divides by the deform distance.
TEST(ShippedCatalog, TheRodMoveSettingsApproachByFractionsAndBendByAFiniteRatio) {
  const fs::path resources(ORV_SHIPPED_RESOURCES);
  const auto project = Read(resources / "AssetCatalog" / "ProjectContext.json");
  for (const char* name : {"_normalRodMoveSettings", "_powerMoveRodMoveSettings"}) {
    SCOPED_TRACE(name);
    // The name serves both as the key in the project file and as the second argument of FromJson.
    const auto settings = fishing::PullingRodMoveSettings::FromJson(project.at(name), name);
    // With a gap of 8 and a fraction of 0.25, the first frame closes 2 and the second 1.5. A
    // fraction of 1 arrives in one frame, which is why the upper bound is inclusive, while 0 would
    // never move.
    for (const float speed : {settings->RodSideSwitchingSpeed, settings->RodDeformSpeed, settings->RodTensionChnagingSpeed,
                              settings->GlobalHorizontalRotationSpeed, settings->MoveToRingsSpeed}) {
      EXPECT_GT(speed, 0);
      EXPECT_LE(speed, 1);
    }
    EXPECT_GT(settings->MaxRodDeformDistance, 0);
    // Only the sum has to be positive, so either of the two times may be zero on its own.
    EXPECT_GT(settings->HoldStartDelayTime + settings->ActiveResponseTime, 0) << "a wobble cycle has a length";
  }
}

// Every address the shipped rows and lists lead to is catalogued, and every
// catalogued file loads from inside the catalogue's folder, the designer-value
// assets by the classes the composition root registers.
TEST(ShippedCatalog, EveryAddressTheGameAsksForIsCataloguedAndLoads) {
  platform::engine::FrameDriver engine;
  // The capture starts before registration and initialisation, so errors logged by those steps
  // count in the final check too.
  platform::engine::ScopedLogCapture log;
  const fs::path resources(ORV_SHIPPED_RESOURCES);
  const fs::path folder = resources / "AssetCatalog";
  // This comes before the first load because the designer-value assets are made by the classes
  // registered here.
  RegisterAudioAndQualityAssetClasses();
  Addressables::Initialize(folder);
  // Filled while walking the catalogue and consulted in the location loop below, so the catalogue
  // pass has to come first.
  std::set<std::string> scenes;
  // The document is kept in a variable because at() returns a reference into it. Looping directly
  // over a member of a temporary document would leave that reference dangling.
  const auto catalog = Read(folder / "catalog.json");
  for (const auto& entry : catalog.at("entries")) {
    const auto address = entry.at("address").get<std::string>();
    const auto type = entry.at("type").get<std::string>();
    if (type == "scene") scenes.insert(address);
    // Scenes are only noted by address, and templates are left to the tests that register their
    // makers, since this one registers none.
    if (type == "scene" || type == "template") continue;
    SCOPED_TRACE(address);
    // Loading as the base Object lets one line cover entries of different types. WaitForCompletion
    // blocks until the load ends, so no frames are stepped here.
    EXPECT_TRUE(Addressables::LoadAssetAsync<platform::engine::Object>(address).WaitForCompletion());
  }
  // Asks the catalogue whether an address exists for a type, without loading the asset.
  const auto exists = [](const std::string& address, std::type_index type) {
    return services::dynamic_assets::AssetCatalogUtils::CatalogResourceExists(address, type);
  };
  const auto fishes = Read(resources / "balance" / "FishGSI.json").at("rows");
  const auto locations = Read(resources / "balance" / "LocationGSI.json");
  for (const auto& row : locations.at("rows")) {
    // A row without the flag counts as not implemented and is skipped, so unfinished locations
    // need no scene, ambient sound or lure atlas.
    if (!row.at("values").value("IsImplemented", false)) continue;
    const auto name = row.at("values").at("SpriteId").get<std::string>();
    SCOPED_TRACE(name);
    // The path comes from the loader's own function, so a change to its naming rule is followed
    // here and tested against the catalogue.
    EXPECT_TRUE(scenes.contains(services::location_loading::LocationDependeciesLoader::GenerateScenePath(name)));
    EXPECT_TRUE(exists(name + "_ambient", typeid(platform::engine::Object)));
    // The atlas name is joined without a separator, unlike the ambient one: a SpriteId of "Lake"
    // would give "LakeLureTextures.spriteatlas" but "Lake_ambient".
    auto atlas = Addressables::LoadAssetAsync<platform::assets::SpriteAtlas>(name + "LureTextures.spriteatlas").WaitForCompletion();
    // The loop below dereferences the atlas, so a missing one ends the test here instead of
    // crashing it.
    ASSERT_TRUE(atlas);
    for (const auto& fish : fishes) {
      // The fish holds its location as a number and the location row has a text key, so the number
      // is turned into text first: LocationId 3 matches key "3". A fish without the field reads as
      // 0 and can match only a location keyed "0".
      if (std::to_string(fish.at("values").value("LocationId", 0)) != row.at("key").get<std::string>()) continue;
      // Lure sprites are named by the fish's row key, not by its SpriteId: key "12" needs
      // "lure_12".
      EXPECT_TRUE(atlas->GetSprite("lure_" + fish.at("key").get<std::string>())) << fish.at("key");
    }
  }
  // This covers every fish row, including those whose location is not implemented and was skipped
  // above.
  for (const auto& fish : fishes)
    EXPECT_TRUE(exists("Assets/DynamicAssets/Fishes/" + fish.at("values").at("SpriteId").get<std::string>() + ".prefab",
                       typeid(platform::engine::GameObject)));
  // Five folders times six rarities give 30 addresses, such as "Materials/Cards/Rare". "None" is
  // included because it has a material like the real rarities.
  for (const std::string folderName : {"Cards", "CollectionFishes", "RodParts", "SimpleLureCards", "SimpleRodCards"})
    for (const std::string rarity : {"None", "Common", "Uncommon", "Rare", "Exceptional", "Legendary"})
      EXPECT_TRUE(exists("Materials/" + folderName + "/" + rarity, typeid(platform::assets::Material))) << folderName << rarity;
  EXPECT_TRUE(exists("ColorPalettes/ChestsColorPalette", typeid(platform::assets::ColorPalette)));
  EXPECT_TRUE(exists("CategoryIcons.spriteatlas", typeid(platform::assets::SpriteAtlas)));
  // The guide's portrait is named by her side, size and pose.
  auto guide = Addressables::LoadAssetAsync<platform::assets::SpriteAtlas>(ui::TutorialNpcController::Spriteatlas).WaitForCompletion();
  ASSERT_TRUE(guide);
  // Only the side changes. The size and pose keep the model's default values, so two sprite names
  // are checked, each built by the controller's own function.
  for (const auto side : {ui::TutorialNpcPosition::Right, ui::TutorialNpcPosition::Left}) {
    ui::TutorialNpcModel model;
    model.Position = side;
    EXPECT_TRUE(guide->GetSprite(ui::TutorialNpcController::SpriteName(model))) << ui::TutorialNpcController::SpriteName(model);
  }
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
}

// Every shipped fish row's template makes a fish with its attachment points
// under it and an animator that takes the three triggers.
TEST(ShippedContent, EveryShippedFishTemplateIsAFishWithItsPointsAndTriggers) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  const fs::path resources(ORV_SHIPPED_RESOURCES);
  // The templates have to be registered here because the prefabs are instantiated as full objects
  // with components, while the catalogue test only asks whether their addresses exist.
  RegisterFishTemplates();
  Addressables::Initialize(resources / "AssetCatalog");
  const auto fishes = Read(resources / "balance" / "FishGSI.json");
  for (const auto& row : fishes.at("rows")) {
    const auto address = "Assets/DynamicAssets/Fishes/" + row.at("values").at("SpriteId").get<std::string>() + ".prefab";
    SCOPED_TRACE(address);
    // The template is read on the worker pool and copied on the main thread.
    const auto handle = Addressables::InstantiateAsync(address);
    // The worker pool reads the file in real time, while stepped frames can pass much faster. The
    // limit is therefore thirty seconds of the steady clock, which no clock adjustment can move,
    // and not a number of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Each round steps at most 100 frames and then looks at the clock again. Running out of time
    // only ends the loop, and the checks on the result decide the outcome.
    while (!handle.IsDone() && std::chrono::steady_clock::now() < deadline)
      engine.StepUntil([&] { return handle.IsDone(); }, 100);
    auto object = handle.Result();
    ASSERT_TRUE(object);
    auto fish = object->GetComponent<fishing::FishController>();
    ASSERT_TRUE(fish);
    // The points are dereferenced just below, so a missing one must end the test and not merely be
    // noted.
    for (auto* point : {fish->MouthBone, fish->BodyMiddle, fish->StomachPoint}) {
      ASSERT_TRUE(point);
      // Comparing roots accepts a point at any depth of the fish's hierarchy, but rejects one that
      // belongs to another object, such as the template the fish was copied from.
      EXPECT_EQ(&point->root(), &object->transform());
    }
    ASSERT_TRUE(fish->mesh);
    // The count is exact, so an extra material slot fails as much as a missing one.
    EXPECT_EQ(fish->mesh->materials.size(), 4u);
    ASSERT_TRUE(fish->animator);
    // Each trigger shares its text with the state it leads to, so one constant serves for both.
    // The triggers fire in sequence on the same animator: swim is entered from pull, and wobble
    // from swim.
    for (const char* trigger : {fishing::FishController::PullTrigger, fishing::FishController::SwimTrigger,
                                fishing::FishController::WobbleTrigger}) {
      fish->animator->SetTrigger(trigger);
      // One frame has to be enough for the animator to take the trigger and change its state.
      engine.Step(1);
      EXPECT_EQ(fish->animator->CurrentStateName(), trigger);
    }
    // Each fish is destroyed before the next row, so the instances do not pile up over the whole
    // table.
    platform::engine::Object::Destroy(object.get());
  }
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
}

// The location scene makes its radar screen, the icon's fly positions, the
// lure panel and the target's splash from the catalogue: each address reaches its layout's
// designer file, which its factory accepts.
TEST(ShippedCatalog, TheRadarLayoutsLoadWithTheirDesignerFiles) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  fishing::radar::RegisterRadarLayouts();
  Addressables::Initialize(fs::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog");
  namespace radar = fishing::radar;
  for (const char* address : {radar::RadarLayoutAddress, radar::RadarFieldLayoutAddress, radar::RadarIconFlyPositionsLayoutAddress,
                              radar::CurrentLureInformationLayoutAddress, radar::TargetSplashPathGetter::Path}) {
    SCOPED_TRACE(address);
    auto handle = Addressables::LoadAssetAsync<platform::engine::GameObject>(address);
    // A null result is noted without ending the test, so one run reports every address that fails.
    EXPECT_NE(handle.WaitForCompletion(), nullptr);
    // The handle keeps the exception of a failed load, for instance from a factory that refuses
    // its designer file, and it must be empty as well.
    EXPECT_EQ(handle.OperationException(), nullptr);
    Addressables::Release(handle);
  }
  // The template is loaded and waited for first, because the instance's result is read below with
  // no wait and no frame in between.
  auto templateLoad = Addressables::LoadAssetAsync<platform::engine::GameObject>(radar::RadarLayoutAddress);
  templateLoad.WaitForCompletion();
  const auto instance = Addressables::InstantiateAsync(radar::RadarLayoutAddress);
  // The test gives up its own load only after the instance has been requested, so the checks below
  // run on the copy alone.
  Addressables::Release(templateLoad);
  const auto layout = instance.Result();
  ASSERT_NE(layout, nullptr);
  // The installer is searched for through the layout's children, so it need not sit on the root
  // object.
  EXPECT_NE(layout->GetComponentInChildren<fishing::hud::BaitThrowingGameUIInstaller>(true), nullptr);
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
  // An instance is given back through ReleaseInstance, while plain loads use Release.
  Addressables::ReleaseInstance(instance);
}

// The three card templates load from their designer files: the compact
// card with its lock look, every card with its rarity frame parts.
TEST(ShippedCatalog, TheCardTemplatesLoadWithTheirDesignerFiles) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  RegisterCardTemplates();
  Addressables::Initialize(fs::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog");
  // Loads one template and notes any exception with its address. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value, so the callers assert on the
  // returned object.
  const auto load = [](const char* address) {
    auto handle = Addressables::LoadAssetAsync<platform::engine::GameObject>(address);
    auto made = handle.WaitForCompletion();
    EXPECT_EQ(handle.OperationException(), nullptr) << address;
    return made;
  };
  const auto lure = load("LureCard.prefab");
  ASSERT_NE(lure, nullptr);
  const auto lureView = lure->GetComponent<ui::LureCardView>();
  ASSERT_NE(lureView, nullptr);
  // The view and its parts come from the designer file, so an empty list here means the rarity
  // frames were never bound to the card.
  EXPECT_FALSE(lureView->_rarityImages.empty());
  ASSERT_NE(lureView->_progressbarController, nullptr);
  const auto rod = load("RodCard.prefab");
  ASSERT_NE(rod, nullptr);
  EXPECT_NE(rod->GetComponent<ui::RodCardView>(), nullptr);
  const auto compact = load("CompactRodCard.prefab");
  ASSERT_NE(compact, nullptr);
  const auto compactView = compact->GetComponent<ui::RodCardCompactView>();
  ASSERT_NE(compactView, nullptr);
  ASSERT_NE(compactView->_lockedRodIconMaterial, nullptr);
  // The comparison is strict: a locked card's background must be fainter than an unlocked one's,
  // or the two would look alike.
  EXPECT_LT(compactView->_lockedBackgroundAlpha, compactView->_unlockedBackgroundAlpha);
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
}

// The lures tab's popup template loads from its designer file: the locked
// lure's material is catalogued, and the swipe lesson's two targets exist.
TEST(ShippedCatalog, TheLuresMenuTemplateLoadsWithItsDesignerFile) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  features::cards_menu::RegisterLuresMenuTemplate();
  Addressables::Initialize(fs::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog");
  // The address is derived from the popup's name by the shared helper, so the test asks for the
  // template under the address that helper gives.
  auto handle = Addressables::LoadAssetAsync<platform::engine::GameObject>(ui::PopupTemplateAddress("LuresMenu"));
  const auto made = handle.WaitForCompletion();
  EXPECT_EQ(handle.OperationException(), nullptr);
  ASSERT_NE(made, nullptr);
  const auto view = made->GetComponent<features::cards_menu::LuresMenuView>();
  ASSERT_NE(view, nullptr);
  // Asserted on its own because the next line reaches through it to the material.
  ASSERT_NE(view->Lure3dItemRender, nullptr);
  EXPECT_NE(view->Lure3dItemRender->_lockedMaterial, nullptr);
  EXPECT_NE(view->LeftArrowHintPosition, nullptr);
  EXPECT_NE(view->RightArrowHintPosition, nullptr);
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
  Addressables::Release(handle);
}

// The claim popups' layouts the location scene makes: each address reaches
// its designer file, and each layout carries its view and installer.
TEST(ShippedCatalog, TheClaimPopupLayoutsLoadWithTheirDesignerFiles) {
  namespace rs = features::reward_screens;
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  rs::RegisterClaimFlowLayouts();
  Addressables::Initialize(fs::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog");
  // The list of addresses comes from the claim flow code, so a layout added there is covered
  // without touching this test.
  for (const char* address : rs::ClaimPopupLayoutAddresses()) {
    SCOPED_TRACE(address);
    auto handle = Addressables::LoadAssetAsync<platform::engine::GameObject>(address);
    const auto layout = handle.WaitForCompletion();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(handle.OperationException(), nullptr);
    EXPECT_NE(layout->GetComponent<rs::RewardsClaimPopupInstaller>(), nullptr);
    // The lookup goes by the common base class, so any concrete popup view satisfies it.
    EXPECT_NE(layout->GetComponent<game::ui::BaseViewController>(), nullptr);
    Addressables::Release(handle);
  }
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
}

// Every atlas the sprite providers preload or search holds the names the
// shipped rows and fixed names lead to (found as the atlas repository looks
// them up), the rod templates and selector materials are catalogued, the
// layout pack loads, and every "BaseAudio" object loads and names a shipped channel.
TEST(ShippedContent, TheProvidersFindEveryNameTheShippedRowsLeadTo) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  namespace da = services::dynamic_assets;
  const fs::path resources(ORV_SHIPPED_RESOURCES);
  RegisterAudioAndQualityAssetClasses();
  Addressables::Initialize(resources / "AssetCatalog");
  // The lambda returns by value, so the rows are copied out of the temporary document and stay
  // valid in the caller's loop.
  const auto rows = [&](const char* table) { return Read(resources / "balance" / (std::string(table) + ".json")).at("rows"); };
  // A row without a SpriteId makes at() throw, so a gap in a table fails the test and does not
  // shorten the list.
  const auto spriteIds = [&](const char* table) {
    std::vector<std::string> ids;
    for (const auto& row : rows(table)) ids.push_back(row.at("values").at("SpriteId").get<std::string>());
    return ids;
  };
  const std::vector<std::string> currencies{"Soft", "Hard", "QuestPoints", "Pearl", "Ad"};
  const std::vector<std::string> boosterTypes{"Weight", "Chance", "Speed", "Sonar", "Luck"};
  const std::vector<std::string> rodParts{"rod_part_speed_icon", "rod_part_power_icon", "rod_part_booster_icon",
                                          "rod_part_combo_icon"};
  const auto chests = spriteIds("ChestGSI");
  // The chest contents icons: those the designer's table names and the rod parts' totals.
  std::vector<std::string> chestInfoIcons{"part_speed", "part_power", "part_booster", "part_combo"};
  const auto chestInfoNames = Read(resources / "Chests" / "ChestInfoSpriteNames.json");
  for (const auto& element : chestInfoNames.at("Elements")) chestInfoIcons.push_back(element.at("Name").get<std::string>());
  // The large booster atlas must hold both the sprites of the rows and the plain type names. The
  // small and grey atlases are asked for the type names alone.
  auto boosters = spriteIds("BoosterGSI");
  boosters.insert(boosters.end(), boosterTypes.begin(), boosterTypes.end());
  // Each entry pairs an atlas address with the names it must contain. An empty list means that
  // only the loading of the atlas is checked.
  const std::vector<std::pair<std::string, std::vector<std::string>>> atlases{
      {"Sprites/Currencies", currencies},        {"Sprites/CurrenciesSmall", currencies},
      {"Sprites/Boosters", boosters},            {"Sprites/BoostersSmall", boosterTypes},
      {"Sprites/BoostersGrey", boosterTypes},    {"Sprites/Chests", chests},
      {"Sprites/ChestsSmall", chests},           {"Sprites/ChestsWithReflections", chests},
      {"Sprites/ChestsReflections", chests},     {"Sprites/RodPartsBig", rodParts},
      {"Sprites/ShopOffers", {}},                {"Sprites/ShopPacks", {"boosters_pack_1"}},
      {"Sprites/QuestEventsIcons", {}},          {"Sprites/QuestEventsProgressBars", {}},
      {"Areas", spriteIds("LocationGSI")},       {"RodTextures.spriteatlas", spriteIds("RodGSI")},
      {"Sprites/ChestInfoIcons", chestInfoIcons}};
  for (const auto& [address, names] : atlases) {
    SCOPED_TRACE(address);
    auto atlas = Addressables::LoadAssetAsync<platform::assets::SpriteAtlas>(address).WaitForCompletion();
    ASSERT_TRUE(atlas);
    // Names are looked up through the repository instead of the atlas itself, so they pass through
    // the same name handling as in the game.
    const da::LowercaseSpriteAtlasRepository repository(atlas);
    for (const auto& name : names) EXPECT_TRUE(repository.Find(name)) << name;
  }
  // Rods are only looked up in the catalogue by type. Unlike the fish, no rod is instantiated.
  for (const auto& rod : spriteIds("RodGSI"))
    EXPECT_TRUE(services::dynamic_assets::AssetCatalogUtils::CatalogResourceExists(
        "Assets/DynamicAssets/Rods/" + rod + ".prefab", typeid(platform::engine::GameObject)))
        << rod;
  // Three parts times seven names make 21 materials. "Locked" stands beside the six rarities,
  // since a locked rod has a look of its own in the selector.
  for (const std::string part : {"Sector", "Details", "DetailsAux"})
    for (const std::string name : {"Locked", "None", "Common", "Uncommon", "Rare", "Exceptional", "Legendary"})
      EXPECT_TRUE(Addressables::LoadAssetAsync<platform::assets::Material>("Materials/RodsSelector/" + part + "/" + name).WaitForCompletion())
          << part << name;
  // This material does not fit the part and rarity pattern, so it is asked for on its own.
  EXPECT_TRUE(Addressables::LoadAssetAsync<platform::assets::Material>("Materials/RodsSelector/Sector/LockedRodIcon").WaitForCompletion());
  auto pack = Addressables::LoadAssetAsync<da::LayoutDefinitionsPack>("Layouts/ItemSpriteLayouts").WaitForCompletion();
  ASSERT_TRUE(pack);
  // Getting the asset does not show that its contents can be read, so the pack is also told to
  // load them.
  EXPECT_NO_THROW(pack->Load());

  // Collected from the project's audio settings so that each audio object's channel can be matched
  // by its exact Id.
  std::set<std::string> channels;
  const auto project = Read(resources / "AssetCatalog" / "ProjectContext.json");
  for (const auto& channel : project.at("_audioSettings").at("audioChannelConfigs"))
    channels.insert(channel.at("Id").get<std::string>());
  std::vector<platform::assets::ResourceLocation> baseAudio;
  // "BaseAudio" is a key shared by several objects, not the address of one, so every locator is
  // asked and the found locations are gathered in one list.
  for (const auto& locator : Addressables::ResourceLocators()) locator->Locate("BaseAudio", typeid(services::audio::AudioObject), baseAudio);
  // Without this check a lost key would leave the list empty, and the loop below would pass
  // without testing anything.
  EXPECT_FALSE(baseAudio.empty());
  for (const auto& location : baseAudio) {
    SCOPED_TRACE(location.address);
    auto object = Addressables::LoadAssetAsync<services::audio::AudioObject>(location.address).WaitForCompletion();
    ASSERT_TRUE(object);
    EXPECT_TRUE(channels.contains(object->AudioChannel)) << object->AudioChannel;
  }
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
}

}  // namespace
}  // namespace game::startup
