#pragma once
// The scripted fish schedule: which fish the player lands on the n-th
// successful catch, while the fishing configuration switches it on.
#include <cstdint>

#include "game/player_state/fish_records.h"
#include "platform/di/dependencies.h"

namespace game::fishing {

class IFishProvider {
 public:
  virtual ~IFishProvider() = default;
  // Only this looks at the switch.
  virtual bool HasWithSuccessfulFishings(int32_t successfulFishings) const = 0;
  // The first row in the table's order; KeyNotFoundException when none matches.
  virtual player_state::Fish GetFishById(int16_t id) const = 0;
  virtual player_state::Fish GetFishBySuccessfulFishings(int32_t successfulFishings) const = 0;
  virtual player_state::FishStats GetFishStatsBySuccessfulFishings(int32_t successfulFishings) const = 0;
};

class FishProvider final : public IFishProvider {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IFishProvider>;

  bool HasWithSuccessfulFishings(int32_t successfulFishings) const override;
  player_state::Fish GetFishById(int16_t id) const override;
  player_state::Fish GetFishBySuccessfulFishings(int32_t successfulFishings) const override;
  player_state::FishStats GetFishStatsBySuccessfulFishings(int32_t successfulFishings) const override;
};

}  // namespace game::fishing
