/*
 * Holds the state of one fishing round and the rules for changing it. SetupFishData and
 * SetFromFishStats fill FishData for the hooked fish, the bar setters follow the fight, and one of
 * the three Process methods records how the pull ended. Events are raised after the FishData
 * fields are written, so handlers read the new values. Accepted tension values also go to the
 * shared TensionData, which gives their minimum, maximum and average. Rod balancing is a chain of
 * overrides on top of a base config, and RodUpgradeConfig points to its top.
 */
#include "game/player_state/fishing_state_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "libs/foundation/log.h"
#include "libs/foundation/numbers_extensions.h"
#include "platform/system/format.h"
#include "shared_model/storage/fish_tables_2.h"

namespace game::player_state {

using Orvendal::Logger::Log;
using Quellbay::Utils::NumbersExtensions;
namespace Enums = ::Common::Base::Types::Enums;

std::optional<float> TensionData::Min() const {
  if (_points.empty()) return std::nullopt;
  return *std::min_element(_points.begin(), _points.end());
}

std::optional<float> TensionData::Max() const {
  if (_points.empty()) return std::nullopt;
  return *std::max_element(_points.begin(), _points.end());
}

// The 0.0 start value makes the sum a double, which keeps rounding errors small over many samples.
// Samples 0.2, 0.4 and 0.9 give 1.5 / 3 = 0.5; with no samples there is no average rather than a
// division by zero.
std::optional<float> TensionData::Average() const {
  if (_points.empty()) return std::nullopt;
  const double sum = std::accumulate(_points.begin(), _points.end(), 0.0);
  return static_cast<float>(sum / static_cast<double>(_points.size()));
}

// A fish with a row in the custom fish table counts under that row's BestFishId; a fish without
// one counts under its own id.
int16_t CustomFishBestFishIds::RecordFishId(int16_t fishId) const {
  std::shared_ptr<::Common::Storage::GridStorageItems::CustomFishGRSI> row;
  if (::Common::Storage::GridStorageItems::CustomFishGSI::Instance()->TryGet(fishId, row) && row) return row->BestFishId();
  return fishId;
}

// The pointers are stored unchecked and the methods dereference them without a test, so they must
// not be null.
FishingStateModel::FishingStateModel(std::shared_ptr<UserInventory> userInventory,
                                     std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                                     std::shared_ptr<IGameRulesBalancing> gameBalancingProvider,
                                     std::shared_ptr<IFishingResultBalancingProvider> fishingResultBalancingProvider,
                                     std::shared_ptr<TensionData> tensionData, std::shared_ptr<IBestFishIds> bestFishIds)
    : _userInventory(std::move(userInventory)),
      _equippedRodCardsData(std::move(equippedRodCardsData)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _fishingResultBalancingProvider(std::move(fishingResultBalancingProvider)),
      _tensionData(std::move(tensionData)),
      _bestFishIds(std::move(bestFishIds)) {}

FishingStateModel::~FishingStateModel() = default;

void FishingStateModel::SetTensionBar(float value) {
  // A NaN must not get in: it would stay in the samples and turn their average into NaN, and the
  // comparisons in PowerBarStage would all fail and report High. The previous value stays.
  if (std::isnan(value)) {
    Log::Error("TensionBar set to NaN");
    return;
  }
  _tensionBar = value;
  _tensionData->AddPoint(value);
}

// Ignored while the balancing has the power move off, so the bar then keeps its value. With a
// limit of 100, 130 is stored as 100 and -5 as 0.
void FishingStateModel::SetEnergyBar(float value) {
  if (!_gameBalancingProvider->PowerMoveEnabled()) return;
  // Upper bound first: a limit of 0 (or below) stores 0.
  _energyBar = std::max(0.0f, std::min(value, EnergyLimit));
}

void FishingStateModel::SetPowerMoveIsActive(bool value) {
  if (!_gameBalancingProvider->PowerMoveEnabled() || value == _powerMoveIsActive) return;
  // Stored before the event, so a handler sees the new state, and one that sets the same value
  // again returns early instead of raising the event once more.
  _powerMoveIsActive = value;
  OnPowerMoveStateChanged(value);
}

// Without an equipped rod the coefficient is asked for item id 0.
double FishingStateModel::ComboPointsCoefficient() const {
  const auto rod = _equippedRodCardsData->EquippedRod().Value();
  return _gameBalancingProvider->CalculateComboCoefficient(ComboBonus, rod ? rod->ItemId : 0);
}

// The order of the tests matters: an active power move wins over the tension, and a tension of
// exactly 0 is Min before the limits are looked at. With limits 0.3 and 0.8, a tension of 0.3 is
// Low, 0.5 is Medium and 0.8 is High. Without a rod config both limits are 0, so a tension above 0
// is High.
PowerStage FishingStateModel::PowerBarStage() const {
  if (_powerMoveIsActive) return PowerStage::Max;
  if (_tensionBar == 0) return PowerStage::Min;
  const float lower = RodUpgradeConfig ? RodUpgradeConfig->LowerLimitDamageZone() : 0;
  const float gain = RodUpgradeConfig ? RodUpgradeConfig->RodPowerLevelToGainEnergy() : 0;
  if (_tensionBar <= lower) return PowerStage::Low;
  if (_tensionBar < gain) return PowerStage::Medium;
  return PowerStage::High;
}

// Needs a non-null config. It fills only what the config knows and raises no event; id, weight,
// points and health come from SetFromFishStats.
void FishingStateModel::SetupFishData(std::shared_ptr<const IFishConfig> fishConfig) {
  FishConfig = std::move(fishConfig);
  FishData.Name = FishConfig->Name();
  FishData.Description = FishConfig->Description();
  FishData.Rarity = FishConfig->Rarity();
  TagStrings = FishConfig->TagNames();
  // The config gives the state as a float: 0 is Resting, 1 is Resisting, and another value, such
  // as 2, is Starting.
  FishData.StartState = FishConfig->StartState() == 0   ? FishState::Resting
                        : FishConfig->StartState() == 1 ? FishState::Resisting
                                                        : FishState::Starting;
  TwickSettings = FishConfigExtension::GetTwickSettings(*FishConfig);
}

void FishingStateModel::SetFromFishStats(const FishStats& fishStats) {
  FishData.FishType = fishStats.IsAggressive ? FishType::AggressiveFish : FishType::PassiveFish;
  FishData.ItemType = ItemType::Fish;
  FishData.Weight = fishStats.Weight;
  FishData.ItemId = fishStats.FishId;
  FishData.SimilarFishChance = static_cast<float>(fishStats.SimilarFishChance);
  FishData.Points = NumbersExtensions::RoundToInt(fishStats.Points);
  FishData.LurePercent = fishStats.LurePercent;
  // Health starts full: with a coefficient of 1.5, 200 HP become 300 for both fields. Retry later
  // refills from TotalHealth.
  FishData.Health = FishData.TotalHealth = _gameBalancingProvider->FishHPCoefficient() * static_cast<float>(fishStats.Hp);
  // The record is looked up under the id the catch counts for, which can differ from the fish's
  // own id.
  const auto best = _userInventory->GetBiggestFish(_bestFishIds->RecordFishId(fishStats.FishId));
  FishData.IsNew = !best;
  // Compares the rounded points, and strictly: against a record of 120, 120 is not a best and 121
  // is. A missing record counts as 0, so a new fish is a best only with points above 0.
  FishData.IsBest = (best ? best->Points : 0.0) < FishData.Points;
  FishReceived();
}

// Only id and points change; the other fields keep what they held, and no event is raised.
void FishingStateModel::SetRadarNextFish(int16_t fishId, int32_t points) {
  FishData.ItemId = fishId;
  FishData.Points = points;
}

// Uses the ItemId already in FishData, so the fish must be set before. IsNew and IsBest keep the
// values they got when the fish was received.
void FishingStateModel::ProcessSuccessfulRodPull(const FishRewards& fishRewards) {
  FishData.CurrentItemLevel = fishRewards.Stars;
  FishData.NewLurePercent = fishRewards.NewLurePercent;
  FishData.GoldReward = fishRewards.Gold;
  FishData.BestStars = fishRewards.NewStars;
  // NewLurePercent must be assigned before this call, which reads it. The weight is worked out
  // from the unrounded points; FishData.Points is rounded only afterwards.
  FishData.Weight = _fishingResultBalancingProvider->CalculateFishWeight(
      fishRewards.Points, FishData.ItemId, static_cast<int16_t>(_userInventory->GetCurrentLocation()),
      FishData.NewLurePercent);
  FishData.Points = NumbersExtensions::RoundToInt(fishRewards.Points);
  FishPulledUp();
}

void FishingStateModel::ProcessUnsuccessfulRodPull(const FishRewards& fishRewards) {
  FishData.CurrentItemLevel = fishRewards.Stars;
  FishEscaped();
}

// The exception is not looked at. The fish escapes with level 0, and both flags are set after the
// event is raised.
void FishingStateModel::ProcessFailedRodPull(const std::exception_ptr&) {
  FishData.CurrentItemLevel = 0;
  FishEscaped();
  // Whatever waits for the pull's result stops waiting.
  FishDataGot = true;
  PullReported = true;
}

void FishingStateModel::Retry() {
  SetTensionBar(0);
  SetEnergyBar(0);
  FishData.Health = FishData.TotalHealth;
  // Must come after SetTensionBar(0), which adds a sample of its own; cleared earlier, that 0
  // would count in the new attempt's minimum and average.
  _tensionData->ClearData();
}

// Replaces the base and drops the overrides laid on the old one. Removing one of those later finds
// nothing and changes nothing.
void FishingStateModel::SetNewRodUpgrade(std::shared_ptr<const IRodUpgradeConfig> upgradeConfig) {
  _baseRodUpgradeConfig = upgradeConfig;
  RodUpgradeConfig = std::move(upgradeConfig);
  _rodBalancingStack.clear();
}

void FishingStateModel::PushRodBalancingOverride(std::shared_ptr<const IRodUpgradeConfig> newUpgradeConfig) {
  auto decorator = std::make_shared<RodUpgradeConfigDecorator>(RodUpgradeConfig, std::move(newUpgradeConfig));
  // The stack and RodUpgradeConfig share this decorator, so relinking it through the stack also
  // affects readers of the current config.
  _rodBalancingStack.push_back(decorator);
  RodUpgradeConfig = std::move(decorator);
}

// Finds the override by the pointer given to the push, not by its values. If the same pointer was
// pushed twice, the oldest goes first; an unknown one is ignored.
void FishingStateModel::RemoveRodBalancingOverride(const std::shared_ptr<const IRodUpgradeConfig>& upgradeConfig) {
  const auto it = std::find_if(_rodBalancingStack.begin(), _rodBalancingStack.end(),
                               [&](const auto& decorator) { return decorator->Overriden() == upgradeConfig; });
  if (it == _rodBalancingStack.end()) return;
  // Closes the gap before the erase makes the iterator invalid. With base B and overrides X then
  // Y, Y's original is X's decorator; removing X gives Y the original B. Without this step Y would
  // stay linked to X.
  if (std::next(it) != _rodBalancingStack.end()) (*std::next(it))->SetOriginal((*it)->Original());
  _rodBalancingStack.erase(it);
  if (_rodBalancingStack.empty())
    RodUpgradeConfig = _baseRodUpgradeConfig;
  else
    RodUpgradeConfig = _rodBalancingStack.back();
}

void FishingStateModel::UpdateRetryPriceFromConfig() {
  // The process config can be absent; the price is then 0.
  ThrowRetryPrice = FishingProcessConfig ? FishingProcessConfig->ThrowRetryPrice() : 0;
}

namespace {

template <class T>
std::string Text(const T& value) {
  // Tested before the integral branch, because bool is an integral type too and would print as 1
  // or 0.
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return platform::FloatToString(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return platform::DoubleToString(value);
  } else if constexpr (std::is_integral_v<T>) {
    // Also prints an 8-bit integer as a number; the stream below would write it as a character.
    return std::to_string(value);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}

// An empty optional gives an empty text, so its line shows the name alone, which tells it apart
// from a stored 0.
template <class T>
std::string Text(const std::optional<T>& value) {
  return value ? Text(*value) : std::string();
}

// The value is written as it is: line breaks in a description carry over into the output.
void Field(std::string& out, const char* name, const std::string& value) {
  out += name;
  out += ": ";
  out += value;
  out += "\n";
}

}  // namespace

// Two blocks, the round's own fields and then FishData, parted by an empty line. The tension and
// energy bars, the power move flag and the rod configs are not included.
std::string FishingStateModel::ToString() const {
  std::string out = "[T]\n";
  Field(out, "RetryIsActive", Text(RetryIsActive));
  Field(out, "SonarIsActive", Text(SonarIsActive));
  Field(out, "SonarCastIsInProgress", Text(SonarCastIsInProgress));
  Field(out, "SonarCancelIsInProgress", Text(SonarCancelIsInProgress));
  Field(out, "SonarCancelRequested", Text(SonarCancelRequested));
  Field(out, "TensionTapChangeCoefficient", Text(TensionTapChangeCoefficient));
  Field(out, "TensionHoldChangeCoefficient", Text(TensionHoldChangeCoefficient));
  Field(out, "EnergyLimit", Text(EnergyLimit));
  Field(out, "ComboBonus", Text(ComboBonus));
  Field(out, "PowerMoveActivations", Text(PowerMoveActivations));
  Field(out, "FishDataGot", Text(FishDataGot));
  Field(out, "PullReported", Text(PullReported));
  Field(out, "ThrowRetryPrice", Text(ThrowRetryPrice));
  out += "\n[T]\n";
  Field(out, "ItemId", Text(FishData.ItemId));
  Field(out, "ItemType", Text(FishData.ItemType));
  Field(out, "Name", FishData.Name);
  Field(out, "Description", FishData.Description);
  Field(out, "Weight", Text(FishData.Weight));
  Field(out, "Rarity", Text(FishData.Rarity));
  Field(out, "CurrentItemLevel", Text(FishData.CurrentItemLevel));
  Field(out, "Points", Text(FishData.Points));
  Field(out, "GoldReward", Text(FishData.GoldReward));
  Field(out, "LurePercent", Text(FishData.LurePercent));
  Field(out, "NewLurePercent", Text(FishData.NewLurePercent));
  Field(out, "SimilarFishChance", Text(FishData.SimilarFishChance));
  Field(out, "Health", Text(FishData.Health));
  Field(out, "TotalHealth", Text(FishData.TotalHealth));
  Field(out, "IsBest", Text(FishData.IsBest));
  Field(out, "IsNew", Text(FishData.IsNew));
  Field(out, "BestStars", Text(FishData.BestStars));
  Field(out, "StartState", Text(FishData.StartState));
  Field(out, "FishType", Text(FishData.FishType));
  Field(out, "FishState", Text(FishData.FishState));
  return out;
}

}  // namespace game::player_state
