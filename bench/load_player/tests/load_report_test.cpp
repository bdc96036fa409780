// The load report's arithmetic on fixed samples.
#include "bench/load_player/load_report.h"

#include <gtest/gtest.h>

namespace load_player {
namespace {

TEST(LoadReport, PercentilesTakeTheNearestRank) {
  std::vector<int64_t> hundred;
  for (int64_t i = 100; i >= 1; --i) hundred.push_back(i * 10);  // unsorted on purpose
  // With 100 samples from 10 to 1000 the rank equals the percentage: p50 is the 50th smallest,
  // 500, and p99 the 99th, 990.
  EXPECT_EQ(SpreadOf(hundred), (Spread{500, 950, 990, 1000}));
  const struct {
    std::vector<int64_t> micros;
    Spread expected;
  } rows[] = {
      {{}, {0, 0, 0, 0}},
      {{7}, {7, 7, 7, 7}},
      {{1, 2}, {1, 2, 2, 2}},
      {{5, 1, 4, 2, 3}, {3, 5, 5, 5}},
      // One slow attempt in twenty is the p95; the p99 and the max see the slower one.
      {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 80, 90}, {10, 80, 90, 90}},
  };
  for (const auto& row : rows) {
    // The rows hold 0, 1, 2, 5 and 20 samples, so the traced size alone tells which one failed.
    SCOPED_TRACE(row.micros.size());
    // A fractional rank rounds up: p50 of five samples is rank 2.5, so the third smallest, 3, and
    // p95 is rank 4.75, so the fifth, 5.
    EXPECT_EQ(SpreadOf(row.micros), row.expected);
  }
}

TEST(LoadReport, PhasesMergeTheirClientsAndCompareWithTheBaseline) {
  const auto one = ParseTimings(R"({"operations":{"Authenticate":{"attempts":1,"failed":0,"micros":[2000]},
                                                  "RodThrow":{"attempts":3,"failed":1,"micros":[1000,1000,3000]}}})");
  const auto two = ParseTimings(R"({"operations":{"RodThrow":{"attempts":2,"failed":0,"micros":[4000,6000]}}})");
  ASSERT_TRUE(one && two);
  Phase baseline{"baseline", 1, 3, 2.0, *one};
  Phase load{"load", 2, 6, 4.0, {}};
  Merge(load.Operations, *one);
  // The second client has no Authenticate entry, so that operation keeps its single attempt while
  // RodThrow grows from 3 attempts to 5.
  Merge(load.Operations, *two);
  EXPECT_EQ(load.Operations.at("RodThrow").Attempts, 5);
  EXPECT_EQ(load.Operations.at("RodThrow").Failed, 1);
  // The vectors compare in order, so this also fixes that a merge appends the second client's
  // samples after the first's.
  EXPECT_EQ(load.Operations.at("RodThrow").Micros, (std::vector<int64_t>{1000, 1000, 3000, 4000, 6000}));
  // Failed attempts count too: 5 of RodThrow and 1 of Authenticate.
  EXPECT_EQ(load.Attempts(), 6);
  EXPECT_DOUBLE_EQ(load.RoundsPerSecond(), 1.5);
  EXPECT_DOUBLE_EQ(load.AttemptsPerSecond(), 1.5);
  // 6 rounds in 4 s are 1.5 a second, shared by 2 clients.
  EXPECT_DOUBLE_EQ(load.RoundsPerSecondPerClient(), 0.75);

  const Ratios ratios = Compare(baseline, load);
  // p95 of all attempts: 3000 in the baseline's four, 6000 in the load's six.
  EXPECT_DOUBLE_EQ(ratios.P95, 2.0);
  // 0.75 rounds a second a client under load against 1.5 alone.
  EXPECT_DOUBLE_EQ(ratios.PerClientRate, 0.5);
  const auto lines = RatioLines(ratios, 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ratio p95 of all attempts, load / baseline: 2.00 (aim: at most 3 at 4 clients; 2 here)");
  EXPECT_EQ(lines[1], "ratio rounds/s per client, load / baseline: 0.50 (aim: at least 0.5)");
  const auto phase = PhaseLines(load);
  ASSERT_EQ(phase.size(), 5u);  // totals, heading, two operations, all together
  EXPECT_EQ(phase[0], "load: 2 clients, 6 rounds played, 4.00 s, 1.500 rounds/s, 1.5 attempts/s");
  // Timings is a map sorted by name, so after the totals and the heading Authenticate is at index
  // 2 and RodThrow at index 3.
  EXPECT_NE(phase[3].find("RodThrow"), std::string::npos);
  // Attempts, failed, then p50, p95, p99 and max in milliseconds: the third of five samples is
  // 3000 µs, printed as 3.00. The column widths are part of the match.
  EXPECT_NE(phase[3].find("       5       1      3.00      6.00      6.00      6.00"), std::string::npos) << phase[3];
}

