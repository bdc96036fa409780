/*
 * Answers the game's questions about cards, upgrade prices, chests, tutorial thresholds, duels,
 * areas and links from the balance tables. Nearly all calls read the tables anew, so they follow
 * the current rows; the rod sprites and the two area maps are instead built on first use and kept.
 * Questions asked for a duel button first resolve the button to a duel type, then read that type's
 * row. Searches made here report a miss in their own ways, such as -1, 0, null or an empty
 * optional, and callers have to tell these from real values.
 */
#include "game/services/balancing/game_balancing_provider.h"

#include "game/services/balancing/balance_values.h"
#include "platform/system/date_time.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/table_lookups.h"
#include "shared_model/storage/tutorial_tables_1.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using Enums::ButtonType;
using Enums::CardType;
using Enums::ChestTypeEnum;
using Enums::CurrencyItemType;
using Enums::DuelConfigs;
using Enums::DuelType;
using Enums::ItemType;
using Enums::LocalizationEnum;
using Enums::TutorialConfigs;

// Only lures and rods have cards, so any other value throws, with the number in the message.
// AsCardType is the inverse and must be extended together with this one.
Enums::ItemType CardTypeConverter::AsItemType(CardType cardType) {
  switch (cardType) {
    case CardType::Lure:
      return ItemType::Lure;
    case CardType::Rod:
      return ItemType::Rod;
    default:
      throw platform::ArgumentOutOfRangeException(
          "cardType", "Specified argument was out of the range of valid values. Actual value was " +
                          std::to_string(static_cast<int>(cardType)) + ".");
  }
}

Enums::CardType CardTypeConverter::AsCardType(ItemType cardType) {
  switch (cardType) {
    case ItemType::Rod:
      return CardType::Rod;
    case ItemType::Lure:
      return CardType::Lure;
    default:
      throw platform::ArgumentOutOfRangeException("cardType");
  }
}

// Cards, lures, rods, items, boosters and chests.

int16_t GameBalancingProvider::GetCardIdByItemId(ItemType type, int16_t itemId) const {
  // Searches the card table backwards, from the lure or rod to its card, and the first match in
  // table order wins. The converter throws on a card that is neither lure nor rod, so such a row
  // ends the search with an exception if it comes before the match.
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
    if (CardTypeConverter::AsItemType(row->CardType()) == type && row->ItemId() == itemId) return key.ItemId;
  // No card stands for this item; test for -1 before using the result as an id.
  return -1;
}

// The opposite direction of GetCardIdByItemId: the card's key leads to the lure or rod it stands
// for.
ItemTypeItemId GameBalancingProvider::GetLureOrRodItemFromCardItem(const ItemTypeItemId& id) const {
  const auto& row = Grids::CardGSI::Instance()->Get(id);
  return ItemTypeItemId(CardTypeConverter::AsItemType(row->CardType()), row->ItemId());
}

// Takes the first card entry and does not add up further ones. The 0 for a list without cards
// looks the same as a price of zero cards.
int32_t GameBalancingProvider::GetCardsNeededToUpgradeItem(const std::vector<ItemValue>& priceList) const {
  for (const auto& price : priceList)
    if (price.Type == ItemType::Card) return price.Value;
  return 0;
}

// In a currency entry the id tells which currency is meant, so both type and id must match. For a
// price of 10 cards and 500 soft currency, asking for soft gives 500 and asking for hard gives 0.
int32_t GameBalancingProvider::GetCurrencyNeededToUpgradeItem(const std::vector<ItemValue>& priceList,
                                                              CurrencyItemType currencyType) const {
  for (const auto& price : priceList)
    if (price.Type == ItemType::Currency && price.Id == static_cast<int16_t>(currencyType)) return price.Value;
  return 0;
}

int32_t GameBalancingProvider::GetCardsNeededToUpgrade(const std::vector<ItemValue>& priceList) const {
  return GetCardsNeededToUpgradeItem(priceList);
}

int32_t GameBalancingProvider::GetHardCurrencyNeededToUpgrade(const std::vector<ItemValue>& priceList) const {
  return GetCurrencyNeededToUpgradeItem(priceList, CurrencyItemType::Hard);
}

