#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "game/services/dynamic_assets/handles_tracking_addressables_factory.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/startup/audio_installers.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_types.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace game::startup {
namespace {

using platform::assets::Addressables;
namespace fs = std::filesystem;

nlohmann::json Read(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// Every address the shipped rows and lists lead to is catalogued, and every
// catalogued file loads from inside the catalogue's folder, the designer-value
// assets by the classes the composition root registers.
TEST(ShippedCatalog, EveryAddressTheGameAsksForIsCataloguedAndLoads) {
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  const fs::path resources(ORV_SHIPPED_RESOURCES);
  const fs::path folder = resources / "AssetCatalog";
  RegisterAudioAndQualityAssetClasses();
  Addressables::Initialize(folder);
  std::set<std::string> scenes;
  const auto catalog = Read(folder / "catalog.json");
  for (const auto& entry : catalog.at("entries")) {
    const auto address = entry.at("address").get<std::string>();
    const auto type = entry.at("type").get<std::string>();
    if (type == "scene") scenes.insert(address);
    if (type == "scene" || type == "template") continue;
    SCOPED_TRACE(address);
    EXPECT_TRUE(Addressables::LoadAssetAsync<platform::engine::Object>(address).WaitForCompletion());
  }
  const auto exists = [](const std::string& address, std::type_index type) {
    return services::dynamic_assets::AssetCatalogUtils::CatalogResourceExists(address, type);
  };
  const auto fishes = Read(resources / "balance" / "FishGSI.json").at("rows");
  const auto locations = Read(resources / "balance" / "LocationGSI.json");
  for (const auto& row : locations.at("rows")) {
    if (!row.at("values").value("IsImplemented", false)) continue;
    const auto name = row.at("values").at("SpriteId").get<std::string>();
    SCOPED_TRACE(name);
    EXPECT_TRUE(scenes.contains(services::location_loading::LocationDependeciesLoader::GenerateScenePath(name)));
    EXPECT_TRUE(exists(name + "_ambient", typeid(platform::engine::Object)));
    auto atlas = Addressables::LoadAssetAsync<platform::assets::SpriteAtlas>(name + "LureTextures.spriteatlas").WaitForCompletion();
    ASSERT_TRUE(atlas);
    for (const auto& fish : fishes) {
      if (std::to_string(fish.at("values").value("LocationId", 0)) != row.at("key").get<std::string>()) continue;
      EXPECT_TRUE(atlas->GetSprite("lure_" + fish.at("key").get<std::string>())) << fish.at("key");
    }
  }
  for (const auto& fish : fishes)
    EXPECT_TRUE(exists("Assets/DynamicAssets/Fishes/" + fish.at("values").at("SpriteId").get<std::string>() + ".prefab",
                       typeid(platform::engine::GameObject)));
  for (const std::string folderName : {"Cards", "CollectionFishes", "RodParts", "SimpleLureCards", "SimpleRodCards"})
    for (const std::string rarity : {"None", "Common", "Uncommon", "Rare", "Exceptional", "Legendary"})
      EXPECT_TRUE(exists("Materials/" + folderName + "/" + rarity, typeid(platform::assets::Material))) << folderName << rarity;
  EXPECT_TRUE(exists("ColorPalettes/ChestsColorPalette", typeid(platform::assets::ColorPalette)));
  EXPECT_TRUE(exists("CategoryIcons.spriteatlas", typeid(platform::assets::SpriteAtlas)));
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Error).empty());
}

}  // namespace
}  // namespace game::startup
