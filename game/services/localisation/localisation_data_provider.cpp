/*
 * Produces the text the game displays for ids, amounts, durations, dates and measures. Names and
 * descriptions come from the balance storage tables, which are switched to another language when
 * the player changes it. Numbers and dates instead follow the device's formats, fetched anew by
 * each method, except single currency amounts, which use the invariant culture. Most of the richer
 * texts are built in layers: an icon tag and an amount make an item, an item makes a price, and a
 * price joins a key. Tutorial texts and measurements are delegated to other providers.
 */
#include "game/services/localisation/localisation_data_provider.h"

#include <array>
#include <cmath>

#include "game/player_state/item_consts.h"
#include "game/services/balancing/balance_values.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/player_state/cards/boosters_faces.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/string_extensions.h"
#include "libs/storage/storage.h"
#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_culture.h"
#include "platform/system/exceptions.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::localisation {

namespace {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using balancing::BalanceValues;
using platform::Culture;
using platform::FormatText;

// The position is the stored language number and the value is the code handed to storage.
// Reordering the entries would change the meaning of preferences already saved; a new language
// belongs at the end.
constexpr std::array<std::string_view, 3> kLanguageCodes = {"EN", "DE", "UA"};

// Numbers and dates follow the device; read at each call, as the device's own settings are.
const Culture& DeviceFormats() { return platform::DeviceCulture::Current().Formats(); }

// Whole numbers in the device's format; the shared helper behind levels, points, percentages and
// counts.
std::string Integer(int64_t value) { return platform::FormatInteger(value, {}, DeviceFormats()); }

// True for an empty text as well, since nothing other than white space is found in it.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

// Shared by the fish, rod and location texts. Id 0 is reported as an error and gives an empty
// name; other ids are converted to the area key the table uses, and the name is trimmed.
std::string LocationName(int32_t locationId) {
  if (locationId == 0) {
    platform::engine::EngineLog::LogError(std::string(LocalisationDataProvider::LogPrefix) + "Attempt to get name of location with id 0");
    return {};
  }
  return balancing::TrimWhiteSpace(Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(locationId))->Name());
}

