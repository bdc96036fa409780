/*
 * Stands in for the championship systems by logging calls and keeping no state. Systems that need
 * only Initialise share one template, while those with more calls have a class each. Entries carry
 * one number from the arguments at most, which is what a test can compare. Calls that go through
 * Run can be held by the log's script.
 */
#pragma once
// The championship's start-up calls as start-up tests see them, each
// written to the shared call log under the system's name ("Lifecycle.Initialise",
// "ChampionshipStartSystem.StartChampionship <finish time>",
// "ChampionshipRewardsSystem.SetAvailableReward <points>").
#include <string>

#include "game/features/championship/systems/championship_system_faces.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

namespace champ = features::championship;

// One of the systems start-up only initialises.
template <class System>
class RecordingChampionshipSystem final : public System, Recording {
 public:
  using Recording::Recording;
  // The inherited constructor takes the log and a name, since the template cannot know what to
  // call the system in the log. System itself is default-constructed, so it needs a default
  // constructor and may leave no other pure virtual method open.
  void Initialise() override { Do("Initialise"); }
};

class RecordingChampionshipLifecycle final : public champ::IChampionshipLifecycleSystem, Recording {
 public:
  // The name can be changed so that a test with more than one lifecycle object can tell their
  // entries apart.
  explicit RecordingChampionshipLifecycle(stand_ins::CallLogPtr log, std::string name = "Lifecycle")
      : Recording(std::move(log), std::move(name)) {}
  void Initialise() override { Do("Initialise"); }
  platform::async::Task<void> StartNewChampionshipAsync(uint8_t id) override {
    // The uint8_t is promoted to int by to_string, so an id of 7 is logged as the digit "7" and
    // not as a character code.
    return Run("StartNewChampionshipAsync " + std::to_string(id));
  }
};

class RecordingChampionshipStartSystem final : public champ::IChampionshipStartSystem, Recording {
 public:
  explicit RecordingChampionshipStartSystem(stand_ins::CallLogPtr log) : Recording(std::move(log), "ChampionshipStartSystem") {}
  void StartChampionship(const ::Common::Protocol::Data::ChampionshipEventDataDTO& championshipEvent) override {
    // Only the finish time is logged, so two events that differ in other fields give the same
    // entry.
    Do("StartChampionship " + std::to_string(championshipEvent.FinishTime));
  }
};

class RecordingChampionshipRewardsSystem final : public champ::IChampionshipRewardsSystem, Recording {
 public:
  explicit RecordingChampionshipRewardsSystem(stand_ins::CallLogPtr log) : Recording(std::move(log), "ChampionshipRewardsSystem") {}
  void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace&, int32_t points) override {
    // The championship and place are left out of the entry; only the points can be checked through
    // the log.
    Do("SetAvailableReward " + std::to_string(points));
  }
  void RemoveAvailableReward() override { Do("RemoveAvailableReward"); }
  platform::async::Task<std::vector<champ::ItemValue>> ReceiveRewardsAsync() override {
    Do("ReceiveRewardsAsync");
    // The result is an empty list, so a caller that hands out the received items has nothing to
    // add.
    co_return std::vector<champ::ItemValue>{};
  }
};

}  // namespace game::startup::testing