int32_t GameBalancingProvider::GetSoftCurrencyNeededToUpgrade(const std::vector<ItemValue>& priceList) const {
  return GetCurrencyNeededToUpgradeItem(priceList, CurrencyItemType::Soft);
}

// The ids are those of the lures, not of their cards. As the list is built from cards, a lure
// without a card is absent and a lure with two cards would appear twice.
std::vector<ItemTypeItemId> GameBalancingProvider::GetLureIds() const {
  std::vector<ItemTypeItemId> lures;
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
    if (row->CardType() == CardType::Lure) lures.emplace_back(CardTypeConverter::AsItemType(row->CardType()), row->ItemId());
  return lures;
}

std::optional<std::vector<ItemValue>> GameBalancingProvider::GetPriceNeededForLureToGetLevel(int16_t lureId, uint8_t level) const {
  std::shared_ptr<Grids::LureUpgradeGRSI> row;
  // An empty optional means that the lure has no upgrade row for this level, which differs from a
  // row whose price list is empty.
  if (!Grids::LureUpgradeGSI::Instance()->TryGet(ItemLevel{lureId, level}, row)) return std::nullopt;
  return row->UpgradePrice();
}

// Levels come in table order, without sorting; a lure that has no upgrade rows gives an empty
// list.
std::vector<ItemLevel> GameBalancingProvider::GetLevelsForLure(int16_t lureId) const {
  std::vector<ItemLevel> levels;
  for (const auto& key : Grids::LureUpgradeGSI::Instance()->Keys())
    if (key.Id == lureId) levels.push_back(key);
  return levels;
}

// Whatever the rod table holds at the first call is kept, an empty list included, so call it only
// once the tables are filled. The returned reference points into this provider and must not
// outlive it.
const std::vector<std::string>& GameBalancingProvider::GetRods() const {
  if (!_rodsCached) {
    std::vector<std::string> rods;
    for (const auto& [key, row] : Grids::RodGSI::Instance()->Values()) rods.push_back(row->SpriteId());
    _rodsCached = std::move(rods);
  }
  return *_rodsCached;
}

// Only boosters and currencies are listed; any other type gives an empty list, not an error.
std::vector<ItemTypeItemId> GameBalancingProvider::GetItems(ItemType type) const {
  std::vector<ItemTypeItemId> items;
  if (type == ItemType::Boosters) {
    const auto& keys = Grids::BoosterGSI::Instance()->Keys();
    items.assign(keys.begin(), keys.end());
  } else if (type == ItemType::Currency) {
    const auto& keys = Grids::CurrencyItemGSI::Instance()->Keys();
    items.assign(keys.begin(), keys.end());
  }
  return items;
}

// Results follow the order of the requested types, and a type named twice has its items listed
// twice.
std::vector<ItemTypeItemId> GameBalancingProvider::GetItems(const std::vector<ItemType>& types) const {
  std::vector<ItemTypeItemId> items;
  for (const ItemType type : types) {
    const auto some = GetItems(type);
    items.insert(items.end(), some.begin(), some.end());
  }
  return items;
}

float GameBalancingProvider::GetBoosterEffectValue(int16_t boosterId) const {
  return Grids::BoosterGSI::Instance()->Get(ItemTypeItemId(ItemType::Boosters, boosterId))->EffectValue();
}

float GameBalancingProvider::GetCalculatedBoosterEffectValue(int16_t boosterId) const {
  // Turns a factor into the percent change it makes: 1.25 gives 25, 1 gives 0 and 0.8 gives about
  // -20.
  return GetBoosterEffectValue(boosterId) * 100 - 100;
}

std::string GameBalancingProvider::GetBoosterName(int16_t boosterId) const {
  return Grids::BoosterGSI::Instance()->Get(ItemTypeItemId(ItemType::Boosters, boosterId))->Name();
}

// All three columns must match; the first such row in table order is returned, or null when there
// is none.
std::shared_ptr<ChestRow> GameBalancingProvider::GetChest(ChestTypeEnum type, Enums::ItemRarity rarity, int32_t LocationId) const {
  for (const auto& [key, row] : Grids::Chest::ChestGSI::Instance()->Values())
    if (row->Type() == type && row->Rarity() == rarity && row->LocationId() == LocationId) return row;
  return nullptr;
}

