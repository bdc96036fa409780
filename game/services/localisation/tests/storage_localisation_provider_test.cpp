// The texts kept in tables of their own: tutorial texts by key and id, the
// catch texts by coefficient and the tension hints of a set.
#include <gmock/gmock.h>

#include <set>

#include "game/services/localisation/localisation_keys.h"
#include "game/services/localisation/tests/localisation_fixture.h"
#include "platform/system/exceptions.h"

namespace game::services::localisation::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class LocalisationStorageTexts : public LocalisationTest {};

TEST_F(LocalisationStorageTexts, KeysReadTheirRowsAndIdZeroReadsNothing) {
  Load({{"TutorialFishingGSI", Rows({{"35", {{"Text", {{"EN", "Tap to continue"}}}, {"Priority", 4}}},
                                     {"145", {{"Text", {{"EN", "Retry"}}}}},
                                     {"154", {{"Text", {{"EN", "Doubles renew in\\n[TIME]\\t!"}}}}}})}});
  const StorageLocalisationProvider texts;
  EXPECT_EQ(texts.GetTutorialLocalisationText(LocalisationKeys::TapToContinue), "Tap to continue");
  EXPECT_EQ(texts.GetTutorialHintPriority(LocalisationKeys::TapToContinue), 4);
  EXPECT_EQ(texts.GetTutorialLocalisationText(LocalisationKeys::Retry), "Retry");
  // Only the escaped line break becomes a character.
  EXPECT_EQ(texts.GetTutorialLocalisationText(LocalisationKeys::DoublesRenew), "Doubles renew in\n[TIME]\\t!");
  EXPECT_EQ(texts.GetTutorialLocalisationText(uint8_t{35}), "Tap to continue");
  EXPECT_THAT(StorageErrors(), ::testing::IsEmpty());

  EXPECT_EQ(texts.GetTutorialLocalisationText(uint8_t{0}), "Not found");
  EXPECT_THAT(StorageErrors(), ::testing::IsEmpty());
  // A key without a row reads the default row's empty text, with one grid line.
  EXPECT_EQ(texts.GetTutorialLocalisationText(LocalisationKeys::TutorialBigFish), "");
  EXPECT_THAT(GridLines(), ElementsAre("Grid 'TutorialFishingGSI' not contains key '1', return default."));
  // A key the game never gave an id is a programming error.
  EXPECT_THROW(texts.GetTutorialLocalisationText("TapToContinu"), platform::KeyNotFoundException);
  EXPECT_THROW(texts.GetTutorialHintPriority("retry"), platform::KeyNotFoundException);
}

// Every key names one id of its runs, and each constant is its own text.
TEST_F(LocalisationStorageTexts, TheKeyTableHoldsEachIdOnce) {
  std::set<int> ids;
  std::set<std::string_view> keys;
  for (const LocalisationKeyRow& row : LocalisationKeyRows) {
    ids.insert(row.Id);
    keys.insert(row.Key);
  }
  EXPECT_EQ(LocalisationKeyRows.size(), 147u);
  EXPECT_EQ(ids.size(), 147u);
  EXPECT_EQ(keys.size(), 147u);
  for (const int gap : {0, 21, 141, 142, 143, 144, 151, 152, 155}) EXPECT_EQ(ids.count(gap), 0u) << gap;
  EXPECT_EQ(*ids.rbegin(), 154);
  EXPECT_EQ(LocalisationKeys::ChampionshipTutorLeaderboard, "ChampionshipTutorLeaderboard");
  EXPECT_EQ(LocalisationKeyRows[20].Key, "TutorialLuresAreaHere");
  EXPECT_EQ(LocalisationKeyRows[20].Id, 22);
  EXPECT_EQ(LocalisationKeyRows[139].Key, "Retry");
  EXPECT_EQ(LocalisationKeyRows[139].Id, 145);
}

// Highest coefficient first; of two rows with one coefficient the first in
// table order keeps it. The provider's rarity text is the highest threshold
// strictly below the coefficient, none at or below the lowest.
TEST_F(LocalisationStorageTexts, CatchTextsByCoefficient) {
  auto row = [](const char* text, double coefficient) { return json{{"Text", {{"EN", text}}}, {"ComboPointsCoeffDone", coefficient}}; };
  Load({{"FishRarityTextGSI", ShippedRows("FishRarityTextGSI", {{"Common", row("Fine", 0.5)},
                                                                {"Uncommon", row("Superb", 2)},
                                                                {"Rare", row("Good", 1)},
                                                                {"Exceptional", row("Also superb", 2)},
                                                                {"Legendary", row("Also fine", 0.5)}})}});
  const StorageLocalisationProvider texts;
  EXPECT_THAT(texts.GetFishRarityTexts(), ElementsAre(Pair(2.0f, "Superb"), Pair(1.0f, "Good"), Pair(0.5f, "Fine")));

  const auto provider = Provider();
  const std::pair<float, const char*> cases[] = {{2.5f, "Superb"}, {2.0f, "Good"}, {1.01f, "Good"}, {0.75f, "Fine"}, {0.5f, ""}, {-1, ""}};
  for (const auto& [coefficient, expected] : cases) EXPECT_EQ(provider->GetFishRarity(coefficient), expected) << coefficient;
}

TEST_F(LocalisationStorageTexts, TensionHintsOfOneSetInTableOrder) {
  auto hint = [](const char* text) { return json{{"Text", {{"EN", text}}}}; };
  Load({{"WellDoneTextGSI", Rows({{"1,3", hint("Perfect!")}, {"2,1", hint("Other set")}, {"1,1", hint("Well done!")}})}});
  EXPECT_THAT(StorageLocalisationProvider().GetTensionHints(1), ElementsAre(Pair(3, "Perfect!"), Pair(1, "Well done!")));
  EXPECT_THAT(StorageLocalisationProvider().GetTensionHints(7), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game::services::localisation::testing
