// The claim popups' settings asset: what a new one holds, the icon count by
// amount with its scan from the end, the look-ups with their first-entry
// rule, the designer file's load and refusals, and the provider family
// behind the facade.
#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing::testing {
namespace {

using ::testing::HasSubstr;
using CurrencyItemType = ps::CurrencyItemType;
using ItemRarity = ps::ItemRarity;
using BoosterTypeEnum = ps::BoosterTypeEnum;

// Exercises the settings asset from three sides: built in memory with hand-filled lists, parsed
// from the designer file, and handed out by providers resolved from a container. Named materials
// and sprites serve as markers: tests mostly compare their pointers, so two entries under one key
// can be told apart. The refusal cases start from the shipped file and damage one value each, so
// they depend on that file loading unchanged. The last test compares the provider seen outside the
// balancing container with the one installed inside it.
std::shared_ptr<platform::engine::Material> NamedMaterial(const char* name) {
  return std::make_shared<platform::engine::Material>(name);
}
std::shared_ptr<platform::engine::Sprite> NamedSprite(const char* name) {
  return std::make_shared<platform::engine::Sprite>(name, platform::engine::Vector2{});
}

TEST(RewardsClaimFlowSettingsTest, ANewAssetHoldsTheDesignersDefaults) {
  // The parts are dereferenced straight away, so a new asset must already own its part objects.
  const RewardsClaimFlowSettings asset;
  const auto& common = *asset._commonFlowSettings;
  EXPECT_FLOAT_EQ(common.TargetAlpha(), 0.6f);
  EXPECT_FLOAT_EQ(common.FadeDuration(), 0.5f);
  EXPECT_EQ(common.BackgroundColor(), (platform::engine::Color{0, 0, 0, 1}));

  const auto& boosters = *asset._boostersFlowSettings;
  // The single-precision 0.1 widened, not the double 0.1.
  EXPECT_EQ(boosters.FlyIconsDelay(), 0.10000000149011612);
  EXPECT_FLOAT_EQ(boosters.BoostersGroupFlyToPanelDelay(), 0.2f);
  EXPECT_EQ(boosters.ShowPanelDelay(), 0.5);
  EXPECT_EQ(boosters.HighlightSlotsDelay(), 1.0);
  EXPECT_EQ(boosters.HideDelay(), 1.0);
  // A new asset has no count table, so each amount, 0 included, comes back as its own icon count.
  for (int32_t amount : {0, 1, 7, 250}) EXPECT_EQ(boosters.GetIconsCount(amount), amount);

  const auto& chest = *asset._chestFlowSettings;
  EXPECT_FLOAT_EQ(chest.RodCardMovingToCenterDuration(), 1);
  EXPECT_FLOAT_EQ(chest.DelayBeforeCardsDisappear(), 1);
  EXPECT_FLOAT_EQ(chest.DelayAfterCardsDisappear(), 1);
}

TEST(RewardsClaimFlowSettingsTest, TheIconCountIsTheLastReachedEntryScanningFromTheEndElseTheAmount) {
  const std::vector<IconCountSettings> sorted = {{1, 3}, {100, 5}, {1000, 8}};
  // Both entries are reached by 150. The scan starts at the end and stops at {1, 3}, giving 3
  // although 100 is the nearer threshold; tables therefore have to be sorted by rising threshold.
  const std::vector<IconCountSettings> unsorted = {{100, 5}, {1, 3}};
  struct Row {
    const char* name;
    std::vector<IconCountSettings> list;
    int32_t amount;
    int32_t count;
  };
  // Thresholds are inclusive. For 50 in the sorted list the scan passes 1000 and 100, then stops
  // at 1 and gives 3; for exactly 100 it stops at 100 and gives 5. For 0 no entry is reached, so
  // the amount itself is the count.
  const Row rows[] = {
      {"below the first threshold: no entry, the amount", sorted, 0, 0},
      {"between the first two", sorted, 50, 3},
      {"on a threshold", sorted, 100, 5},
      {"past the last", sorted, 5000, 8},
      {"unsorted: the scan from the end meets (1 -> 3) first", unsorted, 150, 3},
      {"empty list: the amount", {}, 42, 42},
      {"negative amount, empty list", {}, -3, -3},
  };
  // Each case runs through the static function and through both settings types, so the boosters
  // and currencies cannot drift away from the shared rule.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IconCountSettings::CountFor(row.list, row.amount), row.count);
    BoostersFlowSettings boosters;
    boosters._iconsCountConfig = row.list;
    EXPECT_EQ(boosters.GetIconsCount(row.amount), row.count);
    CurrenciesFlowSettings currencies;
    currencies._iconsCountConfig = row.list;
    EXPECT_EQ(currencies.GetIconsCount(row.amount), row.count);
  }
}