// Rarity plays no part here, so if an area has several chests of type Location, the first in table
// order is its reward.
std::shared_ptr<ChestRow> GameBalancingProvider::GetAreaRewardChest(int32_t Areaid) const {
  for (const auto& [key, row] : Grids::Chest::ChestGSI::Instance()->Values())
    if (row->Type() == ChestTypeEnum::Location && row->LocationId() == Areaid) return row;
  return nullptr;
}

std::shared_ptr<ChestRow> GameBalancingProvider::GetChest(const ItemTypeItemId& itemTypeItemId) const {
  return Grids::Chest::ChestGSI::Instance()->Get(itemTypeItemId);
}

// Passes on only the sprite id, and turns the null of a failed search into an empty optional
// before the row is read.
std::optional<player_state::AreaRewardChest> GameBalancingProvider::GetAreaRewardChestDescription(int32_t areaId) const {
  const auto chest = GetAreaRewardChest(areaId);
  if (!chest) return std::nullopt;
  return player_state::AreaRewardChest{chest->SpriteId()};
}

// Tutorial and unlock thresholds.

int32_t GameBalancingProvider::TutorialValue(TutorialConfigs key) {
  // The conversion cuts off the fraction, so a stored 3.9 counts as 3.
  return BalanceValues::ToInt32(Grids::TutorialConfigsExt::Value(key));
}

// Each getter here reads one tutorial setting at each call. Some setting names differ widely from
// the getter's, such as LazyDeff for the unbreakable line and ForceOpenChestId for the booster
// chest, so check the key used here before changing a row.
int32_t GameBalancingProvider::FishingCountsForDuelUnlockTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberDuelUnlock); }
int32_t GameBalancingProvider::DuelsCountForOffersTutorial() const { return TutorialValue(TutorialConfigs::DuelNumberOffersUnlock); }
int32_t GameBalancingProvider::FishingsCountToUnlockShopButtons() const { return TutorialValue(TutorialConfigs::FishingNumberButtonsUnlock); }
int32_t GameBalancingProvider::FishingCountsForRedZoneTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberEnergyTutorRedZone); }
int32_t GameBalancingProvider::FishingCountsForUnbreakableLineTutorial() const { return TutorialValue(TutorialConfigs::LazyDeff); }
int32_t GameBalancingProvider::FishingCountsForFailProtect() const { return TutorialValue(TutorialConfigs::FailsDeff); }
int32_t GameBalancingProvider::FishingCountsForZeroEnergyTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberEnergyUnlock); }
int32_t GameBalancingProvider::BoosterChestId() const { return TutorialValue(TutorialConfigs::ForceOpenChestId); }
int32_t GameBalancingProvider::StarsTutorialSelectedFishIdInLureMenu() const { return TutorialValue(TutorialConfigs::CardId); }
int32_t GameBalancingProvider::FishingToUnlockLureMenu() const { return TutorialValue(TutorialConfigs::FishingNumberLureScreenUnlock); }
int32_t GameBalancingProvider::DuelsCountToStartChestTutor() const { return TutorialValue(TutorialConfigs::DuelNumberAfterChestTutorialStarts); }
int32_t GameBalancingProvider::DuelsCountToStartBoosterTutor() const { return TutorialValue(TutorialConfigs::DuelNumberBoosterTutorial); }
int32_t GameBalancingProvider::FishingCountsForLureUpgradeTutorial() const { return TutorialValue(TutorialConfigs::FishingNumberLureUpgradeTutor); }
int32_t GameBalancingProvider::FishingCountsForBrennaEndFishingStarOne() const { return TutorialValue(TutorialConfigs::BrennaEndFishingStarOne); }
int32_t GameBalancingProvider::FishingCountsForBrennaEndFishingStarTwo() const { return TutorialValue(TutorialConfigs::BrennaEndFishingStarTwo); }
int32_t GameBalancingProvider::DuelsCountToShowFirstChestTutor() const { return TutorialValue(TutorialConfigs::DuelsAmountForChestShowing); }
int32_t GameBalancingProvider::DuelsCountToShowFirstDuelHint() const { return TutorialValue(TutorialConfigs::DuelFirstWinHint); }
int32_t GameBalancingProvider::UnlockedRodsNumberRodTutorStarts() const { return TutorialValue(TutorialConfigs::UnlockedRodsNumberRodTutorStarts); }
int32_t GameBalancingProvider::RodIdInSelectorRodTutor() const { return TutorialValue(TutorialConfigs::RodIdInSelectorRodTutor); }
int32_t GameBalancingProvider::FishesToStartFirstChampionship() const { return TutorialValue(TutorialConfigs::CountFishingToShowChampionshipTutorial); }

