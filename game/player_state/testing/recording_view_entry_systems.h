/*
 * Replaces reward screens with objects that note their calls instead of drawing anything. The two
 * claim screens append to a journal passed in by the test, so giving several of them the same one
 * shows the order of calls across screens. The area reward mark keeps a list of its own instead.
 */
#pragma once
// Recording forms of the reward screens the player state asks for: each
// keeps whether it is shown and writes every call, with its name, to a
// shared journal.
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/reward_view_entry_systems.h"

namespace game::player_state::testing {

using ViewJournal = std::shared_ptr<std::vector<std::string>>;

class RecordingRewardsClaimViewEntrySystem final : public IRewardsClaimViewEntrySystem {
 public:
  // The journal must not be null, because Show and Hide dereference it unchecked.
  explicit RecordingRewardsClaimViewEntrySystem(ViewJournal journal) : journal(std::move(journal)) {}
  void Show() override {
    shown = true;
    journal->push_back("shadow Show");
  }
  void Hide() override {
    shown = false;
    journal->push_back("shadow Hide");
  }
  ViewJournal journal;
  bool shown = false;
};

// The name tells flows apart in a common journal: one named "chest" writes "chest Show" and "chest
// Hide".
class RecordingRewardsClaimFlowViewEntrySystem final : public BaseRewardsClaimFlowViewEntrySystem {
 public:
  RecordingRewardsClaimFlowViewEntrySystem(std::string name, ViewJournal journal)
      : name(std::move(name)), journal(std::move(journal)) {}
  void Show() override {
    shown = true;
    journal->push_back(name + " Show");
  }
  void Hide() override {
    shown = false;
    journal->push_back(name + " Hide");
  }
  std::string name;
  ViewJournal journal;
  bool shown = false;
};

class RecordingAreaRewardViewEntrySystem final : public IAreaRewardViewEntrySystem {
 public:
  // Repeated calls are recorded too, so a test can detect a needless refresh by comparing the size
  // of Calls.
  void RewardsAvailable() override {
    HasRewards = true;
    Calls.emplace_back("available");
  }
  void RewardsUnavailable() override {
    HasRewards = false;
    Calls.emplace_back("unavailable");
  }

  bool HasRewards = false;
  std::vector<std::string> Calls;
};

}  // namespace game::player_state::testing
