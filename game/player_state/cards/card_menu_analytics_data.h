#pragma once
// How often the cards menu was opened per area, as the analytics of item
// upgrades read it.
#include <cstdint>

namespace game::player_state {

class ICardMenuAnalyticsData {
 public:
  virtual ~ICardMenuAnalyticsData() = default;
  // 0 for an area never counted.
  virtual int32_t GetLocationCounter(int32_t area) const = 0;
  // The sum over all areas.
  virtual int32_t GetGeneralCounter() const = 0;
};

}  // namespace game::player_state
