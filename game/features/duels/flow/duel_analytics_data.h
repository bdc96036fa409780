#pragma once
// Where the latest duel was started from. One for the application, written by
// every entry into a duel and never reset.
#include "game/player_state/duel_analytics_data.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class DuelAnalyticsData final : public player_state::IDuelAnalyticsData {
 public:
  using Dependencies = platform::di::Deps<>;

  ::game::player_state::DuelStartSource DuelStartSource() const override { return _duelStartSource; }
  void SetDuelStartSource(::game::player_state::DuelStartSource source) { _duelStartSource = source; }

 private:
  ::game::player_state::DuelStartSource _duelStartSource = ::game::player_state::DuelStartSource::MainScreen;
};

}  // namespace game::features::duels
