// The binary format against three peers on the same data in the same run:
// protobuf (protoc-generated from peers.proto), cereal's binary archive and
// msgpack. Three cases: (a) a start-up-like response of about 50 nested
// records with lists, dictionaries and texts, (b) 100,000 balance rows of
// mixed columns, (c) a list of 1,000,000 ints. Each is encoded to a new byte
// buffer and decoded to new values. Prints ns per operation and each peer's
// time as a multiple of ours (above 1: ours is faster).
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

namespace Bench {

using Orvendal::Types::Array;
using Orvendal::Types::Dictionary;
namespace BP = Orvendal::ByteParser;

ORV_ENUM(ItemKind, uint8_t, "Bench", None = 0, Currency = 1, Rod = 2, Lure = 3)

// Ours.
struct Item {
  ItemKind Type{};
  int16_t Id = 0;
  int32_t Count = 0;
  ORV_STRUCT_RECORD(Item, "Bench")
  ORV_M(Type, 0, Required)
  ORV_M(Id, 1, Required)
  ORV_M(Count, 2, Required)
};
struct Rod {
  int16_t RodId = 0;
  uint8_t Level = 0;
  std::optional<std::string> Name;
  std::optional<Dictionary<uint8_t, uint8_t>> Parameters;
  std::optional<std::vector<Item>> Upgrades;
  ORV_RECORD(Rod, "Bench")
  ORV_M(RodId, 0, Required)
  ORV_M(Level, 1, Optional)
  ORV_M(Name, 2, Optional)
  ORV_M(Parameters, 3, Optional)
  ORV_M(Upgrades, 4, Optional)
};
struct Player {
  std::optional<std::string> Name;
  int32_t Level = 0;
  int64_t Coins = 0;
  std::optional<std::string> DeviceToken;
  ORV_RECORD(Player, "Bench")
  ORV_M(Name, 0, Required)
  ORV_M(Level, 1, Optional)
  ORV_M(Coins, 2, Optional)
  ORV_M(DeviceToken, 3, Optional, Sensitive)
};
struct StartupResponse {
  std::shared_ptr<Bench::Player> Player;
  std::optional<std::vector<Rod>> Rods;
  std::optional<std::vector<Item>> Items;
  std::optional<Dictionary<int64_t, Array<uint8_t>>> Updated;
  std::optional<std::vector<int64_t>> Deleted;
  int32_t ServerTime = 0;
  ORV_RECORD(StartupResponse, "Bench")
  ORV_M(Player, 0, Required)
  ORV_M(Rods, 1, Optional)
  ORV_M(Items, 2, Optional)
  ORV_M(Updated, 3, Optional)
  ORV_M(Deleted, 4, Optional)
  ORV_M(ServerTime, 5, Optional)
};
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
ORV_DEFINE_CODECS(PeerRecords, Item, Rod, Player, StartupResponse, BalanceRow)

// cereal and msgpack: plain structs of the same shape.
namespace Plain {
struct Item {
  uint8_t type = 0;
  int16_t id = 0;
  int32_t count = 0;
  template <class A>
  void serialize(A& a) { a(type, id, count); }
  MSGPACK_DEFINE(type, id, count)
};
struct Rod {
  int16_t rodId = 0;
  uint8_t level = 0;
  std::string name;
  std::map<uint8_t, uint8_t> parameters;
  std::vector<Item> upgrades;
  template <class A>
  void serialize(A& a) { a(rodId, level, name, parameters, upgrades); }
  MSGPACK_DEFINE(rodId, level, name, parameters, upgrades)
};
struct Player {
  std::string name;
  int32_t level = 0;
  int64_t coins = 0;
  std::string deviceToken;
  template <class A>
  void serialize(A& a) { a(name, level, coins, deviceToken); }
  MSGPACK_DEFINE(name, level, coins, deviceToken)
};
struct StartupResponse {
  Player player;
  std::vector<Rod> rods;
  std::vector<Item> items;
  std::map<int64_t, std::vector<uint8_t>> updated;
  std::vector<int64_t> deleted;
  int32_t serverTime = 0;
  template <class A>
  void serialize(A& a) { a(player, rods, items, updated, deleted, serverTime); }
  MSGPACK_DEFINE(player, rods, items, updated, deleted, serverTime)
};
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
  StartupResponse startup;
  std::vector<BalanceRow> rows;
  std::vector<int32_t> ints;
  Plain::StartupResponse plainStartup;
  Plain::Rows plainRows;
  Plain::Ints plainInts;
  peers::StartupResponse protoStartup;
  peers::BalanceRows protoRows;
  peers::Ints protoInts;

