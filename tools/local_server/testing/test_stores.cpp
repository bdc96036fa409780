#include "tools/local_server/testing/test_stores.h"

#include "shared_model/byte_parser/custom_library.h"

namespace LocalServerTesting {

using nlohmann::json;

json StoreDescription(int32_t version, const json& extra) {
  json tables = {
      {"DefaultResourcesItemDGSI",
       {{"rows",
         {{{"key", "7,1"}, {"values", {{"DefaultValue", 1}}}},
          {{"key", "7,3"}, {"values", {{"DefaultValue", 1}}}},
          {{"key", "7,4"}, {"values", {{"DefaultValue", 1}}}},
          {{"key", "7,5"}, {"values", {{"DefaultValue", 2}}}},
          {{"key", "1,1"}, {"values", {{"DefaultValue", 500}}}},
          {{"key", "1,2"}, {"values", {{"DefaultValue", 5}}}}}}}},
      {"GlobalConfigGSI", {{"rows", {{{"key", "1"}, {"values", {{"ChestsSlotsCount", 3}}}}}}}},
      {"ShopConfigGSI",
       {{"rows", {{{"key", "3,1"}, {"values", json::object()}}, {{"key", "1,2"}, {"values", json::object()}}}}}}};
  // The starting rod's parts, from level 1.
  for (const char* part : {"RodPowerUpgradeGSI", "RodSpeedUpgradeGSI", "RodBoosterBonusUpgradeGSI", "RodComboUpgradeGSI"})
    tables[part] = {{"rows", {{{"key", "1,1"}, {"values", json::object()}}, {{"key", "1,2"}, {"values", json::object()}}}}};
  for (const auto& [name, table] : extra.items()) tables[name] = table;
  return {{"version", version}, {"tables", tables}};
}

StorageBuilder::StoreEntries WriteStore(const std::filesystem::path& resources, const json& description) {
  Common::Logic::ByteParser::CustomLibrary::Init();
  StorageBuilder::StoreEntries entries = StorageBuilder::StoreBuilder::Build(description);
  StorageBuilder::StoreBuilder::Write(entries, resources, "prod", 1);
  return entries;
}

}  // namespace LocalServerTesting
