// Card colours per rarity from the designer values.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/features/cards/cards_settings.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace game::features::cards {
namespace {

using platform::engine::Color;

TEST(CardsSettingsTest, RarityOrderAndColours) {
  const auto settings = CardsSettings::FromJson(nlohmann::json::parse(R"({
    "RarityColors": [{"Rarity": "Rare", "Color": [1, 0, 0, 1]}, {"Rarity": "Common", "Color": [0, 1, 0, 1]}],
    "RarityTextColors": [{"Rarity": "Common", "Color": [0, 0, 1, 0.5]}],
    "RodCardColor": [0.5, 0.5, 0.5, 1], "ItemLockedAlpha": 0.4})"));
  // The order index is the position in RarityColors, not the order of the enum: Rare is listed
  // first and gets 0.
  EXPECT_EQ(settings->OrderIndex(ItemRarity::Rare), 0);
  EXPECT_EQ(settings->OrderIndex(ItemRarity::Common), 1);
  // A rarity that is not listed gets the largest 32-bit int, so an ascending sort puts it last.
  EXPECT_EQ(settings->OrderIndex(ItemRarity::Legendary), 2147483647);
  EXPECT_EQ(settings->GetColorForRarity(ItemRarity::Rare), (Color{1, 0, 0, 1}));
  // An unlisted rarity yields transparent black instead of an error.
  EXPECT_EQ(settings->GetColorForRarity(ItemRarity::Legendary), (Color{0, 0, 0, 0}));
  EXPECT_EQ(settings->GetTextColorForRarity(ItemRarity::Common), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(settings->RodCardColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(settings->ItemLockedAlpha(), 0.4f);
  // The JSON names no sprites, so the lookup returns null even for a listed rarity.
  EXPECT_EQ(settings->GetSpriteForRarity(ItemRarity::Rare), nullptr);
}

TEST(CardsSettingsTest, ARarityListedTwiceIsADuplicateKey) {
  const auto settings = CardsSettings::FromJson(nlohmann::json::parse(
      R"({"RarityColors": [{"Rarity": "Rare", "Color": [1, 0, 0, 1]}, {"Rarity": "Rare", "Color": [0, 1, 0, 1]}]})"));
  // Parsing accepts the repeated entry; the error comes with the lookup, even when it asks for a
  // rarity other than the doubled one.
  EXPECT_THROW(settings->OrderIndex(ItemRarity::Common), platform::ArgumentException);
}

TEST(CardsSettingsTest, AnUnreadableFileIsNamed) {
  platform::test_data::TempFolder folder("cards_settings");
  const auto file = folder.Path() / CardsSettings::FileName;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads it.
  std::ofstream(file) << "{ not json";
  try {
    CardsSettings::Load(file);
    // Reached only if Load returns. The try block is used instead of EXPECT_THROW because the
    // message is checked too.
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("CardsSettings.json"), std::string::npos) << e.what();
  }
  // A missing file ends in the same exception type as a malformed one.
  EXPECT_THROW(CardsSettings::Load(folder.Path() / "missing.json"), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::features::cards
