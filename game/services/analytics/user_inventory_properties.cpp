/*
 * Takes snapshots of the player's state for analytics events. Each property's constructor copies
 * what it needs out of the inventory, cards, duel or boosters into plain fields, and its
 * PutSelfIntoProperties methods later write those fields to an ordered SDK list or, for most
 * properties, to an EventParameters bag. The property sets attach groups of properties to a model,
 * and the two functions at the end collect them into one parameter list. Attachment order
 * therefore decides parameter order, and an event reports the state at the time its properties
 * were made, even if the player has moved on since.
 */
#include "game/services/analytics/user_inventory_properties.h"

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/rod_part_upgrades.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_constants.h"
#include "game/services/analytics/analytics_json.h"
#include "game/services/analytics/event_parameters.h"
#include "libs/foundation/log.h"

namespace game::services::analytics {

namespace {

using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;

// In a duel the lure chosen for it, else the one equipped in the location.
player_state::LureCardPtr ActiveLureCard(const player_state::IEquippedLureCardsData& equippedLure,
                                         const player_state::DuelStateModel& duelState,
                                         player_state::ICardsSystem& cards) {
  if (duelState.IsInDuel().Value()) {
    // A duel without a player model yields no lure instead of falling back to the equipped one, so
    // the event never reports the location's lure as the duel's.
    if (!duelState.PlayerModel) return nullptr;
    return cards.GetLureCardById(duelState.PlayerModel->SelectedLureId().Value());
  }
  return equippedLure.EquippedLure().Value();
}

// The id and level of the active lure; zeros, with one warning, when no card is found.
std::pair<int32_t, int32_t> ActiveLureIdAndLevel(const player_state::IEquippedLureCardsData& equippedLure,
                                                 const player_state::DuelStateModel& duelState,
                                                 player_state::ICardsSystem& cards, const char* owner) {
  // An absent duel player, an id the card system cannot resolve and an empty equipped slot all
  // arrive here as a null card and share the fallback below.
  auto card = ActiveLureCard(equippedLure, duelState, cards);
  if (!card) {
    // `owner` tells which property asked. A fishing event holds two properties that call this
    // function, so one missing card logs two warnings there, one for each.
    Orvendal::Logger::Log::Warn("[{0}] No lure card for the active lure; the event carries lure 0 at level 0.", owner);
    return {0, 0};
  }
  return {card->ItemId, card->IntLevel};
}

}  // namespace

// The location is copied into a const field, so a later change of location does not alter an event
// that is already made.
UserLocationAnalyticsProperty::UserLocationAnalyticsProperty(const player_state::UserInventory& inventory)
    : UserInventoryAnalyticsProperty(inventory), CurrentLocation(inventory.GetCurrentLocation()) {}
void UserLocationAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(IntParam("current_location", CurrentLocation));
}
// Uses the same key as the SDK form, so the two forms must be renamed together.
void UserLocationAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("current_location", CurrentLocation);
}

CurrentLureAnalyticsProperty::CurrentLureAnalyticsProperty(const player_state::UserInventory& inventory,
                                                           const player_state::IEquippedLureCardsData& equippedLure,
                                                           const player_state::IEquippedRodCardsData& /*equippedRod*/,
                                                           const player_state::DuelStateModel& duelState,
                                                           player_state::ICardsSystem& cards)
    : UserInventoryAnalyticsProperty(inventory) {
  // Id and level come from a single lookup, so they always belong to the same card. They are
  // assigned in the body, which is why these fields are not const like those of the single-value
  // properties.
  std::tie(LureId, LureLevel) = ActiveLureIdAndLevel(equippedLure, duelState, cards, "CurrentLureAnalyticsProperty");
}
void CurrentLureAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  // The lure id is part of the JSON key and the level is its value: lure 12 at level 3 gives
  // {"L12":3}, and the fallback gives key "L0" with 0.
  parameters.push_back(
      TextParam("equiped_items", JsonObjectWriter().Int("L" + std::to_string(LureId), LureLevel).Str()));
}

CurrencyAnalyticsProperty::CurrencyAnalyticsProperty(const player_state::UserInventory& inventory)
    : UserInventoryAnalyticsProperty(inventory),
      SoftCurrency(inventory.GetSoftCurrency()),
      HardCurrency(inventory.GetHardCurrency()) {}
void CurrencyAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  // One property adds two parameters here, so the number of parameters in an event can exceed the
  // number of its properties.
  parameters.push_back(IntParam("player_coins", SoftCurrency));
  parameters.push_back(IntParam("player_bucks", HardCurrency));
}
// The interface requires this override. Events built from the bag therefore carry no currency
// balances.
void CurrencyAnalyticsProperty::PutSelfIntoProperties(EventParameters& /*parameters*/) const {}

PlayerStarsAnalyticsProperty::PlayerStarsAnalyticsProperty(const player_state::UserInventory& inventory)
    : UserInventoryAnalyticsProperty(inventory), Stars(inventory.GetStars()) {}
void PlayerStarsAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(IntParam("player_stars", Stars));
}
void PlayerStarsAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("player_stars", Stars);
}

// Turns the activated boosters into one JSON array of codes at construction; later activations or
// expiries do not change it.
ActiveBoostersAnalyticsProperty::ActiveBoostersAnalyticsProperty(const player_state::UserInventory& inventory,
                                                                 const player_state::IBoostersService& boosters)
    : UserInventoryAnalyticsProperty(inventory) {
  JsonArrayWriter codes;
  const auto& table = AnalyticsConstants::AM_BOOSTER_TYPE();
  for (const auto& record : boosters.GetActivatedBoosters()) {
    // Empty records are skipped without leaving a gap in the array.
    if (!record) continue;
    auto code = table.find(record->BoosterType());
    // Looking up with find lets a booster type that is missing from the table be handled below
    // instead of failing the event.
    if (code != table.end()) {
      codes.Text(code->second);
    } else {
      Orvendal::Logger::Log::Warn("[ActiveBoostersAnalyticsProperty] Booster type {0} has no code.",
                                  Orvendal::EnumToString(record->BoosterType()));
      // The enum's own name stands in for the code, so the booster is still counted in the event.
      codes.Text(Orvendal::EnumToString(record->BoosterType()));
    }
  }
  // With no activated boosters this is the empty array "[]", not an empty string.
  ActiveBoosters = codes.Str();
}
void ActiveBoostersAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(TextParam("active_boosters", ActiveBoosters));
}
void ActiveBoostersAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("active_boosters", ActiveBoosters);
}

// The value sent as the rating is the inventory's rank.
PlayerRatingAnalyticsProperty::PlayerRatingAnalyticsProperty(const player_state::UserInventory& inventory)
    : UserInventoryAnalyticsProperty(inventory), Rating(inventory.GetRank()) {}
void PlayerRatingAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(IntParam("player_rating", Rating));
}
void PlayerRatingAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("player_rating", Rating);
}

// The fishing number comes from the Fishing counter, and the duel id is converted to text whether
// or not a duel is running.
GeneralFishingAnalyticsProperty::GeneralFishingAnalyticsProperty(
    const player_state::UserInventory& inventory, const player_state::IEquippedLureCardsData& equippedLure,
    const player_state::DuelStateModel& duelState, player_state::ICardsSystem& cards)
    : UserInventoryAnalyticsProperty(inventory),
      FishingNum(inventory.GetCounterValue(CounterItemType::Fishing)),
      DuelId(std::to_string(duelState.DuelId)) {
  // The same lure lookup as the current-lure property, but written with separate "id" and "level"
  // keys instead of an id-based key.
  auto [id, level] = ActiveLureIdAndLevel(equippedLure, duelState, cards, "GeneralFishingAnalyticsProperty");
  ChosenLure = JsonObjectWriter().Int("id", id).Int("level", level).Str();
}
void GeneralFishingAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  // Five parameters, of which "fishing_location_num" and "fishing_id" are the constant -1 and do
  // not depend on the player's state.
  parameters.push_back(IntParam("fishing_num", FishingNum));
  parameters.push_back(IntParam("fishing_location_num", -1));
  parameters.push_back(TextParam("duel_id", DuelId));
  parameters.push_back(TextParam("chosen_lure", ChosenLure));
  parameters.push_back(IntParam("fishing_id", -1));
}
void GeneralFishingAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("fishing_num", FishingNum);
  parameters.AddParam("duel_id", DuelId);
  parameters.AddParam("chosen_lure", ChosenLure);
  parameters.AddParam("fishing_id", -1);
}

// `equippedRod` may be null. It is read only during construction and not kept, so the caller has
// to keep the card alive only for this call.
RodPartsValuesAnalyticsProperty::RodPartsValuesAnalyticsProperty(const player_state::UserInventory& inventory,
                                                                 const player_state::RodCardData* equippedRod)
    : UserInventoryAnalyticsProperty(inventory) {
  // Checked once ahead of the loop, so a missing rod logs one warning and not one for each part.
  if (!equippedRod) {
    Orvendal::Logger::Log::Warn("[RodPartsValuesAnalyticsProperty] No rod equipped; every rod part is sent as 0.");
  }
  JsonObjectWriter values;
  // This list decides which parts are reported and the sequence in which they are written.
  for (auto type : {RodParameterType::Power, RodParameterType::Speed, RodParameterType::BoosterBonus,
                    RodParameterType::Combo}) {
    float value = equippedRod ? player_state::PartData(equippedRod->GetCurrentUpgrade(type)).DisplayValue : 0.f;
    // `at` has no fallback, unlike the booster lookup: a type added to the list above also needs
    // an entry in the table.
    values.Float(AnalyticsConstants::AM_ROD_PARAMETER_TYPE().at(type), value);
  }
  RodPartValues = values.Str();
}
void RodPartsValuesAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(TextParam("rod_part_values", RodPartValues));
}

