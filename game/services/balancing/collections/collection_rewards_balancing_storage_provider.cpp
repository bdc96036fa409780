/*
 * Turns table rows into star steps, fish rewards, ruler steps and tutorial thresholds. The star
 * methods depend on row order or on consecutive ids, because a step takes its star count from one
 * row and its rewards from the next. The ruler configuration passes through a provider that hands
 * out one shared object, which still reads the tables at each call.
 */
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"

#include "game/services/balancing/balance_values.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;

namespace {

// Keeps table order and does not sort or drop duplicates; a system without rows gives an empty
// list.
std::vector<float> RulerSteps(Enums::MeasurementSystem system) {
  std::vector<float> steps;
  for (const auto& [key, row] : Grids::FishRulerGSI::Instance()->Values())
    if (row->MeasurementSystem() == system) steps.push_back(row->StepLength());
  return steps;
}

}  // namespace

int32_t CollectionRewardsBalancingStorageProvider::GetStarStepByStarsCount(int32_t starsCount) const {
  int32_t place = 0;
  for (const auto& [key, row] : Grids::UserStarProgressionGSI::Instance()->Values()) {
    ++place;
    // The comparison is strict, so reaching a threshold exactly moves on. With rows of 5, 12 and
    // 30 stars, a count of 4 gives 1, 5 gives 2 and 30 gives -1. The first match wins, so the rows
    // need to be in ascending order.
    if (row->StarsForNextStep() > starsCount) return place;
  }
  return -1;
}

std::optional<std::vector<ItemValue>> CollectionRewardsBalancingStorageProvider::GetUnlockedFishRewards(int16_t fishId) const {
  std::shared_ptr<Grids::FishGRSI> row;
  // A missing fish gives nullopt, while a known fish without rewards gives an empty list; callers
  // can tell the two apart.
  if (!Grids::FishGSI::Instance()->TryGet(ItemTypeItemId(Enums::ItemType::Fish, fishId), row) || !row) return std::nullopt;
  return row->Rewards();
}

std::vector<std::shared_ptr<const IUserStarProgressionStep>> CollectionRewardsBalancingStorageProvider::GetStarProgressionStepsList() const {
  const auto& rows = Grids::UserStarProgressionGSI::Instance()->Values();
  std::vector<std::shared_ptr<const IUserStarProgressionStep>> steps;
  // Writing k + 1 < size keeps an empty table out of the loop, where size() - 1 would wrap to a
  // huge number. Rows with 5, 12 and 30 stars give two steps: 5 with the second row's rewards and
  // 12 with the third's.
  for (size_t k = 0; k + 1 < rows.size(); ++k)
    steps.push_back(std::make_shared<UserStarProgressionStep>(rows[k].second->StarsForNextStep(), rows[k + 1].second->Rewards()));
  return steps;
}

std::shared_ptr<const IUserStarProgressionStep> CollectionRewardsBalancingStorageProvider::GetStarProgressionStep(int16_t stepId) const {
  const auto& table = Grids::UserStarProgressionGSI::Instance();
  std::shared_ptr<Grids::UserStarProgressionGRSI> step;
  std::shared_ptr<Grids::UserStarProgressionGRSI> next;
  // Looks up by id, where the list above pairs neighbouring rows. With ids 1, 2 and 4, step 2
  // gives null here, yet the list still pairs it with row 4.
  if (!table->TryGet(stepId, step) || !table->TryGet(static_cast<int16_t>(stepId + 1), next)) return nullptr;
  return std::make_shared<UserStarProgressionStep>(step->StarsForNextStep(), next->Rewards());
}

float FishDemonstrationConfig::MinRulerLastStep() const { return Grids::Configs::FishRulerConfigGSI::Value()->MinLengthOfLastStep(); }
int32_t FishDemonstrationConfig::MaxAllowedStepsCount() const { return Grids::Configs::FishRulerConfigGSI::Value()->MaxStepsCount(); }
std::vector<float> FishDemonstrationConfig::GetAllowedMetricRulerSteps() const { return RulerSteps(Enums::MeasurementSystem::Metric); }
std::vector<float> FishDemonstrationConfig::GetAllowedImperialRulerSteps() const {
  return RulerSteps(Enums::MeasurementSystem::Imperial);
}

int32_t CollectionTutorialBalancingStorageProvider::GetFirstRewardFishingsThreshold() const {
  // The table holds floats, so 2.9 becomes a threshold of 2. An infinite value becomes
  // -2147483648, which no count of catches can be below.
  return BalanceValues::ToInt32(Grids::TutorialConfigsExt::Value(Enums::TutorialConfigs::FishingNumberFirstRewardClaim));
}

int32_t CollectionTutorialBalancingStorageProvider::GeLocationRewardFishingsThreshold() const {
  return BalanceValues::ToInt32(Grids::TutorialConfigsExt::Value(Enums::TutorialConfigs::FishingNumberLocationRewardClaim));
}

void CollectionsRewardsBalancingInstaller::InstallBindings() {
  Container().Bind<ICollectionRewardsBalancingProvider>().To<CollectionRewardsBalancingStorageProvider>().AsSingle();
}

void FishDemonstrationBalancingInstaller::InstallBindings() {
  auto& container = Container();
  // The provider bound next takes this configuration in its constructor, so both bindings are
  // needed. Sharing a single instance is harmless because it has no fields.
  container.BindInterfacesTo<FishDemonstrationConfig>().AsSingle();
  container.BindInterfacesTo<FishDemonstrationBalancingProvider>().AsSingle();
}

void CollectionTutorialBalancingInstaller::InstallBindings() {
  Container().Bind<ICollectionTutorialBalancingProvider>().To<CollectionTutorialBalancingStorageProvider>().AsSingle();
}

}  // namespace game::services::balancing