int16_t GameBalancingProvider::TutorialOfferId() const {
  return BalanceValues::ToInt16(Grids::TutorialConfigsExt::Value(TutorialConfigs::FirstOfferId));
}

// The number serves as a switch: anything above zero means on. It is compared unconverted, as
// truncation would turn 0.5 into off.
bool GameBalancingProvider::UseNpcInTutorialStep2() const {
  return Grids::TutorialConfigsExt::Value(TutorialConfigs::BrennaFishing1) > 0;
}

// Comes from the tutorial completion conditions, not from the tutorial settings the getters above
// use.
int32_t GameBalancingProvider::DuelsCountToUnlockSurrender() const {
  return Grids::TutorialDoneConditionsExt::Value(Enums::TutorialDoneConditionType::FinishedDuelsCount);
}

// Takes the number of duels already played, while the table is keyed by the duel's own number from
// the count plus one: 0 played asks for row 1. The sum is made in 64 bits so that the largest
// count does not overflow.
bool GameBalancingProvider::IsTutorialDuel(int32_t duelsPlayed) const {
  // The key of the duel about to be played; a count past the key range names no row.
  const int64_t next = static_cast<int64_t>(duelsPlayed) + 1;
  // The cast below would wrap without this test: 65536 played duels would give key 1 and pass for
  // the first duel.
  if (next < INT16_MIN || next > INT16_MAX) return false;
  return Grids::Tutorial::TutorialDuelGSI::Instance()->ContainsInnerKey(static_cast<int16_t>(next));
}

// Uses the same key as IsTutorialDuel, so 4 played duels read row 5. Ask IsTutorialDuel with the
// same count first, because the range and the row's presence are not tested here.
std::shared_ptr<TutorialDuelRow> GameBalancingProvider::GetTutorialDuelConfig(int32_t duelsPlayed) const {
  return Grids::Tutorial::TutorialDuelGSI::Instance()->Get(static_cast<int16_t>(static_cast<int64_t>(duelsPlayed) + 1));
}

int32_t GameBalancingProvider::TutorialDuelHintTime() const {
  return BalanceValues::ToInt32(Grids::DuelHintGSI::Value()->HintTime());
}

std::vector<uint8_t> GameBalancingProvider::TutorialDuelsNumbers() const { return Grids::DuelHintGSI::Value()->DuelsNumbers(); }

// Stored as a number and read as a switch, on above zero; QuestsEnabled below is handed on as the
// row gives it.
bool GameBalancingProvider::TutorialForceFirstDuel() const { return GlobalConfig()->ForceFirstDuel() > 0; }
int32_t GameBalancingProvider::DuelsCountForQuestsTutorial() const { return GlobalConfig()->DuelsCountForQuestsTutorial(); }
int32_t GameBalancingProvider::FishingCountsForQuestsTutorial() const { return GlobalConfig()->FishingCountsForQuestsTutorial(); }
bool GameBalancingProvider::QuestsEnabled() const { return GlobalConfig()->QuestsEnabled(); }

// Duels.

Enums::DuelType GameBalancingProvider::GetDuelTypeByPriority(ButtonType buttonType) const {
  // Priority here means table order: the first row with this button type decides, and no priority
  // column is read. If that row's key is None, the fallback type is returned at once and later
  // rows of the same button are not tried.
  for (const auto& [key, row] : Grids::DuelGSI::Instance()->Values()) {
    if (row->ButtonType() != buttonType) continue;
    return key != DuelType::None ? key : FallbackDuelType;
  }
  // A button without a row also gets the fallback, so the callers that read a duel row next have a
  // type to look up.
  return FallbackDuelType;
}

Enums::DuelType GameBalancingProvider::MainDuelType() const { return GetDuelTypeByPriority(ButtonType::MainButton); }

// This method and the two after it choose the row in the same way, so for one button the unlock
// value, unlock type and hint key belong to the same duel.
int32_t GameBalancingProvider::GetDuelUnlockValue(ButtonType buttonType) const {
  return Grids::DuelGSI::Instance()->Get(GetDuelTypeByPriority(buttonType))->UnlockValue();
}

