#pragma once
// The frame-rate overlay of development builds: game-time frames per real
// second, averaged over half a second, red below 15.
#if ORV_DEVELOPER_TOOLS
#include <string>

#include "platform/engine/game_object.h"

namespace game::ui {

class HUDFPS final : public platform::engine::Component {
 public:
  float updateInterval = 0.5f;
  const std::string& Format() const { return format; }

 protected:
  void Start() override;
  // The immediate-mode pass, once a frame.
  void LateUpdate() override;

 private:
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  std::string format;
  float fps = 60;
};

}  // namespace game::ui
#endif
