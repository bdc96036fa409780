/*
 * Passes each lookup straight to the purchase table's shared instance and keeps no rows of its
 * own.
 */
#include "game/features/shop/purchases_storage_provider.h"

#include "shared_model/storage/shop_tables_1.h"

namespace game::features::shop {

std::shared_ptr<const ::Common::Storage::GridStorageItems::PurchaseGRSI> PurchasesStorageProvider::Get(int16_t id) const {
  return ::Common::Storage::GridStorageItems::PurchaseGSI::Instance()->Get(id);
}

}  // namespace game::features::shop
