#pragma once
// Balance stores small enough to read in a test: the tables a new player
// starts from, at a chosen version, written where the server looks for them.
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "libs/storage_builder/store_builder.h"
#include "platform/testing/temp_folder.h"

namespace LocalServerTesting {

// The description of a store at `version`: default resources (level 1,
// location 1, rod 1, lure 2, 500 soft and 5 hard currency), three chest slots,
// two shop items; `extra` tables are merged in.
nlohmann::json StoreDescription(int32_t version, const nlohmann::json& extra = nlohmann::json::object());
// Writes "<resources>/Storage/prod_1" and its version asset.
StorageBuilder::StoreEntries WriteStore(const std::filesystem::path& resources, const nlohmann::json& description);

// The fishing tables of a small store: two fish of area 1 (the first drawn
// below 0.25 of the weights), lure levels 1 (0.2 to 0.6) and 2, a rod whose
// combo coefficient caps at 1.5, 25 hard currency, retries at
// kFishingRetryPrice, and two scripted catches (counts 0 and 1; row 3 is
// row 1's alternative) that count while `scripted`.
inline constexpr int kFishingRetryPrice = 10;
nlohmann::json FishingTables(bool scripted);

using platform::test_data::TempFolder;

}  // namespace LocalServerTesting
