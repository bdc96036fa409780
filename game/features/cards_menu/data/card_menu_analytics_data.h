#pragma once
// The cards menu's opening counters per area, kept for the application's
// lifetime; they travel as a JSON object of decimal area ids to counts
// ({"3":2}).
#include <cstdint>
#include <map>
#include <string>

#include "game/player_state/cards/card_menu_analytics_data.h"
#include "platform/di/dependencies.h"

namespace game::features::cards_menu {

class CardMenuAnalyticsData final : public player_state::ICardMenuAnalyticsData {
 public:
  using Interfaces = platform::di::Contracts<player_state::ICardMenuAnalyticsData>;

  int32_t GetLocationCounter(int32_t area) const override;
  int32_t GetGeneralCounter() const override;
  // Adds one, starting from 0.
  void IncrementCounter(int32_t area);
  std::string GetJson() const;
  // Replaces the counters; a text that reads as no map of area ids to
  // counts (null, empty, malformed) leaves them empty.
  void Init(const std::string& json);

 private:
  std::map<int32_t, int32_t> _counters;
};

}  // namespace game::features::cards_menu