// The shown precision of an amount: whole hundredths of a million, tenths of a thousand.
double Millions(double value) { return std::floor(value / 10'000.0) / 100.0; }
// Floored, so an amount is never shown larger than it is: 12,399 becomes 123.99, then 123, then
// 12.3.
double Thousands(double value) { return std::floor(value / 100.0) / 10.0; }

}  // namespace

// ---- Text views ----

std::string FishLocalisationData::Name() const { return balancing::TrimWhiteSpace(_row->Name()); }
// Returned as stored, without the trimming applied to the name.
std::string FishLocalisationData::Description() const { return _row->Description(); }
std::string FishLocalisationData::RarityString() const { return ::Orvendal::EnumToString(_row->Rarity()); }
std::string FishLocalisationData::Location() const { return LocationName(_row->LocationId()); }
ItemRarity FishLocalisationData::RarityEnum() const { return _row->Rarity(); }
int32_t FishLocalisationData::Probability() const { return _row->Probability(); }
std::vector<int16_t> FishLocalisationData::Tags() const { return _row->Tags(); }

// One name per tag, in the row's order; a repeated tag is repeated in the result.
std::vector<std::string> FishLocalisationData::TagStrings() const {
  std::vector<std::string> names;
  for (const int16_t tag : _row->Tags()) names.push_back(Grids::FishTagGSI::Instance()->Get(tag)->Name());
  return names;
}

// Untrimmed, unlike the name that LocationName returns for the same table.
std::string LocationLocalisationData::Name() const { return _row->Name(); }
std::string LocationLocalisationData::Description() const { return _row->Description(); }

std::string RodLocalisationData::Name() const { return _row->Name(); }
std::string RodLocalisationData::Description() const { return _row->Description(); }
std::string RodLocalisationData::RarityString() const { return ::Orvendal::EnumToString(_row->Rarity()); }
ItemRarity RodLocalisationData::RarityEnum() const { return _row->Rarity(); }

std::string RodLocalisationData::Location() const {
  // A rod missing from its table reads the default row, which names no area.
  const std::vector<int16_t> locations = _row->LocationIds();
  // A rod may belong to several areas; only the first is named.
  return locations.empty() ? std::string() : LocationName(locations.front());
}

// ---- Language ----

LocalisationDataProvider::LocalisationDataProvider(std::shared_ptr<player_state::ItemConsts> itemConsts,
                                                   std::shared_ptr<StorageLocalisationProvider> storageLocalisationProvider,
                                                   std::shared_ptr<balancing::IFishBalancingProvider> gameBalancingProvider,
                                                   std::shared_ptr<IMeasurementProvider> measurementProvider,
                                                   std::shared_ptr<balancing::IRodBalancingProvider> rodBalancingProvider)
    : _itemConsts(std::move(itemConsts)),
      _storageLocalisationProvider(std::move(storageLocalisationProvider)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _measurementProvider(std::move(measurementProvider)),
      _rodBalancingProvider(std::move(rodBalancingProvider)),
      _currentRegionName(platform::DeviceCulture::Current().RegionName) {
  // Nothing stored reads as 0, English. Only the field is set here: storage is not switched and no
  // event is raised, both of which happen in SetCurrentLanguage.
  const int stored = platform::storage::PreferencesHolder::Current().GetInt(PP_CURRENT_LANGUAGE, 0);
  // The range is checked on the int, before narrowing. A stored 256 cast to uint8_t first would
  // become 0 and pass as English unnoticed.
  if (stored >= 0 && stored < static_cast<int>(kLanguageCodes.size())) {
    _currentLanguage = static_cast<uint8_t>(stored);
  } else {
    // Read as English rather than failing every start that applies the choice.
    Orvendal::Logger::Log::Error("{0} The stored language {1} is none of 0, 1 and 2; English is used.", LogPrefix, stored);
  }
}

LocalisationDataProvider::~LocalisationDataProvider() = default;

// The value is checked before anything changes, so a refused language leaves the field, the
// preference and the storage as they were. Setting the current language again is not skipped: it
// saves and notifies once more.
void LocalisationDataProvider::SetCurrentLanguage(uint8_t value) {
  if (value >= kLanguageCodes.size())
    throw platform::ArgumentOutOfRangeException("value", "The language must be 0 (English), 1 (German) or 2 (Ukrainian), was " +
                                                             std::to_string(value) + ".");
  _currentLanguage = value;
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetInt(PP_CURRENT_LANGUAGE, value);
  preferences.Save();
  // Storage must be switched before the event, because listeners that read their texts again in
  // response would otherwise still get the previous language.
  Orvendal::BalanceStorage::Storage::SetLanguage(std::string(kLanguageCodes[value]));
  _onLanguageChangedEvent.Invoke();
}

// ---- Texts ----

std::string LocalisationDataProvider::GetLocalisedKeyWithFormattedData(std::string_view key,
                                                                       std::span<const platform::FormatArg> data) const {
  // The key is itself the composite pattern. No table is consulted, so text that needs translating
  // must be looked up before it is passed in.
  return platform::FormatComposite(key, data, DeviceFormats());
}

std::string LocalisationDataProvider::GetLocalisedText(LocalizationEnum key) const {
  return Grids::LocalizationGSI::Instance()->Get(key)->Title();
}

std::string LocalisationDataProvider::GetLocalisedDuelUnlockHintText(LocalizationEnum key, int32_t progress, int32_t required) const {
  // Special characters are fixed before the search, so the placeholder is looked for in the final
  // form of the text.
  std::string text = ::Quellbay::Utils::StringExtensions::FixSpecialCharacters(GetLocalisedText(key));
  // The count wraps as the game's 32-bit arithmetic does.
  const std::string count = Integer(static_cast<int32_t>(static_cast<uint32_t>(required) - static_cast<uint32_t>(progress)));
  // Replaces each placeholder with the remaining count: required 10 and progress 3 put in "7". The
  // search resumes behind the inserted digits, so replaced text is not scanned again. A text
  // without the placeholder is returned unchanged.
  for (size_t at = text.find(DuelUnlockFormatKey); at != std::string::npos; at = text.find(DuelUnlockFormatKey, at + count.size()))
    text.replace(at, DuelUnlockFormatKey.size(), count);
  return text;
}

std::string LocalisationDataProvider::GetLocalisedLocationName(int32_t locationId) const { return LocationName(locationId); }

std::string LocalisationDataProvider::GetLocalisedRodName(int32_t id) const {
  // The table key carries a 16-bit id, so the caller's id must fit in int16_t; 65541 would be read
  // as rod 5. Chests and the rod data below narrow their ids in the same way.
  return Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, static_cast<int16_t>(id)))->Name();
}