TEST(RewardsClaimFlowSettingsTest, TheChestCountsReadTheOtherKindsList) {
  ChestFlowSettings chest;
  chest._currenciesCountConfig = {{1, 2}};
  chest._boostersCountConfig = {{1, 7}};
  EXPECT_EQ(chest.GetCurrenciesIconsCount(300), 7);
  EXPECT_EQ(chest.GetBoostersIconsCount(3), 2);
}

TEST(RewardsClaimFlowSettingsTest, LookUpsTakeTheFirstEntryOfTheirKeyAndGiveNothingWithout) {
  const auto common = NamedMaterial("common");
  const auto second = NamedMaterial("second common");
  auto rarities = std::make_shared<RarityMaterialSettings>();
  // The duplicate key is deliberate: a look-up that kept the last entry would return the second
  // material.
  rarities->_materials = {{ItemRarity::Common, common}, {ItemRarity::Common, second}};
  SingleCardFlowSettings single;
  single._rarityMaterialSettings = rarities;
  MultipleCardFlowSettings multiple;
  multiple._rarityMaterialSettings = rarities;
  EXPECT_EQ(single.GetHighlightMaterial(ItemRarity::Common), common);
  EXPECT_EQ(multiple.GetHighlightMaterial(ItemRarity::Common), common);
  // A rarity without an entry gives null, so callers have to allow for a missing material.
  EXPECT_EQ(single.GetHighlightMaterial(ItemRarity::Legendary), nullptr);

  // The entries hold type, scale and delay in that order. The second Lure entry uses 3 for both
  // numbers, so neither getter can pass by reading it.
  multiple._cardViewConfigs = {{ItemType::Lure, 0.8f, 0.2f}, {ItemType::Lure, 3, 3}};
  EXPECT_FLOAT_EQ(multiple.GetScale(ItemType::Lure), 0.8f);
  EXPECT_FLOAT_EQ(multiple.GetDelay(ItemType::Lure), 0.2f);
  // An item type without an entry gets scale 0, not 1, so a new type needs its own entry to be
  // given a size.
  EXPECT_EQ(multiple.GetScale(ItemType::Rod), 0);
  EXPECT_EQ(multiple.GetDelay(ItemType::Rod), 0);

  const auto soft = NamedSprite("soft");
  CurrenciesFlowSettings currencies;
  currencies._iconsSpriteConfig = {{CurrencyItemType::Soft, soft}, {CurrencyItemType::Soft, NamedSprite("other")}};
  EXPECT_EQ(currencies.GetSprite(CurrencyItemType::Soft), soft);
  EXPECT_EQ(currencies.GetSprite(CurrencyItemType::Hard), nullptr);
  CurrenciesIconSettings icons;
  // The same list serves both settings types, so their sprite look-ups are held to the same
  // first-entry rule.
  icons._iconsSpriteConfig = currencies._iconsSpriteConfig;
  EXPECT_EQ(icons.GetCurrenciesSprite(CurrencyItemType::Soft), soft);
  EXPECT_EQ(icons.GetCurrenciesSprite(CurrencyItemType::Pearl), nullptr);

  const auto glow = NamedMaterial("luck glow");
  BoosterIconSettings boosters;
  boosters._boosterIcons = {{BoosterTypeEnum::Luck, glow}, {BoosterTypeEnum::Luck, NamedMaterial("other")}};
  EXPECT_EQ(boosters.GetHighlightMaterial(BoosterTypeEnum::Luck), glow);
  EXPECT_EQ(boosters.GetHighlightMaterial(BoosterTypeEnum::Speed), nullptr);
}

