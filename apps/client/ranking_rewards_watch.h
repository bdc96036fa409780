#pragma once
// The two rankings' reward screens as the headless player meets them: the
// championship rewards screen once its claim can be pressed, and the daily
// challenge reward popup's "Claim!". Each press prints what it claims.
#include <optional>
#include <string>

#include "apps/client/headless_player.h"
#include "shared_model/structs/item_keys.h"

namespace client {

// "Currency/2 x50", or "nothing".
std::string ItemText(const std::optional<::Common::Base::Types::Structs::ItemValue>& item);

class RankingRewardsWatch {
 public:
  explicit RankingRewardsWatch(HeadlessPlayer& player) : player_(player) {}

  // Once per frame.
  void Update();

 private:
  void Championship();
  void DailyChallenge();

  HeadlessPlayer& player_;
  // Pressed in the current showing of each.
  bool championshipClaimed_ = false;
  bool dailyClaimed_ = false;
};

}  // namespace client
