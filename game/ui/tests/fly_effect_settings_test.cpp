// The flying-item effect asset: its lookup by variant after Setup, its
// refusals, the curve easing, and its designer JSON.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"
#include "game/ui/testing/popup_test_support.h"

namespace game::ui {
namespace {

using Quellbay::Utils::EasingFunctions;
using sb::ChestFlyToChestSlotEffectVariant;
using sb::FlyToResourceGroupEffectVariant;
using sb::LureCardFlyToLureButtonEffectVariant;
using Op = testing::CapturingLogWriter::Op;

// Sets the variant and a duration and leaves the rest at its defaults. The duration then serves as
// a label that tells which record a lookup returned.
IconFlyToResourceGroupBind Icon(FlyToResourceGroupEffectVariant variant, float duration) {
  IconFlyToResourceGroupBind bind;
  bind.Variant = variant;
  bind.Config._duration = duration;
  return bind;
}

class EffectSettings : public testing::UiTest {
 protected:
  // The icon records are listed out of variant order, and each duration is the variant's place in
  // that order plus one: Default 1, ProgressionPopup 2, ChestReward 3, SuccessfulFishing 4. Setup
  // is left to the tests, so that some can spoil the lists first.
  EffectSettings() {
    asset._flyToResourceGroupConfigs = {Icon(FlyToResourceGroupEffectVariant::ChestReward, 3),
                                        Icon(FlyToResourceGroupEffectVariant::Default, 1),
                                        Icon(FlyToResourceGroupEffectVariant::SuccessfulFishing, 4),
                                        Icon(FlyToResourceGroupEffectVariant::ProgressionPopup, 2)};
    ChestFlyToChestSlotBind chest;
    chest.Config._duration = 5;
    asset._chestFlyToChestSlotBind = {chest};
    LureCardFlyToLureButtonBind lure;
    lure.Config._duration = 0.5f;
    lure.Config._additionalDuration = 0.25f;
    asset._lureCardFlyToLureButtonBind = {lure};
  }
  UiFlyingItemEffectAssetProvider asset;
};

// Lookups index into the list, so they rely on Setup having put the records in variant order. With
// the list left as entered, Default would return ChestReward's 3.
TEST_F(EffectSettings, EachVariantGetsItsOwnRecordWhateverTheEditorOrder) {
  asset.Setup();
  EXPECT_TRUE(Lines(Op::Error).empty());
  for (auto [variant, duration] : std::vector<std::pair<FlyToResourceGroupEffectVariant, float>>{
           {FlyToResourceGroupEffectVariant::Default, 1},
           {FlyToResourceGroupEffectVariant::ProgressionPopup, 2},
           {FlyToResourceGroupEffectVariant::ChestReward, 3},
           {FlyToResourceGroupEffectVariant::SuccessfulFishing, 4}})
    EXPECT_EQ(asset.GetTailedElementFlyConfig(variant)->Duration(), duration);
  // Copies: equal values, separate objects.
  auto first = asset.GetChestFlyToChestSlotConfig(ChestFlyToChestSlotEffectVariant::Default);
  auto second = asset.GetChestFlyToChestSlotConfig(ChestFlyToChestSlotEffectVariant::Default);
  // Each request builds its own object, so a caller that holds one config shares nothing with the
  // next caller.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->Duration(), second->Duration());
}

// QuestPoints has the value 4 while the four records fill indexes 0 to 3, so the lookup runs past
// the end and falls back to the record at index 0, Default, with duration 1. Asking twice must log
// twice.
TEST_F(EffectSettings, AMissingVariantIsLoggedPerRequestAndServedTheFirstRecord) {
  asset.Setup();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(asset.GetTailedElementFlyConfig(FlyToResourceGroupEffectVariant::QuestPoints)->Duration(), 1);
  const std::string line = "Cant find requested flying items config variant 4. A default value will be returned";
  EXPECT_EQ(Lines(Op::Error), (std::vector<std::string>{line, line}));
}

// The flight time is the base plus the extra time multiplied by the fly order: 0.5, 0.5 + 0.25,
// 0.5 + 0.5. These values are exact in binary, which is why the floats can be compared without a
// tolerance.
TEST_F(EffectSettings, LureCardsWithLaterFlyOrdersArriveOneAfterAnother) {
  asset.Setup();
  auto config = asset.GetLureCardFlyToLureButtonConfig(LureCardFlyToLureButtonEffectVariant::Default);
  std::vector<float> durations;
  for (int flyOrder : {0, 1, 2}) durations.push_back(config->Duration() + config->AdditionalDuration() * flyOrder);
  EXPECT_EQ(durations, (std::vector<float>{0.5f, 0.75f, 1.0f}));
}

// The curve runs from 0 to 4, so its midpoint is 2, a value plain linear easing cannot give.
// Switching `_easing` back to Linear yields 0.5 although the curve is still set, and CustomOne
// stays at 1 whatever the progress.
TEST_F(EffectSettings, TheCustomCurveEasesOnlyWhenChosen) {
  IconFlyToResourceGroupConfig config;
  config._customEasing = platform::engine::AnimationCurve::Linear(0, 0, 1, 4);
  config._easing = EasingFunctions::CustomAnimationCurve;
  EXPECT_FLOAT_EQ(config.Easing()(0.5f), 2.0f);
  config._easing = EasingFunctions::Linear;
  EXPECT_FLOAT_EQ(config.Easing()(0.5f), 0.5f);
  config._scaleMultiplierEasing = EasingFunctions::CustomOne;
  EXPECT_FLOAT_EQ(config.ScaleMultiplierEasing()(0.3f), 1.0f);
}

TEST_F(EffectSettings, SetupRefusesAnEmptyListAndLogsAGap) {
  // Both cases work on a copy, so the damage done to one list does not leak into the other case.
  auto empty = asset;
  empty._chestFlyToChestSlotBind.clear();
  try {
    empty.Setup();
    FAIL() << "an empty list was accepted";
  } catch (const platform::InvalidOperationException& error) {
    // The exception has to name the list at fault, since the asset holds three of them.
    EXPECT_NE(std::string(error.what()).find("_chestFlyToChestSlotBind"), std::string::npos) << error.what();
  }
  auto gap = asset;
  // Index 1 is Default only because Setup has not run on this copy yet and the list still has the
  // fixture's order.
  gap._flyToResourceGroupConfigs.erase(gap._flyToResourceGroupConfigs.begin() + 1);  // no Default
  // A gap is logged once and Setup goes on, unlike an empty list, which throws.
  gap.Setup();
  ASSERT_EQ(Lines(Op::Error).size(), 1u);
  EXPECT_NE(Lines(Op::Error)[0].find("_flyToResourceGroupConfigs"), std::string::npos);
  // The lookup stays by index: ProgressionPopup now lands on ChestReward's record.
  EXPECT_EQ(gap.GetTailedElementFlyConfig(FlyToResourceGroupEffectVariant::ProgressionPopup)->Duration(), 3);
}

TEST_F(EffectSettings, TheDesignerJsonNamesTheFieldOfTheWrongKind) {
  struct Row {
    std::string json;
    std::string field;
  };
  // The rows cover text where a number belongs, a variant and an easing number that the reader
  // rejects, and an object in place of a list. The reported path includes the entry's index, so a
  // designer can find the bad record.
  for (const auto& row : std::vector<Row>{
           {R"({"_flyToResourceGroupConfigs": [{"Variant": 0, "Config": {"Duration": "long"}}]})",
            "_flyToResourceGroupConfigs[0].Config.Duration"},
           {R"({"_chestFlyToChestSlotBind": [{"Variant": 2}]})", "_chestFlyToChestSlotBind[0].Variant"},
           {R"({"_lureCardFlyToLureButtonBind": {"Variant": 0}})", "_lureCardFlyToLureButtonBind"},
           {R"({"_flyToResourceGroupConfigs": [{"Variant": 0, "Config": {"Easing": 31}}]})",
            "_flyToResourceGroupConfigs[0].Config.Easing"}}) {
    try {
      UiFlyingItemEffectAssetProvider::FromJson(nlohmann::json::parse(row.json), "Effects.json");
      FAIL() << row.json;
    } catch (const platform::FormatException& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Effects.json"), std::string::npos) << message;
      EXPECT_NE(message.find(row.field), std::string::npos) << message;
    }
  }
  // An empty Config is accepted and single fields may be left out, so only values that are present
  // are checked. FromJson does not prepare the lookup; Setup is still called afterwards.
  auto read = UiFlyingItemEffectAssetProvider::FromJson(nlohmann::json::parse(
      R"({"_flyToResourceGroupConfigs": [{"Variant": 0, "Config": {"Duration": 2, "IconsTailSize": 3}}],
          "_chestFlyToChestSlotBind": [{"Variant": 0, "Config": {}}],
          "_lureCardFlyToLureButtonBind": [{"Variant": 0, "Config": {"StartScale": 0.5}}]})"));
  read->Setup();
  auto icon = read->GetTailedElementFlyConfig(FlyToResourceGroupEffectVariant::Default);
  EXPECT_EQ(icon->Duration(), 2);
  EXPECT_EQ(icon->IconsTailSize(), 3);
  EXPECT_EQ(icon->FinalScale(), 1);  // absent: the default
  EXPECT_EQ(read->GetLureCardFlyToLureButtonConfig(LureCardFlyToLureButtonEffectVariant::Default)->StartScale(), 0.5f);
}

}  // namespace
}  // namespace game::ui