TEST(RewardsClaimFlowSettingsTest, TheProviderHandsOutEachPartOfTheOneAsset) {
  auto asset = std::make_shared<RewardsClaimFlowSettings>();
  const RewardsClaimViewSettingsProvider provider(asset);
  // These compare pointers: the provider hands out the asset's own part objects, not equal copies.
  EXPECT_EQ(provider.GetCommonFlowSettings(), asset->_commonFlowSettings);
  EXPECT_EQ(provider.GetBoostersFlowSettings(), asset->_boostersFlowSettings);
  EXPECT_EQ(provider.GetCurrenciesFlowSettings(), asset->_currenciesFlowSettings);
  EXPECT_EQ(provider.GetLureCardFlowSettings(), asset->_lureCardFlowSettings);
  EXPECT_EQ(provider.GetMultipleCardFlowSettings(), asset->_multipleCardFlowSettings);
  EXPECT_EQ(provider.GetChestFlowSettings(), asset->_chestFlowSettings);
  EXPECT_EQ(provider.GetBoosterIconSettings(), asset->_boosterIconSettings);
  EXPECT_EQ(provider.GetCurrenciesIconSettings(), asset->_currenciesIconSettings);
}

// Parses the file again at each call, so a test may edit the values it gets without affecting
// another case.
nlohmann::json ShippedFile() {
  std::ifstream in(std::filesystem::path(ORV_BALANCE_SOURCES) / ".." / "UiToolkit" / "RewardsClaimFlowSettings.json");
  return nlohmann::json::parse(in);
}

TEST(RewardsClaimFlowSettingsTest, TheShippedFileLoadsWithEveryTableStartingAtOne) {
  // The second argument is the name that a refusal puts in its message, as the refusal test
  // checks.
  const auto asset = RewardsClaimFlowSettings::FromJson(ShippedFile(), "RewardsClaimFlowSettings.json");
  EXPECT_GT(asset->_lureCardFlowSettings->FlyToCenter().Duration, 0);
  EXPECT_GT(asset->_chestFlowSettings->FlyIconsDelay(), 0);
  EXPECT_GT(asset->_commonFlowSettings->FadeDuration(), 0);
  EXPECT_NE(asset->_lureCardFlowSettings->GetHighlightMaterial(ItemRarity::Rare), nullptr);
  // The sprite's name is compared because the loader creates the object and the test has no
  // pointer of its own to compare with.
  EXPECT_EQ(asset->_currenciesIconSettings->GetCurrenciesSprite(CurrencyItemType::Soft)->name(), "soft");
  // An amount is never drawn as more icons than a table's largest count.
  for (const auto* list : {&asset->_boostersFlowSettings->_iconsCountConfig, &asset->_currenciesFlowSettings->_iconsCountConfig,
                           &asset->_chestFlowSettings->_currenciesCountConfig, &asset->_chestFlowSettings->_boostersCountConfig}) {
    // ASSERT guards the front() call below, which is undefined on an empty list. An empty list
    // would also make the count equal the amount.
    ASSERT_FALSE(list->empty());
    // Starting at 1 means that each positive amount reaches an entry, so the fallback to the raw
    // amount is left to 0 and below.
    EXPECT_EQ(list->front().Threshold, 1);
    int32_t largest = 0;
    for (const auto& entry : *list) largest = std::max(largest, entry.Count);
    // The largest int32 reaches any threshold, so the scan stops at the last entry. With an empty
    // list the result would be 2147483647 icons.
    EXPECT_LE(IconCountSettings::CountFor(*list, std::numeric_limits<int32_t>::max()), largest);
  }
}

