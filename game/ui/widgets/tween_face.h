#pragma once
// A tween ready to play: Play(onComplete) calls onComplete once when it ends.
#include <functional>

namespace game::ui {

class ITween {
 public:
  virtual ~ITween() = default;
  virtual void Play() = 0;
  virtual void Play(std::function<void()> onComplete) = 0;
};

}  // namespace game::ui
