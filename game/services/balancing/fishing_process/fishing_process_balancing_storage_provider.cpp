/*
 * Supplies the fishing round's shared tuning and draws a scripted tension behaviour for it. Setup
 * takes a snapshot of two things: the process values and the list of distinct behaviour ids. A
 * later request draws one id from that list and builds a fresh configuration, whose constructor
 * reads that behaviour's rows from the table at that moment. The optional id list doubles as the
 * sign that Setup has run, so drawing before it throws. The installer binds the provider through a
 * factory, which schedules Setup for the store's sync.
 */
#include "game/services/balancing/fishing_process/fishing_process_balancing_storage_provider.h"

#include <algorithm>

#include "game/services/balancing/balance_values.h"
#include "game/services/balancing/storage_synced_setup.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/engine_random.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::FishingConfigs;

// Every call is a new draw, so two calls on the same step can differ; a caller that needs one
// speed for the whole step must keep the result.
float IFishTensionBehavioursStepExtensions::GetRandomSpeed(const IFishTensionBehavioursStep& step) {
  return platform::engine::Random::Range(step.TensionSpeedMin(), step.TensionSpeedMax());
}

float IFishTensionBehavioursStepExtensions::GetRandomTime(const IFishTensionBehavioursStep& step) {
  return platform::engine::Random::Range(step.TimeMin(), step.TimeMax());
}

FishTensionBehavioursConfigStorageProvider::FishTensionBehavioursConfigStorageProvider(int32_t configId) {
  // The provider passes -1 when the table holds no behaviour, and the step list then stays empty.
  if (configId < 0) return;
  std::vector<std::pair<uint8_t, std::shared_ptr<const Grids::FishTensionBehaviourGRSI>>> rows;
  for (const auto& [key, row] : Grids::FishTensionBehaviourGSI::Instance()->Values())
    if (static_cast<int32_t>(key.BehaviourId) == configId) rows.emplace_back(key.BehaviourStep, row);
  // Only the step number is compared, and the stable sort leaves rows with equal steps in table
  // order. Steps read as 2, 1, 3 come out as 1, 2, 3.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [step, row] : rows)
    _steps.push_back(std::make_shared<FishTensionBehavioursStepStorageProvider>(row->TensionSpeedMin(), row->TensionSpeedMax(),
                                                                                row->TimeMin(), row->TimeMax()));
}

FishingProcessConfigStorageProvider::FishingProcessConfigStorageProvider()
    : _throwRetryPrice(BalanceValues::ToInt32(Grids::FishingConfigsExt::Value(FishingConfigs::ThrowRetryPrice))),
      _passiveFishMoveSpeed(Grids::FishingConfigsExt::Value(FishingConfigs::PassiveFishMoveSpeed)),
      _aggressiveFishMoveSpeed(Grids::FishingConfigsExt::Value(FishingConfigs::AggressiveFishMoveSpeed)),
      _fishVerticalSpeedMultiplier(Grids::FishingConfigsExt::Value(FishingConfigs::FishVerticalSpeedMultiplier)),
      _reelRotationAngle(Grids::FishingConfigsExt::Value(FishingConfigs::ReelRotationAngle)),
      _maxTaps(BalanceValues::ToInt32(Grids::FishingConfigsExt::Value(FishingConfigs::MaxTapLimit))),
      _tapWindow(Grids::FishingConfigsExt::Value(FishingConfigs::TapWindow)),
      _idlePlayingTime(Grids::FishingConfigsExt::Value(FishingConfigs::IdlePlayingTime)),
      _switchToNextStateTime(Grids::FishingConfigsExt::Value(FishingConfigs::SwitchToNextState)),
      _basePoints(Grids::FishingConfigsExt::Value(FishingConfigs::BasePoints)) {}

void FishingProcessBalancingStorageProvider::Setup() {
  _fishingProcessConfig = std::make_shared<FishingProcessConfigStorageProvider>();
  std::vector<int32_t> items;
  for (const auto& key : Grids::FishTensionBehaviourGSI::Instance()->Keys()) {
    const int32_t id = key.BehaviourId;
    // A behaviour has one key for each of its steps, so keys 5/1, 5/2 and 7/1 must give just 5 and
    // 7. Without this test a behaviour with more steps would be drawn more often.
    if (std::find(items.begin(), items.end(), id) == items.end()) items.push_back(id);
  }
  _items = std::move(items);
}

std::shared_ptr<const IFishTensionBehavioursConfig> FishingProcessBalancingStorageProvider::GetRandomFishTensionBehavioursConfig() const {
  if (!_items) throw platform::InvalidOperationException("Storage has not been synced yet");
  if (_items->empty()) return std::make_shared<FishTensionBehavioursConfigStorageProvider>(-1);
  // The list size is the upper bound and the result is used as an index unchanged, so the draw has
  // to exclude that bound: three ids give 0, 1 or 2.
  const int32_t index = platform::engine::Random::Range(0, static_cast<int32_t>(_items->size()));
  return std::make_shared<FishTensionBehavioursConfigStorageProvider>((*_items)[static_cast<size_t>(index)]);
}

// The provider may be returned before its Setup has run. Until then its process configuration is
// null and a draw throws.
std::shared_ptr<FishingProcessBalancingStorageProvider> FishingProcessBalancingStorageProviderSetup::Create() {
  return SetUpWhenStorageSynced(*_appEventsData, std::make_shared<FishingProcessBalancingStorageProvider>(), &FishingProcessBalancingStorageProvider::Setup);
}

void FishingProcessBalancingInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<FishingProcessBalancingStorageProviderSetup>().AsSingle();
  auto provider = container.Bind<IFishingProcessBalancingProvider>().To<FishingProcessBalancingStorageProvider>();
  // Going through the factory is what gets Setup called; a provider built directly would keep its
  // id list unset.
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromIFactoryInResolve<FishingProcessBalancingStorageProvider,
                                                                             FishingProcessBalancingStorageProviderSetup>(provider)
      .AsSingle();
}

}  // namespace game::services::balancing