Enums::CounterItemType GameBalancingProvider::GetDuelUnlockType(ButtonType buttonType) const {
  return Grids::DuelGSI::Instance()->Get(GetDuelTypeByPriority(buttonType))->UnlockType();
}

Enums::LocalizationEnum GameBalancingProvider::GetDuelHintKey(ButtonType buttonType) const {
  return Grids::DuelGSI::Instance()->Get(GetDuelTypeByPriority(buttonType))->HintKey();
}

int32_t GameBalancingProvider::GetDuelDuration(DuelType duelType) const {
  return Grids::DuelGSI::Instance()->Get(duelType)->Duration();
}

// The duration is in seconds, so 90 is shown as 01:30. The pattern has no hours part and therefore
// suits durations below one hour.
std::string GameBalancingProvider::GetFormattedDuelDuration(DuelType duelType) const {
  return platform::FormatTimeSpan(platform::TimeSpan::FromSeconds(GetDuelDuration(duelType)), "mm\\:ss");
}

int32_t GameBalancingProvider::GetLureSelectTime(DuelType duelType) const {
  return Grids::DuelGSI::Instance()->Get(duelType)->LureSelectTime();
}

int32_t GameBalancingProvider::GetLuresNumberToUnlockDuels(int16_t locationId) const {
  return Grids::Location::LocationGSI::Instance()->Get(locationId)->DuelLuresNumberUnlock();
}

int32_t GameBalancingProvider::GetFishCaughtBonus(int32_t fishAmount) const {
  // The amount is cut to its low byte before it becomes the row key: 3 reads row 3, and 257 would
  // read row 1.
  return Grids::DuelSkillBonusGSI::Instance()->Get(static_cast<int16_t>(static_cast<uint8_t>(fishAmount)))->Bonus();
}

std::vector<uint8_t> GameBalancingProvider::GetAvatarsIds() const { return Grids::Items::AvatarConfigGSI::Value()->UserAvatars(); }

// In this group counts go through the integer conversion, while times and the points ratio stay
// floats, so that a fraction such as 2.5 is kept.
int32_t GameBalancingProvider::DuelsCountInformAnotherLureCard() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelsCountInformAnotherLureCard)); }
float GameBalancingProvider::DuelPopupCallFirstTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopUpCallFirstTime)); }
float GameBalancingProvider::DuelPopupCallTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopUpCallTime)); }
int32_t GameBalancingProvider::DuelPopupCallFishings() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopupCallFishings)); }
int32_t GameBalancingProvider::DuelPopupTrackingFishings() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopupTrackingFishings)); }
float GameBalancingProvider::MinPointsRatioToShowGiveUpButton() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::GiveUpButton)); }
float GameBalancingProvider::GiveUpButtonTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::GiveUpButtonTime)); }
int32_t GameBalancingProvider::DuelsCountPlayerCanNotSurrender() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelsCountPlayerCanNotSurrender)); }
int32_t GameBalancingProvider::DuelsCountToShowBonusValues() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelsCountAfterFishBonusActivate)); }
float GameBalancingProvider::MinSimpleDuelLureSelectionSpinTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::LureSelectRotateMinTime)); }
float GameBalancingProvider::MaxSimpleDuelLureSelectionSpinTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::LureSelectRotateMaxTime)); }

// Round values, areas and links.

float GameBalancingProvider::RetryFishingPrice() const {
  // Reads the same setting as ThrowRetryPrice of the fishing process configuration, but at each
  // call and without truncation. A stored 2.5 is 2.5 here and 2 there.
  return Grids::FishingConfigsExt::Value(Enums::FishingConfigs::ThrowRetryPrice);
}

std::vector<TensionHintBalancingEntry> GameBalancingProvider::GetTensionHintBalancingEntries(int16_t wellDoneTextId) const {
  std::vector<TensionHintBalancingEntry> entries;
  for (const auto& [key, row] : Grids::WellDoneTextGSI::Instance()->Values()) {
    // A text has one row for each index, and the key holds both parts. Its rows are collected in
    // table order, and an unknown text id gives an empty list.
    if (key.WellDoneTextId != wellDoneTextId) continue;
    // The entry is filled by position, so the order of these values must match the field order of
    // TensionHintBalancingEntry.
    entries.push_back({key.Index, row->Duration(), row->TensionStartZone(), row->TensionEndZone(), row->Priority(), row->Bonus(),
                       row->FailTime(), row->Step()});
  }
  return entries;
}

