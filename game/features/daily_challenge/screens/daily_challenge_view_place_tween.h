#pragma once
// The badge's rolling place number: two containers of texts slide past a
// window one number at a time, up for a better place, down for a worse one.
#include <cstdint>

#include "game/ui/daily_challenge_faces.h"
#include "platform/engine/game_object.h"

namespace game::features::daily_challenge {

class DailyChallengeViewPlaceTween : public platform::engine::Component, public ui::IDailyChallengeViewPlaceTween {
 public:
  // Both containers to the window.
  virtual void PrepareAnimation();
  virtual void SetPlacePositionWithOutAnimation(int32_t currentPlacement);
  void SetPlacePosition(int32_t currentPlacement, int32_t nextPlacement) override;
};

}  // namespace game::features::daily_challenge
