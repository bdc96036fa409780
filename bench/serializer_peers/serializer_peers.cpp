// The binary format against three peers on the same data in the same run:
// protobuf (protoc-generated from peers.proto), cereal's binary archive and
// msgpack. Four cases: (a) the game's start-up response with about 100 nested
// records, lists and a dictionary of byte arrays, (b) 100,000 rows of the
// purchase table, written with the table's own column codecs as the store
// writes a row, and read as the store's preload reads a table (the rows made
// in one block, each decoding into its typed column slots), (c) a list of
// 1,000,000 ints, also against memcpy of its bytes, (d to g) batches of 1,000
// of each small request of a round (rod throw, pull, scripted pull, sonar),
// each encoded to and decoded from its own buffer as requests travel: ours to
// the short-record bytes that keep a few bytes inline, as protobuf's string
// does, and also to a new std::vector, which is the floor the copy of each
// request's bytes into a new vector shows. The start-up response (a) is
// measured against protobuf only. Each is encoded to a new byte buffer and
// decoded to new values.
// Prints ns per operation and each peer's time as a multiple of ours (above
// 1: ours is faster).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
// Under the sanitizer build's -Og, g++ 12 reports the packer's own zone as
// freed by the wrong function once its destructor is inlined into unpack:
// a warning about the library's own code, which this program only measures.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <msgpack.hpp>
#pragma GCC diagnostic pop

#include "libs/serializer/codec_family.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/storage/base_storage_item.h"
#include "libs/storage/data_types_to_bytes_binder.h"
#include "libs/storage/row_bytes.h"
#include "libs/storage/table_rows.h"
#include "peers.pb.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/storage/shop_tables_1.h"

namespace Bench {

using Orvendal::Types::Array;
using Orvendal::Types::Dictionary;
namespace BP = Orvendal::ByteParser;

namespace Game = Common::Protocol;
namespace GameEnums = Common::Base::Types::Enums;
namespace Storage = Orvendal::BalanceStorage;
using Common::Storage::GridStorageItems::PurchaseGRSI;
using Orvendal::ByteParser::Object;

// A purchase row as the store holds it: one value per column, the two
// localised columns (no row bytes) included.
using Row = std::vector<Object>;

const std::vector<Storage::Codec>& RowCodecs() { return Storage::DataTypeStorageTypeCache::Instance().Get(Storage::StorageTypeOf<PurchaseGRSI>()); }

// cereal and msgpack: plain structs of the same shape.
namespace Plain {
struct ItemValue {
  uint8_t type = 0;
  int16_t id = 0;
  int32_t value = 0;
  template <class A>
  void serialize(A& a) { a(type, id, value); }
  MSGPACK_DEFINE(type, id, value)
};
struct BalanceRow {
  std::string in_app_id;
  int32_t type = 0;
  std::vector<ItemValue> resources;
  float price = 0;
  uint8_t platform = 0;
  bool enabled = false;
  int32_t vip_bonus = 0;
  float discount = 0;
  std::string sprite_id;
  template <class A>
  void serialize(A& a) { a(in_app_id, type, resources, price, platform, enabled, vip_bonus, discount, sprite_id); }
  MSGPACK_DEFINE(in_app_id, type, resources, price, platform, enabled, vip_bonus, discount, sprite_id)
};
struct Rows {
  std::vector<BalanceRow> rows;
  template <class A>
  void serialize(A& a) { a(rows); }
  MSGPACK_DEFINE(rows)
};
struct Ints {
  std::vector<int32_t> values;
  template <class A>
  void serialize(A& a) { a(values); }
  MSGPACK_DEFINE(values)
};
struct RodThrow {
  int16_t bait_radar_bonus_storage_id = 0;
  bool reset_sonar = false;
  float lure_probability = 0;
  template <class A>
  void serialize(A& a) { a(bait_radar_bonus_storage_id, reset_sonar, lure_probability); }
  MSGPACK_DEFINE(bait_radar_bonus_storage_id, reset_sonar, lure_probability)
};
struct RodPull {
  bool is_completed = false;
  double combo = 0;
  int32_t power_move_count = 0;
  template <class A>
  void serialize(A& a) { a(is_completed, combo, power_move_count); }
  MSGPACK_DEFINE(is_completed, combo, power_move_count)
};
struct ScriptedPull {
  int16_t bait_radar_bonus_storage_id = 0;
  bool is_completed = false;
  int32_t power_move_count = 0;
  double combo = 0;
  float lure_probability = 0;
  template <class A>
  void serialize(A& a) { a(bait_radar_bonus_storage_id, is_completed, power_move_count, combo, lure_probability); }
  MSGPACK_DEFINE(bait_radar_bonus_storage_id, is_completed, power_move_count, combo, lure_probability)
};
struct Sonar {
  bool is_next_fish = false;
  int16_t bait_radar_bonus_storage_id = 0;
  std::optional<int16_t> lure_id;
  float lure_probability = 0;
  template <class A>
  void serialize(A& a) { a(is_next_fish, bait_radar_bonus_storage_id, lure_id, lure_probability); }
  MSGPACK_DEFINE(is_next_fish, bait_radar_bonus_storage_id, lure_id, lure_probability)
};
}  // namespace Plain

// A batch of one small request, in each library's own form.
template <class G, class P, class M>
struct Requests {
  std::vector<G> ours;
  std::vector<P> proto;
  std::vector<M> plain;
};
namespace RR = Game::RequestAndResponse;

// One data set, held in each library's own form.
struct Data {
  Game::RequestAndResponse::StartupResponse startup;
  Requests<RR::RodThrowRequest, peers::RodThrowRequest, Plain::RodThrow> rodThrows;
  Requests<RR::RodPullRequest, peers::RodPullRequest, Plain::RodPull> pulls;
  Requests<RR::HardcodeRodPullRequest, peers::HardcodeRodPullRequest, Plain::ScriptedPull> scriptedPulls;
  Requests<RR::UserSonarInfoGetRequest, peers::UserSonarInfoGetRequest, Plain::Sonar> sonars;
  std::vector<Row> rows;
  std::vector<int32_t> ints;
  Plain::Rows plainRows;
  Plain::Ints plainInts;
  peers::StartupResponse protoStartup;
  peers::BalanceRows protoRows;
  peers::Ints protoInts;

