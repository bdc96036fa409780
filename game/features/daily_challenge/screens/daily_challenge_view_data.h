#pragma once
// What the leaderboard list draws: one item per participant and one reward
// per rewarded place. Both rankings build these; the list reads nothing else.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/player_state/rod_part_upgrades.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class Sprite;
}

namespace game::features::daily_challenge {

struct DailyChallengeViewData {
  struct DailyChallengeLeaderboardItem {
    DailyChallengeLeaderboardItem() = default;
    DailyChallengeLeaderboardItem(std::string name, std::shared_ptr<platform::engine::Sprite> avatar,
                                  std::shared_ptr<platform::engine::Sprite> country,
                                  std::optional<player_state::RodInformation> rodInformation, int32_t score,
                                  int32_t place)
        : Name(std::move(name)),
          Avatar(std::move(avatar)),
          Country(std::move(country)),
          RodInformation(std::move(rodInformation)),
          Score(score),
          Place(place) {}

    std::string Name;
    std::shared_ptr<platform::engine::Sprite> Avatar;
    std::shared_ptr<platform::engine::Sprite> Country;
    std::optional<player_state::RodInformation> RodInformation;
    int32_t Score = 0;
    int32_t Place = 0;
  };

  struct DailyChallengeRewardItem {
    ::Common::Base::Types::Structs::ItemValue Reward;
  };

  // Every participant, the player included, in place order.
  std::vector<DailyChallengeLeaderboardItem> Opponents;
  DailyChallengeLeaderboardItem Player;
  // Negative: the player's row has no place to move from.
  int32_t PreviousPlayerPlace = -1;
  // Entry i is shown beside place i + 1.
  std::vector<DailyChallengeRewardItem> Rewards;
};

using DailyChallengeLeaderboardItem = DailyChallengeViewData::DailyChallengeLeaderboardItem;
using DailyChallengeRewardItem = DailyChallengeViewData::DailyChallengeRewardItem;

}  // namespace game::features::daily_challenge
