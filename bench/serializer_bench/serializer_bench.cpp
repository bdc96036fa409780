// Encoding and decoding speed of the binary format against memcpy of the very
// bytes it produces, measured in the same run: one start-up-like record of
// 30 members (nested records, texts, optional values, key structs), and a
// batch of 10,000 small records written back to back. Prints ns per record
// and each case's ratio to its memcpy baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/enum_family.h"

namespace Bench {

ORV_ENUM(ItemType, uint8_t, "Common.Base.Types.Enums", None = 0, Currency = 1, Rod = 2, Lure = 3)
ORV_DEFINE_ENUMS(ItemType)

struct ItemValue {
  ItemType Type{};
  int16_t Id = 0;
  int32_t Value = 0;
  ORV_STRUCT_RECORD(ItemValue, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(Id, 1, Required)
  ORV_M(Value, 2, Required)
};
struct ItemTypeItemId {
  ItemType Item{};
  int16_t ItemId = 0;
  ORV_STRUCT_RECORD(ItemTypeItemId, "Common.Base.Types.Structs")
  ORV_M(Item, 0, Required)
  ORV_M(ItemId, 1, Required)
};
struct RodStateDTO {
  int16_t RodId = 0;
  uint8_t Level = 0;
  std::optional<std::string> Name;
  ItemTypeItemId Key;
  std::optional<int32_t> Durability;
  ORV_RECORD(RodStateDTO, "Common.Protocol.Data")
  ORV_M(RodId, 0, Required)
  ORV_M(Level, 1, Optional)
  ORV_M(Name, 2, Optional)
  ORV_M(Key, 3, Required)
  ORV_M(Durability, 4, Optional)
};
struct ProfileDTO {
  std::optional<std::string> NickName;
  std::optional<std::string> Country;
  int32_t Avatar = 0;
  int64_t RegisteredAt = 0;
  ORV_RECORD(ProfileDTO, "Common.Protocol.Data")
  ORV_M(NickName, 0, Required)
  ORV_M(Country, 1, Optional)
  ORV_M(Avatar, 2, Optional)
  ORV_M(RegisteredAt, 3, Optional)
};
struct StartupResponse {
  int32_t ServerTime = 0;
  int32_t Gold = 0;
  int32_t Gems = 0;
  int32_t Stars = 0;
  int32_t Experience = 0;
  int16_t Level = 0;
  uint8_t LocationId = 0;
  bool TutorialDone = false;
  float CatchBonus = 0;
  double Rating = 0;
  std::optional<std::string> PlayerId;
  std::optional<std::string> SessionToken;
  std::optional<std::string> Motd;
  std::optional<std::string> Region;
  std::shared_ptr<ProfileDTO> Profile;
  std::shared_ptr<RodStateDTO> CurrentRod;
  std::shared_ptr<RodStateDTO> SpareRod;
  ItemValue LastReward;
  ItemValue DailyReward;
  ItemTypeItemId EquippedLure;
  std::optional<int32_t> EventId;
  std::optional<int32_t> ChampionshipId;
  std::optional<int64_t> BanUntil;
  std::optional<double> Multiplier;
  std::optional<bool> AdsEnabled;
  uint32_t Flags = 0;
  int64_t LastLogin = 0;
  uint16_t Streak = 0;
  ItemType FavouriteItem{};
  std::optional<std::string> Language;
  ORV_RECORD(StartupResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ServerTime, 0, Required)
  ORV_M(Gold, 1, Optional)
  ORV_M(Gems, 2, Optional)
  ORV_M(Stars, 3, Optional)
  ORV_M(Experience, 4, Optional)
  ORV_M(Level, 5, Optional)
  ORV_M(LocationId, 6, Optional)
  ORV_M(TutorialDone, 7, Optional)
  ORV_M(CatchBonus, 8, Optional)
  ORV_M(Rating, 9, Optional)
  ORV_M(PlayerId, 10, Required)
  ORV_M(SessionToken, 11, Optional, Sensitive)
  ORV_M(Motd, 12, Optional)
  ORV_M(Region, 13, Optional)
  ORV_M(Profile, 14, Optional)
  ORV_M(CurrentRod, 15, Optional)
  ORV_M(SpareRod, 16, Optional)
  ORV_M(LastReward, 17, Optional)
  ORV_M(DailyReward, 18, Optional)
  ORV_M(EquippedLure, 19, Optional)
  ORV_M(EventId, 20, Optional)
  ORV_M(ChampionshipId, 21, Optional)
  ORV_M(BanUntil, 22, Optional)
  ORV_M(Multiplier, 23, Optional)
  ORV_M(AdsEnabled, 24, Optional)
  ORV_M(Flags, 25, Optional)
  ORV_M(LastLogin, 26, Optional)
  ORV_M(Streak, 27, Optional)
  ORV_M(FavouriteItem, 28, Optional)
  ORV_M(Language, 29, Optional)
};
struct RodThrowRequest {
  int16_t BaitRadarBonusStorageId = 0;
  bool ResetSonar = false;
  float LureProbability = 0;
  std::optional<int32_t> Combo;
  ORV_RECORD(RodThrowRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BaitRadarBonusStorageId, 0, Required)
  ORV_M(ResetSonar, 1, Required)
  ORV_M(LureProbability, 2, Required)
  ORV_M(Combo, 3, Optional)
};
ORV_CODEC_FAMILY(BenchRecords);
ORV_DEFINE_CODECS(BenchRecords, ItemValue, ItemTypeItemId, RodStateDTO, ProfileDTO, StartupResponse, RodThrowRequest)

}  // namespace Bench

namespace {
using namespace Orvendal::ByteParser;
using namespace Orvendal::ByteParser::DataTypes;

constexpr int kBatch = 10'000;

Bench::StartupResponse MakeStartup() {
  Bench::StartupResponse r;
  r.ServerTime = 812345678;
  r.Gold = 15230;
  r.Gems = 120;
  r.Stars = 341;
  r.Experience = 99812;
  r.Level = 37;
  r.LocationId = 4;
  r.TutorialDone = true;
  r.CatchBonus = 0.15f;
  r.Rating = 1534.25;
  r.PlayerId = "c0ffee00-1234-5678-9abc-def012345678";
  r.SessionToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NSJ9.abcdefghijklmnopqrstuv";
  r.Motd = "Welcome back to the lake, the big ones are biting today!";
  r.Region = "eu-central";
  r.Profile = std::make_shared<Bench::ProfileDTO>(Bench::ProfileDTO{"Angler_42", "DE", 7, 1700000000});
  r.CurrentRod = std::make_shared<Bench::RodStateDTO>(Bench::RodStateDTO{15, 3, "Carbon Pro", {Bench::ItemType::Rod, 15}, 87});
  r.SpareRod = std::make_shared<Bench::RodStateDTO>(Bench::RodStateDTO{2, 1, std::nullopt, {Bench::ItemType::Rod, 2}, std::nullopt});
  r.LastReward = {Bench::ItemType::Currency, 1, 500};
  r.DailyReward = {Bench::ItemType::Lure, 12, 3};
  r.EquippedLure = {Bench::ItemType::Lure, 12};
  r.EventId = 19;
  r.Multiplier = 1.5;
  r.AdsEnabled = false;
  r.Flags = 0x2A;
  r.LastLogin = 1712345678;
  r.Streak = 12;
  r.FavouriteItem = Bench::ItemType::Lure;
  r.Language = "EN";
  return r;
}

std::vector<Bench::RodThrowRequest> MakeBatch() {
  std::vector<Bench::RodThrowRequest> batch(kBatch);
  for (int i = 0; i < kBatch; ++i)
    batch[i] = {static_cast<int16_t>(i), (i & 1) != 0, static_cast<float>(i % 100) / 100.0f,
                i % 3 ? std::optional<int32_t>(i) : std::nullopt};
  return batch;
}

template <class T>
std::vector<uint8_t> EncodeAll(const std::vector<T>& values) {
  BinaryWriter w;
  const auto codec = BaseLibrary::GetValue<T>();
  for (const T& v : values) codec->WriteData(w, v);
  return w.ToArray();
}

// Seconds per record; the console prints it with its prefix and unit ("1.2us").
void PerRecord(benchmark::State& state, int records) {
  state.counters["time_per_record"] =
      benchmark::Counter(records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Startup_Encode(benchmark::State& state) {
  const auto value = MakeStartup();
  const auto codec = BaseLibrary::GetValue<Bench::StartupResponse>();
  BinaryWriter w(16384);
  for (auto _ : state) {
    w.Reset();
    codec->WriteData(w, value);
    benchmark::DoNotOptimize(w.Data());
  }
  PerRecord(state, 1);
}
BENCHMARK(BM_Startup_Encode);

void BM_Startup_EncodeToBytes(benchmark::State& state) {
  const auto value = MakeStartup();
  for (auto _ : state) benchmark::DoNotOptimize(DataTypeExt::ToBytes(value));
  PerRecord(state, 1);
}
BENCHMARK(BM_Startup_EncodeToBytes);

void BM_Startup_Decode(benchmark::State& state) {
  const auto bytes = DataTypeExt::ToBytes(MakeStartup());
  const auto codec = BaseLibrary::GetValue<Bench::StartupResponse>();
  for (auto _ : state) benchmark::DoNotOptimize(DataTypeExt::ToDataType(bytes, *codec));
  PerRecord(state, 1);
}
BENCHMARK(BM_Startup_Decode);

void BM_Startup_Memcpy(benchmark::State& state) {
  const auto bytes = DataTypeExt::ToBytes(MakeStartup());
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  PerRecord(state, 1);
}
BENCHMARK(BM_Startup_Memcpy);

void BM_Batch_Encode(benchmark::State& state) {
  const auto batch = MakeBatch();
  const auto codec = BaseLibrary::GetValue<Bench::RodThrowRequest>();
  BinaryWriter w(1 << 20);
  for (auto _ : state) {
    w.Reset();
    for (const auto& v : batch) codec->WriteData(w, v);
    benchmark::DoNotOptimize(w.Data());
  }
  PerRecord(state, kBatch);
}
BENCHMARK(BM_Batch_Encode);

void BM_Batch_Decode(benchmark::State& state) {
  const auto bytes = EncodeAll(MakeBatch());
  const auto codec = BaseLibrary::GetValue<Bench::RodThrowRequest>();
  for (auto _ : state) {
    BinaryReader r(bytes);
    int64_t sum = 0;
    for (int i = 0; i < kBatch; ++i) sum += codec->ReadData(r).BaitRadarBonusStorageId;
    benchmark::DoNotOptimize(sum);
  }
  PerRecord(state, kBatch);
}
BENCHMARK(BM_Batch_Decode);

void BM_Batch_Memcpy(benchmark::State& state) {
  const auto bytes = EncodeAll(MakeBatch());
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  PerRecord(state, kBatch);
}
BENCHMARK(BM_Batch_Memcpy);

// Collects each run's time per record so the ratios print after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto it = run.counters.find("time_per_record");
      if (it != run.counters.end()) perRecord_[run.benchmark_name()] = it->second.value * 1e9;
    }
  }
  void PrintRatios() const {
    std::printf("\n%-28s %14s %16s\n", "case", "ns per record", "x memcpy");
    for (const auto& [name, ns] : perRecord_) {
      const std::string family = name.substr(0, name.rfind('_'));
      auto base = perRecord_.find(family + "_Memcpy");
      if (base == perRecord_.end() || name == base->first) continue;
      std::printf("%-28s %14.1f %16.1f\n", name.c_str(), ns, ns / base->second);
    }
  }

 private:
  std::map<std::string, double> perRecord_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