  Data() {
    using namespace Game::Data;
    startup.Version = 4711;
    startup.Updated.emplace();
    for (int64_t k = 0; k < 8; ++k) startup.Updated->try_emplace(k * 1000 + 7, Array<uint8_t>(64, static_cast<uint8_t>(k)));
    startup.Deleted = std::vector<int64_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    startup.ResourcesItems.emplace();
    for (int i = 0; i < 30; ++i)
      startup.ResourcesItems->emplace_back(static_cast<GameEnums::ItemType>(1 + i % 5), static_cast<int16_t>(i), 250 * i);
    startup.FishItems.emplace();
    for (int i = 0; i < 30; ++i)
      startup.FishItems->push_back({static_cast<int16_t>(200 + i), static_cast<uint8_t>(i % 4), 1500 + i, 90 + i, 12.5 * i, 40 + i});
    startup.Offers.emplace();
    for (int i = 0; i < 6; ++i) startup.Offers->push_back({static_cast<int16_t>(i), 86400 * i, std::nullopt});
    startup.LureOffers.emplace();
    for (int i = 0; i < 6; ++i)
      startup.LureOffers->push_back({static_cast<uint8_t>(i), static_cast<GameEnums::ItemRarity>(i % 4), static_cast<int16_t>(30 + i),
                                     static_cast<int16_t>(5 + i), 777000 + i, i % 2 ? std::optional<int32_t>(777100 + i) : std::nullopt});
    startup.Slots.emplace();
    for (int i = 0; i < 4; ++i)
      startup.Slots->push_back({static_cast<uint8_t>(i), static_cast<int16_t>(60 + i), 776000 + i, 779000 + i, std::nullopt, 0.25f, false, 3600});
    startup.BoosterItems.emplace();
    for (int i = 0; i < 8; ++i) startup.BoosterItems->push_back({static_cast<int16_t>(i), 778000 + i});
    startup.FreeChestId = 3;
    startup.FreeChestAvailableAt = 780000;

    protoStartup.set_version(startup.Version);
    for (const auto& [k, v] : *startup.Updated) (*protoStartup.mutable_updated())[k] = std::string(v.begin(), v.end());
    for (int64_t d : *startup.Deleted) protoStartup.add_deleted(d);
    for (const ResourcesItemDTO& r : *startup.ResourcesItems) {
      auto* p = protoStartup.add_resources_items();
      p->set_item_type(static_cast<uint32_t>(r.StorageItemId.ItemType));
      p->set_item_id(r.StorageItemId.ItemId);
      p->set_value(r.Value);
    }
    for (const UserFishDTO& f : *startup.FishItems) {
      auto* p = protoStartup.add_fish_items();
      p->set_fish_storage_id(f.FishStorageId);
      p->set_stars(f.Stars);
      p->set_weight(f.Weight);
      p->set_hp(f.HP);
      p->set_points(f.Points);
      p->set_length(f.Length);
    }
    for (const UserOfferDTO& o : *startup.Offers) {
      auto* p = protoStartup.add_offers();
      p->set_offer_storage_id(o.OfferStorageId);
      if (o.ExpireAt) p->set_expire_at(*o.ExpireAt);
      if (o.BoughtAt) p->set_bought_at(*o.BoughtAt);
    }
    for (const LureOfferDTO& o : *startup.LureOffers) {
      auto* p = protoStartup.add_lure_offers();
      p->set_index(o.Index);
      p->set_rarity(static_cast<uint32_t>(o.Rarity));
      p->set_lure_id(o.LureId);
      p->set_lure_count(o.LureCount);
      p->set_created_at(o.CreatedAt);
      if (o.BoughtAt) p->set_bought_at(*o.BoughtAt);
    }
    for (const ChestSlotDTO& s : *startup.Slots) {
      auto* p = protoStartup.add_slots();
      p->set_index(s.Index);
      p->set_chest_storage_id(s.ChestStorageId);
      p->set_received_at(s.ReceivedAt);
      if (s.AvailableAt) p->set_available_at(*s.AvailableAt);
      if (s.LastAdsWatchedAt) p->set_last_ads_watched_at(*s.LastAdsWatchedAt);
      if (s.SpeedupChestPercent) p->set_speedup_chest_percent(*s.SpeedupChestPercent);
      if (s.DoubleRewards) p->set_double_rewards(*s.DoubleRewards);
      if (s.Duration) p->set_duration(*s.Duration);
    }
    for (const BoosterDTO& b : *startup.BoosterItems) {
      auto* p = protoStartup.add_booster_items();
      p->set_booster_storage_id(b.BoosterStorageId);
      if (b.ActivatedAt) p->set_activated_at(*b.ActivatedAt);
    }
    protoStartup.set_free_chest_id(startup.FreeChestId);
    protoStartup.set_free_chest_available_at(startup.FreeChestAvailableAt);

    for (int i = 0; i < 1000; ++i) {
      const auto radar = static_cast<int16_t>(i % 40);
      const float lure = 0.001f * static_cast<float>(i);
      const double combo = 0.5 * (i % 9);
      const int32_t powerMoves = i % 12;
      const bool completed = i % 4 != 0;

      RR::RodThrowRequest rodThrow;
      rodThrow.BaitRadarBonusStorageId = radar;
      rodThrow.ResetSonar = i % 3 == 0;
      rodThrow.LureProbability = lure;
      peers::RodThrowRequest protoThrow;
      protoThrow.set_bait_radar_bonus_storage_id(rodThrow.BaitRadarBonusStorageId);
      protoThrow.set_reset_sonar(rodThrow.ResetSonar);
      protoThrow.set_lure_probability(rodThrow.LureProbability);
      rodThrows.ours.push_back(rodThrow);
      rodThrows.proto.push_back(protoThrow);
      rodThrows.plain.push_back({rodThrow.BaitRadarBonusStorageId, rodThrow.ResetSonar, rodThrow.LureProbability});

      RR::RodPullRequest pull;
      pull.IsCompleted = completed;
      pull.Combo = combo;
      pull.PowerMoveCount = powerMoves;
      peers::RodPullRequest protoPull;
      protoPull.set_is_completed(pull.IsCompleted);
      protoPull.set_combo(pull.Combo);
      protoPull.set_power_move_count(pull.PowerMoveCount);
      pulls.ours.push_back(pull);
      pulls.proto.push_back(protoPull);
      pulls.plain.push_back({pull.IsCompleted, pull.Combo, pull.PowerMoveCount});

      RR::HardcodeRodPullRequest scripted;
      scripted.BaitRadarBonusStorageId = radar;
      scripted.IsCompleted = completed;
      scripted.PowerMoveCount = powerMoves;
      scripted.Combo = combo;
      scripted.LureProbability = lure;
      peers::HardcodeRodPullRequest protoScripted;
      protoScripted.set_bait_radar_bonus_storage_id(scripted.BaitRadarBonusStorageId);
      protoScripted.set_is_completed(scripted.IsCompleted);
      protoScripted.set_power_move_count(scripted.PowerMoveCount);
      protoScripted.set_combo(scripted.Combo);
      protoScripted.set_lure_probability(scripted.LureProbability);
      scriptedPulls.ours.push_back(scripted);
      scriptedPulls.proto.push_back(protoScripted);
      scriptedPulls.plain.push_back({scripted.BaitRadarBonusStorageId, scripted.IsCompleted, scripted.PowerMoveCount, scripted.Combo,
                                     scripted.LureProbability});

      // A third of the readings are a duel's, with a lure.
      RR::UserSonarInfoGetRequest sonar;
      sonar.IsNextFish = i % 2 == 0;
      sonar.BaitRadarBonusStorageId = radar;
      if (i % 3 == 0) sonar.LureId = static_cast<int16_t>(30 + i % 10);
      sonar.LureProbability = lure;
      peers::UserSonarInfoGetRequest protoSonar;
      protoSonar.set_is_next_fish(sonar.IsNextFish);
      protoSonar.set_bait_radar_bonus_storage_id(sonar.BaitRadarBonusStorageId);
      if (sonar.LureId) protoSonar.set_lure_id(*sonar.LureId);
      protoSonar.set_lure_probability(sonar.LureProbability);
      sonars.ours.push_back(sonar);
      sonars.proto.push_back(protoSonar);
      sonars.plain.push_back({sonar.IsNextFish, sonar.BaitRadarBonusStorageId, sonar.LureId, sonar.LureProbability});
    }

    using Common::Base::Types::Structs::ItemValue;
    for (int i = 0; i < 100000; ++i) {
      std::vector<ItemValue> resources{{GameEnums::ItemType::Currency, 2, 50 + i % 400}};
      if (i % 2) resources.push_back({GameEnums::ItemType::Chests, static_cast<int16_t>(1 + i % 7), 1});
      Plain::BalanceRow plain{(i % 2 ? "offer_" : "gems_") + std::to_string(i), 1 + i % 2, {}, 0.99f + static_cast<float>(i % 20),
                              static_cast<uint8_t>(i % 4), i % 5 != 0, i % 3, 0.05f * static_cast<float>(i % 10),
                              "sprite_" + std::to_string(i % 300)};
      auto* proto = protoRows.add_rows();
      for (const ItemValue& r : resources) {
        plain.resources.push_back({static_cast<uint8_t>(r.Type), r.Id, r.Value});
        auto* p = proto->add_resources();
        p->set_item_type(static_cast<uint32_t>(r.Type));
        p->set_item_id(r.Id);
        p->set_value(r.Value);
      }
      proto->set_in_app_id(plain.in_app_id);
      proto->set_type(plain.type);
      proto->set_price(plain.price);
      proto->set_platform(plain.platform);
      proto->set_enabled(plain.enabled);
      proto->set_vip_bonus(plain.vip_bonus);
      proto->set_discount(plain.discount);
      proto->set_sprite_id(plain.sprite_id);
      rows.push_back({Object(Storage::TextMap{}), Object(Storage::TextMap{}), Object(plain.in_app_id),
                      Object(static_cast<GameEnums::PurchaseTypeEnum>(plain.type)), Object(std::move(resources)),
                      Object(plain.price), Object(static_cast<GameEnums::DevicePlatformType>(plain.platform)),
                      Object(plain.enabled), Object(plain.vip_bonus), Object(plain.discount), Object(plain.sprite_id)});
      plainRows.rows.push_back(std::move(plain));
    }
    for (int i = 0; i < 1000000; ++i) ints.push_back(i * 7 - 3000000);
    plainInts.values = ints;
    for (int32_t v : ints) protoInts.add_values(v);
  }
};

const Data& TheData() {
  static const Data data;
  return data;
}

// Ours.
template <class T>
void OursEncode(benchmark::State& state, const T& value) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  for (auto _ : state) benchmark::DoNotOptimize(BP::DataTypes::DataTypeExt::ToBytes(value, *codec));
}
template <class T>
void OursDecode(benchmark::State& state, const T& value) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  const auto bytes = BP::DataTypes::DataTypeExt::ToBytes(value, *codec);
  for (auto _ : state) benchmark::DoNotOptimize(BP::DataTypes::DataTypeExt::ToDataType<T>(bytes, *codec));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// A batch: each value to its own buffer and back, as requests travel; the