std::string LocalisationDataProvider::GetLocalisedChestDescription(int32_t chestStroageId) const {
  return Grids::Chest::ChestGSI::Instance()->Get(ItemTypeItemId(ItemType::Chests, static_cast<int16_t>(chestStroageId)))->Description();
}

std::string LocalisationDataProvider::GetLocalisedItemName(const ItemValue& itemValue) const {
  return GetLocalisedItemName(itemValue.Type, itemValue.Id);
}

std::string LocalisationDataProvider::GetLocalisedItemName(ItemType type, int16_t id) const {
  switch (type) {
    // Id 1 is "Coins" and any other currency id "FishBucks".
    case ItemType::Currency: return id == 1 ? "Coins" : "FishBucks";
    case ItemType::Rod: return GetLocalisedRodName(id);
    // A card's id is read as the id of the fish it shows, so the name is the fish's trimmed name
    // with " card" added.
    case ItemType::Card: return GetFishLocalisationData(id).Name() + " card";
    case ItemType::Personal: return ::Orvendal::EnumToString(static_cast<Enums::PersonalItemType>(id));
    // The id plays no part here: all collection items share the type's name.
    case ItemType::CollectionItem: return ::Orvendal::EnumToString(ItemType::CollectionItem);
    case ItemType::Boosters: return ::Orvendal::EnumToString(player_state::BoostersExtensions::ParseAsBooster(id));
    // Types without a case of their own end up here, among them Fish, Lure and Chests.
    default: return "Item";
  }
}

std::string LocalisationDataProvider::GetLocalisedRarity(ItemRarity rarity) const { return ::Orvendal::EnumToString(rarity); }

std::string LocalisationDataProvider::ShopCategoryName(ShopItemType category) const {
  // A name configured in ItemConsts takes precedence; the enum's own name is the fallback for
  // categories missing there.
  if (const std::string* name = _itemConsts->CategoryNames.Find(category)) return *name;
  return ::Orvendal::EnumToString(category);
}

std::string LocalisationDataProvider::GetLocalisedBattleState(player_state::BattleState value) const {
  // Compared by number: 1 is winning, 2 is losing, and any other state gives an empty text.
  switch (static_cast<uint8_t>(value)) {
    case 1: return "Winning";
    case 2: return "Losing";
    default: return {};
  }
}

std::string LocalisationDataProvider::GetLocalisedLevel(int32_t level) const { return "Level " + Integer(level); }
std::string LocalisationDataProvider::GetLocalisedShortLevel(int32_t level) const { return Integer(level); }
std::string LocalisationDataProvider::GetLocalisedUserId(std::string_view userId) const { return "User ID: " + std::string(userId); }
std::string LocalisationDataProvider::GetCombo(int32_t combo) const { return "Combo x" + Integer(combo); }

std::string LocalisationDataProvider::GetTutorialText(const std::string& key) const {
  return _storageLocalisationProvider->GetTutorialLocalisationText(key);
}
std::string LocalisationDataProvider::GetTutorialText(uint8_t id) const { return _storageLocalisationProvider->GetTutorialLocalisationText(id); }
int32_t LocalisationDataProvider::GetTutorialHintPriority(std::string_view key) const {
  return _storageLocalisationProvider->GetTutorialHintPriority(key);
}
Orvendal::Types::Dictionary<uint8_t, std::string> LocalisationDataProvider::GetTensionHints(int16_t wellDoneTextId) const {
  return _storageLocalisationProvider->GetTensionHints(wellDoneTextId);
}

std::string LocalisationDataProvider::GetFishRarity(float coefficien) {
  // Fetched on the first call and then kept, which is why this method is not const.
  if (!_fishRarityTexts) _fishRarityTexts = _storageLocalisationProvider->GetFishRarityTexts();
  // The first threshold strictly below the coefficient wins, so the result depends on the order of
  // the entries, which must run from high to low for the best match. With 8 listed before 5, a
  // coefficient of 6 takes the text of 5, and so does exactly 8.
  for (const auto& [threshold, text] : *_fishRarityTexts)
    if (threshold < coefficien) return text;
  // A coefficient that exceeds none of the thresholds has no text.
  return {};
}

FishLocalisationData LocalisationDataProvider::GetFishLocalisationData(int16_t fishId) const {
  // Wraps the table row without copying its texts; the accessors read them from the row when
  // called.
  return FishLocalisationData(Grids::FishGSI::Instance()->Get(ItemTypeItemId(ItemType::Fish, fishId)));
}

