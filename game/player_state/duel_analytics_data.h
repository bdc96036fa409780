#pragma once
// Where the latest duel was started from, for the duel-start analytics
// event; the duel entry writes it on every entry and never resets it.
#include <cstdint>

namespace game::player_state {

enum class DuelStartSource : int32_t {
  MainScreen = 0,
  Popup = 1,
  // No caller; kept for the analytics mapping.
  Leagues = 2,
  DuelChests = 3,
  DailyChallenge = 4,
  QuestEvent = 5,
  Unfinished = 6,
};

class IDuelAnalyticsData {
 public:
  virtual ~IDuelAnalyticsData() = default;
  virtual ::game::player_state::DuelStartSource DuelStartSource() const = 0;
};

}  // namespace game::player_state
