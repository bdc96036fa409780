#pragma once
// Balance stores small enough to read in a test: the tables a new player
// starts from, at a chosen version, written where the server looks for them.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <utility>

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
// A table's rows, each a key and its values, as the store's sources hold them.
nlohmann::json Rows(std::initializer_list<std::pair<const char*, nlohmann::json>> rows);

// The chests of the chest tables, by storage id.
namespace TestChests {
inline constexpr int16_t kWooden = 1;   // 4 h, an ad takes 0.3 of it off (2 h once rounded up), doubles
inline constexpr int16_t kSmall = 2;    // 7 s, doubles
inline constexpr int16_t kPlain = 3;    // 40 s, no doubling
inline constexpr int16_t kStarter = 4;  // the first chest of type Tutorial: 60 s
inline constexpr int16_t kSilver = 5;   // the second accumulative reward, doubles
}  // namespace TestChests

// The chest tables of a small store, merged over StoreDescription's: four
// slots; `pricePerSecond` hard currency a second to open now, 3 at least; 20
// hard currency to start; two speed-ups and two doublings a day; every tenth
// duel win earns the next accumulative chest (the wooden, then the silver);
// the free chest's schedule the plain chest free after 600 s, the plain one
// for an ad after 1200 s, the small one for 50 hard currency after 600 s.
nlohmann::json ChestTables(float pricePerSecond = 0.25f);

// The shop tables of a small store, merged over StoreDescription's: level 1,
// 150 soft and 20 hard currency to start.
//   Shop items: (Boosters, 1) 3 of booster 1 for 20 soft; (Packs, 1) 5 hard
//   and the small chest for 10 hard; (Currencies, 1) 50 soft for one ad, twice
//   an hour; (Boosters, 3) for 1000 hard; refused whatever the player holds:
//   (Boosters, 2) disabled, (Currencies, 2) priced in pearls, (Packs, 2) in a
//   card, (None, 1), (Offers, 1) and (Lures, 1) of sections the shop does not sell.
//   Offers 1 to 4 and 6 (24, 48, 48, 1 and 24 hours); purchase rows: 1 free
//   Offer (7 hard and the small chest), 2 Gems, 3 a disabled free Offer, 4 an
//   Offer for 1.99; offer 6 has none.
//   Lure offers: three cells, Common (5 to 9 cards for 100 soft) of lures 1,
//   3 and 4, whose cards are 3, 4 and 1 (card 2 is Uncommon lure 2's); two
//   refreshes a day.
nlohmann::json ShopTables();

using platform::test_data::TempFolder;

}  // namespace LocalServerTesting