LocationLocalisationData LocalisationDataProvider::GetLocationLocalisationData(int32_t locationId) const {
  return LocationLocalisationData(Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(locationId)));
}

RodLocalisationData LocalisationDataProvider::GetRodLocalisationData(int32_t rodId) const {
  return RodLocalisationData(Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, static_cast<int16_t>(rodId))));
}

// Gives the inline sprite tag for currencies and boosters. Anything else, including an unknown
// currency or booster, gives an empty text, and callers that put a space between icon and amount
// then start with that space.
std::string LocalisationDataProvider::GetIcon(const ItemTypeItemId& id) const {
  if (id.ItemType == ItemType::Currency) {
    using Currency = Enums::CurrencyItemType;
    // Compares plain numbers, so an id that matches no currency simply falls through to the empty
    // result.
    auto is = [&](Currency currency) { return id.ItemId == static_cast<int16_t>(currency); };
    if (is(Currency::Soft)) return "<sprite=3>";
    if (is(Currency::Hard)) return "<sprite=17>";
    if (is(Currency::QuestPoints)) return "<sprite=25>";
    if (is(Currency::Ad)) return "<sprite=27>";
    return {};
  }
  if (id.ItemType == ItemType::Boosters) {
    switch (player_state::BoostersExtensions::ParseAsBooster(id.ItemId)) {
      case Enums::BoosterTypeEnum::Weight: return "<sprite=12>";
      case Enums::BoosterTypeEnum::Chance: return "<sprite=13>";
      case Enums::BoosterTypeEnum::Speed: return "<sprite=11>";
      case Enums::BoosterTypeEnum::Sonar: return "<sprite=7>";
      case Enums::BoosterTypeEnum::Luck: return "<sprite=6>";
      default: return {};
    }
  }
  return {};
}

// ---- Numbers ----

std::string LocalisationDataProvider::GetLocalisedZone(int32_t luringZoneUnits) const {
  return platform::FormatInteger(luringZoneUnits, "D", DeviceFormats());
}
std::string LocalisationDataProvider::GetLocalisedZone(float luringZoneUnits) const {
  // The float is reduced to an integer first, so both overloads print zones the same way.
  return GetLocalisedZone(BalanceValues::ToInt32(luringZoneUnits));
}

std::string LocalisationDataProvider::GetLocalisedPoints(float valueMin, std::optional<float> valueMax, std::string_view decimalFormat) const {
  const Culture& culture = DeviceFormats();
  std::string text = platform::FormatNumber(valueMin, decimalFormat, true, culture);
  // The upper end is added whenever it is given, even if it equals the lower one;
  // GetLocalisedRange, by contrast, collapses equal ends.
  if (valueMax) text += "-" + platform::FormatNumber(*valueMax, decimalFormat, true, culture);
  return text;
}

std::string LocalisationDataProvider::GetLocalisedFloatPercent(float probability) const {
  // Takes a fraction and scales it: 0.25 becomes 25 and reads "25%". The IntPercent overloads
  // expect a value already in percent, so passing 0.25 to them would not be scaled.
  const float percent = probability * 100.0f;
  return GetLocalisedIntPercent(::Common::Logic::Helpers::NumberExt::RoundToInt(percent));
}
std::string LocalisationDataProvider::GetLocalisedIntPercent(int32_t probabilityInPercents) const {
  return Integer(probabilityInPercents) + "%";
}
std::string LocalisationDataProvider::GetLocalisedIntPercent(float probabilityInPercents) const {
  return GetLocalisedIntPercent(BalanceValues::ToInt32(probabilityInPercents));
}
// The plus is a literal in front of the number, so the bonus is expected not to be negative: 15
// gives "+15%".
std::string LocalisationDataProvider::GetLocalisedBonus(int32_t prettyBonus) const { return "+" + GetLocalisedIntPercent(prettyBonus); }
std::string LocalisationDataProvider::GetLocalisedBonusWithIcon(int32_t prettyBonus) const {
  return "<sprite=19>+" + GetLocalisedIntPercent(prettyBonus);
}
// The minus is added here, so the discount is passed as a positive percentage: 30 gives "-30%".
std::string LocalisationDataProvider::GetLocalisedDiscount(float value) const { return "-" + GetLocalisedIntPercent(value); }
std::string LocalisationDataProvider::GetLocalisedMiniGameBonus(int16_t bonus) const { return FormatText(DeviceFormats(), "+{0}%", bonus); }
std::string LocalisationDataProvider::GetLocalisedPointsAsString(int32_t points) const { return Integer(points); }
std::string LocalisationDataProvider::GetLocalisedPointsWithIcon(int32_t points) const { return "<sprite=19>" + Integer(points); }

