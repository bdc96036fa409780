// The chest contents icons: which name in which atlas each kind of line
// looks up, the failures of a bad kind, a missing name or sprite and a
// failing atlas, and the preload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/dynamic_assets/chest_info_sprite_provider.h"
#include "game/services/dynamic_assets/tests/asset_providers_fixture.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_script.h"

namespace game::services::dynamic_assets::testing {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::assets::ScriptedAssets;
using Icon = ChestInfoIconType;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

class ChestInfoSprites : public ProvidersTest {
 protected:
  // Kind 5 with rarity 3 is listed twice on purpose. The first row wins, so the lookup gives
  // "cards_rare" and the last name must never appear.
  std::shared_ptr<ChestInfoSpriteNameProvider> names = ChestInfoSpriteNameProvider::FromJson(nlohmann::json::parse(R"({
      "Elements": [
        {"IconType": 5, "Rarity": 3, "Name": "cards_rare"},
        {"IconType": 1, "Rarity": 0, "Name": "cards_total"},
        {"IconType": 5, "Rarity": 3, "Name": "shadowed_by_the_first"}]})"));
  // Made while the fixture is constructed, before SetUp initialises the catalogue. `atlases`
  // already exists by then through the base constructor, and `names` must stay declared above this
  // member.
  std::shared_ptr<ChestInfoSpriteProvider> provider = std::make_shared<ChestInfoSpriteProvider>(atlases, names);

  // The order matters: the preload test matches the n-th warning to the n-th atlas of this list.
  static std::vector<std::string> AllAtlases() {
    return {ChestInfoSpriteProvider::CurrenciesAtlas, ChestInfoSpriteProvider::BoostersAtlas,
            ChestInfoSpriteProvider::RodPartsBigAtlas, ChestInfoSpriteProvider::ChestInfoIconsAtlas};
  }
  // Summed over the four atlases, so 0 means that nothing was touched and 1 that a single atlas
  // was tried once.
  int AtlasLoads() const {
    int loads = 0;
    for (const auto& atlas : AllAtlases()) loads += ScriptedAssets::Loads(atlas);
    return loads;
  }
};

TEST_F(ChestInfoSprites, EachKindLooksUpItsNameInItsOneAtlas) {
  // `name` is what the provider asks for and `found` is what the sprite is called. They differ for
  // currency 2, where "Hard" is met by the lower-case "hard" in the atlas. A reel part shows the
  // two rod part kinds apart: the single part uses the big parts atlas, the total uses the chest
  // info icons.
  const struct {
    ChestInfoSpriteKey key;
    const char* name;
    const char* atlas;
    const char* found;
  } cases[] = {
      {{Icon::Currency, ItemRarity::None, ItemTypeItemId(ItemType::Currency, 2)}, "Hard", "Sprites/Currencies", "hard"},
      {{Icon::RodParts, ItemRarity::Rare, ItemTypeItemId(ItemType::ReelRodPart, 3)}, "rod_part_speed_icon", "Sprites/RodPartsBig",
       "rod_part_speed_icon"},
      {{Icon::TotalRodParts, ItemRarity::None, ItemTypeItemId(ItemType::ReelRodPart, 0)}, "part_speed", "Sprites/ChestInfoIcons",
       "part_speed"},
      {{Icon::Boosters, ItemRarity::None, ItemTypeItemId(ItemType::Boosters, 3)}, "booster_3", "Sprites/Boosters", "booster_3"},
      {{Icon::CardsByRarity, ItemRarity::Rare, ItemTypeItemId(ItemType::Card, 1)}, "cards_rare", "Sprites/ChestInfoIcons", "cards_rare"},
      {{Icon::TotalCards, ItemRarity::None, ItemTypeItemId{}}, "cards_total", "Sprites/ChestInfoIcons", "cards_total"},
  };
  for (const auto& c : cases) {
    const auto kind = static_cast<int>(c.key.IconType);
    // The identifier is compared before the sprite is requested, so a wrong name or atlas is
    // reported even when the load would fail too.
    EXPECT_EQ(provider->GetAssetIdentifier(c.key), AssetIdentifier(c.name, {c.atlas})) << "kind " << kind;
    const auto sprite = Wait(provider->GetAssetAsync(c.key));
    ASSERT_TRUE(sprite) << "kind " << kind;
    EXPECT_EQ(sprite->name(), c.found) << "kind " << kind;
  }
  // The table-named kinds do not look at the item.
  EXPECT_EQ(Wait(provider->GetAssetAsync({Icon::CardsByRarity, ItemRarity::Rare, ItemTypeItemId(ItemType::Card, 1)})),
            Wait(provider->GetAssetAsync({Icon::CardsByRarity, ItemRarity::Rare, ItemTypeItemId(ItemType::Card, 9)})));
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error).empty());
}

TEST_F(ChestInfoSprites, AKindOutsideOneToEightFailsBeforeAnyLoad) {
  // A kind with a name is reported by it and one without by its number, hence "None" and "9".
  for (const auto& [kind, text] : {std::pair{Icon::None, "None"}, std::pair{static_cast<Icon>(9), "9"}}) {
    EXPECT_EQ(Failure(provider->GetAssetAsync({kind, ItemRarity::Rare, ItemTypeItemId(ItemType::Currency, 2)})),
              std::make_pair(std::string("InvalidOperationException"), std::string("Can not produce sprite for ChestInfoIconType: ") + text));
  }
  // The rejected keys carry a valid currency, so a count of 0 shows that the kind is checked
  // before an atlas is requested.
  EXPECT_EQ(AtlasLoads(), 0);
}

