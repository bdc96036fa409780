/*
 * Exercises the fight simulator from two sides: by calling the library in process, and by running
 * the built command through a shell and reading back its output and exit code. The scenario tests
 * start from one JSON file in the test data folder, used as it is or altered first, while the
 * store tests take their rows from FIGHT_SIM_STORE. Repeatability is checked by comparing whole
 * traces as text, so a single differing character fails. Some tests pick trace cells by position,
 * so moving a CSV column means updating the indexes here.
 */
#include "tools/fight_sim/fight_sim.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/testing/fixture.h"
#include "platform/testing/temp_folder.h"

namespace tools::fight_sim {
namespace {

std::string ScenarioPath() { return (std::filesystem::path(ORV_TEST_DATA_DIR) / "scenario.json").string(); }

struct Run {
  std::string Trace;
  FightOutcome Outcome;
};

// Only the seed differs from the default options, which is what lets a trace from here be compared
// with the command's output when it is given just a scenario and a seed.
Run RunScenario(const FightScenario& scenario, int32_t seed) {
  std::ostringstream trace;
  FightOptions options;
  options.Seed = seed;
  const auto outcome = RunFight(scenario, options, &trace);
  return {trace.str(), outcome};
}

// Standard output and exit code of a command.
std::pair<std::string, int> Command(const std::string& line) {
  std::string out;
  // Error output is dropped, so the returned text is standard output alone and can be compared
  // exactly.
  FILE* pipe = popen((line + " 2>/dev/null").c_str(), "r");
  if (!pipe) return {"", -1};
  std::array<char, 4096> buffer{};
  while (const auto n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  // pclose returns a wait status, not the exit code, so it has to be unpacked; a command ended by
  // a signal gives -1.
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(FightSim, OneSeedAndOneScriptGiveOneFight) {
  const auto scenario = ReadScenario(ScenarioPath());
  const auto first = RunScenario(scenario, 3);
  // Both runs share the same rows through the scenario's pointer, so a run that altered them could
  // also show up here as a difference.
  const auto second = RunScenario(scenario, 3);
  EXPECT_EQ(first.Trace, second.Trace);
  EXPECT_EQ(first.Outcome, second.Outcome);
  EXPECT_GT(first.Outcome.Frames, 100);
  EXPECT_NE(RunScenario(scenario, 4).Trace, first.Trace) << "the seed reaches the draws";
}

TEST(FightSim, TheCommandPrintsTheLibrarysTrace) {
  const auto run = RunScenario(ReadScenario(ScenarioPath()), 9);
  const auto [out, code] = Command(std::string(FIGHT_SIM_PATH) + " --scenario " + ScenarioPath() + " --seed 9");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out, run.Trace + run.Outcome.Line() + "\n");
}

TEST(FightSim, AScriptedSwipeStartsThePowerMoveOnceTheBarIsFull) {
  auto scenario = ReadScenario(ScenarioPath());
  scenario.Rows->Rod->_powerEnergyGain = 5;
  scenario.Rows->Rod->_rodPowerLevelToGainEnergy = 0;
  // Enough health for the fight to outlast its 120 frames, so that it ends as "limit".
  scenario.Rows->Health = 100000;
  scenario.Timeline = {{0, FightEvent::Kind::Press}, {2, FightEvent::Kind::EndDrag}, {30, FightEvent::Kind::Press}};
  FightOptions options;
  options.MaxFrames = 120;
  std::ostringstream trace;
  const auto outcome = RunFight(scenario, options, &trace);
  EXPECT_EQ(outcome.Result, "limit");
  EXPECT_EQ(outcome.PowerMoves, 1) << "the press at frame 30 clears the swipe";
  // The move starts on the first frame with a full bar after the swipe.
  std::istringstream lines(trace.str());
  std::string line;
  std::getline(lines, line);
  // Stays -1 when no row shows a move, which then fails the lower bound below.
  int firstMoveFrame = -1;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    // Cell 9, counted from 0, is the power move flag; at() throws on a row that is too short.
    if (cells.at(9) == "1") {
      firstMoveFrame = std::stoi(cells[0]);
      break;
    }
  }
  EXPECT_GE(firstMoveFrame, 2);
  // At 1/60 second a frame, 5 a second adds 1/12 a frame, so one unit takes 12 frames.
  EXPECT_LE(firstMoveFrame, 13) << "energy fills at 5 a second from the start";
}

TEST(FightSim, AMissingColumnIsRefusedByNameAndNothingIsWritten) {
  auto json = nlohmann::json::parse(std::ifstream(ScenarioPath()));
  json["FishGSI"].erase("TwickEnd");
  // Two columns go missing at once: the first read must name the fish's, and the second, once that
  // is restored, the tension row's.
  json["RodTensionGSI"][1].erase("ZoneId");
  const platform::test_data::TempFolder folder("fight_sim_missing");
  const auto path = folder.Path() / "scenario.json";
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(path) << json.dump();
  try {
    ReadScenario(path.string());
    FAIL() << "read";
  } catch (const ScenarioError& error) {
    EXPECT_EQ(std::string(error.what()), path.string() + ": missing column FishGSI.TwickEnd");
  }
  const auto [out, code] = Command(std::string(FIGHT_SIM_PATH) + " --scenario " + path.string());
  EXPECT_EQ(code, 1);
  EXPECT_EQ(out, "");
  json["FishGSI"]["TwickEnd"] = 0.1;
  std::ofstream(path) << json.dump();
  // The inner catch checks the message and rethrows, so that the type is checked as well.
  EXPECT_THROW(
      try { ReadScenario(path.string()); } catch (const ScenarioError& error) {
        EXPECT_EQ(std::string(error.what()), path.string() + ": missing column RodTensionGSI[1].ZoneId");
        throw;
      },
      ScenarioError);
}

}  // namespace
}  // namespace tools::fight_sim

