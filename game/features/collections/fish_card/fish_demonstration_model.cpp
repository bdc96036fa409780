/*
 * Listens to the collections' selected fish and turns each one into the card's data, writing the
 * details before the fish. For the ruler, a step is picked from the allowed table by length, whole
 * steps are counted, and the remainder decides the last labels and decimals. Moves between fish go
 * to the collections model, so their effect comes back here only through the selection.
 */
#include "game/features/collections/fish_card/fish_demonstration_model.h"

#include <cmath>
#include <utility>

#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/balancing/balance_values.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/measurement_provider.h"
#include "libs/foundation/log.h"

namespace game::features::collections {

using Orvendal::Logger::Log;
namespace Enums = ::Common::Base::Types::Enums;

// The config is taken once and kept for the object's life, while the unit system is asked for each
// ruler; nothing here rebuilds the ruler when the units change, only when a fish is announced.
FishDemonstrationModel::FishDemonstrationModel(
    std::shared_ptr<IFishDemonstrationMutableData> data,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
    std::shared_ptr<IFishCollectionsModel> collectionsModel, std::shared_ptr<IFishCollectionsData> collectionsData,
    std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
    const std::shared_ptr<services::balancing::IFishDemonstrationBalancingProvider>& balancingProvider,
    std::shared_ptr<services::localisation::IMeasurementProvider> measurementProvider)
    : _data(std::move(data)),
      _collectionRewardsModel(std::move(collectionRewardsModel)),
      _collectionsModel(std::move(collectionsModel)),
      _collectionsData(std::move(collectionsData)),
      _lureCardsSystem(std::move(lureCardsSystem)),
      _config(balancingProvider->GetFishDemonstrationConfig()),
      _measurementProvider(std::move(measurementProvider)) {
  // Kept last: the handler may run inside Subscribe and uses the members set above.
  _selectedFishSubscription =
      _collectionsData->CurrentSelectedFish().Subscribe([this](const CollectionsFishData& fish) { OnSelectedFishChanged(fish); });
}

FishDemonstrationModel::~FishDemonstrationModel() { Dispose(); }

void FishDemonstrationModel::Dispose() {
  // The exchange empties the field first, so a second call, such as the destructor's after an
  // explicit Dispose, does nothing.
  if (auto subscription = std::exchange(_selectedFishSubscription, nullptr)) subscription->Dispose();
}

void FishDemonstrationModel::SelectNextFish() { _collectionsModel->SelectNextFish(); }

void FishDemonstrationModel::SelectPreviousFish() { _collectionsModel->SelectPreviousFish(); }

platform::async::Task<bool> FishDemonstrationModel::ClaimReward() {
  return _collectionRewardsModel->ClaimNewUnlockedFishReward(_collectionsData->CurrentSelectedFish().Value().ID);
}

void FishDemonstrationModel::OnSelectedFishChanged(const CollectionsFishData& fish) {
  // An empty fish skips to the last line: the details keep the previous fish's values, so a reader
  // has to check the fish first.
  if (!fish.IsEmpty()) {
    _data->SetLureCard(_lureCardsSystem->GetLureData(::Common::Base::Types::Structs::ItemTypeItemId(Enums::ItemType::Lure, fish.ID)));
    player_state::FishData stars;
    stars.ItemId = fish.ID;
    stars.CurrentItemLevel = static_cast<uint8_t>(fish.Stars);
    _data->SetStarsData(std::move(stars));
    // The area must already be current when the fish is announced, since the name is read from it
    // and not from the fish.
    _data->SetLocationName(_collectionsData->CurrentLocation().Value().LocationName);
    _data->SetRulerPoints(GenerateRulerPoints(static_cast<float>(fish.BestLenght)));
    // A fish without a row of rewards has none to show or fly.
    std::vector<ItemValue> currencies;
    if (const auto rewards = _collectionRewardsModel->GetFirstFishRewards(fish.ID))
      for (const auto& reward : *rewards)
        if (reward.Type == Enums::ItemType::Currency) currencies.push_back(reward);
    _data->SetFishRewards(std::move(currencies));
  }
  _data->Fish().SetValue(fish);
}

std::vector<float> FishDemonstrationModel::GetAllowedRulerSteps() const {
  const auto table = _measurementProvider->UseMetric() ? _config->GetAllowedMetricRulerSteps() : _config->GetAllowedImperialRulerSteps();
  // Lower units per centimetre: at 0.4, a table step of 2 becomes 5 cm.
  const float perCentimetre = _measurementProvider->GetCurrentSystem()->LengthLowerRankCoefficient();
  std::vector<float> steps;
  for (const float step : table) {
    const float centimetres = step / perCentimetre;
    // A step of 0 would divide the length by zero.
    if (centimetres > 0) steps.push_back(centimetres);
  }
  return steps;
}

std::optional<float> FishDemonstrationModel::GetStep(float totalLengthInCm) const {
  const auto steps = GetAllowedRulerSteps();
  if (steps.empty()) return std::nullopt;
  // Length 42 with a count of 5 gives 8.4, so steps 5, 10, 20 yield 10; length 50 gives exactly
  // 10, which is not longer, and yields 20. The table must ascend for the first match to be the
  // tightest.
  const float actualStep = totalLengthInCm / static_cast<float>(_config->MaxAllowedStepsCount());
  for (const float step : steps)
    if (step > actualStep) return step;
  return steps.back();
}

std::vector<RulerPointData> FishDemonstrationModel::GenerateRulerPoints(float totalLengthInCm) const {
  const float total = totalLengthInCm;
  // With n at 0 the general path would give a single mark; this branch keeps two.
  if (total == 0) {
    Log::Error("Total length cannot be 0! returning two zero-points for compatibility");
    return {{0, true, 0}, {0, true, 0}};
  }
  const auto step = GetStep(total);
  if (!step) {
    Log::Error("[FishDemonstrationModel] No ruler step above 0 for the {0} units: the ruler shows only 0 and {1} cm",
               _measurementProvider->UseMetric() ? "metric" : "imperial", total);
    return {{0, true, 0}, {total, true, total > 0 && total < 1 ? 2 : 0}};
  }
  const int32_t n = services::balancing::BalanceValues::ToInt32(total / *step);
  // For 42 and a step of 10, n is 4 and the rest 2, so there are 5 steps, and the mark at 40 keeps
  // its label only if 2/42, about 0.048, exceeds the tuned minimum. For 40 the rest is 0: 4 steps,
  // all labelled.
  const float rest = total - *step * static_cast<float>(n);
  const bool hasRest = std::fabs(rest) > Epsilon;
  const bool lastRegularStepHasLabel = !hasRest || rest / total > _config->MinRulerLastStep();
  const int32_t totalSteps = hasRest ? n + 1 : n;
  // A rest of 0.5, as in 40.5 with a step of 10, gives the end label two decimals; a rest of 2
  // gives none.
  const int32_t lastStepDigits = rest > 0 && rest < 1 ? 2 : 0;
  return CreateRulerPoints(total, *step, totalSteps, lastRegularStepHasLabel, lastStepDigits);
}

// Regular marks are i times the step, not a running sum, so rounding does not build up. Five steps
// of 10 to 42 give 0, 10, 20, 30, then 40 with the passed label flag, then 42.
std::vector<RulerPointData> FishDemonstrationModel::CreateRulerPoints(float totalLength, float step, int32_t totalSteps,
                                                                      bool lastRegularStepHasLabel, int32_t lastStepDigits) {
  std::vector<RulerPointData> points;
  // With no steps only the end mark is made; the check also keeps a negative count from turning
  // into a huge size.
  if (totalSteps > 0) points.reserve(static_cast<size_t>(totalSteps) + 1);
  for (int32_t i = 0; i + 1 < totalSteps; ++i) points.push_back({static_cast<float>(i) * step, true, 0});
  if (totalSteps >= 1) points.push_back({static_cast<float>(totalSteps - 1) * step, lastRegularStepHasLabel, 0});
  points.push_back({totalLength, true, lastStepDigits});
  return points;
}

}  // namespace game::features::collections
