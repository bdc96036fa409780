// The localisation provider over small stores: the text language and what
// it changes, the fixed number, time and date forms in the device's culture,
// and the texts read from the balance tables.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "game/services/localisation/localisation_keys.h"
#include "game/services/localisation/tests/localisation_fixture.h"
#include "game/player_state/duel_participants.h"
#include "libs/storage/storage.h"
#include "platform/system/exceptions.h"

namespace game::services::localisation::testing {
namespace {

using ::Common::Base::Types::Enums::CurrencyItemType;
using Orvendal::BalanceStorage::Storage;
using platform::DateTime;
using platform::DeviceCulture;
using platform::TimeSpan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// ---- Language ----

class LocalisationLanguage : public LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    // Row 35 is the id of LocalisationKeys::TapToContinue, so the same text can be asked for by
    // key and by id. It has an English and a Ukrainian text that differ, which shows which
    // language was read.
    Load({{"TutorialFishingGSI", Rows({{"35", {{"Text", {{"EN", "Tap to continue"}, {"UA", "Torknit"}}}}}})}});
  }
};

// Follows one provider through a valid choice, a repeated one, a refused one and a return to
// English. After each step it looks at the places that have to agree: the provider, the store, the
// saved preference and the event count.
TEST_F(LocalisationLanguage, TheSetterStoresAppliesAndAnnouncesEveryValidChoice) {
  // Set before the provider exists and different from its English default, so a constructor that
  // applied its own language to the store would be noticed below.
  Storage::SetLanguage("DE");
  const auto provider = Provider();
  // Nothing stored: English, and the store's language stays the player settings' to apply.
  EXPECT_EQ(provider->CurrentLanguage(), 0);
  EXPECT_EQ(Storage::Language(), "DE");
  int raised = 0;
  auto subscription = provider->OnLanguageChangedEvent().Add([&] { ++raised; });

  // Value 2 stands for "UA" in the store, as 0 stands for "EN".
  provider->SetCurrentLanguage(2);
  EXPECT_EQ(provider->CurrentLanguage(), 2);
  EXPECT_EQ(Storage::Language(), "UA");
  // The fallback of -1 is no valid language, so a preference that was not written cannot pass for
  // a stored one.
  EXPECT_EQ(preferences_->GetInt("pp_current_language", -1), 2);
  EXPECT_EQ(provider->GetTutorialText(std::string(LocalisationKeys::TapToContinue)), "Torknit");
  EXPECT_EQ(raised, 1);
  // The same value again still announces it.
  provider->SetCurrentLanguage(2);
  EXPECT_EQ(raised, 2);

  // An unknown language changes nothing and announces nothing.
  EXPECT_THROW(provider->SetCurrentLanguage(3), platform::ArgumentOutOfRangeException);
  // The refusal has to come before any of the effects: the event count, the provider's value, the
  // preference and the store's language are each still what the last valid call left.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(provider->CurrentLanguage(), 2);
  EXPECT_EQ(preferences_->GetInt("pp_current_language", -1), 2);
  EXPECT_EQ(Storage::Language(), "UA");

  provider->SetCurrentLanguage(0);
  EXPECT_EQ(Storage::Language(), "EN");
  // The braces make the argument a uint8_t, which selects the look-up by id; the Ukrainian text
  // above was asked for by key.
  EXPECT_EQ(provider->GetTutorialText(uint8_t{35}), "Tap to continue");
}

TEST_F(LocalisationLanguage, AStoredChoiceIsReadAndAStoredValueOutOfRangeReadsAsEnglish) {
  // Written before the provider is built, because the stored choice is taken up on construction.
  preferences_->SetInt("pp_current_language", 1);
  EXPECT_EQ(Provider()->CurrentLanguage(), 1);
  EXPECT_THAT(GameErrors(), ::testing::IsEmpty());

  // The valid values are 0 to 2, so 7 is out of range without being negative or unreadable.
  preferences_->SetInt("pp_current_language", 7);
  const auto provider = Provider();
  EXPECT_EQ(provider->CurrentLanguage(), 0);
  // Asserted and not merely expected: with an empty list the calls to front() below would be
  // undefined behaviour.
  ASSERT_EQ(GameErrors().size(), 1u);
  EXPECT_THAT(GameErrors().front(), HasSubstr("[LocalisationDataProvider]"));
  // The line names the rejected value, so a log shows what was stored.
  EXPECT_THAT(GameErrors().front(), HasSubstr("7"));
  // Read, not repaired: the stored value is the player settings' to replace.
  EXPECT_EQ(preferences_->GetInt("pp_current_language", -1), 7);
}