TEST(LoadReport, AServerCountBelowTheCompletedAttemptsNamesTheOperation) {
  Timings timings;
  timings["Authenticate"] = {2, 0, {1, 1}};
  timings["RodThrow"] = {5, 2, {1, 1, 1, 1, 1}};
  timings["Startup"] = {1, 1, {1}};
  // Failed attempts may never have reached the server; completed ones did.
  EXPECT_EQ(Shortfalls(timings, {{"Authenticate", 2}, {"RodThrow", 3}, {"Startup", 0}}), std::vector<Shortfall>{});
  // Startup is missing here and counts as 0 received, yet it completed 0 as well, so it is not
  // short. Authenticate's surplus of 3 over 2 is not reported either.
  EXPECT_EQ(Shortfalls(timings, {{"Authenticate", 3}, {"RodThrow", 2}}), (std::vector<Shortfall>{{"RodThrow", 3, 2}}));
  EXPECT_EQ(Shortfalls(timings, {}), (std::vector<Shortfall>{{"Authenticate", 2, 0}, {"RodThrow", 3, 0}}));
}

TEST(LoadReport, NamesLinesAndFilesAreReadStrictly) {
  EXPECT_EQ(OperationCode("Authenticate"), uint8_t{1});
  EXPECT_EQ(OperationCode("Startup"), uint8_t{80});
  EXPECT_EQ(OperationCode("14"), uint8_t{14});
  EXPECT_EQ(OperationCode("NoSuchOperation"), std::nullopt);
  // A number is accepted as a name only if it fits one byte; 300 must not wrap round to 44.
  EXPECT_EQ(OperationCode("300"), std::nullopt);

  EXPECT_EQ(RoundsPlayed("rounds: 3 played, 2 caught, 1 lost"), 3);
  EXPECT_EQ(RoundsPlayed("rounds: 12 played"), 12);
  EXPECT_EQ(RoundsPlayed("round 3: caught a fish"), std::nullopt);
  EXPECT_EQ(RoundsPlayed("rounds: many played"), std::nullopt);

  std::string error;
  // The last three inputs are valid JSON that breaks a rule: as many samples as attempts, no more
  // failures than attempts, and samples that are numbers.
  for (const char* bad : {"", "[]", R"({"operations":[]})", R"({"operations":{"A":{"attempts":2,"failed":0,"micros":[1]}}})",
                          R"({"operations":{"A":{"attempts":1,"failed":2,"micros":[1]}}})",
                          R"({"operations":{"A":{"attempts":1,"failed":0,"micros":["1"]}}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseTimings(bad, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // Without this, a message left by one input would satisfy the check for the next.
    error.clear();
  }
  // No operations at all is a valid file, unlike the malformed ones above.
  EXPECT_EQ(ParseTimings(R"({"operations":{}})").value().size(), 0u);
}

}  // namespace
}  // namespace load_player
