/*
 * Turns the clients' timings JSON into samples per operation and boils those down to the figures
 * and text the load run prints. ParseTimings yields one client's samples, Merge pools them into a
 * phase, and Percentile underlies both the table of PhaseLines and the p95 ratio of Compare.
 * Shortfalls sets the same samples against the server's counts. OperationCode and RoundsPlayed
 * read single strings and give nullopt for text that does not fit. No state is kept between calls.
 */
#include "bench/load_player/load_report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "shared_model/protocol/custom_operation_code.h"

namespace load_player {

std::optional<Timings> ParseTimings(std::string_view json, std::string* error) {
  // Lets each check end in one return: it fills the caller's error text, if a pointer was given,
  // and yields nullopt.
  const auto fail = [error](std::string text) -> std::optional<Timings> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  // With exceptions off, malformed text comes back as a discarded value, which must be tested
  // before anything else.
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded()) return fail("not JSON");
  // The document is const, so operator[] must not meet a missing key; contains has to come first
  // in the chain.
  if (!document.is_object() || !document.contains("operations") || !document["operations"].is_object())
    return fail("no \"operations\" object");
  Timings timings;
  for (const auto& [name, operation] : document["operations"].items()) {
    if (!operation.is_object() || !operation.contains("attempts") || !operation["attempts"].is_number_integer() ||
        !operation.contains("failed") || !operation["failed"].is_number_integer() || !operation.contains("micros") ||
        !operation["micros"].is_array())
      return fail("operation \"" + name + "\" lacks attempts, failed or micros");
    OperationSamples samples;
    samples.Attempts = operation["attempts"].get<int64_t>();
    samples.Failed = operation["failed"].get<int64_t>();
    for (const auto& micros : operation["micros"]) {
      if (!micros.is_number_integer()) return fail("operation \"" + name + "\" has a time that is not a whole number");
      samples.Micros.push_back(micros.get<int64_t>());
    }
    // One time per attempt, failed ones included: 5 attempts with 2 failed need 5 times. A
    // negative attempt count cannot pass either.
    if (samples.Failed < 0 || samples.Failed > samples.Attempts || static_cast<int64_t>(samples.Micros.size()) != samples.Attempts)
      return fail("operation \"" + name + "\" does not add up");
    timings.emplace(name, std::move(samples));
  }
  return timings;
}

// Keeps the raw times, since percentiles of a pool cannot be worked out from its parts'
// percentiles. The two arguments must be different objects: the insert may not read from the
// vector it grows.
void Merge(Timings& into, const Timings& from) {
  for (const auto& [name, samples] : from) {
    OperationSamples& total = into[name];
    total.Attempts += samples.Attempts;
    total.Failed += samples.Failed;
    total.Micros.insert(total.Micros.end(), samples.Micros.begin(), samples.Micros.end());
  }
}

// Nearest rank on a sorted copy, so the result is a measured time, not an interpolation. With 4
// times, p95 gives ceil(3.8) = 4, the largest; p50 gives the 2nd. The clamp keeps p = 0 from
// indexing before the start.
int64_t Percentile(std::vector<int64_t> micros, double p) {
  if (micros.empty()) return 0;
  std::sort(micros.begin(), micros.end());
  const auto rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(micros.size())));
  return micros[std::clamp<size_t>(rank, 1, micros.size()) - 1];
}

Spread SpreadOf(const std::vector<int64_t>& micros) {
  if (micros.empty()) return {};
  return {Percentile(micros, 50), Percentile(micros, 95), Percentile(micros, 99), *std::max_element(micros.begin(), micros.end())};
}

std::vector<int64_t> AllMicros(const Timings& timings) {
  std::vector<int64_t> all;
  for (const auto& [name, samples] : timings) all.insert(all.end(), samples.Micros.begin(), samples.Micros.end());
  return all;
}

int64_t Phase::Attempts() const {
  int64_t attempts = 0;
  for (const auto& [name, samples] : Operations) attempts += samples.Attempts;
  return attempts;
}

