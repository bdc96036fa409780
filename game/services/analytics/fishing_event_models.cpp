/*
 * Builds the analytics events of a fishing round from live game state and lists their parameters.
 * A factory's Create copies what it needs into a new model, then AddFishing attaches the shared
 * player-state set from sources_. GetParameters later works from that model, handing the event's
 * own parameters to WithUserInventoryParams together with the model itself. Changes in the round
 * after Create do not reach those copied fields, so Create has to be called while the radar,
 * tracker and tension data still describe the round being reported.
 */
#include "game/services/analytics/fishing_event_models.h"

#include <optional>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/analytics/analytics_json.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "libs/foundation/numbers_extensions.h"

namespace game::services::analytics {

namespace {

// Three places, an exact half to the even neighbour, in double.
double RoundTensionToThreePlaces(float value) {
  // Widening to double comes before the multiplication, so a product such as 0.0625 * 1000 = 62.5
  // is exact and counts as a true half. It goes to the even neighbour 62 and the result is 0.062,
  // where rounding halves upward would give 0.063.
  return Quellbay::Utils::NumbersExtensions::RoundHalfToEven(static_cast<double>(value) * 1000.0) / 1000.0;
}

// The round's tension record; {} while it has no sample, as nothing can be
// said of its extremes then.
std::string TensionJson(const player_state::ITensionData& tension) {
  const std::optional<float> min = tension.Min(), max = tension.Max(), average = tension.Average();
  JsonObjectWriter writer;
  // One absent value is enough to drop all three, so a reader gets either the whole record or an
  // empty object.
  if (!min || !max || !average) return writer.Str();
  writer.Float("Min", static_cast<float>(RoundTensionToThreePlaces(*min)))
      .Float("Max", static_cast<float>(RoundTensionToThreePlaces(*max)))
      .Float("Average", static_cast<float>(RoundTensionToThreePlaces(*average)));
  return writer.Str();
}

}  // namespace

// The parameters follow the order of Dependencies in the header, while the base takes its sources
// in an order of its own: inventory, lure, rod, duel state, cards, boosters.
FishingStartAnalyticModel::Factory::Factory(std::shared_ptr<player_state::DuelStateModel> duelState,
                                            std::shared_ptr<player_state::UserInventory> inventory,
                                            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                            std::shared_ptr<player_state::IBoostersService> boosters,
                                            std::shared_ptr<player_state::ICardsSystem> cards)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}) {}

std::shared_ptr<FishingStartAnalyticModel> FishingStartAnalyticModel::Factory::Create() const {
  auto model = std::make_shared<FishingStartAnalyticModel>();
  PlayerStatePropertySets::AddFishing(*model, sources_);
  return model;
}

SdkParameters RodThrowedAnalyticModel::GetParameters() const {
  return WithUserInventoryParams(
      {IntParam("throw_probability", ThrowProbability), IntParam("throw_multiplier", ThrowMultiplier)}, *this);
}

RodThrowedAnalyticModel::Factory::Factory(std::shared_ptr<player_state::DuelStateModel> duelState,
                                          std::shared_ptr<player_state::UserInventory> inventory,
                                          std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                          std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                          std::shared_ptr<player_state::IBoostersService> boosters,
                                          std::shared_ptr<player_state::ICardsSystem> cards,
                                          std::shared_ptr<IRadarProbabilityData> radar)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}),
      radar_(std::move(radar)) {}

// The radar must still hold the result of the cast being reported, because the probability is not
// passed in but taken from its latest result.
std::shared_ptr<RodThrowedAnalyticModel> RodThrowedAnalyticModel::Factory::Create(float /*duration*/) const {
  auto model = std::make_shared<RodThrowedAnalyticModel>();
  // The percentage is formed in single precision, then truncated toward zero.
  const float percent = radar_->LastProbability() * 100.0f;
  // The single-precision product matters at the edges: 0.29f * 100.0f rounds to 29.0f and gives
  // 29, while the same product in double is about 28.9999992 and would give 28. A probability of
  // 0.756 gives 75.
  model->ThrowProbability = Quellbay::Utils::NumbersExtensions::TruncateToInt(static_cast<double>(percent));
  // Sent as a constant: throw_multiplier is 0 in each event this factory makes.
  model->ThrowMultiplier = 0;
  PlayerStatePropertySets::AddFishing(*model, sources_);
  return model;
}

SdkParameters FinishFishingAnalyticModel::GetParameters() const {
  // Score, Tension and UsedBoosters are already JSON, so they go out as text within a flat
  // parameter list. Points is not listed, as it is the first number in Score.
  return WithUserInventoryParams({IntParam("fish_id", FishId), BoolParam("result", IsSuccess),
                                  TextParam("score", Score), TextParam("tension", Tension),
                                  IntParam("power_move_activatons", PowerMoveActivations),
                                  FloatParam("energy_sum", EnergySum), IntParam("stars", Stars),
                                  IntParam("new_stars", NewStars), TextParam("used_boosters", UsedBoosters)},
                                 *this);
}

FinishFishingAnalyticModel::Factory::Factory(std::shared_ptr<player_state::FishingStateModel> fishingState,
                                             std::shared_ptr<IFinishFishingAnalyticsTrackerData> tracker,
                                             std::shared_ptr<player_state::IBoostersService> boosters,
                                             std::shared_ptr<player_state::DuelStateModel> duelState,
                                             std::shared_ptr<player_state::UserInventory> inventory,
                                             std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                             std::shared_ptr<player_state::ICardsSystem> cards,
                                             std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                             std::shared_ptr<player_state::ITensionData> tension)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}),
      fishingState_(std::move(fishingState)),
      tracker_(std::move(tracker)),
      tension_(std::move(tension)) {}

std::shared_ptr<FinishFishingAnalyticModel> FinishFishingAnalyticModel::Factory::Create(bool isSuccess) const {
  // A reference into the fishing state, not a copy: the fish's values are read through it below,
  // so the state must still describe the fish of this pull.
  const auto& fish = fishingState_->FishData;
  const std::string score = JsonArrayWriter().Int(fish.Points).Int(fishingState_->ComboBonus).Str();
  const std::string tension = TensionJson(*tension_);
  auto model = std::make_shared<FinishFishingAnalyticModel>();
  model->FishId = fish.ItemId;
  model->Points = fish.Points;
  model->IsSuccess = isSuccess;
  // The tracker keeps its measurements until the next pull starts, so Create has to run before
  // that.
  model->PowerMoveActivations = tracker_->PowerMoveActivations();
  model->EnergySum = tracker_->EnergySum();
  model->UsedBoosters = AnalyticsJson::IntMap(sources_.Boosters->GetActivatedBoostersCount());
  model->Score = score;
  // stars carries the fish's CurrentItemLevel and new_stars its BestStars; neither is a difference
  // worked out here.
  model->Stars = fish.CurrentItemLevel;
  model->NewStars = fish.BestStars;
  model->Tension = tension;
  PlayerStatePropertySets::AddFishing(*model, sources_);
  return model;
}

}  // namespace game::services::analytics
