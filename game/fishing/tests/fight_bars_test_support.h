#pragma once
// What the fight bars' tests share: a bar laid out with its fill, and the
// screen's alert as it is told.
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/progress_bars.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/ui/screen_alert_service.h"
#include "platform/engine/value_types.h"

namespace game::fishing::testing {

// A bar of `size` with its fill stretched over it.
inline std::shared_ptr<SimpleUiProgressbarController> MakeBar(const std::string& name, platform::engine::Vector2 size,
                                                              bool reverse = false, bool vertical = false) {
  auto rect = FightInterfaceTest::Rect(name, size);
  auto bar = rect->gameObject().AddComponent<SimpleUiProgressbarController>();
  bar->_fill = FightInterfaceTest::Rect("Fill", {0, 0}, rect.get());
  bar->_reverseFill = reverse;
  bar->_verticalFill = vertical;
  return bar;
}

class RecordingScreenAlerts final : public ui::IScreenAlertService {
 public:
  void Activate() override { calls.push_back("alert on"); }
  void Deactivate() override { calls.push_back("alert off"); }
  std::vector<std::string> calls;
};

}  // namespace game::fishing::testing