// short-record bytes, as protobuf's string, keep a few bytes inline.
template <class T>
void OursEncodeEach(benchmark::State& state, const std::vector<T>& values) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  for (auto _ : state)
    for (const T& value : values) benchmark::DoNotOptimize(BP::DataTypes::DataTypeExt::ToInlineBytes(value, *codec));
}
// The same, each to a new std::vector, the form a request's body takes.
template <class T>
void OursVectorEncodeEach(benchmark::State& state, const std::vector<T>& values) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  for (auto _ : state)
    for (const T& value : values) benchmark::DoNotOptimize(BP::DataTypes::DataTypeExt::ToBytes(value, *codec));
}
// Each value's bytes in a buffer of its own.
template <class T>
std::vector<std::vector<uint8_t>> OursBytesEach(const std::vector<T>& values) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  std::vector<std::vector<uint8_t>> buffers;
  for (const T& value : values) buffers.push_back(BP::DataTypes::DataTypeExt::ToBytes(value, *codec));
  return buffers;
}
template <class T>
void OursDecodeEach(benchmark::State& state, const std::vector<T>& values) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  const auto buffers = OursBytesEach(values);
  for (auto _ : state)
    for (const auto& bytes : buffers) benchmark::DoNotOptimize(BP::DataTypes::DataTypeExt::ToDataType<T>(bytes, *codec));
}
template <class M>
void ProtoEncodeEach(benchmark::State& state, const std::vector<M>& messages) {
  for (auto _ : state)
    for (const M& message : messages) benchmark::DoNotOptimize(message.SerializeAsString());
}
template <class M>
void ProtoDecodeEach(benchmark::State& state, const std::vector<M>& messages) {
  std::vector<std::string> buffers;
  for (const M& message : messages) buffers.push_back(message.SerializeAsString());
  for (auto _ : state)
    for (const std::string& bytes : buffers) {
      M out;
      out.ParseFromString(bytes);
      benchmark::DoNotOptimize(out);
    }
}

