#pragma once
// The arithmetic of the load benchmark's report, apart from the processes
// it runs so it can be checked on fixed samples: the clients' timing files
// merged per phase, the spread of attempt times, the rates, the two ratios
// against the baseline, and the operations the server saw fewer requests of
// than the clients completed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace load_player {

struct OperationSamples {
  int64_t Attempts = 0;
  int64_t Failed = 0;
  std::vector<int64_t> Micros;
  // Attempts answered with status 200: each reached the server.
  int64_t Completed() const { return Attempts - Failed; }
};

// By operation name, as the client's timings file keys them.
using Timings = std::map<std::string, OperationSamples>;

// A client's timings file; nullopt (with `error` set) when it is not one.
std::optional<Timings> ParseTimings(std::string_view json, std::string* error = nullptr);
void Merge(Timings& into, const Timings& from);

// Nearest rank: the smallest sample with at least p % of the samples at or
// below it; 0 for no samples.
int64_t Percentile(std::vector<int64_t> micros, double p);

struct Spread {
  int64_t P50 = 0;
  int64_t P95 = 0;
  int64_t P99 = 0;
  int64_t Max = 0;
  bool operator==(const Spread&) const = default;
};
Spread SpreadOf(const std::vector<int64_t>& micros);
// Every operation's samples together.
std::vector<int64_t> AllMicros(const Timings& timings);

struct Phase {
  std::string Name;
  int Clients = 0;
  int RoundsPlayed = 0;
  double WallSeconds = 0;
  Timings Operations;

  int64_t Attempts() const;
  double RoundsPerSecond() const { return WallSeconds > 0 ? RoundsPlayed / WallSeconds : 0; }
  double AttemptsPerSecond() const { return WallSeconds > 0 ? Attempts() / WallSeconds : 0; }
  double RoundsPerSecondPerClient() const { return Clients > 0 ? RoundsPerSecond() / Clients : 0; }
};

struct Ratios {
  // The load phase's p95 of all attempts over the baseline's.
  double P95 = 0;
  // Rounds a second of one client under load over the baseline client's.
  double PerClientRate = 0;
};
Ratios Compare(const Phase& baseline, const Phase& load);

struct Shortfall {
  std::string Operation;
  int64_t Completed = 0;
  int64_t Received = 0;
  bool operator==(const Shortfall&) const = default;
};
// The operations of which the server received fewer requests than the
// clients completed; `received` holds the server's count of each operation
// in the phase (an operation missing from it counts as none received).
std::vector<Shortfall> Shortfalls(const Timings& timings, const std::map<std::string, int64_t>& received);

// The operation's one-byte code by its name, nullopt for a name no code has.
std::optional<uint8_t> OperationCode(std::string_view name);

// The "rounds: N played" count of a client's summary line, nullopt for any other line.
std::optional<int> RoundsPlayed(std::string_view line);

// The phase's lines: its totals, then one line per operation.
std::vector<std::string> PhaseLines(const Phase& phase);
// The two ratio lines with their aims.
std::vector<std::string> RatioLines(const Ratios& ratios, int clients);

}  // namespace load_player