// Sends the inventory's total fishing count under "fishing_num", the key the general fishing
// property also uses for its counter. Attaching both to one model would put that key in the SDK
// list twice, because parameters are appended without a duplicate check.
PlayerFishingNumberAnalyticsProperty::PlayerFishingNumberAnalyticsProperty(const player_state::UserInventory& inventory)
    : UserInventoryAnalyticsProperty(inventory), FishingNum(inventory.GetFishingTotalCount()) {}
void PlayerFishingNumberAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(IntParam("fishing_num", FishingNum));
}
void PlayerFishingNumberAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("fishing_num", FishingNum);
}

// Copies the inventory's count of successful fishing sessions, separate from the total count
// above.
PlayerSuccessFishingSessionsAnalyticsProperty::PlayerSuccessFishingSessionsAnalyticsProperty(
    const player_state::UserInventory& inventory)
    : UserInventoryAnalyticsProperty(inventory), SuccessFishingSessions(inventory.GetFishingSuccessCount()) {}
void PlayerSuccessFishingSessionsAnalyticsProperty::PutSelfIntoProperties(SdkParameters& parameters) const {
  parameters.push_back(IntParam("success_fishing_sessions", SuccessFishingSessions));
}
void PlayerSuccessFishingSessionsAnalyticsProperty::PutSelfIntoProperties(EventParameters& parameters) const {
  parameters.AddParam("success_fishing_sessions", SuccessFishingSessions);
}

// The order of these calls is the order of the sent parameters, so moving one changes every event
// that uses this set. The six properties give seven parameters. All six pointers in `sources` are
// dereferenced here without a check and must be set.
void PlayerStatePropertySets::AddFullPlayerState(AnalyticsModelWithUserInventory& model,
                                                 const PlayerStateSources& sources) {
  const auto& inventory = *sources.Inventory;
  model.AddProperty(std::make_shared<UserLocationAnalyticsProperty>(inventory));
  model.AddProperty(std::make_shared<CurrentLureAnalyticsProperty>(inventory, *sources.EquippedLure,
                                                                   *sources.EquippedRod, *sources.DuelState,
                                                                   *sources.Cards));
  model.AddProperty(std::make_shared<CurrencyAnalyticsProperty>(inventory));
  model.AddProperty(std::make_shared<PlayerStarsAnalyticsProperty>(inventory));
  model.AddProperty(std::make_shared<ActiveBoostersAnalyticsProperty>(inventory, *sources.Boosters));
  model.AddProperty(std::make_shared<PlayerRatingAnalyticsProperty>(inventory));
}

// The full set goes first, so a fishing event starts with the same seven parameters and continues
// with five general fishing ones and the rod values, thirteen in all.
void PlayerStatePropertySets::AddFishing(AnalyticsModelWithUserInventory& model, const PlayerStateSources& sources) {
  AddFullPlayerState(model, sources);
  const auto& inventory = *sources.Inventory;
  model.AddProperty(std::make_shared<GeneralFishingAnalyticsProperty>(inventory, *sources.EquippedLure,
                                                                      *sources.DuelState, *sources.Cards));
  // The local keeps hold of the card while its raw pointer is passed on. An empty slot passes
  // null, which the rod property reports as zeros.
  auto rod = sources.EquippedRod->EquippedRod().Value();
  model.AddProperty(std::make_shared<RodPartsValuesAnalyticsProperty>(inventory, rod.get()));
}

void PlayerStatePropertySets::AddLocation(AnalyticsModelWithUserInventory& model,
                                          const player_state::UserInventory& inventory) {
  model.AddProperty(std::make_shared<UserLocationAnalyticsProperty>(inventory));
}

// Gives "current_location" and then "player_stars", two parameters in that order.
void PlayerStatePropertySets::AddLocationAndStars(AnalyticsModelWithUserInventory& model,
                                                  const player_state::UserInventory& inventory) {
  AddLocation(model, inventory);
  model.AddProperty(std::make_shared<PlayerStarsAnalyticsProperty>(inventory));
}

// The stored base type has no write method, so each property is cast to the SDK interface. One
// that lacks the interface, or a null entry, fails the cast and is skipped silently. A model
// without properties gives an empty list.
SdkParameters GetUserInventorySdkParams(const AnalyticsModelWithUserInventory& model) {
  SdkParameters parameters;
  for (const auto& property : model.UserInventoryProperties)
    if (const auto* sdkProperty = dynamic_cast<const IAnalyticsSdkUserInventoryProperty*>(property.get()))
      sdkProperty->PutSelfIntoProperties(parameters);
  return parameters;
}

// `own` is taken by value and extended in place, so a caller can move its list in. Three own
// parameters with the location and stars attached give five.
SdkParameters WithUserInventoryParams(SdkParameters own, const AnalyticsModelWithUserInventory& model) {
  auto properties = GetUserInventorySdkParams(model);
  // The elements can be moved because `properties` is a local list that is not used afterwards;
  // the model's snapshot is untouched and can be read again.
  own.insert(own.end(), std::make_move_iterator(properties.begin()), std::make_move_iterator(properties.end()));
  return own;
}

}  // namespace game::services::analytics
