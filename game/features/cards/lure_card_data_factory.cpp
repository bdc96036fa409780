/*
 * Turns an item id into a complete lure record by joining balance tables, localised texts and the
 * player's inventory. SetupCard and ActualizeCardData both read the level first and pass it to the
 * same helpers for prices, stats, high scores and fishing zone, so a refreshed card follows the
 * same rules as a new one. Most helpers compute a current value, a next-level value and their
 * difference. Level limits come from MaxCardLevel: table rows for upgrades and percentages are
 * clamped to it, while price lookups are not.
 */
#include "game/features/cards/lure_card_data_factory.h"

#include <algorithm>
#include <cmath>

#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"
#include "platform/system/format.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/rod_tables_1.h"

namespace game::features::cards {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using Enums::ItemType;
using player_state::LureFishingZoneInfo;
using player_state::LureHighScoresInfo;
using player_state::LureStatsRange;
using player_state::LureUpgradeInfo;

float RoundToNearest(float value, float nearest) {
  if (nearest <= 0) return value;
  // The default rounding mode sends exact halves to the even neighbour.
  if (std::fabs(nearest - 1.0f) < 0.1f) return std::nearbyint(value);
  // Rounds the number of steps, then scales back: with a step of 10, 125 is 12.5 steps and becomes
  // 120, while 135 is 13.5 steps and becomes 140.
  const float steps = value / nearest;
  return std::nearbyint(steps) * nearest;
}

bool IsAreaPointReward(const ItemValue& reward) {
  return reward.Type == ItemType::Personal && reward.Id == static_cast<int16_t>(Enums::PersonalItemType::Experience);
}

LureCardPtr LureCardDataFactory::SetupCard(int16_t itemId) {
  const int16_t cardId = _gameBalancingProvider->GetCardIdByItemId(ItemType::Lure, itemId);
  const auto fish = _gameBalancingProvider->GetFishBalancing(itemId);
  const int16_t locationId = _itemConsts->GetFishLocation(itemId);
  const int32_t level = _userInventory->GetLureLevel(itemId);
  const int32_t amount = _userInventory->GetCardsAmount(cardId);
  const bool equipped = IsEquipped(itemId, level);
  auto texts = GetLureLocalisation(itemId, level);
  // The arguments are positional and many share a type, so their order must match the record's
  // constructor. Each text is moved out of its own member, so texts must not be used after this
  // call. A level below 1 marks the lure as locked.
  return std::make_shared<const LureCardData>(
      cardId, itemId, texts.RarityEnum, fish->SpriteId(), std::move(texts.ItemName), std::move(texts.Description),
      std::move(texts.Rarity), equipped, level < 1, level, locationId, std::move(texts.Tags), amount,
      std::move(texts.Level), std::move(texts.Location), SetupPriceAndUpgrades(itemId, cardId, level),
      GetStatsRange(itemId, level), GetHighScores(itemId), GetFishingZone(itemId, level));
}

LureCardPtr LureCardDataFactory::ActualizeCardData(const LureCardData& card) {
  const int16_t itemId = card.ItemId;
  const int32_t level = _userInventory->GetLureLevel(itemId);
  const int16_t cardId = _gameBalancingProvider->GetCardIdByItemId(ItemType::Lure, itemId);
  // Edits a private copy and returns it as a pointer to const, so whoever still holds the old card
  // keeps a consistent snapshot.
  auto copy = std::make_shared<LureCardData>(card);
  copy->IntLevel = level;
  copy->Equipped = IsEquipped(itemId, level);
  copy->ItemLocked = level < 1;
  copy->Amount = _userInventory->GetCardsAmount(cardId);
  copy->Level = _localisationDataProvider->GetLocalisedShortLevel(level);
  copy->UpgradeInfo = SetupPriceAndUpgrades(itemId, card.CardId, level);
  copy->StatsRange = GetStatsRange(itemId, level);
  copy->HighScoresInfo = GetHighScores(itemId);
  copy->FishingZoneInfo = GetFishingZone(itemId, level);
  return copy;
}

bool LureCardDataFactory::IsEquipped(int16_t itemId, int32_t level) const {
  // A locked lure is reported as not equipped without looking at the slots.
  if (level < 1) return false;
  bool equipped = false;
  // Scans the slots of every location, so a lure equipped in any area counts. The lure's id is in
  // the entry's Value.
  _userInventory->GetReactiveTypeDictionary(ItemType::LocationLure)->ForEach([&](const auto&, const ItemValue& entry) {
    if (entry.Value == itemId) equipped = true;
  });
  return equipped;
}

LureCardDataFactory::Localisation LureCardDataFactory::GetLureLocalisation(int16_t itemId, int32_t level) const {
  const auto fish = _localisationDataProvider->GetFishLocalisationData(itemId);
  Localisation texts;
  texts.ItemName = fish.Name();
  texts.Description = fish.Description();
  texts.Location = fish.Location();
  texts.Rarity = fish.RarityString();
  texts.RarityEnum = fish.RarityEnum();
  texts.Level = _localisationDataProvider->GetLocalisedShortLevel(level);
  const auto ids = fish.Tags();
  const auto strings = fish.TagStrings();
  std::vector<player_state::TagData> tags;
  // Pairs ids and strings by position and stops at the shorter list, so three ids with two strings
  // give two tags.
  for (size_t i = 0; i < ids.size() && i < strings.size(); ++i) tags.push_back({ids[i], strings[i]});
  // The list is shared and immutable, so card copies can point to the same tags.
  texts.Tags = std::make_shared<const std::vector<player_state::TagData>>(std::move(tags));
  return texts;
}

LureUpgradeInfo LureCardDataFactory::SetupPriceAndUpgrades(int16_t itemId, int16_t cardId, int32_t level) {
  const auto& balancing = *_gameBalancingProvider;
  // The level goes to the table as a byte and is not clamped: past the top
  // there is no row, so no price.
  const auto next = balancing.GetPriceNeededForLureToGetLevel(itemId, static_cast<uint8_t>(level + 1));
  const auto current = balancing.GetPriceNeededForLureToGetLevel(itemId, static_cast<uint8_t>(level));
  // Takes the value of the first experience reward in the level's row, or 0 if the row has none.
  // GetLureUpgrade clamps the level, so at the top both calls below read the same row and the
  // delta is 0.
  const auto areaPoint = [this, itemId](int32_t atLevel) {
    for (const auto& reward : GetLureUpgrade(itemId, static_cast<uint8_t>(atLevel))->Rewards())
      if (IsAreaPointReward(reward)) return reward.Value;
    return 0;
  };
  LureUpgradeInfo info;
  // Progress is the whole stock of owned cards, not a remainder, and it is compared directly with
  // NextLevelProgress.
  info.Progress = _userInventory->GetCardsAmount(cardId);
  if (current) {
    info.PreUpgradeHardPrice = balancing.GetHardCurrencyNeededToUpgrade(*current);
    info.PreUpgradeSoftPrice = balancing.GetSoftCurrencyNeededToUpgrade(*current);
  }
  // Without a next row these fields keep their defaults, which must not be read as a free upgrade;
  // CanReachNextLevel below is what rules that out.
  if (next) {
    info.NextLevelProgress = balancing.GetCardsNeededToUpgrade(*next);
    info.UpgradeCardsPrice = info.NextLevelProgress;
    info.UpgradeHardPrice = balancing.GetHardCurrencyNeededToUpgrade(*next);
    info.UpgradeSoftPrice = balancing.GetSoftCurrencyNeededToUpgrade(*next);
  }
  info.AreaPoint = areaPoint(level);
  info.NextAreaPoint = areaPoint(level + 1);
  info.AreaPointDelta = info.NextAreaPoint - info.AreaPoint;
  info.CanReachNextLevel = level < MaxCardLevel();
  return info;
}

std::pair<float, float> LureCardDataFactory::GetPercent(int32_t level) {
  const auto& table = *Grids::LurePercentGSI::Instance();
  // A locked lure has no row of its own and shows half of level 1: if level 1 spans 0.2 to 0.6,
  // level 0 spans 0.1 to 0.3.
  if (level < 1) {
    const auto row = table.Get(1);
    return {row->PercentMin() * 0.5f, row->PercentMax() * 0.5f};
  }
  // Clamping lets callers ask for level + 1 at the top level: they get the top row again, so the
  // differences become 0.
  const auto row = table.Get(static_cast<int16_t>(std::min(level, MaxCardLevel())));
  return {row->PercentMin(), row->PercentMax()};
}

LureStatsRange LureCardDataFactory::GetStatsRange(int16_t itemId, int32_t level) {
  const auto [pMin, pMax] = GetPercent(level);
  const auto [nMin, nMax] = GetPercent(level + 1);
  const auto fish = _gameBalancingProvider->GetFishBalancing(itemId);
  const float minWeight = static_cast<float>(fish->MinWeight());
  const float range = static_cast<float>(fish->MaxWeight() - fish->MinWeight());
  // Interpolates between the fish's lightest and heaviest weight: for 100 to 300, a percentage of
  // 0.25 gives 100 + 0.25 * 200 = 150.
  const auto weight = [&](float p) { return static_cast<int32_t>(RoundToNearest(minWeight + p * range, RoundWeightTo)); };

  LureStatsRange stats;
  stats.WeightMin = weight(pMin);
  stats.WeightMax = weight(pMax);
  stats.NextWeightMin = weight(nMin);
  stats.NextWeightMax = weight(nMax);
  // Deltas are taken from the rounded values, so current plus delta always equals the next value.
  stats.WeightDeltaMin = stats.NextWeightMin - stats.WeightMin;
  stats.WeightDeltaMax = stats.NextWeightMax - stats.WeightMax;
  // Logs balance data where the next level raises the lower end but leaves the upper end
  // unchanged. The stats themselves are not altered.
  if (stats.WeightDeltaMin > 0 && stats.WeightDeltaMax == 0) {
    std::string text = platform::FormatText("Min delta > Max delta ({0} > {1}). ", stats.WeightDeltaMin, 0);
    text += platform::FormatText("Fish[id: {0}, ", itemId);
    text += platform::FormatText("WeightMin: {0}, WeightMax: {1}, ", stats.WeightMin, stats.WeightMax);
    text += platform::FormatText("NextWeightMin: {0}, NextWeightMax: {1}, ", stats.NextWeightMin, stats.NextWeightMax);
    text += platform::FormatText("percentMin: {0}, percentMax: {1}]", pMin, pMax);
    Orvendal::Logger::Log::Warn(text);
  }

  // Three factors multiply into the points at 100 percent. With a base of 500, a rarity
  // coefficient of 1.5 and a location coefficient of 2 that is 1500. Unlike weight, points scale
  // from zero: 0.25 gives 375, which rounds to 380 in steps of 10.
  const float basePoints = Grids::FishingConfigGSI::Instance()->Get(Enums::FishingConfigs::BasePoints)->Value() *
                           Grids::Coefs::RarityCoefsGSI::Instance()->Get(fish->Rarity())->PointsCoef() *
                           _gameBalancingProvider->GetLocationCoefficient(fish->LocationId());
  const auto points = [&](float p) { return static_cast<int32_t>(RoundToNearest(p * basePoints, RoundPointsTo)); };
  stats.PointsMin = points(pMin);
  stats.PointsMax = points(pMax);
  stats.NextPointsMin = points(nMin);
  stats.NextPointsMax = points(nMax);
  stats.PointsDeltaMin = stats.NextPointsMin - stats.PointsMin;
  stats.PointsDeltaMax = stats.NextPointsMax - stats.PointsMax;
  return stats;
}

LureHighScoresInfo LureCardDataFactory::GetHighScores(int16_t itemId) const {
  const auto best = _userInventory->GetBiggestFish(itemId);
  // A lure with no recorded catch gets a default record.
  if (!best) return {};
  return {static_cast<float>(best->Weight), best->Stars, Quellbay::Utils::NumbersExtensions::RoundToInt(best->Points)};
}

LureFishingZoneInfo LureCardDataFactory::GetFishingZone(int16_t itemId, int32_t level) {
  const auto cur = GetLureUpgrade(itemId, static_cast<uint8_t>(level));
  const auto next = GetLureUpgrade(itemId, static_cast<uint8_t>(level + 1));
  // 255 is the largest byte, so the clamp in GetLureUpgrade turns it into the top level. The Max
  // fields therefore hold that row's values, and at the top level every delta is 0.
  const auto top = GetLureUpgrade(itemId, 255);
  LureFishingZoneInfo zone;
  zone.FishingZoneText = cur->FishingDiameterZoneText();
  zone.FishingZoneTextDelta = next->FishingDiameterZoneText() - cur->FishingDiameterZoneText();
  zone.FishingDiameterZone = cur->FishingDiameterZone();
  zone.FishingDiameterZoneDelta = next->FishingDiameterZone() - cur->FishingDiameterZone();
  zone.MaxFishingDiameterZone = top->FishingDiameterZone();
  zone.FishingDiameterZoneZero = cur->FishingDiameterZoneZero();
  zone.FishingDiameterZoneZeroDelta = next->FishingDiameterZoneZero() - cur->FishingDiameterZoneZero();
  zone.MaxFishingDiameterZoneZero = top->FishingDiameterZoneZero();
  zone.FishingDiameterDeadZone = cur->FishingDiameterDeadZone();
  zone.FishingDiameterDeadZoneDelta = next->FishingDiameterDeadZone() - cur->FishingDiameterDeadZone();
  zone.MaxFishingDiameterDeadZone = top->FishingDiameterDeadZone();
  return zone;
}

std::shared_ptr<const Grids::LureUpgradeGRSI> LureCardDataFactory::GetLureUpgrade(int16_t itemId, uint8_t level) {
  // The clamp uses the highest level of the whole table, not of this lure, so it relies on each
  // lure having a row up to that level.
  const auto capped = static_cast<uint8_t>(std::min<int32_t>(MaxCardLevel(), level));
  return Grids::LureUpgradeGSI::Instance()->Get(::Common::Base::Types::Structs::ItemLevel{itemId, capped});
}

int32_t LureCardDataFactory::MaxCardLevel() {
  // Scans the keys once and keeps the result for the life of the factory, so later changes to the
  // table are not noticed.
  if (!_maxCardLevel) {
    int32_t highest = 0;
    for (const auto& key : Grids::LureUpgradeGSI::Instance()->Keys()) highest = std::max<int32_t>(highest, key.Level);
    _maxCardLevel = highest;
  }
  return *_maxCardLevel;
}

int32_t LureCardDataFactory::GetAvailableLevelsCount(int16_t itemId, int16_t cardId, int32_t intLevel) {
  const auto& balancing = *_gameBalancingProvider;
  int32_t cards = _userInventory->GetCardsAmount(cardId);
  int32_t soft = _userInventory->GetSoftCurrency();
  int32_t hard = _userInventory->GetHardCurrency();
  int32_t count = 0;
  // Pays for the levels in the order the keys arrive, drawing on running balances. With 10 cards,
  // ample currency and costs of 4, 5 and 6, the balance goes 6, 1, -5 and the count is 2.
  for (const auto& key : balancing.GetLevelsForLure(itemId)) {
    if (key.Level <= intLevel) continue;
    const auto price = balancing.GetPriceNeededForLureToGetLevel(itemId, key.Level);
    if (!price) continue;
    // Deducted even when the level cannot be paid, so with non-negative prices a balance that
    // drops below zero stays there and no later level counts.
    cards -= balancing.GetCardsNeededToUpgrade(*price);
    soft -= balancing.GetSoftCurrencyNeededToUpgrade(*price);
    hard -= balancing.GetHardCurrencyNeededToUpgrade(*price);
    if (cards >= 0 && soft >= 0 && hard >= 0) ++count;
  }
  return count;
}

}  // namespace game::features::cards
