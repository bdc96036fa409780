// The binary format against three peers on the same data in the same run:
// protobuf (protoc-generated from peers.proto), cereal's binary archive and
// msgpack. Four cases: (a) the game's start-up response with about 100 nested
// records, lists and a dictionary of byte arrays, (b) 100,000 balance rows of
// mixed columns, (c) a list of 1,000,000 ints, (d) a batch of 1,000 rod-throw
// requests, each encoded to and decoded from its own buffer as requests
// travel. The protocol records (a, d) are measured against protobuf only.
// Each is encoded to a new byte buffer and decoded to new values. Prints ns
// per operation and each peer's time as a multiple of ours (above 1: ours is
// faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <msgpack.hpp>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/data_type_ext.h"
#include "peers.pb.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace Bench {

using Orvendal::Types::Array;
using Orvendal::Types::Dictionary;
namespace BP = Orvendal::ByteParser;

ORV_ENUM(ItemKind, uint8_t, "Bench", None = 0, Currency = 1, Rod = 2, Lure = 3)

namespace Game = Common::Protocol;
namespace GameEnums = Common::Base::Types::Enums;

// Ours: the protocol's own records, and a balance row of mixed columns.
struct BalanceRow {
  int32_t Id = 0;
  int16_t Level = 0;
  int64_t Price = 0;
  float Weight = 0;
  double Chance = 0;
  bool Enabled = false;
  std::optional<std::string> Name;
  ItemKind Kind{};
  ORV_RECORD(BalanceRow, "Bench")
  ORV_M(Id, 0, Required)
  ORV_M(Level, 1, Optional)
  ORV_M(Price, 2, Optional)
  ORV_M(Weight, 3, Optional)
  ORV_M(Chance, 4, Optional)
  ORV_M(Enabled, 5, Optional)
  ORV_M(Name, 6, Optional)
  ORV_M(Kind, 7, Optional)
};
ORV_CODEC_FAMILY(PeerRecords);
ORV_DEFINE_CODECS(PeerRecords, BalanceRow)

// cereal and msgpack: plain structs of the same shape.
namespace Plain {
struct BalanceRow {
  int32_t id = 0;
  int16_t level = 0;
  int64_t price = 0;
  float weight = 0;
  double chance = 0;
  bool enabled = false;
  std::string name;
  uint8_t kind = 0;
  template <class A>
  void serialize(A& a) { a(id, level, price, weight, chance, enabled, name, kind); }
  MSGPACK_DEFINE(id, level, price, weight, chance, enabled, name, kind)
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
}  // namespace Plain

// One data set, held in each library's own form.
struct Data {
  Game::RequestAndResponse::StartupResponse startup;
  std::vector<Game::RequestAndResponse::RodThrowRequest> rodThrows;
  std::vector<BalanceRow> rows;
  std::vector<int32_t> ints;
  Plain::Rows plainRows;
  Plain::Ints plainInts;
  peers::StartupResponse protoStartup;
  std::vector<peers::RodThrowRequest> protoRodThrows;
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
      Game::RequestAndResponse::RodThrowRequest request;
      request.BaitRadarBonusStorageId = static_cast<int16_t>(i % 40);
      request.ResetSonar = i % 3 == 0;
      request.LureProbability = 0.001f * static_cast<float>(i);
      peers::RodThrowRequest proto;
      proto.set_bait_radar_bonus_storage_id(request.BaitRadarBonusStorageId);
      proto.set_reset_sonar(request.ResetSonar);
      proto.set_lure_probability(request.LureProbability);
      rodThrows.push_back(request);
      protoRodThrows.push_back(proto);
    }

    for (int i = 0; i < 100000; ++i)
      rows.push_back({i, static_cast<int16_t>(i % 90), int64_t{i} * 1000, 0.5f + static_cast<float>(i % 100), 1.0 / (1 + i % 13),
                      i % 3 == 0, "Row " + std::to_string(i % 500), static_cast<ItemKind>(i % 4)});
    for (int i = 0; i < 1000000; ++i) ints.push_back(i * 7 - 3000000);

