/*
 * Reads the per-chest values from the chest table at each call, but keeps the three reward values
 * in one object that is filled at the store sync. The setup factory creates that object and
 * registers its Init, and the reward provider reads it through IChestRewardConfig.
 */
#include "game/services/balancing/chests/chest_balancing_storage_provider.h"

#include "game/services/balancing/storage_synced_setup.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_3.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::ItemType;

namespace {

const Grids::Chest::ChestGRSI& ChestRow(int16_t chestId) {
  const ItemTypeItemId key(ItemType::Chests, chestId);
  // Find returns null for a missing key, which is what lets this code tell an unknown chest from a
  // real row.
  const auto* row = Grids::Chest::ChestGSI::Instance()->Values().Find(key);
  if (!row) throw platform::KeyNotFoundException("The given key '" + key.ToString() + "' was not present in the dictionary.");
  // The first dereference reaches the pointer held by the table and the second the row itself. The
  // reference points into the table, so the getters use it at once and keep nothing.
  return **row;
}

}  // namespace

std::string ChestBalancingStorageProvider::GetChestSpriteId(int16_t chestId) const { return ChestRow(chestId).SpriteId(); }
std::string ChestBalancingStorageProvider::GetChestName(int16_t chestId) const { return ChestRow(chestId).Name(); }
bool ChestBalancingStorageProvider::GetChestDoubledEnabled(int16_t chestId) const { return ChestRow(chestId).DoubleFeature(); }
float ChestBalancingStorageProvider::GetSpeedUpDuelPercent(int16_t chestId) const { return ChestRow(chestId).SpeedupDuelChestPercent(); }

void ChestRewardStorageProvider::Init() {
  const auto& row = Grids::ChestConfigGSI::Value();
  _chestsOpenMinPrice = row->MinChestOpenPrice();
  _numberOfDropsOfNonRareCards = row->NumberOfDropsOfNonRareCards();
  _probabilityOfDroppingExceptionalOrLegendaryCard = row->ProbabilityOfDroppingExceptionalOrLegendaryCard();
}

std::shared_ptr<ChestRewardStorageProvider> ChestRewardStorageProviderSetup::Create() {
  // The object is returned even if Init has not run yet. The later fill writes into this same
  // object, so holders see the values change from 0 without asking again.
  return SetUpWhenStorageSynced(*_appEventsData, std::make_shared<ChestRewardStorageProvider>(), &ChestRewardStorageProvider::Init);
}

void ChestRewardBalancingInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<ChestRewardStorageProviderSetup>().AsSingle();
  auto config = container.Bind<IChestRewardConfig>().To<ChestRewardStorageProvider>();
  // The object must come from the setup factory: one built directly would never have Init
  // registered and would stay at zeros.
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromIFactoryInResolve<ChestRewardStorageProvider, ChestRewardStorageProviderSetup>(
      config);
  container.BindInterfacesTo<ChestRewardBalancingProvider>().AsSingle();
}

}  // namespace game::services::balancing