bool GameBalancingProvider::PowerMoveEnabled() const { return GlobalConfig()->PowerMoveEnabled(); }
float GameBalancingProvider::FishHPCoefficient() const { return GlobalConfig()->FishHPCoefficient(); }

// This getter and those down to PulingStickControlsMode read the one shared stick configuration
// anew at each call, so a change in the store shows at once.
float GameBalancingProvider::ComboIncreaseRate() const { return Grids::StickWithRodMovingConfigGSI::Value()->ComboIncreaseRate(); }
float GameBalancingProvider::ComboDecreaseRate() const { return Grids::StickWithRodMovingConfigGSI::Value()->ComboDecreaseRate(); }
float GameBalancingProvider::TimeToShowHint() const { return Grids::StickWithRodMovingConfigGSI::Value()->HintAppearTime(); }
float GameBalancingProvider::TimeToBreakLine() const { return Grids::StickWithRodMovingConfigGSI::Value()->TimeToBreakLine(); }
float GameBalancingProvider::DamageMultiplier() const { return Grids::StickWithRodMovingConfigGSI::Value()->DamageMultiplier(); }
float GameBalancingProvider::PullingStickZoneSize() const {
  return static_cast<float>(Grids::StickWithRodMovingConfigGSI::Value()->TargetZoneSize());
}
float GameBalancingProvider::DirectionWeight() const { return Grids::StickWithRodMovingConfigGSI::Value()->DirectionWeight(); }
Enums::ControlsModeEnum GameBalancingProvider::PulingStickControlsMode() const {
  return Grids::StickWithRodMovingConfigGSI::Value()->ControlsMode();
}

float GameBalancingProvider::GetLocationCoefficient(int32_t locationId) const {
  // ToAreaKey turns the 32-bit area id into the key of the location table; the three area getters
  // that follow use it too and so reach the same row for the same id.
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(locationId))->LocationCoef();
}

int32_t GameBalancingProvider::GetStarsNeededToUnlockArea(int32_t areaId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(areaId))->Stars();
}

float GameBalancingProvider::GetAreaExploringRodDamageKog(int32_t areaId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(areaId))->AreaExploreBonusCoef();
}

bool GameBalancingProvider::GetIsAreaImplemented(int32_t areaId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(areaId))->IsImplemented();
}

// Built on first use and then kept, so later table changes do not show. Should a key occur twice,
// try_emplace keeps the first sprite.
const player_state::AreaSprites& GameBalancingProvider::GetAllAreas() const {
  if (!_locationsCached) {
    player_state::AreaSprites areas;
    for (const auto& [key, row] : Grids::Location::LocationGSI::Instance()->Values()) areas.try_emplace(key, row->SpriteId());
    _locationsCached = std::move(areas);
  }
  return *_locationsCached;
}

// Has a cache of its own, filled with the areas that are implemented at the first call.
// GetIsAreaImplemented reads the flag each time, so the two can disagree once the table changes.
const player_state::AreaSprites& GameBalancingProvider::GetAllAreasImplemented() const {
  if (!_locationsImplementedCached) {
    player_state::AreaSprites areas;
    for (const auto& [key, row] : Grids::Location::LocationGSI::Instance()->Values())
      if (row->IsImplemented()) areas.try_emplace(key, row->SpriteId());
    _locationsImplementedCached = std::move(areas);
  }
  return *_locationsImplementedCached;
}

std::string GameBalancingProvider::GetPrivatePolicyLink() const {
  // The scheme is added here, so the localized text must hold the address without one. Trimming
  // comes first, as a leading space would otherwise end up in the middle of the link.
  return "https://" + TrimWhiteSpace(Grids::LocalizationExt::Value(LocalizationEnum::PrivatePolicyLink));
}

std::string GameBalancingProvider::GetTermsOfUseLink() const {
  return "https://" + TrimWhiteSpace(Grids::LocalizationExt::Value(LocalizationEnum::TermsOfUseLink));
}

}  // namespace game::services::balancing
