/*
 * Gathers a rate from each frame, turns the sum into a mean when the interval runs out, and draws
 * the latest mean every frame.
 */
#include "game/ui/widgets/hud_fps.h"

#if ORV_DEVELOPER_TOOLS
#include "platform/engine/engine_settings.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/system/format.h"
#include "platform/ui/gui_labels.h"

namespace game::ui {

namespace engine = platform::engine;

void HUDFPS::Start() {
  timeleft = updateInterval;
  engine::EngineSettings::targetFrameRate = 60;
}

void HUDFPS::LateUpdate() {
  // Real frame time: the figure is game time per real second.
  const float dt = engine::Time::unscaledDeltaTime();
  timeleft -= dt;
  // A 0.02 s frame at time scale 1 adds 50; the check avoids dividing by zero.
  if (dt > 0) accum += engine::Time::timeScale() / dt;
  ++frames;
  if (timeleft <= 0) {
    fps = accum / static_cast<float>(frames);
    format = platform::FormatText("{0:F2}", fps);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
  }
  const engine::Color color = fps < 15 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 0, 1};
  // The text stays empty until the first interval ends. The font follows the screen: a height of
  // 1080 gives 54.
  platform::ui::GuiLabels::Label(
      {engine::Rect{0, 0, 150, 150}, format, static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.05f), color});
}

}  // namespace game::ui
#endif