TEST(RewardsClaimFlowSettingsTest, AWrongKindOrAMissingValueRefusesTheFileNamingTheValue) {
  struct Row {
    const char* name;
    // Damages one value in a fresh copy of the file, by replacing it or erasing it.
    std::function<void(nlohmann::json&)> edit;
    // The dotted path, with list indices, that the error must contain.
    const char* named;
  };
  // Each case pairs one edit with the path expected in the message. The last one erases a whole
  // part, yet the error names a value inside it: a missing part is read as one with no values, and
  // the refusal comes from a value that has no default. Changing the order in which that part is
  // read can change the name expected here.
  const Row rows[] = {
      {"a number as text", [](nlohmann::json& v) { v["_commonFlowSettings"]["_fadeDuration"] = "slow"; },
       "_commonFlowSettings._fadeDuration"},
      {"a value without a default left out", [](nlohmann::json& v) { v["_lureCardFlowSettings"].erase("_hideDelay"); },
       "_lureCardFlowSettings._hideDelay"},
      {"a flight's field left out", [](nlohmann::json& v) { v["_chestFlowSettings"]["_flyToPanel"].erase("Ease"); },
       "_chestFlowSettings._flyToPanel.Ease"},
      {"an easing that names a designer curve", [](nlohmann::json& v) { v["_chestFlowSettings"]["_flyToPanel"]["Ease"] = 28; },
       "_chestFlowSettings._flyToPanel.Ease"},
      {"a rarity outside its enumeration",
       [](nlohmann::json& v) { v["_lureCardFlowSettings"]["_rarityMaterialSettings"]["_materials"][0]["Rarity"] = 9; },
       "_lureCardFlowSettings._rarityMaterialSettings._materials[0].Rarity"},
      {"a count entry without its count",
       [](nlohmann::json& v) { v["_boostersFlowSettings"]["_iconsCountConfig"][1].erase("Count"); },
       "_boostersFlowSettings._iconsCountConfig[1].Count"},
      {"a sprite as a number", [](nlohmann::json& v) { v["_currenciesIconSettings"]["_iconsSpriteConfig"][0]["Icon"] = 3; },
       "_currenciesIconSettings._iconsSpriteConfig[0].Icon"},
      {"a whole part missing", [](nlohmann::json& v) { v.erase("_multipleCardFlowSettings"); },
       "_multipleCardFlowSettings._flyIconsDelay"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh copy for each case keeps the damage of earlier rows out of this one; otherwise the
    // first broken value could hide the one being tested.
    auto values = ShippedFile();
    row.edit(values);
    try {
      RewardsClaimFlowSettings::FromJson(values, "RewardsClaimFlowSettings.json");
      ADD_FAILURE() << "loaded";
    } catch (const platform::FormatException& error) {
      // The message must carry both the file name and the value's path. An exception of another
      // type is not caught here and fails the test.
      EXPECT_THAT(error.what(), HasSubstr("RewardsClaimFlowSettings.json"));
      EXPECT_THAT(error.what(), HasSubstr(row.named));
    }
  }
  // The values with defaults may be left out.
  auto values = ShippedFile();
  // A whole part can be left out when its values all have defaults, unlike the multiple-card part
  // refused above.
  values.erase("_commonFlowSettings");
  values["_chestFlowSettings"].erase("_delayAfterCardsDisappear");
  values["_boostersFlowSettings"].erase("_iconsCountConfig");
  const auto asset = RewardsClaimFlowSettings::FromJson(values, "RewardsClaimFlowSettings.json");
  EXPECT_FLOAT_EQ(asset->_commonFlowSettings->TargetAlpha(), 0.6f);
  EXPECT_FLOAT_EQ(asset->_chestFlowSettings->DelayAfterCardsDisappear(), 1);
  // Without its table the booster count falls back to the amount, so 9 gives 9.
  EXPECT_EQ(asset->_boostersFlowSettings->GetIconsCount(9), 9);
}

class RewardsClaimSettingsFamilyTest : public BalancingTest {};

TEST_F(RewardsClaimSettingsFamilyTest, OutsideTheBalancingContainerTheProviderIsTheFacadeAndInsideItsFamily) {
  Load({{"RodGSI", Rows({{"1", {{"SpriteId", "rod_a"}}}})}});
  const auto facade = Facade();
  const auto outside = container_->Resolve<ps::IRewardsClaimViewSettingsProvider>();
  // Equal pointers after the cast show that the interface resolves to the one facade object, not
  // to a second provider.
  EXPECT_EQ(dynamic_cast<const GameBalancingProvider*>(outside.get()), facade.get());
  const auto asset = container_->Resolve<RewardsClaimFlowSettings>();
  EXPECT_EQ(outside->GetChestFlowSettings(), asset->_chestFlowSettings);
  EXPECT_EQ(outside->GetCurrenciesIconSettings(), asset->_currenciesIconSettings);

  auto balancing = container_->CreateSubContainer("balancing");
  // Installs the family's bindings in the sub-container, so resolving the same interface there
  // gives the dedicated provider while the outer container keeps the facade.
  GameBalancingProviderInstaller(TestLaterFamilies()).InstallBindings(*balancing);
  const auto inside = balancing->Resolve<ps::IRewardsClaimViewSettingsProvider>();
  // A null cast would mean that the inner container had resolved some other implementation, such
  // as the facade.
  EXPECT_NE(dynamic_cast<const RewardsClaimViewSettingsProvider*>(inside.get()), nullptr);
  // Both routes must end at the same asset, so a part obtained inside is the very object seen
  // outside.
  EXPECT_EQ(inside->GetLureCardFlowSettings(), asset->_lureCardFlowSettings);
}

}  // namespace
}  // namespace game::services::balancing::testing
