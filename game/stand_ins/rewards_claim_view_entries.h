#pragma once
// The view entries of the reward claim popups and their shared dimming
// shadow, until the interface framework exists and replaces them with its
// view-entry systems. The recording fakes keep whether they are shown and
// write each call, with their name, to a shared journal.
#include <memory>
#include <string>
#include <vector>

namespace game::stand_ins {

// The shadow behind every claim popup.
class IRewardsClaimViewEntrySystem {
 public:
  virtual ~IRewardsClaimViewEntrySystem() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// One claim flow's popup.
class IRewardsClaimFlowViewEntrySystem {
 public:
  virtual ~IRewardsClaimFlowViewEntrySystem() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

using ViewJournal = std::shared_ptr<std::vector<std::string>>;

class RecordingRewardsClaimViewEntrySystem final : public IRewardsClaimViewEntrySystem {
 public:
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

class RecordingRewardsClaimFlowViewEntrySystem final : public IRewardsClaimFlowViewEntrySystem {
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

}  // namespace game::stand_ins