std::string LocalisationDataProvider::GetLocalisedAmount(int32_t value, std::string_view format) const {
  // The pattern receives the value as {0}, so "x{0}" turns 3 into "x3".
  return FormatText(DeviceFormats(), format, value);
}

std::string LocalisationDataProvider::GetLocalisedRange(IntRange value) const {
  std::string text = GetLocalisedAmount(value.Min, "x{0}");
  // The prefix is repeated on the upper end: 1 to 3 reads "x1-x3", while 2 to 2 reads just "x2".
  if (value.Min != value.Max) text += "-" + GetLocalisedAmount(value.Max, "x{0}");
  return text;
}

std::string LocalisationDataProvider::GetLocalisedStarsAmount(int32_t currentStars, int32_t maxStars, std::string_view format) const {
  // An empty or all-space pattern falls back to "{0}/{1}", so 3 of 5 reads "3/5". A custom pattern
  // gets the current stars as {0} and the maximum as {1}.
  return FormatText(DeviceFormats(), IsBlank(format) ? std::string_view("{0}/{1}") : format, currentStars, maxStars);
}

std::string LocalisationDataProvider::GetLocalisedCurrency(float value) const {
  const Culture& invariant = Culture::Invariant();
  // Tested from the largest unit down, so each later line may assume a smaller value. 1,234,567
  // gives 123 hundredths of a million and reads "1.23M".
  if (value >= 1'000'000) return platform::FormatNumber(Millions(value), "0.##", false, invariant) + "M";
  // 12,345 reads "12.3K". Because of the flooring 999,999 reads "999.9K" and never "1000K".
  if (value >= 10'000) return platform::FormatNumber(Thousands(value), "0.#", false, invariant) + "K";
  // Floored first: the pattern alone would round 1234.7 up.
  if (value >= 1'000) return platform::FormatNumber(std::floor(value), "# 000", false, invariant);
  // Below a thousand the number is printed as it is, including any fraction; negative amounts also
  // arrive here, whatever their size.
  return platform::FormatNumber(value, {}, true, invariant);
}

std::string LocalisationDataProvider::GetLocalisedCurrencyRange(IntRange value) const {
  // Equal ends use the single form, with its invariant format and its unit attached directly to
  // the number; real ranges follow the device and put a space before the unit.
  if (value.Min == value.Max) return GetLocalisedCurrency(static_cast<float>(value.Min));
  const Culture& culture = DeviceFormats();
  // One unit serves both ends, and either end can raise it: 900,000 to 1,200,000 gives 0.9 and 1.2
  // with a single "M".
  if (value.Min >= 1'000'000 || value.Max >= 1'000'000)
    return FormatText(culture, "{0:0.##}-{1:0.##} M", Millions(value.Min), Millions(value.Max));
  // From a hundred thousand on the decimals are left out: 50,000 to 150,000 reads "50-150 K".
  if (value.Min >= 100'000 || value.Max >= 100'000)
    return FormatText(culture, "{0:0}-{1:0} K", Thousands(value.Min), Thousands(value.Max));
  // Both ends must be below a thousand to be written out in full, such as "200-900". A mixed pair
  // goes on to the last line, where 500 to 2,500 becomes 0.5 and 2.5 in thousands.
  if (value.Min < 1'000 && value.Max < 1'000) return FormatText(culture, "{0}-{1}", value.Min, value.Max);
  return FormatText(culture, "{0:0.#}-{1:0.#} K", Thousands(value.Min), Thousands(value.Max));
}

// ---- Items and prices ----

std::string LocalisationDataProvider::GetLocalisedAmountWithIcon(const ItemValue& itemValue, std::string_view amountFormat) const {
  return GetIcon(static_cast<ItemTypeItemId>(itemValue)) + " " + GetLocalisedAmount(itemValue.Value, amountFormat);
}

std::string LocalisationDataProvider::GetLocalisedItem(const ItemValue& price) const {
  return GetLocalisedItem(static_cast<ItemTypeItemId>(price), static_cast<double>(price.Value), false);
}

std::string LocalisationDataProvider::GetLocalisedItem(const ItemTypeItemId& item, double value, bool textFirst) const {
  // The explicit string_view matters. A bare literal would convert to bool in preference to
  // string_view, so this overload would call itself without end.
  return GetLocalisedItem(item, value, std::string_view(textFirst ? "{1} {0}" : "{0} {1}"));
}

std::string LocalisationDataProvider::GetLocalisedItem(const ItemTypeItemId& item, double value, std::string_view customFormat) const {
  // In a custom pattern {0} is the icon and {1} the amount.
  return FormatText(DeviceFormats(), customFormat, GetIcon(item), value);
}

std::string LocalisationDataProvider::PriceText(const ItemValue& price, std::string_view currencyFormat) const {
  // An amount below 1 means there is no price, and the text is empty rather than a zero with an
  // icon.
  if (price.Value < 1) return {};
  return GetLocalisedItem(static_cast<ItemTypeItemId>(price), static_cast<double>(price.Value),
                          currencyFormat.empty() ? std::string_view("{0} {1}") : currencyFormat);
}

namespace {

std::string KeyText(std::string_view key, std::string_view keyFormat) {
  // An empty pattern shows the key unchanged; otherwise the key is inserted as {0}, which lets a
  // caller wrap it in markup.
  return FormatText(DeviceFormats(), keyFormat.empty() ? std::string_view("{0}") : keyFormat, key);
}

// Joins the two parts, with the price first when unoReverso is set. The space is added even if the
// price is empty, so a free item's text ends, or when reversed starts, with a space.
std::string KeyAndPrice(const std::string& keyText, const std::string& priceText, bool unoReverso) {
  return unoReverso ? priceText + " " + keyText : keyText + " " + priceText;
}

}  // namespace

std::string LocalisationDataProvider::GetLocalisedKeyAndPrice(std::string_view key, const ItemValue& price, std::string_view keyFormat,
                                                              std::string_view customCurrencyFormat, bool unoReverso) const {
  return KeyAndPrice(KeyText(key, keyFormat), PriceText(price, customCurrencyFormat), unoReverso);
}

std::string LocalisationDataProvider::GetLocalisedKeyAndPrices(std::string_view key, std::span<const ItemValue> prices,
                                                               std::string_view keyFormat, std::string_view customCurrencyFormat,
                                                               bool unoReverso) const {
  std::string priceTexts;
  // The prices are joined without a separator, so any gap between them has to come from
  // customCurrencyFormat. Prices below 1 add nothing.
  for (const ItemValue& price : prices) priceTexts += PriceText(price, customCurrencyFormat);
  return KeyAndPrice(KeyText(key, keyFormat), priceTexts, unoReverso);
}

std::string LocalisationDataProvider::GetLocalisedKeyAndPrice(std::string_view key, int32_t softCurrencyPrice, int32_t hardCurrencyPrice,
                                                              std::string_view keyFormat, std::string_view customCurrencyFormat) const {
  // Soft currency comes first, then hard, directly after one another. Passing 0 for one of them
  // leaves it out.
  return KeyText(key, keyFormat) + " " + PriceText(ItemValue(Enums::CurrencyItemType::Soft, softCurrencyPrice), customCurrencyFormat) +
         PriceText(ItemValue(Enums::CurrencyItemType::Hard, hardCurrencyPrice), customCurrencyFormat);
}

// ---- Time and dates ----

std::string LocalisationDataProvider::GetLocalisedTimeSpan(platform::TimeSpan duration, bool showDays, bool showHours, bool showMinutes,
                                                           bool showSeconds) const {
  const Culture& culture = DeviceFormats();
  std::string text;
  // Days are dropped when zero even if requested, whereas the other units are shown at zero. With
  // all flags set, 90,061 seconds reads "1d 1h 1m 1s".
  if (showDays && duration.Days() > 0) text += FormatText(culture, "{0:%d}d ", duration);
  // This is the hours part of the duration, not the total: with days switched off, 25 hours read
  // "1h ". Every part but the seconds brings its own trailing space, so a text without seconds
  // ends in one.
  if (showHours) text += FormatText(culture, "{0:%h}h ", duration);
  if (showMinutes) text += FormatText(culture, "{0:%m}m ", duration);
  if (showSeconds) text += FormatText(culture, "{0:%s}s", duration);
  return text;
}

std::string LocalisationDataProvider::GetLocalisedTime(float seconds, bool showDays, bool showHours, bool showMinutes,
                                                       bool showSeconds) const {
  return GetLocalisedTimeSpan(platform::TimeSpan::FromFloatSeconds(seconds), showDays, showHours, showMinutes, showSeconds);
}

std::string LocalisationDataProvider::GetLocalisedTimeTwoValuesFormat(int32_t seconds) const {
  // The flags select two neighbouring units: days and hours from Day on, hours and minutes from
  // Hour, minutes and seconds from Minute, and seconds alone below that. The upper limits on
  // minutes and seconds keep a third unit from appearing.
  return GetLocalisedTime(static_cast<float>(seconds), seconds >= Day, seconds >= Hour, seconds >= Minute && seconds < Day,
                          seconds < Hour);
}

std::string LocalisationDataProvider::GetLocalisedTimeMinimal(float seconds, bool ShowZeros) const {
  const platform::TimeSpan t = platform::TimeSpan::FromFloatSeconds(seconds);
  const Culture& culture = DeviceFormats();
  // The largest unit that is not zero leads, and the next smaller one follows only if it is not
  // zero or ShowZeros is set. In the hours case below, 7,200 seconds reads "2h", or "2h 00m" with
  // ShowZeros, and 7,500 reads "2h 05m".
  if (t.Days() >= 1)
    return FormatText(culture, "{0:%d}d", t) + (ShowZeros || t.Hours() != 0 ? FormatText(culture, " {00:hh}h", t) : "");
  if (t.Hours() >= 1)
    return FormatText(culture, "{0:%h}h", t) + (ShowZeros || t.Minutes() != 0 ? FormatText(culture, " {00:mm}m", t) : "");
  if (t.Minutes() >= 1)
    return FormatText(culture, "{0:%m}m", t) + (ShowZeros || t.Seconds() != 0 ? FormatText(culture, " {00:ss}s", t) : "");
  // Less than a minute is left, so zero seconds still gives "0s" and the text is never empty.
  return FormatText(culture, "{0:%s}s", t);
}

std::string LocalisationDataProvider::GetLocalisedShortTimeSpan(platform::TimeSpan duration) const {
  // Only the minutes and seconds parts are printed, so this suits durations under an hour: 1 h 2
  // min 3 s would read "02:03".
  return FormatText(DeviceFormats(), "{00:mm}:{00:ss}", duration);
}

std::string LocalisationDataProvider::GetLocalisedShortDate(const platform::DateTime& dateTime) const {
  // The region decides the order of day and month and was read once, in the constructor; the
  // formats are read at each call. "US" puts the month first, and any other region the day.
  return platform::FormatDate(dateTime, _currentRegionName == "US" ? "MM/dd/yyyy" : "dd/MM/yyyy", DeviceFormats());
}

std::string LocalisationDataProvider::GetLocalisedLongDate(const platform::DateTime& dateTime) const {
  // The month is written out by name, taken from the device's formats and so not from the language
  // chosen in the game.
  return platform::FormatDate(dateTime, _currentRegionName == "US" ? "MMMM/dd/yyyy" : "dd/MMMM/yyyy", DeviceFormats());
}

// ---- Units ----

std::string LocalisationDataProvider::GetLocalisedWeight(float weightInGrams, std::optional<int32_t> digits, std::string_view format) const {
  // Unit choice, rounding and wording are left to the measurement provider. Callers of these
  // methods must pass grams and centimetres, since nothing is converted here.
  return _measurementProvider->GetWeight(weightInGrams, digits, format);
}
std::string LocalisationDataProvider::GetLocalisedWeight(float weightInGramsMin, std::optional<float> weightInGramsMax,
                                                         std::optional<int32_t> digits, std::string_view format) const {
  return _measurementProvider->GetWeight(weightInGramsMin, weightInGramsMax, digits, format);
}
std::string LocalisationDataProvider::GetLocalisedLength(float lenghtInCm, std::optional<int32_t> digits, std::string_view format) const {
  return _measurementProvider->GetLength(lenghtInCm, digits, format);
}
std::string LocalisationDataProvider::GetLocalisedRankedLength(float lengthInCm, int32_t digits, MeasurementRank rank) const {
  return _measurementProvider->GetRankedLength(lengthInCm, digits, rank);
}

}  // namespace game::services::localisation
