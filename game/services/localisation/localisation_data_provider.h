#pragma once
// The one place the interface gets its texts and formatted values from: the
// text language and its change event, texts from the localised columns of
// the balance tables, tutorial texts by key, weights and lengths in the
// player's unit system, and the game's fixed formats for percents, amounts,
// prices, durations and dates. Numbers and dates are written in the device's
// culture unless a form says otherwise; a fixed text passed through
// GetLocalisedKey is shown exactly as written. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/networking/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "libs/game_utils/range.h"
#include "libs/serializer/collection_types.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"
#include "platform/system/format.h"
#include "shared_model/enums/login_provider.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Storage::GridStorageItems {
class FishGRSI;
class RodGRSI;
namespace Location {
class LocationGRSI;
}
}  // namespace Common::Storage::GridStorageItems

namespace game::player_state {
class ItemConsts;
enum class BattleState : int32_t;
}  // namespace game::player_state
namespace game::services::balancing {
class IFishBalancingProvider;
class IRodBalancingProvider;
}  // namespace game::services::balancing

namespace game::services::localisation {

class StorageLocalisationProvider;

using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using LocalizationEnum = ::Common::Base::Types::Enums::LocalizationEnum;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using IntRange = ::Quellbay::Utils::IntRange;

// What a menu card shows of a fish or a rod.
class IMenuCardCompatible {
 public:
  virtual ~IMenuCardCompatible() = default;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string RarityString() const = 0;
  virtual std::string Location() const = 0;
  virtual ItemRarity RarityEnum() const = 0;
};

// The text views keep their row and read its texts when asked, in the
// language current then.
class FishLocalisationData final : public IMenuCardCompatible {
 public:
  explicit FishLocalisationData(std::shared_ptr<const ::Common::Storage::GridStorageItems::FishGRSI> row) : _row(std::move(row)) {}
  // Without white space at either end.
  std::string Name() const override;
  std::string Description() const override;
  std::string RarityString() const override;
  std::string Location() const override;
  ItemRarity RarityEnum() const override;
  int32_t Probability() const;
  std::vector<std::string> TagStrings() const;
  std::vector<int16_t> Tags() const;

 private:
  std::shared_ptr<const ::Common::Storage::GridStorageItems::FishGRSI> _row;
};

class LocationLocalisationData final {
 public:
  explicit LocationLocalisationData(std::shared_ptr<const ::Common::Storage::GridStorageItems::Location::LocationGRSI> row)
      : _row(std::move(row)) {}
  std::string Name() const;
  std::string Description() const;

 private:
  std::shared_ptr<const ::Common::Storage::GridStorageItems::Location::LocationGRSI> _row;
};

class RodLocalisationData final : public IMenuCardCompatible {
 public:
  explicit RodLocalisationData(std::shared_ptr<const ::Common::Storage::GridStorageItems::RodGRSI> row) : _row(std::move(row)) {}
  std::string Name() const override;
  std::string Description() const override;
  std::string RarityString() const override;
  // The name of the rod's first area; empty for a rod in none.
  std::string Location() const override;
  ItemRarity RarityEnum() const override;

 private:
  std::shared_ptr<const ::Common::Storage::GridStorageItems::RodGRSI> _row;
};

// The chosen language as the settings popup switches it.
class ILanguageProvider {
 public:
  virtual ~ILanguageProvider() = default;
  virtual uint8_t CurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(uint8_t value) = 0;
};

class LocalisationDataProvider final : public networking::ILocalisationDataProvider, public ILanguageProvider {
 public:
  using Dependencies = platform::di::Deps<player_state::ItemConsts, StorageLocalisationProvider, balancing::IFishBalancingProvider,
                                          IMeasurementProvider, balancing::IRodBalancingProvider>;

  static constexpr std::string_view LogPrefix = "[LocalisationDataProvider]";
  static constexpr std::string_view PP_CURRENT_LANGUAGE = "pp_current_language";
  static constexpr std::string_view DuelUnlockFormatKey = "[COUNT]";
  static constexpr int32_t Minute = 60;
  static constexpr int32_t Hour = 3600;
  static constexpr int32_t Day = 86400;

