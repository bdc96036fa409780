/*
 * Answers a duplicate-rod query by building a rod key from the id and returning the item list on
 * that row, with no cache of its own, and binds this lookup behind its interface.
 */
#include "game/services/balancing/rod_reward/rod_reward_balancing_storage_provider.h"

#include "shared_model/storage/item_tables_1.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::ItemType;

std::vector<ItemValue> RodRewardBalancingStorageProvider::GetDuplicateParts(int16_t rodId) const {
  return Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, rodId))->DuplicateItems();
}

void RodRewardBalancingInstaller::InstallBindings() {
  Container().Bind<IRodRewardBalancingProvider>().To<RodRewardBalancingStorageProvider>().AsSingle();
}

}  // namespace game::services::balancing