// ---- Numbers ----

class LocalisationNumbers : public LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    // The name is wrapped in a space, a no-break space and a tab, so trimming that handled plain
    // ASCII blanks alone would leave part of it behind.
    Load({{"LocationGSI", Rows({{"1", {{"Name", {{"EN", " \u00A0Misty Lake\t"}}}}}})}});
  }
};

TEST_F(LocalisationNumbers, PercentsBonusesAndAmounts) {
  const auto provider = Provider();
  // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves and go to the even
  // neighbours 12 and 38. The points range differs: 1.25 with one decimal becomes 1.3, away from
  // zero. Integer percents cut towards zero, so -3.9 gives -3. A bonus gets its plus sign without
  // regard to the value, hence "+-5%". A range with equal ends shrinks to one number. In the price
  // formats {0} is the icon and {1} the amount, so "{1}{0}" puts the amount first.
  const std::pair<std::string, std::string> cases[] = {
      // A float percent rounds a half to even; an int percent from a float truncates.
      {provider->GetLocalisedFloatPercent(0.125f), "12%"},
      {provider->GetLocalisedFloatPercent(0.375f), "38%"},
      {provider->GetLocalisedFloatPercent(0.07f), "7%"},
      {provider->GetLocalisedIntPercent(99.9f), "99%"},
      {provider->GetLocalisedIntPercent(-3.9f), "-3%"},
      {provider->GetLocalisedDiscount(25.9f), "-25%"},
      {provider->GetLocalisedBonus(15), "+15%"},
      {provider->GetLocalisedBonusWithIcon(15), "<sprite=19>+15%"},
      {provider->GetLocalisedMiniGameBonus(int16_t{-5}), "+-5%"},
      {provider->GetLocalisedZone(3.9f), "3"},
      {provider->GetLocalisedPointsWithIcon(120), "<sprite=19>120"},
      {provider->GetLocalisedPoints(1.25f, 2.5f, "0.0"), "1.3-2.5"},
      {provider->GetLocalisedRange(IntRange(3, 3)), "x3"},
      {provider->GetLocalisedRange(IntRange(3, 5)), "x3-x5"},
      {provider->GetLocalisedStarsAmount(4, 13, " "), "4/13"},
      {provider->GetLocalisedStarsAmount(4, 13, "{0} of {1}"), "4 of 13"},
      // The key text keeps its blank when the price text is empty.
      {provider->GetLocalisedKeyAndPrice("Buy", ItemValue(CurrencyItemType::Soft, 0), "", "", false), "Buy "},
      {provider->GetLocalisedKeyAndPrice("Buy", ItemValue(CurrencyItemType::Hard, 30), "[{0}]", "", true), "<sprite=17> 30 [Buy]"},
      {provider->GetLocalisedKeyAndPrice("Open", 0, 5, "", "{1}{0}"), "Open 5<sprite=17>"},
      {provider->GetLocalisedItem(ItemValue(CurrencyItemType::Ad, 2)), "<sprite=27> 2"},
      {provider->GetLocalisedItem(ItemTypeItemId(ItemType::Boosters, 1), 3, true), "3 <sprite=12>"},
      {provider->GetLocalisedAmountWithIcon(ItemValue(CurrencyItemType::Pearl, 9), "x{0}"), " x9"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
  // The middle price is zero and has to vanish together with its icon. The other two follow each
  // other in the given order, with nothing between them.
  const ItemValue prices[] = {ItemValue(CurrencyItemType::Soft, 10), ItemValue(CurrencyItemType::Hard, 0),
                              ItemValue(CurrencyItemType::Hard, 2)};
  EXPECT_EQ(provider->GetLocalisedKeyAndPrices("Buy", prices, "", "{1}{0}", false), "Buy 10<sprite=3>2<sprite=17>");
}

// Currency amounts are floored to what they show, and written the same on every device.
TEST_F(LocalisationNumbers, CurrencyAmountsInEveryDeviceCulture) {
  // Flooring matters most just below a step: 999999 reads "999.9K" and not "1000K", and 1999999
  // reads "1.99M" and not "2M". Thousands are written out at 1234 and shortened at 12345; a round
  // million drops its decimals. All these amounts except 1234.7 are whole numbers that a float
  // holds exactly, so no digit is lost before the flooring.
  const std::pair<float, const char*> cases[] = {
      {999, "999"},         {1234, "1 234"},     {1234.7f, "1 234"}, {12345, "12.3K"},
      {999999, "999.9K"}, {1000000, "1M"},     {1234567, "1.23M"}, {1999999, "1.99M"},
  };
  // German and Ukrainian write a decimal comma, yet "12.3K" has to keep its point there.
  for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "uk_UA.UTF-8"}) {
    Device(locale);
    // Built anew after each change of device, so no provider carries over the culture of the
    // previous pass.
    const auto provider = Provider();
    for (const auto& [amount, expected] : cases) EXPECT_EQ(provider->GetLocalisedCurrency(amount), expected) << locale << " " << amount;
  }
}