  // Reads the stored language (0 when absent; a value outside 0 to 2 reads
  // as 0 with an error line) and the device's region. The store's language
  // is left alone: the player settings apply the stored choice.
  LocalisationDataProvider(std::shared_ptr<player_state::ItemConsts> itemConsts,
                           std::shared_ptr<StorageLocalisationProvider> storageLocalisationProvider,
                           std::shared_ptr<balancing::IFishBalancingProvider> gameBalancingProvider,
                           std::shared_ptr<IMeasurementProvider> measurementProvider,
                           std::shared_ptr<balancing::IRodBalancingProvider> rodBalancingProvider);
  ~LocalisationDataProvider() override;

  // Language: 0 English, 1 German, 2 Ukrainian.
  uint8_t CurrentLanguage() const override { return _currentLanguage; }
  // Stores the choice, sets the store's language ("EN", "DE", "UA") and raises
  // the event, also for the value already set. Any other value throws
  // ArgumentOutOfRangeException and changes nothing.
  void SetCurrentLanguage(uint8_t value) override;
  platform::Event<>& OnLanguageChangedEvent() { return _onLanguageChangedEvent; }

  // Texts.
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
  std::string GetLocalisedKeyWithFormattedData(std::string_view key, std::span<const platform::FormatArg> data) const;
  template <class... A>
  std::string GetLocalisedKeyWithFormattedData(std::string_view key, const A&... data) const {
    const platform::FormatArg list[] = {platform::FormatArg(data)..., platform::FormatArg()};
    return GetLocalisedKeyWithFormattedData(key, std::span<const platform::FormatArg>(list, sizeof...(A)));
  }
  std::string GetLocalisedText(LocalizationEnum key) const;
  // Escapes turned into characters, each "[COUNT]" the count still missing.
  std::string GetLocalisedDuelUnlockHintText(LocalizationEnum key, int32_t progress, int32_t required) const;
  // Trimmed; for id 0 an engine error line and the empty text.
  std::string GetLocalisedLocationName(int32_t locationId) const;
  std::string GetLocalisedRodName(int32_t id) const;
  std::string GetLocalisedChestDescription(int32_t chestStroageId) const;
  std::string GetLocalisedItemName(const ItemValue& itemValue) const;
  std::string GetLocalisedItemName(ItemType type, int16_t id) const;
  std::string GetLocalisedRarity(ItemRarity rarity) const;
  template <class T>
    requires std::is_enum_v<T>
  std::string GetLocalisedCategoryName(T category) const {
    if constexpr (std::is_same_v<T, ShopItemType>) return ShopCategoryName(category);
    else return ::Orvendal::EnumToString(category);
  }
  std::string GetLocalisedBattleState(player_state::BattleState value) const;
  std::string GetLocalisedLevel(int32_t level) const;
  std::string GetLocalisedShortLevel(int32_t level) const;
  std::string GetLocalisedUserId(std::string_view userId) const;
  std::string GetCombo(int32_t combo) const;
  // Throws KeyNotFoundException for a key without a text row.
  std::string GetTutorialText(const std::string& key) const override;
  // "Not found" for id 0.
  std::string GetTutorialText(uint8_t id) const;
  int32_t GetTutorialHintPriority(std::string_view key) const;
  Orvendal::Types::Dictionary<uint8_t, std::string> GetTensionHints(int16_t wellDoneTextId) const;
  // The text of the highest threshold below the coefficient; empty at or below
  // the lowest. The thresholds and texts are read once, on first use.
  std::string GetFishRarity(float coefficien);

  FishLocalisationData GetFishLocalisationData(int16_t fishId) const;
  LocationLocalisationData GetLocationLocalisationData(int32_t locationId) const;
  RodLocalisationData GetRodLocalisationData(int32_t rodId) const;

  // The text renderer's inline sprite of a currency or booster; empty for anything else.
  std::string GetIcon(const ItemTypeItemId& id) const;