    for (const BalanceRow& r : rows) {
      plainRows.rows.push_back({r.Id, r.Level, r.Price, r.Weight, r.Chance, r.Enabled, *r.Name, static_cast<uint8_t>(r.Kind)});
      auto* proto = protoRows.add_rows();
      proto->set_id(r.Id);
      proto->set_level(r.Level);
      proto->set_price(r.Price);
      proto->set_weight(r.Weight);
      proto->set_chance(r.Chance);
      proto->set_enabled(r.Enabled);
      proto->set_name(*r.Name);
      proto->set_kind(static_cast<uint32_t>(r.Kind));
    }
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

// A batch: each value to its own buffer and back, as requests travel.
template <class T>
void OursEncodeEach(benchmark::State& state, const std::vector<T>& values) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  for (auto _ : state)
    for (const T& value : values) benchmark::DoNotOptimize(BP::DataTypes::DataTypeExt::ToBytes(value, *codec));
}
template <class T>
void OursDecodeEach(benchmark::State& state, const std::vector<T>& values) {
  const auto codec = BP::BaseLibrary::GetValue<T>();
  std::vector<std::vector<uint8_t>> buffers;
  for (const T& value : values) buffers.push_back(BP::DataTypes::DataTypeExt::ToBytes(value, *codec));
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

void Register() {
  const Data& d = TheData();
  struct Case {
    const char* name;
    std::function<void(benchmark::State&)> fns[8];
  };
  const Case cases[] = {
      {"a_startup",
       {[&](auto& s) { OursEncode(s, d.startup); }, [&](auto& s) { OursDecode(s, d.startup); },
        [&](auto& s) { ProtoEncode(s, d.protoStartup); }, [&](auto& s) { ProtoDecode(s, d.protoStartup); }}},
      {"b_rows",
       {[&](auto& s) { OursEncode(s, d.rows); }, [&](auto& s) { OursDecode(s, d.rows); },
        [&](auto& s) { ProtoEncode(s, d.protoRows); }, [&](auto& s) { ProtoDecode(s, d.protoRows); },
        [&](auto& s) { CerealEncode(s, d.plainRows); }, [&](auto& s) { CerealDecode(s, d.plainRows); },
        [&](auto& s) { MsgpackEncode(s, d.plainRows); }, [&](auto& s) { MsgpackDecode(s, d.plainRows); }}},
      {"c_ints",
       {[&](auto& s) { OursEncode(s, d.ints); }, [&](auto& s) { OursDecode(s, d.ints); },
        [&](auto& s) { ProtoEncode(s, d.protoInts); }, [&](auto& s) { ProtoDecode(s, d.protoInts); },
        [&](auto& s) { CerealEncode(s, d.plainInts); }, [&](auto& s) { CerealDecode(s, d.plainInts); },
        [&](auto& s) { MsgpackEncode(s, d.plainInts); }, [&](auto& s) { MsgpackDecode(s, d.plainInts); }}},
      {"d_rod_throws",
       {[&](auto& s) { OursEncodeEach(s, d.rodThrows); }, [&](auto& s) { OursDecodeEach(s, d.rodThrows); },
        [&](auto& s) { ProtoEncodeEach(s, d.protoRodThrows); }, [&](auto& s) { ProtoDecodeEach(s, d.protoRodThrows); }}},
  };
  const char* libs[] = {"ours", "protobuf", "cereal", "msgpack"};
  for (const Case& c : cases)
    for (int lib = 0; lib < 4; ++lib)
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
    std::printf("\n%-10s %-7s %14s %22s %22s %22s\n", "case", "op", "ours ns/op", "protobuf ns/op (x)", "cereal ns/op (x)",
                "msgpack ns/op (x)");
    for (const char* c : {"a_startup", "b_rows", "c_ints", "d_rod_throws"})
      for (const char* op : {"encode", "decode"}) {
        const auto at = [&](const char* lib) {
          auto it = ns_.find(std::string(c) + "/" + op + "/" + lib);
          return it == ns_.end() ? 0.0 : it->second;
        };
        const double ours = at("ours");
        if (ours == 0) continue;
        std::printf("%-10s %-7s %14.0f", c, op, ours);
        for (const char* lib : {"protobuf", "cereal", "msgpack"}) {
          if (at(lib) == 0) std::printf(" %22s", "-");
          else std::printf(" %14.0f (%5.2f)", at(lib), at(lib) / ours);
        }
        std::printf("\n");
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