  Data() {
    startup.Player = std::make_shared<Player>(Player{"Angler", 42, 1234567, "device-token-0123456789abcdef"});
    startup.Rods.emplace();
    for (int i = 0; i < 12; ++i) {
      Rod rod{static_cast<int16_t>(100 + i), static_cast<uint8_t>(i % 7), "Rod number " + std::to_string(i),
              Dictionary<uint8_t, uint8_t>{{1, 10}, {2, 20}, {3, static_cast<uint8_t>(i)}},
              std::vector<Item>{{ItemKind::Lure, static_cast<int16_t>(i), 3}, {ItemKind::Currency, 1, 250 * i}}};
      startup.Rods->push_back(rod);
    }
    startup.Items.emplace();
    for (int i = 0; i < 12; ++i) startup.Items->push_back({ItemKind::Rod, static_cast<int16_t>(i), i * 11});
    startup.Updated.emplace();
    for (int64_t k = 0; k < 8; ++k) startup.Updated->try_emplace(k * 1000 + 7, Array<uint8_t>(64, static_cast<uint8_t>(k)));
    startup.Deleted = std::vector<int64_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    startup.ServerTime = 777777;

    for (int i = 0; i < 100000; ++i)
      rows.push_back({i, static_cast<int16_t>(i % 90), int64_t{i} * 1000, 0.5f + static_cast<float>(i % 100), 1.0 / (1 + i % 13),
                      i % 3 == 0, "Row " + std::to_string(i % 500), static_cast<ItemKind>(i % 4)});
    for (int i = 0; i < 1000000; ++i) ints.push_back(i * 7 - 3000000);

    const Player& p = *startup.Player;
    plainStartup.player = {*p.Name, p.Level, p.Coins, *p.DeviceToken};
    auto* protoPlayer = protoStartup.mutable_player();
    protoPlayer->set_name(*p.Name);
    protoPlayer->set_level(p.Level);
    protoPlayer->set_coins(p.Coins);
    protoPlayer->set_device_token(*p.DeviceToken);
    for (const Rod& rod : *startup.Rods) {
      Plain::Rod plain{rod.RodId, rod.Level, *rod.Name, {}, {}};
      auto* proto = protoStartup.add_rods();
      proto->set_rod_id(rod.RodId);
      proto->set_level(rod.Level);
      proto->set_name(*rod.Name);
      for (const auto& [k, v] : *rod.Parameters) {
        plain.parameters[k] = v;
        (*proto->mutable_parameters())[k] = v;
      }
      for (const Item& item : *rod.Upgrades) {
        plain.upgrades.push_back({static_cast<uint8_t>(item.Type), item.Id, item.Count});
        AddItem(proto->add_upgrades(), item);
      }
      plainStartup.rods.push_back(plain);
    }
    for (const Item& item : *startup.Items) {
      plainStartup.items.push_back({static_cast<uint8_t>(item.Type), item.Id, item.Count});
      AddItem(protoStartup.add_items(), item);
    }
    for (const auto& [k, v] : *startup.Updated) {
      plainStartup.updated[k] = std::vector<uint8_t>(v.begin(), v.end());
      (*protoStartup.mutable_updated())[k] = std::string(v.begin(), v.end());
    }
    plainStartup.deleted = *startup.Deleted;
    for (int64_t d : *startup.Deleted) protoStartup.add_deleted(d);
    plainStartup.serverTime = startup.ServerTime;
    protoStartup.set_server_time(startup.ServerTime);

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

  static void AddItem(peers::Item* proto, const Item& item) {
    proto->set_type(static_cast<uint32_t>(item.Type));
    proto->set_id(item.Id);
    proto->set_count(item.Count);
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
        [&](auto& s) { ProtoEncode(s, d.protoStartup); }, [&](auto& s) { ProtoDecode(s, d.protoStartup); },
        [&](auto& s) { CerealEncode(s, d.plainStartup); }, [&](auto& s) { CerealDecode(s, d.plainStartup); },
        [&](auto& s) { MsgpackEncode(s, d.plainStartup); }, [&](auto& s) { MsgpackDecode(s, d.plainStartup); }}},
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
  };
  const char* libs[] = {"ours", "protobuf", "cereal", "msgpack"};
  for (const Case& c : cases)
    for (int lib = 0; lib < 4; ++lib)
      for (int dir = 0; dir < 2; ++dir)
        benchmark::RegisterBenchmark((std::string(c.name) + (dir ? "/decode/" : "/encode/") + libs[lib]).c_str(), c.fns[lib * 2 + dir])
            ->Unit(benchmark::kMicrosecond);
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
    for (const char* c : {"a_startup", "b_rows", "c_ints"})
      for (const char* op : {"encode", "decode"}) {
        const auto at = [&](const char* lib) {
          auto it = ns_.find(std::string(c) + "/" + op + "/" + lib);
          return it == ns_.end() ? 0.0 : it->second;
        };
        const double ours = at("ours");
        if (ours == 0) continue;
        std::printf("%-10s %-7s %14.0f", c, op, ours);
        for (const char* lib : {"protobuf", "cereal", "msgpack"}) std::printf(" %14.0f (%5.2f)", at(lib), at(lib) / ours);
        std::printf("\n");
      }
  }

 private:
  std::map<std::string, double> ns_;
};

}  // namespace Bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench::Register();
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
