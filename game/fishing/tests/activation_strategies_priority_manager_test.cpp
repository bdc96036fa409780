// The arbiter of priority strategies: who is activated and deactivated at
// the end of each frame, driven by scripts of registrations.
#include "game/fishing/machine/activation_strategies_priority_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/frame_driver.h"

namespace game::fishing::testing {
namespace {

using Log = std::vector<std::string>;

// Records calls in a log shared by all strategies, "+A" for activated and "-A" for deactivated, so
// the order between different strategies can be checked as well.
class NamedStrategy final : public IPriorityConfigurationInitStrategy {
 public:
  NamedStrategy(std::string name, int32_t priority, bool preemptible, Log& log)
      : name_(std::move(name)), priority_(priority), preemptible_(preemptible), log_(log) {}
  bool AllowDeactivateByHigherPriority() const override { return preemptible_; }
  int32_t Priority() const override { return priority_; }
  void Activate() override { log_.push_back("+" + name_); }
  void Deactivate() override { log_.push_back("-" + name_); }

 private:
  std::string name_;
  int32_t priority_;
  bool preemptible_;
  Log& log_;
};

// An aggregate, so the tables can write {10} for a strategy that yields to higher priorities and
// {10, false} for one that does not.
struct Declared {
  int32_t priority;
  bool preemptible = true;
};

class PriorityManagerTest : public ::testing::Test {
 protected:
  void Declare(const std::map<std::string, Declared>& strategies) {
    for (const auto& [name, d] : strategies)
      named[name] = std::make_shared<NamedStrategy>(name, d.priority, d.preemptible, log);
  }
  // "R:A" registers A, "U:A" unregisters it, "|" ends a frame and marks the
  // log, so each frame's decisions can be told apart.
  void Run(const std::string& script) {
    std::istringstream words(script);
    for (std::string word; words >> word;) {
      if (word == "|") {
        // The step comes before the mark, so what a frame decides stands to the left of its own
        // "|".
        engine.Step();
        log.push_back("|");
      } else if (word.starts_with("R:")) {
        // at() throws for a name that was not declared, so a misspelt script fails instead of
        // registering a null strategy.
        manager->Register(named.at(word.substr(2)));
      } else if (word.starts_with("U:")) {
        manager->UnRegister(named.at(word.substr(2)));
      } else {
        FAIL() << "unknown step " << word;
      }
    }
  }

  // Members are destroyed in reverse order, so the manager and its coroutine host go before the
  // frame driver.
  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<ActivationStrategiesPriorityManager> manager =
      std::make_shared<ActivationStrategiesPriorityManager>(host);
  // Keeps the strategies alive for the test; erasing an entry here is how a strategy is made to
  // vanish while still registered.
  std::map<std::string, std::shared_ptr<NamedStrategy>> named;
  Log log;
};

// Splits on whitespace into the form the log has: "+A | -A +B |" gives the five entries "+A", "|",
// "-A", "+B", "|".
Log Split(const std::string& text) {
  Log out;
  std::istringstream words(text);
  for (std::string word; words >> word;) out.push_back(word);
  return out;
}

// Each row compares a whole script with a whole log. Note that unregistering the active strategy
// logs no "-": after "U:B" the log shows just "+A". With A active at 10, registering B (50) and C
// (100) in one frame makes two selections; both pick C, hence "-A +C -C +C". In the row about the
// removed one's place, D takes A's slot at the front, so it beats B and C although they registered
// earlier at the same priority.
TEST_F(PriorityManagerTest, ChoosesAtTheEndOfTheFrame) {
  struct Row {
    const char* name;
    std::map<std::string, Declared> strategies;
    const char* script;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {"the highest of one frame's registrations wins",
       {{"A", {10}}, {"B", {50}}, {"C", {0}}},
       "R:A R:B R:C |",
       "+B |"},
      {"only priority 0: the first registered",
       {{"A", {0}}, {"B", {0}}},
       "R:A R:B |",
       "+A |"},
      {"a higher one pre-empts; the pre-empted comes back when it leaves",
       {{"A", {50}}, {"B", {100}}},
       "R:A | R:B | U:B |",
       "+A | -A +B | +A |"},
      {"an equal one waits until the active one leaves",
       {{"A", {50}}, {"B", {50}}},
       "R:A | R:B | | U:A |",
       "+A | | | +B |"},
      {"a lower one waits too",
       {{"A", {50}}, {"B", {10}}},
       "R:A | R:B | U:A |",
       "+A | | +B |"},
      {"an active one that does not allow pre-emption keeps its override",
       {{"A", {10, false}}, {"B", {100}}},
       "R:A | R:B | | U:A |",
       "+A | | | +B |"},
      {"two pre-empting in one frame: two selections, in order",
       {{"A", {10}}, {"B", {50}}, {"C", {100}}},
       "R:A | R:B R:C |",
       "+A | -A +C -C +C |"},
      {"the last one leaves: idle, nothing activated",
       {{"A", {10}}},
       "R:A | U:A | | R:A |",
       "+A | | | +A |"},
      {"registered and gone within one frame: nothing",
       {{"A", {10}}},
       "R:A U:A |",
       "|"},
      {"a registration after a removal takes the removed one's place",
       {{"A", {5}}, {"B", {5}}, {"C", {5}}, {"D", {5}}},
       "R:A R:B R:C | U:A R:D |",
       "+A | +D |"},
      {"registering twice keeps one entry",
       {{"A", {5}}, {"B", {5}}},
       "R:A R:A R:B | U:A |",
       "+A | +B |"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    named.clear();
    log.clear();
    // A fresh manager per row, so no registration or active strategy carries over from the row
    // before.
    manager = std::make_shared<ActivationStrategiesPriorityManager>(host);
    Declare(row.strategies);
    Run(row.script);
    EXPECT_EQ(log, Split(row.expected));
  }
}

TEST_F(PriorityManagerTest, NothingRunsBeforeTheFrameEnds) {
  Declare({{"A", {10}}});
  manager->Register(named.at("A"));
  EXPECT_TRUE(log.empty());
  // Registering only records the strategy; the choice is made inside this step, which is why the
  // log was still empty above.
  engine.Step();
  EXPECT_EQ(log, Split("+A"));
}

TEST_F(PriorityManagerTest, AManagerGoneBeforeTheFrameEndsActivatesNothing) {
  Declare({{"A", {10}}});
  manager->Register(named.at("A"));
  // Drops the fixture's reference while a selection is still pending. The two steps after it give
  // any leftover work the chance to run and show up in the log.
  manager.reset();
  engine.Step(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(PriorityManagerTest, AStrategyGoneWithoutUnregisteringIsSkipped) {
  Declare({{"A", {100}}, {"B", {10}}});
  manager->Register(named.at("A"));
  manager->Register(named.at("B"));
  // A would win with 100 against 10, but the map held the last strong reference. The manager does
  // not keep strategies alive, so the choice falls to B.
  named.erase("A");
  engine.Step();
  EXPECT_EQ(log, Split("+B"));
}

}  // namespace
}  // namespace game::fishing::testing