// A range is written in the device's culture, with a blank before its unit.
TEST_F(LocalisationNumbers, CurrencyRangesInTheDeviceCulture) {
  struct Case {
    const char* locale;
    IntRange range;
    const char* expected;
  };
  // The upper end chooses the unit for both: 999 to 1999 is shown in thousands, so 999 becomes
  // 0.999 and is floored to 0.9. Below a thousand there is no unit. Equal ends fall back to the
  // form of a single amount, which has a point and no blank even on a German device.
  const Case cases[] = {
      {"en_US", {1500, 2500}, "1.5-2.5 K"},  {"de_DE", {1500, 2500}, "1,5-2,5 K"}, {"en_US", {150, 900}, "150-900"},
      {"en_US", {999, 1999}, "0.9-1.9 K"},       {"en_US", {90000, 150000}, "90-150 K"}, {"de_DE", {500000, 1234567}, "0,5-1,23 M"},
      {"de_DE", {12345, 12345}, "12.3K"},
  };
  for (const Case& c : cases) {
    Device(c.locale);
    // The locale and the lower end are printed on failure, since two cases share the same range
    // and differ by locale alone.
    EXPECT_EQ(Provider()->GetLocalisedCurrencyRange(c.range), c.expected) << c.locale << " " << c.range.Min;
  }
}

TEST_F(LocalisationNumbers, NumbersFollowTheDeviceCulture) {
  Device("de_DE.UTF-8");
  const auto provider = Provider();
  // No upper value is given, so a single number appears and no dash.
  EXPECT_EQ(provider->GetLocalisedPoints(1.25f, std::nullopt, "0.00"), "1,25");
  // N1 groups the thousands and keeps one decimal, so German swaps both separators compared with
  // English: 1234.5 becomes "1.234,5".
  EXPECT_EQ(provider->GetLocalisedKeyWithFormattedData("{0:N1} / {1}", 1234.5, 2), "1.234,5 / 2");
  EXPECT_EQ(provider->GetLocalisedAmount(1500, "{0:N0} pts"), "1.500 pts");
}

TEST_F(LocalisationNumbers, AreaNamesAreTrimmedAndAreaZeroIsAnErrorLine) {
  const auto provider = Provider();
  // The row's name has blanks on both sides; the comparison is exact, so one that was left over
  // would fail it.
  EXPECT_EQ(provider->GetLocalisedLocationName(1), "Misty Lake");
  EXPECT_THAT(engineLog_->Texts(platform::engine::LogType::Error), ::testing::IsEmpty());
  EXPECT_EQ(provider->GetLocalisedLocationName(0), "");
  // Matches the whole list, so a second error line would fail as well.
  EXPECT_THAT(engineLog_->Texts(platform::engine::LogType::Error),
              ElementsAre("[LocalisationDataProvider]Attempt to get name of location with id 0"));
  // The storage log stays empty, so the message for area 0 comes from the provider and not from a
  // row missed in the grid.
  EXPECT_THAT(StorageErrors(), ::testing::IsEmpty());
}

// A malformed format or an index past the arguments is a format error.
TEST_F(LocalisationNumbers, ABadFormatIsAFormatError) {
  const auto provider = Provider();
  // One argument has index 0, so {2} points past the end.
  EXPECT_THROW(provider->GetLocalisedKeyWithFormattedData("{2}", 1), platform::FormatException);
  // The opening brace is not closed.
  EXPECT_THROW(provider->GetLocalisedAmount(1, "{0"), platform::FormatException);
  // The two star amounts fill {0} and {1}; {2} is one too far even though {0} is valid.
  EXPECT_THROW(provider->GetLocalisedStarsAmount(1, 2, "{0}/{2}"), platform::FormatException);
  // The key's own format receives the key text alone, so {1}, which is valid in a price format, is
  // out of range here.
  EXPECT_THROW(provider->GetLocalisedKeyAndPrice("Buy", ItemValue(CurrencyItemType::Soft, 5), "{1}", "", false),
               platform::FormatException);
}

