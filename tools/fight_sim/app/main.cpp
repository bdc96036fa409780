// fight_sim: runs one pulling fight through the real mechanics and prints a
// CSV trace per frame, then the outcome line. Exit 0 when the fight ran,
// 1 when a scenario, store or timeline could not be read (nothing written).
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/fight_sim/fight_sim.h"

// Turns the command line into a scenario and a set of fight options, runs the fight and prints the
// result. The scenario comes from a JSON file or from a balance store, and a separate timeline
// file replaces the events it brought. The trace is gathered in memory and printed after the
// fight, so a ScenarioError leaves standard output empty.
int main(int argc, char** argv) {
  namespace fs = tools::fight_sim;
  CLI::App app{"Runs one pulling fight frame by frame and prints its trace and outcome."};
  std::string scenarioPath, timelinePath;
  fs::StoreSelection store;
  fs::FightOptions options;
  double seconds = 0;
  app.add_option("--scenario", scenarioPath, "JSON scenario: the fight's rows by column name, and a timeline");
  app.add_option("--store", store.Store, "balance store file (as the build writes it)");
  app.add_option("--rod", store.Rod, "rod id (with --store)");
  app.add_option("--reel", store.Reel, "reel level (with --store)");
  app.add_option("--line", store.Line, "line level (with --store)");
  app.add_option("--fish", store.Fish, "fish id (with --store)");
  app.add_option("--location", store.Location, "location id (with --store)");
  app.add_option("--lure-percent", store.LurePercent, "lure percent the fish's health is worked out at (with --store)");
  app.add_option("--timeline", timelinePath, "JSON timeline of reel events, in place of the scenario's");
  app.add_option("--seed", options.Seed, "seed of the engine's random");
  app.add_option("--dt", options.Dt, "seconds of a frame (default 1/60)");
  app.add_option("--time-scale", options.TimeScale, "game time scale");
  app.add_option("--frames", options.MaxFrames, "frame limit");
  app.add_option("--seconds", seconds, "game-time limit in seconds");
  std::string policy;
  app.add_option("--policy", policy, "who works the reel: the timeline (default) or the headless player's \"caption\" policy")
      ->check(CLI::IsMember({"timeline", "caption"}));
  // The macro returns from main by itself, with the parser's exit code, after a bad option or a
  // request for help.
  CLI11_PARSE(app, argc, argv);
  // True when both are given as well as when neither is, so exactly one source gets past this
  // point.
  if (scenarioPath.empty() == store.Store.empty()) {
    std::cerr << "fight_sim: give either --scenario or --store\n";
    return 1;
  }
  // Left out, zero or negative, the option keeps the default limit of FightOptions.
  if (seconds > 0) options.MaxGameSeconds = seconds;
  // An omitted --policy leaves the string empty, which counts as the timeline.
  options.CaptionPolicy = policy == "caption";
  try {
    auto scenario = scenarioPath.empty() ? fs::ReadStore(store) : fs::ReadScenario(scenarioPath);
    // A scenario read from a store has no events of its own, so with --store this is the one
    // source of a timeline.
    if (!timelinePath.empty()) scenario.Timeline = fs::ReadTimeline(timelinePath);
    std::ostringstream trace;
    const auto outcome = fs::RunFight(scenario, options, &trace);
    std::cout << trace.str() << outcome.Line() << '\n';
  } catch (const fs::ScenarioError& error) {
    std::cerr << "fight_sim: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