// A zero baseline p95 or rate leaves that ratio at its default instead of dividing by zero.
// Per-client rates of 0.5 and 0.4 give 0.8.
Ratios Compare(const Phase& baseline, const Phase& load) {
  Ratios ratios;
  const int64_t baseP95 = Percentile(AllMicros(baseline.Operations), 95);
  if (baseP95 > 0) ratios.P95 = static_cast<double>(Percentile(AllMicros(load.Operations), 95)) / static_cast<double>(baseP95);
  const double baseRate = baseline.RoundsPerSecondPerClient();
  if (baseRate > 0) ratios.PerClientRate = load.RoundsPerSecondPerClient() / baseRate;
  return ratios;
}

// An operation absent from the received map counts as 0; a surplus on the server is not reported.
std::vector<Shortfall> Shortfalls(const Timings& timings, const std::map<std::string, int64_t>& received) {
  std::vector<Shortfall> shortfalls;
  for (const auto& [name, samples] : timings) {
    const auto it = received.find(name);
    const int64_t count = it == received.end() ? 0 : it->second;
    if (count < samples.Completed()) shortfalls.push_back({name, samples.Completed(), count});
  }
  return shortfalls;
}

std::optional<uint8_t> OperationCode(std::string_view name) {
  for (const auto& member : Orvendal::EnumInfo<Common::Protocol::CustomOperationCode>().Members)
    if (member.Name == name) return static_cast<uint8_t>(member.Value);
  // A code no member names is written as its number.
  unsigned value = 0;
  // The end check refuses "12x" and the range check "300", which would not fit the byte.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error == std::errc() && end == name.data() + name.size() && !name.empty() && value <= 255) return static_cast<uint8_t>(value);
  return std::nullopt;
}

// "rounds: 3 played" gives 3, whatever follows " played"; "rounds: 3 of 5" gives nullopt.
std::optional<int> RoundsPlayed(std::string_view line) {
  constexpr std::string_view prefix = "rounds: ";
  if (!line.starts_with(prefix)) return std::nullopt;
  line.remove_prefix(prefix.size());
  int rounds = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), rounds);
  if (error != std::errc() || std::string_view(end, line.data() + line.size()).substr(0, 7) != " played") return std::nullopt;
  return rounds;
}

namespace {
double Ms(int64_t micros) { return static_cast<double>(micros) / 1000; }
}  // namespace

std::vector<std::string> PhaseLines(const Phase& phase) {
  std::vector<std::string> lines;
  lines.push_back(fmt::format("{}: {} client{}, {} rounds played, {:.2f} s, {:.3f} rounds/s, {:.1f} attempts/s", phase.Name,
                              phase.Clients, phase.Clients == 1 ? "" : "s", phase.RoundsPlayed, phase.WallSeconds,
                              phase.RoundsPerSecond(), phase.AttemptsPerSecond()));
  lines.push_back(fmt::format("  {:<36} {:>8} {:>7} {:>9} {:>9} {:>9} {:>9}", "operation", "attempts", "failed", "p50 ms", "p95 ms",
                              "p99 ms", "max ms"));
  const auto row = [&lines](const std::string& name, int64_t attempts, int64_t failed, const Spread& spread) {
    lines.push_back(fmt::format("  {:<36} {:>8} {:>7} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f}", name, attempts, failed, Ms(spread.P50),
                                Ms(spread.P95), Ms(spread.P99), Ms(spread.Max)));
  };
  int64_t failed = 0;
  for (const auto& [name, samples] : phase.Operations) {
    row(name, samples.Attempts, samples.Failed, SpreadOf(samples.Micros));
    failed += samples.Failed;
  }
  // The total row's spread comes from the pooled times, not from the rows above.
  row("(all)", phase.Attempts(), failed, SpreadOf(AllMicros(phase.Operations)));
  return lines;
}

// The aims are only printed; no ratio is tested against them here.
std::vector<std::string> RatioLines(const Ratios& ratios, int clients) {
  return {fmt::format("ratio p95 of all attempts, load / baseline: {:.2f} (aim: at most 3 at 4 clients; {} here)", ratios.P95, clients),
          fmt::format("ratio rounds/s per client, load / baseline: {:.2f} (aim: at least 0.5)", ratios.PerClientRate)};
}

}  // namespace load_player