// ---- Times and dates ----

class LocalisationTimesAndDates : public LocalisationTest {};

TEST_F(LocalisationTimesAndDates, DurationsInTheirForms) {
  const auto provider = Provider();
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the two largest units are shown. A
  // zero in second place stays, as in "1h 0m ". The forms that start with days or hours end in a
  // blank; those with minutes or seconds do not.
  const std::pair<int, const char*> twoValues[] = {{90061, "1d 1h "}, {3725, "1h 2m "}, {3600, "1h 0m "}, {125, "2m 5s"},
                                                   {60, "1m 0s"},     {59, "59s"},       {86400, "1d 0h "}};
  for (const auto& [seconds, expected] : twoValues) EXPECT_EQ(provider->GetLocalisedTimeTwoValuesFormat(seconds), expected) << seconds;

  // The smaller unit is padded to two digits and dropped when it is zero, unless the flag asks for
  // zeros: 86400 gives "1d" or "1d 00h". 59.9996 seconds are rounded up to a full minute before
  // the split, hence "1m" and not "59s".
  const std::tuple<float, bool, const char*> minimal[] = {
      {90000, false, "1d 01h"}, {86400, false, "1d"}, {3660, false, "1h 01m"}, {125, false, "2m 05s"},
      {120, false, "2m"},       {59, false, "59s"},   {86400, true, "1d 00h"}, {120, true, "2m 00s"},
      {59.9996f, false, "1m"},
  };
  for (const auto& [seconds, zeros, expected] : minimal) EXPECT_EQ(provider->GetLocalisedTimeMinimal(seconds, zeros), expected) << seconds;

  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this form shows minutes and seconds and
  // leaves the hour out.
  EXPECT_EQ(provider->GetLocalisedShortTimeSpan(TimeSpan::FromSeconds(3725)), "02:05");
  // Components print as absolute values; no days are shown for a negative span.
  EXPECT_EQ(provider->GetLocalisedTime(-3725, true, true, true, true), "1h 2m 5s");
  // A fraction of a second still prints a zero, so the text is not empty.
  EXPECT_EQ(provider->GetLocalisedTime(0.4f, false, false, false, true), "0s");
}

TEST_F(LocalisationTimesAndDates, SecondsThatAreNoDurationAreErrors) {
  const auto provider = Provider();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Not a number cannot be turned into a span at all, which makes it an argument error in both
  // forms. Infinity is a number too large for a span and is reported as an overflow.
  EXPECT_THROW(provider->GetLocalisedTime(nan, true, true, true, true), platform::ArgumentException);
  EXPECT_THROW(provider->GetLocalisedTimeMinimal(nan, false), platform::ArgumentException);
  EXPECT_THROW(provider->GetLocalisedTimeMinimal(std::numeric_limits<float>::infinity(), false), platform::OverflowException);
}

// The region decides the order, the culture the separator and the names.
TEST_F(LocalisationTimesAndDates, DatesByRegionInEachCulture) {
  // Day 9 and month 3 differ, so a swapped order is visible, and both have one digit, which shows
  // the zero padding. The time of day must not appear in either form.
  const DateTime date(2024, 3, 9, 18, 30, 0);
  struct Case {
    const char* culture;
    const char* region;
    const char* shortDate;
    const char* longDate;
  };
  // Each culture is paired with a US and a non-US region to keep the two influences apart: "de-DE"
  // with "US" puts the month first but keeps the German dots and month name. The Ukrainian month
  // is in the genitive, the form used within a date. An empty culture gives slashes and English
  // names, and an empty region puts the day first.
  const Case cases[] = {
      {"en-US", "US", "03/09/2024", "March/09/2024"},
      {"en-US", "DE", "09/03/2024", "09/March/2024"},
      {"de-DE", "US", "03.09.2024", "M\u00E4rz.09.2024"},
      {"de-DE", "DE", "09.03.2024", "09.M\u00E4rz.2024"},
      {"uk-UA", "US", "03.09.2024", "\u0431\u0435\u0440\u0435\u0437\u043D\u044F.09.2024"},
      {"uk-UA", "DE", "09.03.2024", "09.\u0431\u0435\u0440\u0435\u0437\u043D\u044F.2024"},
      {"", "US", "03/09/2024", "March/09/2024"},
      {"", "DE", "09/03/2024", "09/March/2024"},
      {"", "", "09/03/2024", "09/March/2024"},
  };
  for (const Case& c : cases) {
    // The metric flag is derived from the region, so each made-up device is consistent in itself.
    Device(DeviceCulture{c.culture, c.region, DeviceCulture::IsMetricRegion(c.region)});
    const auto provider = Provider();
    EXPECT_EQ(provider->GetLocalisedShortDate(date), c.shortDate) << c.culture << " " << c.region;
    EXPECT_EQ(provider->GetLocalisedLongDate(date), c.longDate) << c.culture << " " << c.region;
  }
}