// The floor of any encoder that gives each request its own new std::vector:
// the request's bytes, encoded beforehand, copied into a new one.
template <class T>
void MemcpyEncodeEach(benchmark::State& state, const std::vector<T>& values) {
  const auto buffers = OursBytesEach(values);
  for (auto _ : state)
    for (const auto& bytes : buffers) benchmark::DoNotOptimize(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Rows back to back in one buffer, each column through its codec's untyped
// half, as the store writes a row.
void OursRowsEncode(benchmark::State& state, const std::vector<Row>& rows) {
  const auto& codecs = RowCodecs();
  for (auto _ : state) {
    BP::BinaryWriter writer;
    for (const Row& row : rows)
      for (size_t i = 0; i < codecs.size(); ++i) codecs[i]->ToByteArray(writer, row[i]);
    benchmark::DoNotOptimize(writer.ToArray());
  }
}
// The rows as the store file lays them out: each row's length, then its
// bytes.
std::vector<uint8_t> StoredRows(const std::vector<Row>& rows) {
  const auto& codecs = RowCodecs();
  BP::BinaryWriter writer;
  for (const Row& row : rows) {
    BP::BinaryWriter one;
    for (size_t i = 0; i < codecs.size(); ++i) codecs[i]->ToByteArray(one, row[i]);
    const std::vector<uint8_t> bytes = one.ToArray();
    writer.Write<uint16_t>(static_cast<uint16_t>(bytes.size()));
    writer.WriteBytes(bytes);
  }
  return writer.ToArray();
}

// Read as the store's preload reads a table: each row a view into the
// buffer, kept by the table's loaded rows with its version, and the rows'
// values decoded into one block for them all; a row is made only when it is
// first asked for, as the check below does.
struct PurchaseRowKeys final : Storage::ITableRowKeys {
  Storage::StorageKeyPtr RowKeyAt(size_t keyPlace) const override {
    return std::make_shared<const Storage::StorageKey<>>(static_cast<int64_t>(keyPlace) << 8 | 1);
  }
};
const Storage::TableRows::Handles kPurchaseHandles{
    [](void* at, Storage::StorageItemPtr row) { ::new (at) Storage::StorageItemPtr(std::move(row)); },
    [](void* at) { static_cast<Storage::StorageItemPtr*>(at)->~shared_ptr(); },
    [](const void* at) { return *static_cast<const Storage::StorageItemPtr*>(at); },
};

void OursRowsDecode(benchmark::State& state, const std::vector<Row>& rows) {
  const auto bytes = std::make_shared<const std::vector<uint8_t>>(StoredRows(rows));
  const Storage::StorageTypeInfo& type = Storage::StorageTypeOf<PurchaseGRSI>();
  const PurchaseRowKeys keys;
  const std::weak_ptr<Storage::IStorageItemInstance> noEngine;
  const Storage::StorageLoggerPtr noLog;
  const auto decode = [&] {
    struct Views {
      std::shared_ptr<const std::vector<uint8_t>> buffer;
      std::unique_ptr<Storage::RowView[]> views;
    };
    auto shared = std::make_shared<Views>(Views{bytes, std::make_unique<Storage::RowView[]>(rows.size())});
    auto out = std::make_unique<Storage::TableRows>(keys, kPurchaseHandles, type, noEngine, noLog);
    out->Reserve(rows.size(), rows.size());
    BP::BinaryReader reader(*bytes);
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::span<const uint8_t> row = reader.ReadSpan(reader.Read<uint16_t>());
      shared->views[i] = Storage::RowView(row.data(), row.size());
      out->AddStored(i, static_cast<int64_t>(i) << 8 | 1, &shared->views[i], 1);
    }
    out->KeepHolders({shared});
    out->Finish();
    return out;
  };
  // A decode that lost a value would be measured as a fast one.
  {
    const auto out = decode();
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& row = dynamic_cast<const PurchaseGRSI&>(*out->RowAt(i));
      if (row.InAppId() != *rows[i][2].TryGet<std::string>() || row.SpriteId() != *rows[i][10].TryGet<std::string>() ||
          row.Resources().size() != rows[i][4].TryGet<std::vector<Common::Base::Types::Structs::ItemValue>>()->size() ||
          row.Price() != *rows[i][5].TryGet<float>())
        return state.SkipWithError("the rows decoded differ from the rows encoded");
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(decode());
  state.counters["bytes"] = static_cast<double>(bytes->size());
}

// The floor of any encoder of a bulk array: its bytes copied into a new
// buffer, and back into new values.
void MemcpyEncode(benchmark::State& state, const std::vector<int32_t>& values) {
  const size_t size = values.size() * sizeof(int32_t);
  for (auto _ : state) {
    std::vector<uint8_t> out;
    out.reserve(size);
    const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
    out.insert(out.end(), bytes, bytes + size);
    benchmark::DoNotOptimize(out.data());
  }
}
void MemcpyDecode(benchmark::State& state, const std::vector<int32_t>& values) {
  const std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(values.data()),
                                   reinterpret_cast<const uint8_t*>(values.data() + values.size()));
  for (auto _ : state) {
    std::unique_ptr<int32_t[]> out(new int32_t[values.size()]);
    std::memcpy(out.get(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
}

// protobuf.
template <class M>
void ProtoEncode(benchmark::State& state, const M& message) {
  for (auto _ : state) benchmark::DoNotOptimize(message.SerializeAsString());
}
template <class M>
void ProtoDecode(benchmark::State& state, const M& message) {
  const std::string bytes = message.SerializeAsString();
  for (auto _ : state) {
    M out;
    out.ParseFromString(bytes);
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// cereal's binary archive over a string stream, as it is meant to be used.
template <class T>
std::string CerealBytes(const T& value) {
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(value);
  }
  return std::move(out).str();
}
template <class T>
void CerealEncode(benchmark::State& state, const T& value) {
  for (auto _ : state) benchmark::DoNotOptimize(CerealBytes(value));
}
template <class T>
void CerealDecode(benchmark::State& state, const T& value) {
  const std::string bytes = CerealBytes(value);
  for (auto _ : state) {
    std::istringstream in(bytes);
    cereal::BinaryInputArchive archive(in);
    T out;
    archive(out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

template <class T>
void CerealEncodeEach(benchmark::State& state, const std::vector<T>& values) {
  for (auto _ : state)
    for (const T& value : values) benchmark::DoNotOptimize(CerealBytes(value));
}
template <class T>
void CerealDecodeEach(benchmark::State& state, const std::vector<T>& values) {
  std::vector<std::string> buffers;
  for (const T& value : values) buffers.push_back(CerealBytes(value));
  for (auto _ : state)
    for (const std::string& bytes : buffers) {
      std::istringstream in(bytes);
      cereal::BinaryInputArchive archive(in);
      T out;
      archive(out);
      benchmark::DoNotOptimize(out);
    }
}

// msgpack.
template <class T>
void MsgpackEncode(benchmark::State& state, const T& value) {
  for (auto _ : state) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    benchmark::DoNotOptimize(buffer.data());
  }
}
template <class T>
void MsgpackDecode(benchmark::State& state, const T& value) {
  msgpack::sbuffer buffer;
  msgpack::pack(buffer, value);
  for (auto _ : state) {
    msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    T out = handle.get().as<T>();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(buffer.size());
}

// A small request's buffer starts at a small request's size, not at the
// library's default of 8 KB.
constexpr size_t kSmallBuffer = 32;
template <class T>
void MsgpackEncodeEach(benchmark::State& state, const std::vector<T>& values) {
  for (auto _ : state)
    for (const T& value : values) {
      msgpack::sbuffer buffer(kSmallBuffer);
      msgpack::pack(buffer, value);
      benchmark::DoNotOptimize(buffer.data());
    }
}
template <class T>
void MsgpackDecodeEach(benchmark::State& state, const std::vector<T>& values) {
  std::vector<msgpack::sbuffer> buffers;
  for (const T& value : values) {
    buffers.emplace_back(kSmallBuffer);
    msgpack::pack(buffers.back(), value);
  }
  for (auto _ : state)
    for (const msgpack::sbuffer& buffer : buffers) {
      msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
      T out = handle.get().as<T>();
      benchmark::DoNotOptimize(out);
    }
}

// The small requests' cases: every library, and ours also to a new vector.
template <class R>
std::array<std::function<void(benchmark::State&)>, 12> RequestCase(const R& r) {
  return {[&](auto& s) { OursEncodeEach(s, r.ours); },        [&](auto& s) { OursDecodeEach(s, r.ours); },
          [&](auto& s) { ProtoEncodeEach(s, r.proto); },      [&](auto& s) { ProtoDecodeEach(s, r.proto); },
          [&](auto& s) { CerealEncodeEach(s, r.plain); },     [&](auto& s) { CerealDecodeEach(s, r.plain); },
          [&](auto& s) { MsgpackEncodeEach(s, r.plain); },    [&](auto& s) { MsgpackDecodeEach(s, r.plain); },
          [&](auto& s) { MemcpyEncodeEach(s, r.ours); },      {},
          [&](auto& s) { OursVectorEncodeEach(s, r.ours); },  {}};
}

constexpr const char* kRequestCases[] = {"d_rod_throws", "e_pulls", "f_scripted_pulls", "g_sonar"};

void Register() {
  const Data& d = TheData();
  struct Case {
    const char* name;
    std::array<std::function<void(benchmark::State&)>, 12> fns;
  };
  const Case cases[] = {
      {"a_startup",
       {[&](auto& s) { OursEncode(s, d.startup); }, [&](auto& s) { OursDecode(s, d.startup); },
        [&](auto& s) { ProtoEncode(s, d.protoStartup); }, [&](auto& s) { ProtoDecode(s, d.protoStartup); }}},
      {"b_rows",
       {[&](auto& s) { OursRowsEncode(s, d.rows); }, [&](auto& s) { OursRowsDecode(s, d.rows); },
        [&](auto& s) { ProtoEncode(s, d.protoRows); }, [&](auto& s) { ProtoDecode(s, d.protoRows); },
        [&](auto& s) { CerealEncode(s, d.plainRows); }, [&](auto& s) { CerealDecode(s, d.plainRows); },
        [&](auto& s) { MsgpackEncode(s, d.plainRows); }, [&](auto& s) { MsgpackDecode(s, d.plainRows); }}},
      {"c_ints",
       {[&](auto& s) { OursEncode(s, d.ints); }, [&](auto& s) { OursDecode(s, d.ints); },
        [&](auto& s) { ProtoEncode(s, d.protoInts); }, [&](auto& s) { ProtoDecode(s, d.protoInts); },
        [&](auto& s) { CerealEncode(s, d.plainInts); }, [&](auto& s) { CerealDecode(s, d.plainInts); },
        [&](auto& s) { MsgpackEncode(s, d.plainInts); }, [&](auto& s) { MsgpackDecode(s, d.plainInts); },
        [&](auto& s) { MemcpyEncode(s, d.ints); }, [&](auto& s) { MemcpyDecode(s, d.ints); }}},
      {kRequestCases[0], RequestCase(d.rodThrows)},
      {kRequestCases[1], RequestCase(d.pulls)},
      {kRequestCases[2], RequestCase(d.scriptedPulls)},
      {kRequestCases[3], RequestCase(d.sonars)},
  };
  const char* libs[] = {"ours", "protobuf", "cereal", "msgpack", "memcpy", "vector"};
  for (const Case& c : cases)
    for (int lib = 0; lib < 6; ++lib)
      for (int dir = 0; dir < 2; ++dir)
        if (c.fns[lib * 2 + dir]) {
          benchmark::RegisterBenchmark((std::string(c.name) + (dir ? "/decode/" : "/encode/") + libs[lib]).c_str(),
                                       c.fns[lib * 2 + dir])
              ->Unit(benchmark::kMicrosecond);
        }
}

// Keeps each benchmark's time per operation for the ratio table: the median
// when it is repeated (--benchmark_repetitions), else its one run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
        ns_[run.run_name.str()] = run.GetAdjustedRealTime() * 1e3;  // reported in microseconds
    }
  }
  void PrintRatios() const {
    std::printf("\n%-16s %-7s %14s %22s %22s %22s %22s\n", "case", "op", "ours ns/op", "protobuf ns/op (x)", "cereal ns/op (x)",
                "msgpack ns/op (x)", "memcpy ns/op (x)");
    double worst = 0;
    for (const char* c : {"a_startup", "b_rows", "c_ints", "d_rod_throws", "e_pulls", "f_scripted_pulls", "g_sonar"})
      for (const char* op : {"encode", "decode"}) {
        const auto at = [&](const char* lib) {
          auto it = ns_.find(std::string(c) + "/" + op + "/" + lib);
          return it == ns_.end() ? 0.0 : it->second;
        };
        const double ours = at("ours");
        if (ours == 0) continue;
        std::printf("%-16s %-7s %14.0f", c, op, ours);
        for (const char* lib : {"protobuf", "cereal", "msgpack", "memcpy"}) {
          if (at(lib) == 0) std::printf(" %22s", "-");
          else std::printf(" %14.0f (%5.2f)", at(lib), at(lib) / ours);
          // The peers' aim covers the start-up response and the rows.
          const bool aimed = std::string(c) == "a_startup" || std::string(c) == "b_rows";
          if (aimed && at(lib) != 0 && std::string(lib) != "memcpy" && (worst == 0 || at(lib) / ours < worst)) worst = at(lib) / ours;
        }
        std::printf("\n");
      }
    if (worst != 0) std::printf("start-up response and rows: ours at least %.2f x faster than every peer (aim: 2)\n", worst);
    // The store's own aim for its rows: decoded at least as fast as by each peer.
    if (const auto ours = ns_.find("b_rows/decode/ours"); ours != ns_.end()) {
      double slowest = 0;
      for (const char* lib : {"protobuf", "cereal", "msgpack"})
        if (auto it = ns_.find(std::string("b_rows/decode/") + lib); it != ns_.end() && (slowest == 0 || it->second / ours->second < slowest))
          slowest = it->second / ours->second;
      if (slowest != 0) std::printf("purchase rows decoded: every peer at least %.2f x our time (aim: 1)\n", slowest);
    }
    // The small requests: encoded at least 2 x faster than by protobuf and
    // 1.5 x faster than by msgpack, decoded at least 2 x faster than by
    // protobuf; and what a new std::vector for each costs instead.
    for (const char* c : kRequestCases) {
      const auto ratio = [&](const char* op, const char* lib) {
        auto ours = ns_.find(std::string(c) + "/" + op + "/ours");
        auto peer = ns_.find(std::string(c) + "/" + op + "/" + lib);
        return ours == ns_.end() || peer == ns_.end() ? 0.0 : peer->second / ours->second;
      };
      if (ratio("encode", "protobuf") != 0)
        std::printf("%s: encode protobuf %.2f x ours (aim: 2), msgpack %.2f x (aim: 1.5); decode protobuf %.2f x (aim: 2)\n", c,
                    ratio("encode", "protobuf"), ratio("encode", "msgpack"), ratio("decode", "protobuf"));
      auto vector = ns_.find(std::string(c) + "/encode/vector");
      auto copy = ns_.find(std::string(c) + "/encode/memcpy");
      if (vector != ns_.end() && copy != ns_.end())
        std::printf("%s: to a new std::vector %.1f ns a request, its bytes copied into one %.1f ns\n", c, vector->second / 1000,
                    copy->second / 1000);
    }
    for (const char* op : {"encode", "decode"}) {
      auto ours = ns_.find(std::string("c_ints/") + op + "/ours");
      auto copy = ns_.find(std::string("c_ints/") + op + "/memcpy");
      if (ours != ns_.end() && copy != ns_.end())
        std::printf("a million ints, %s: %.2f x memcpy bandwidth (aim: at least 0.8)\n", op, copy->second / ours->second);
    }
  }

 private:
  std::map<std::string, double> ns_;
};

}  // namespace Bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Common::Logic::ByteParser::CustomLibrary::Init();
  Bench::Register();
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
