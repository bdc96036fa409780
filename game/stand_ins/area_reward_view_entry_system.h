#pragma once
// The has-rewards mark of the area-reward page entry, until the main screen's
// entries exist. The recording form keeps the mark and every call.
#include <string>
#include <vector>

namespace game::stand_ins {

class IAreaRewardViewEntrySystem {
 public:
  virtual ~IAreaRewardViewEntrySystem() = default;
  virtual void RewardsAvailable() = 0;
  virtual void RewardsUnavailable() = 0;
};

class RecordingAreaRewardViewEntrySystem final : public IAreaRewardViewEntrySystem {
 public:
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

}  // namespace game::stand_ins