// ---- Texts ----

class LocalisationTexts : public LocalisationTest {};

TEST_F(LocalisationTexts, ItemNamesAndIcons) {
  // The fish name has blanks around it, because a card's name is built from it and has to read
  // "Perch card" without a double space.
  Load({{"RodGSI", Rows({{"1", {{"Name", {{"EN", "Willow Rod"}}}}}})},
        {"FishGSI", Rows({{"1", {{"Name", {{"EN", " Perch "}}}}}})}});
  const auto provider = Provider();
  // Rods and cards take their names from the tables just loaded; lures, chests and line parts give
  // the plain "Item". A draw has no text and a rod no icon. Currency id 257 would become 1 if it
  // were cut to a byte and would then show the coin icon, so the expected empty text proves that
  // the full id is compared.
  const std::pair<std::string, std::string> cases[] = {
      {provider->GetLocalisedItemName(ItemType::Currency, 1), "Coins"},
      {provider->GetLocalisedItemName(ItemType::Currency, 3), "FishBucks"},
      {provider->GetLocalisedItemName(ItemType::Rod, 1), "Willow Rod"},
      {provider->GetLocalisedItemName(ItemType::Card, 1), "Perch card"},
      {provider->GetLocalisedItemName(ItemType::Personal, 1), "Level"},
      {provider->GetLocalisedItemName(ItemType::CollectionItem, 4), "CollectionItem"},
      {provider->GetLocalisedItemName(ItemType::Boosters, 5), "Luck"},
      {provider->GetLocalisedItemName(ItemType::Lure, 1), "Item"},
      {provider->GetLocalisedItemName(ItemType::Chests, 1), "Item"},
      {provider->GetLocalisedItemName(ItemType::LineRodPart, 1), "Item"},
      {provider->GetLocalisedRarity(ItemRarity::Legendary), "Legendary"},
      {provider->GetLocalisedCategoryName(ShopItemType::Offers), "Offers"},
      {provider->GetLocalisedCategoryName(ShopItemType::None), "None"},
      {provider->GetLocalisedCategoryName(ItemRarity::Rare), "Rare"},
      {provider->GetLocalisedBattleState(player_state::BattleState::Win), "Winning"},
      {provider->GetLocalisedBattleState(player_state::BattleState::Lose), "Losing"},
      {provider->GetLocalisedBattleState(player_state::BattleState::Draw), ""},
      {provider->GetIcon(ItemTypeItemId(ItemType::Currency, 2)), "<sprite=17>"},
      {provider->GetIcon(ItemTypeItemId(ItemType::Currency, 4)), ""},
      {provider->GetIcon(ItemTypeItemId(ItemType::Currency, 257)), ""},
      {provider->GetIcon(ItemTypeItemId(ItemType::Boosters, 4)), "<sprite=7>"},
      {provider->GetIcon(ItemTypeItemId(ItemType::Rod, 1)), ""},
      {provider->GetLocalisedLevel(7), "Level 7"},
      {provider->GetLocalisedUserId("42"), "User ID: 42"},
      {provider->GetCombo(3), "Combo x3"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

// Views read their row's texts when asked, in the language of that moment.
TEST_F(LocalisationTexts, ViewsReadTheirRowsInTheCurrentLanguage) {
  // The fish lists tag 3 before tag 1 and tag 2 belongs to no fish, so both the order and the
  // selection of tags can be checked. The rod names areas 1 and 2, of which area 1 alone has a
  // row. Only the fish has a German name.
  Load({{"FishGSI", Rows({{"1", {{"Name", {{"EN", " Perch\n"}, {"DE", "Barsch"}}},
                                 {"Description", {{"EN", " Striped. "}}},
                                 {"Rarity", "Rare"},
                                 {"LocationId", 1},
                                 {"Probability", 40},
                                 {"Tags", json::array({3, 1})}}}})},
        {"FishTagGSI", Rows({{"1", {{"Name", {{"EN", "Lake"}}}}}, {"2", {{"Name", {{"EN", "Unused"}}}}}, {"3", {{"Name", {{"EN", "Big"}}}}}})},
        {"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Misty Lake"}}}, {"Description", {{"EN", "Calm"}}}}}})},
        {"RodGSI", Rows({{"1", {{"Name", {{"EN", "Willow Rod"}}}, {"Rarity", "Common"}, {"LocationIds", json::array({1, 2})}}}})}});
  const auto provider = Provider();
  // Kept across the language change below, so the same view object is asked in both languages.
  const FishLocalisationData fish = provider->GetFishLocalisationData(1);
  EXPECT_EQ(fish.Name(), "Perch");
  // A description keeps its outer blanks, unlike the name.
  EXPECT_EQ(fish.Description(), " Striped. ");
  EXPECT_EQ(fish.RarityString(), "Rare");
  EXPECT_EQ(fish.Location(), "Misty Lake");
  EXPECT_EQ(fish.Probability(), 40);
  EXPECT_THAT(fish.Tags(), ElementsAre(3, 1));
  // Follows the order of the fish's tag list and not that of the tag table.
  EXPECT_THAT(fish.TagStrings(), ElementsAre("Big", "Lake"));
  const RodLocalisationData rod = provider->GetRodLocalisationData(1);
  // Area 2 has no row and adds nothing to the text.
  EXPECT_EQ(rod.Location(), "Misty Lake");
  EXPECT_EQ(rod.RarityEnum(), ItemRarity::Common);
  EXPECT_EQ(provider->GetLocationLocalisationData(1).Description(), "Calm");

  provider->SetCurrentLanguage(1);
  // No new view was requested: the text is looked up at the moment of the call.
  EXPECT_EQ(fish.Name(), "Barsch");
  // A text missing in the current language is empty and does not fall back to English.
  EXPECT_EQ(rod.Name(), "");
  // Back to English, so the empty name expected next comes from the missing row and not from a
  // missing translation.
  provider->SetCurrentLanguage(0);

  // A rod missing from its table: the default row's empty texts and one grid line.
  ClearStorageErrors();
  const RodLocalisationData missing = provider->GetRodLocalisationData(9);
  EXPECT_EQ(missing.Name(), "");
  EXPECT_EQ(missing.Location(), "");
  // One line in all, although both the name and the area were asked for. Earlier entries were
  // cleared before the view was made.
  EXPECT_THAT(GridLines(), ElementsAre("Grid 'RodGSI' not contains key 'Rod,9', return default."));
  // The empty area does not produce the error line that asking for area 0 by id does.
  EXPECT_THAT(engineLog_->Texts(platform::engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(LocalisationTexts, LocalisationRowsAndTheDuelUnlockCount) {
  // The text contains a backslash followed by n, not a real line break, and holds the placeholder
  // twice, so replacing just the first one would show.
  Load({{"LocalizationGSI",
         ShippedRows("LocalizationGSI", {{"MainDuelUnlockHint", {{"Title", {{"EN", "Win [COUNT] duels\\nto unlock: [COUNT] to go"}}}}},
                                         {"RodHint", {{"Title", {{"EN", "Upgrade your rod"}}}}}})}});
  const auto provider = Provider();
  EXPECT_EQ(provider->GetLocalisedText(LocalizationEnum::RodHint), "Upgrade your rod");
  // The count is what is still needed, 5 - 2 = 3, and not the total.
  EXPECT_EQ(provider->GetLocalisedDuelUnlockHintText(LocalizationEnum::MainDuelUnlockHint, 2, 5), "Win 3 duels\nto unlock: 3 to go");
  // A text that is already readable comes back unchanged.
  EXPECT_EQ(provider->GetLocalisedKey("Play now"), "Play now");
}

}  // namespace
}  // namespace game::services::localisation::testing
