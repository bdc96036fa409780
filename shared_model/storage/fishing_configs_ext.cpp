#include "shared_model/storage/table_lookups.h"

#include "shared_model/storage/fish_tables_1.h"

namespace Common::Storage::GridStorageItems {

float FishingConfigsExt::Value(Enums::FishingConfigs config) {
  return FishingConfigGSI::Instance()->Get(config)->Value();
}

}  // namespace Common::Storage::GridStorageItems
