/*
 * Turns a press of the space key into a rod load, advancing the counter first, so id 0 comes only
 * after 9.
 */
#include "game/fishing/rod/rod_reloading_tester.h"

#if ORV_DEVELOPER_TOOLS
#include "game/fishing/rod/game_rod.h"
#include "platform/engine/input.h"

namespace game::fishing {

void RodReloadingTester::Tick() {
  using platform::engine::Input;
  using platform::engine::KeyCode;
  if (!Input::GetKeyDown(KeyCode::Space)) return;
  _counter = (_counter + 1) % Range;
  _loader->LoadRodAsync(_counter).Forget();
}

}  // namespace game::fishing
#endif