TEST_F(ChestInfoSprites, AMissingNameOrSpriteEndsNotFound) {
  const auto notFound = [](const std::string& name, const std::string& atlas) {
    return std::make_pair(std::string("KeyNotFoundException"),
                          "Was not able to load asset [" + name + "] from repositories [" + atlas + "]");
  };
  // No table row for the kind and rarity: the error line, then the empty name is not found.
  EXPECT_EQ(Failure(provider->GetAssetAsync({Icon::RodsByRarity, ItemRarity::Legendary, ItemTypeItemId{}})),
            notFound("", "Sprites/ChestInfoIcons"));
  // Read straight after the first lookup, so the single line belongs to the missing table row.
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), (std::vector<std::string>{"No such sprite name exist."}));
  // A currency the atlas has no picture of, and an id that names no currency.
  EXPECT_EQ(Failure(provider->GetAssetAsync({Icon::Currency, ItemRarity::None, ItemTypeItemId(ItemType::Currency, 4)})),
            notFound("Pearl", "Sprites/Currencies"));
  EXPECT_EQ(Failure(provider->GetAssetAsync({Icon::Currency, ItemRarity::None, ItemTypeItemId(ItemType::Currency, 9)})),
            notFound("", "Sprites/Currencies"));
  // A rod part line over an item that is no rod part has no name at all.
  EXPECT_EQ(Failure(provider->GetAssetAsync({Icon::RodParts, ItemRarity::None, ItemTypeItemId(ItemType::Lure, 1)})).first,
            "KeyNotFoundException");
}

TEST_F(ChestInfoSprites, AFailingAtlasFailsTheIconWithTheLoadersError) {
  script.Set("Sprites/Currencies", AssetScript{.failLoads = 1});
  const auto failure = Failure(provider->GetAssetAsync({Icon::Currency, ItemRarity::None, ItemTypeItemId(ItemType::Currency, 2)}));
  EXPECT_EQ(failure.first, "KeyNotFoundException");
  // The message must carry the atlas address, as the loader's own failure does. The search's
  // wording in the next check would mean that the cause had been replaced.
  EXPECT_NE(failure.second.find("Sprites/Currencies"), std::string::npos) << failure.second;
  EXPECT_EQ(failure.second.find("Was not able to load asset"), std::string::npos) << "the loader's error, not the search's";
  EXPECT_EQ(AtlasLoads(), 1) << "no other atlas is tried";
}

TEST_F(ChestInfoSprites, ThePreloadLoadsTheFourAtlasesInTurnAndOnlyWarnsOfFailures) {
  for (const auto& atlas : AllAtlases()) script.Set(atlas, AssetScript{.failLoads = 1});
  // Called through the interface, whose PreloadAsync takes no keys. Wait reads the task's result,
  // so a preload that failed instead of warning would end the test here.
  Wait(static_cast<IAssetPreloader&>(*provider).PreloadAsync());
  const auto warnings = Warnings();
  ASSERT_EQ(warnings.size(), 4u);
  const std::vector<std::string> order = AllAtlases();
  // Warnings are matched by position, which proves that the atlases are loaded one after another
  // in the listed order.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_NE(warnings[i].find(order[i]), std::string::npos) << warnings[i];

  // A loader of its own: the first one keeps its failed loads.
  script.Set(ChestInfoSpriteProvider::BoostersAtlas, AssetScript{.failLoads = 1});
  auto fresh = std::make_shared<ChestInfoSpriteProvider>(std::make_shared<LowercaseSpriteAtlasRepositoryLoader>(), names);
  // The keys play no part.
  Wait(fresh->PreloadAsync(std::vector<ChestInfoSpriteKey>{{Icon::TotalCards, ItemRarity::None, ItemTypeItemId{}}}));
  // Four warnings from the first preload and one for Boosters make 5.
  EXPECT_EQ(Warnings().size(), 5u);
  // Boosters comes second in the order, so the two atlases after it being loaded shows that a
  // failure does not stop the preload.
  for (const auto& atlas : {ChestInfoSpriteProvider::CurrenciesAtlas, ChestInfoSpriteProvider::RodPartsBigAtlas,
                            ChestInfoSpriteProvider::ChestInfoIconsAtlas})
    EXPECT_EQ(Addressables::ReferenceCount(atlas), 1) << atlas;
}

// Needs no fixture, since the table is read from JSON alone and no asset is loaded.
TEST(ChestInfoSpriteNames, TheDesignerTableReadsItsElementsInOrderAndNamesABadField) {
  const auto table = ChestInfoSpriteNameProvider::FromJson(
      nlohmann::json::parse(R"({"Elements": [{"IconType": 3, "Rarity": 0, "Name": "rods"}, {"IconType": 8, "Rarity": 5, "Name": "gold"}]})"));
  EXPECT_EQ(table->Elements, (std::vector<SpriteKeyToName>{{Icon::TotalRods, ItemRarity::None, "rods"},
                                                           {Icon::RodsByRarity, ItemRarity::Legendary, "gold"}}));
  // A document without "Elements" is accepted and gives an empty table; a malformed "Elements" is
  // refused below.
  EXPECT_TRUE(ChestInfoSpriteNameProvider::FromJson(nlohmann::json::object())->Elements.empty());
  // The four refused cases are a kind written as text, a missing rarity, a missing name, and an
  // object where the array belongs.
  for (const char* bad : {R"({"Elements": [{"IconType": "TotalRods", "Rarity": 0, "Name": "rods"}]})",
                          R"({"Elements": [{"IconType": 3, "Name": "rods"}]})", R"({"Elements": [{"IconType": 3, "Rarity": 0}]})",
                          R"({"Elements": {}})"}) {
    try {
      ChestInfoSpriteNameProvider::FromJson(nlohmann::json::parse(bad));
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << bad;
    } catch (const platform::FormatException& e) {
      EXPECT_NE(std::string(e.Message()).find("Elements"), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
}  // namespace game::services::dynamic_assets::testing
