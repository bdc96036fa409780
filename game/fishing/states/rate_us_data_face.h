#pragma once
// What the pre-fishing ceremonies ask of the rate-us prompt, which comes
// after the round: whether the prompt is due now, and whether it is done for
// this run of the game.
#include "platform/reactive/reactive_property.h"

namespace game::fishing {

class IRateUsData {
 public:
  virtual ~IRateUsData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& NeedToShow() const = 0;
  virtual bool Shown() const = 0;
};

}  // namespace game::fishing