  // Numbers.
  std::string GetLocalisedZone(int32_t luringZoneUnits) const;
  std::string GetLocalisedZone(float luringZoneUnits) const;
  std::string GetLocalisedPoints(float valueMin, std::optional<float> valueMax, std::string_view decimalFormat) const;
  // Multiplied in single precision, a half rounding to even.
  std::string GetLocalisedFloatPercent(float probability) const;
  std::string GetLocalisedIntPercent(int32_t probabilityInPercents) const;
  std::string GetLocalisedIntPercent(float probabilityInPercents) const;
  std::string GetLocalisedBonus(int32_t prettyBonus) const;
  std::string GetLocalisedBonusWithIcon(int32_t prettyBonus) const;
  std::string GetLocalisedDiscount(float value) const;
  std::string GetLocalisedMiniGameBonus(int16_t bonus) const;
  std::string GetLocalisedPointsAsString(int32_t points) const;
  std::string GetLocalisedPointsWithIcon(int32_t points) const;
  std::string GetLocalisedAmount(int32_t value, std::string_view format) const;
  std::string GetLocalisedRange(IntRange value) const;
  std::string GetLocalisedStarsAmount(int32_t currentStars, int32_t maxStars, std::string_view format) const;
  // "999", "1 234", "12.3K", "1.23M" in every culture, floored to the shown precision.
  std::string GetLocalisedCurrency(float value) const;
  std::string GetLocalisedCurrencyRange(IntRange value) const;

  // Items and prices. An empty format takes the default the form names.
  std::string GetLocalisedAmountWithIcon(const ItemValue& itemValue, std::string_view amountFormat) const;
  std::string GetLocalisedItem(const ItemValue& price) const;
  std::string GetLocalisedItem(const ItemTypeItemId& item, double value, bool textFirst) const;
  std::string GetLocalisedItem(const ItemTypeItemId& item, double value, std::string_view customFormat) const;
  // A format given as a literal is a format, not a flag.
  std::string GetLocalisedItem(const ItemTypeItemId& item, double value, const char* customFormat) const {
    return GetLocalisedItem(item, value, std::string_view(customFormat));
  }
  std::string GetLocalisedKeyAndPrice(std::string_view key, const ItemValue& price, std::string_view keyFormat,
                                      std::string_view customCurrencyFormat, bool unoReverso) const;
  std::string GetLocalisedKeyAndPrices(std::string_view key, std::span<const ItemValue> prices, std::string_view keyFormat,
                                       std::string_view customCurrencyFormat, bool unoReverso) const;
  std::string GetLocalisedKeyAndPrice(std::string_view key, int32_t softCurrencyPrice, int32_t hardCurrencyPrice,
                                      std::string_view keyFormat, std::string_view customCurrencyFormat) const;

  // Time and dates.
  std::string GetLocalisedTimeSpan(platform::TimeSpan duration, bool showDays, bool showHours, bool showMinutes,
                                   bool showSeconds) const;
  // Seconds to the millisecond; NaN throws ArgumentException.
  std::string GetLocalisedTime(float seconds, bool showDays, bool showHours, bool showMinutes, bool showSeconds) const;
  std::string GetLocalisedTimeTwoValuesFormat(int32_t seconds) const;
  std::string GetLocalisedTimeMinimal(float seconds, bool ShowZeros) const;
  std::string GetLocalisedShortTimeSpan(platform::TimeSpan duration) const;
  // Month first in the region "US", day first elsewhere.
  std::string GetLocalisedShortDate(const platform::DateTime& dateTime) const;
  std::string GetLocalisedLongDate(const platform::DateTime& dateTime) const;

  // Units, in the measurement provider's system.
  std::string GetLocalisedWeight(float weightInGrams, std::optional<int32_t> digits, std::string_view format) const;
  std::string GetLocalisedWeight(float weightInGramsMin, std::optional<float> weightInGramsMax, std::optional<int32_t> digits,
                                 std::string_view format) const;
  std::string GetLocalisedLength(float lenghtInCm, std::optional<int32_t> digits, std::string_view format) const;
  std::string GetLocalisedRankedLength(float lengthInCm, int32_t digits, MeasurementRank rank) const;

 private:
  std::string ShopCategoryName(ShopItemType category) const;
  std::string PriceText(const ItemValue& price, std::string_view currencyFormat) const;

  std::shared_ptr<player_state::ItemConsts> _itemConsts;
  std::shared_ptr<StorageLocalisationProvider> _storageLocalisationProvider;
  // The fish and rod views read their rows themselves; the families are held
  // for the views that will take their configurations.
  [[maybe_unused]] std::shared_ptr<balancing::IFishBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<IMeasurementProvider> _measurementProvider;
  [[maybe_unused]] std::shared_ptr<balancing::IRodBalancingProvider> _rodBalancingProvider;
  uint8_t _currentLanguage = 0;
  std::string _currentRegionName;
  std::optional<Orvendal::Types::Dictionary<float, std::string>> _fishRarityTexts;
  platform::Event<> _onLanguageChangedEvent;
};

}  // namespace game::services::localisation
