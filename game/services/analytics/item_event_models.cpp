/*
 * Fills and lists the events about item upgrades and chests, and gathers the values for the rod
 * toggle. Create copies the card or chest values, adds counters from the card menu or chest data
 * and attaches the full player state, which is read at that moment. GetParameters then turns the
 * stored fields into named parameters and passes them with the model to WithUserInventoryParams.
 * The counters are fetched as they stand at the call, so the moment of Create decides which
 * opening they describe.
 */
#include "game/services/analytics/item_event_models.h"

#include "game/player_state/cards/card_menu_analytics_data.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_constants.h"
#include "libs/foundation/log.h"

namespace game::services::analytics {

namespace {

// The table's code; a source outside it as the enumeration names it, with a warning.
std::string ChestSourceAnalyticsCode(player_state::ChestSource source) {
  const auto& table = AnalyticsConstants::AM_CHEST_SOURCE();
  // A single lookup serves both the test and the value. On a miss the name is still returned, so
  // the event keeps a chest_type and only the log shows the gap.
  if (auto code = table.find(source); code != table.end()) return code->second;
  const std::string name = player_state::ToString(source);
  Orvendal::Logger::Log::Warn("[ChestRewardReceivedAnalyticModel] Chest source {0} has no code.", name);
  return name;
}

}  // namespace

SdkParameters ItemUpgradeAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("item_id", ItemId), TextParam("item_type", ItemTypeName),
                                  IntParam("coins_price", CoinsPrice), IntParam("cards_price", CardsPrice),
                                  IntParam("cards_player_amount", CardsPlayerAmount), IntParam("item_level", ItemLevel),
                                  TextParam("source", Source), IntParam("open_num", OpenNum),
                                  IntParam("open_location_num", OpenLocationNum)},
                                 *this);
}

// cardMenuData stays outside the shared sources, as only the two open counters of this event need
// it.
ItemUpgradeAnalyticModel::Factory::Factory(std::shared_ptr<player_state::UserInventory> inventory,
                                           std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                           std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                           std::shared_ptr<player_state::ICardMenuAnalyticsData> cardMenuData,
                                           std::shared_ptr<player_state::IBoostersService> boosters,
                                           std::shared_ptr<player_state::DuelStateModel> duelState,
                                           std::shared_ptr<player_state::ICardsSystem> cards)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}),
      cardMenuData_(std::move(cardMenuData)) {}

std::shared_ptr<ItemUpgradeAnalyticModel> ItemUpgradeAnalyticModel::Factory::Create(
    const player_state::LureCardData& card, std::optional<std::string> source, ItemType itemType) const {
  auto model = std::make_shared<ItemUpgradeAnalyticModel>();
  model->ItemId = card.ItemId;
  model->ItemTypeName = ::Common::Base::Types::Enums::ToString(itemType);
  model->CoinsPrice = card.UpgradeInfo.PreUpgradeSoftPrice;
  // CardsPrice is taken from NextLevelProgress and CardsPlayerAmount from Amount as the card
  // stands at the call, so the caller decides whether the event shows the card before or after the
  // upgrade.
  model->CardsPrice = card.UpgradeInfo.NextLevelProgress;
  model->CardsPlayerAmount = card.Amount;
  model->ItemLevel = card.IntLevel;
  model->Source = std::move(source);
  model->OpenNum = cardMenuData_->GetGeneralCounter();
  // The counter is looked up under the player's location at this moment, so Create has to run
  // before the player moves on. A general counter of 5 and one of 2 for this location give
  // open_num 5 and open_location_num 2.
  model->OpenLocationNum = cardMenuData_->GetLocationCounter(sources_.Inventory->GetCurrentLocation());
  PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
  return model;
}

SdkParameters ChestOpenEndAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({TextParam("chest_name", ChestName), IntParam("chest_open_num", ChestOpenNum),
                                  IntParam("chest_open_num_name", ChestOpenNumName),
                                  IntParam("accelerated_time", AcceleratedTime),
                                  IntParam("time_to_finish", TimeToFinish), IntParam("bucks_used", BucksUsed)},
                                 *this);
}

// Keeps the chest counters in chestData_, beside the player-state sources held by the base.
ChestEventFactoryBase::ChestEventFactoryBase(std::shared_ptr<player_state::UserInventory> inventory,
                                             std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                             std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                             std::shared_ptr<player_state::IChestRewardAnalyticsData> chestData,
                                             std::shared_ptr<player_state::IBoostersService> boosters,
                                             std::shared_ptr<player_state::DuelStateModel> duelState,
                                             std::shared_ptr<player_state::ICardsSystem> cards)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}),
      chestData_(std::move(chestData)) {}

// source only picks the counter for this source and name; unlike the reward event, this one does
// not send it.
std::shared_ptr<ChestOpenEndAnalyticModel> ChestOpenEndAnalyticModel::Factory::Create(
    const player_state::ChestData& chest, player_state::ChestSource source) const {
  auto model = std::make_shared<ChestOpenEndAnalyticModel>();
  model->ChestName = chest.Name;
  model->ChestOpenNum = chestData_->GetGeneralCounter();
  model->ChestOpenNumName = chestData_->GetSourceAndNameCounter(source, chest.Name);
  // The parameter names need care: accelerated_time is what SecondsLeft returns at this call,
  // while time_to_finish holds the chest's CurrentTotalUnlockTime. Exchanging the two would still
  // compile.
  model->AcceleratedTime = chest.SecondsLeft();
  model->TimeToFinish = chest.CurrentTotalUnlockTime;
  model->BucksUsed = chest.AcceleratePrice;
  PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
  return model;
}

SdkParameters ChestRewardReceivedAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({TextParam("chest_type", ChestType), TextParam("chest_name", ChestName),
                                  IntParam("chest_open_num", ChestOpenNum),
                                  IntParam("chest_open_num_type", ChestOpenNumType),
                                  IntParam("chest_open_num_name", ChestOpenNumName), IntParam("bucks_used", BucksUsed)},
                                 *this);
}

// chestId is accepted but left out of the event. chestName may be missing and is handed on as
// such, both to the model and to the counter lookup.
std::shared_ptr<ChestRewardReceivedAnalyticModel> ChestRewardReceivedAnalyticModel::Factory::Create(
    int16_t /*chestId*/, const std::optional<std::string>& chestName, player_state::ChestSource source,
    int32_t price) const {
  auto model = std::make_shared<ChestRewardReceivedAnalyticModel>();
  model->ChestType = ChestSourceAnalyticsCode(source);
  model->ChestName = chestName;
  // The three counters narrow step by step: general, by source, then by source and name. They are
  // looked up with the enumerator itself, so a source without a code in the table does not change
  // which counters are read.
  model->ChestOpenNum = chestData_->GetGeneralCounter();
  model->ChestOpenNumType = chestData_->GetSourceCounter(source);
  model->ChestOpenNumName = chestData_->GetSourceAndNameCounter(source, chestName);
  // The price comes from the caller here, where the open-end event takes the chest's own
  // AcceleratePrice.
  model->BucksUsed = price;
  PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
  return model;
}

// Uses no field of a model: the rod's id, its rarity and the current location are returned by
// position, so this order has to follow the members of ReadValues.
RodToggleAnalyticsModel::ReadValues RodToggleAnalyticsModel::Read(const player_state::RodCardData& rod,
                                                                   const player_state::ILocationsData& locations) {
  // The location value has to lie within -32768 to 32767 to come through the cast unchanged.
  return {rod.ItemId, rod.Rarity, static_cast<int16_t>(locations.CurrentLocation().Value())};
}

}  // namespace game::services::analytics