namespace tools::fight_sim {
namespace {

TEST(FightSim, TheShippedStoreGivesAFightWithAnOutcome) {
  const auto [out, code] = Command(std::string(FIGHT_SIM_PATH) + " --store " + FIGHT_SIM_STORE +
                                   " --rod 1 --reel 1 --line 1 --fish 1 --location 1 --seed 3");
  ASSERT_EQ(code, 0);
  EXPECT_EQ(out.rfind("frame,time,unscaled_time,", 0), 0u);
  // Fish 1 of the shipped rows has 80 to 160 health: the first frame's health
  // shows the row was read from the right bytes.
  std::istringstream lines(out);
  std::string header, first, cell;
  std::getline(lines, header);
  std::getline(lines, first);
  std::istringstream cells(first);
  // Sixteen reads leave column 15, the health, in the cell.
  for (int column = 0; column <= 15; ++column) std::getline(cells, cell, ',');
  ASSERT_NE(header.find(",damage_cumulative,health,"), std::string::npos) << header;
  EXPECT_GE(std::stod(cell), 80.0) << first;
  EXPECT_LE(std::stod(cell), 160.0) << first;
  // Searching from size - 2 steps over the final newline: in "a\nb\n" it finds index 1, and the
  // last line starts at 2.
  const auto last = out.substr(out.rfind('\n', out.size() - 2) + 1);
  EXPECT_TRUE(last.rfind("outcome: caught ", 0) == 0 || last.rfind("outcome: broken ", 0) == 0 ||
              last.rfind("outcome: limit ", 0) == 0)
      << last;
  const auto [again, code2] = Command(std::string(FIGHT_SIM_PATH) + " --store " + FIGHT_SIM_STORE + " --seed 3");
  EXPECT_EQ(again, out) << "the defaults are rod, reel, line, fish and location 1";
  const auto [none, refused] = Command(std::string(FIGHT_SIM_PATH) + " --store " + FIGHT_SIM_STORE + " --rod 77");
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(none, "");
}


TEST(FightSim, TheCaptionPolicyFightsTheShippedStoreToAnEndAndOneSeedGivesOneFight) {
  StoreSelection selection;
  selection.Store = FIGHT_SIM_STORE;
  selection.LurePercent = 0.1;
  const auto scenario = ReadStore(selection);
  FightOptions options;
  options.CaptionPolicy = true;
  // At a time scale of 1 this is 5400 frames, well below the default limit of 18000.
  options.MaxGameSeconds = 90;
  int ended = 0;
  for (int32_t seed = 1; seed <= 4; ++seed) {
    options.Seed = seed;
    std::ostringstream first, second;
    const auto outcome = RunFight(scenario, options, &first);
    EXPECT_EQ(RunFight(scenario, options, &second), outcome) << "seed " << seed;
    EXPECT_EQ(first.str(), second.str()) << "seed " << seed;
    // A single seed may run into the time limit; one finished fight among the four is enough.
    if (outcome.Result != "limit") ++ended;
    // The trace's third column is whether the reel button is down: the
    // policy works it.
    EXPECT_NE(first.str().find(",1,"), std::string::npos);
  }
  EXPECT_GT(ended, 0) << "the policy plays fights to their end";
  const auto [out, code] = Command(std::string(FIGHT_SIM_PATH) + " --store " + FIGHT_SIM_STORE + " --policy caption --seed 2");
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("outcome: "), std::string::npos);
  EXPECT_NE(Command(std::string(FIGHT_SIM_PATH) + " --store " + FIGHT_SIM_STORE + " --policy random").second, 0)
      << "an unknown policy is refused";
}

}  // namespace
}  // namespace tools::fight_sim
