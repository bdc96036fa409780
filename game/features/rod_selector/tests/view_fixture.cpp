/*
 * Builds the wheel from its layout under a 1080 by 1920 canvas, injects its services, and gives
 * tests helpers that run frames until a task ends. The constructor leaves the view asleep, so a
 * test that needs it active calls Wake.
 */
#include "game/features/rod_selector/tests/view_fixture.h"

#include <nlohmann/json.hpp>

#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector::testing {

WheelTest::WheelTest() {
  auto canvasObject = platform::engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1080, 1920});
  canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  view = BuildRodSelectorLayout(&canvasObject->transform(), nlohmann::json());
  services.Inject(*view);
}

WheelTest::~WheelTest() {
  // Done here, while the engine driver and the services still exist, since members are destroyed
  // only after this body.
  platform::engine::Object::Destroy(&canvas->gameObject());
  engine.Step();
  Orvendal::Logger::Log::SetLogger(nullptr);
}

void WheelTest::Wake() { view->gameObject().SetActive(true); }

bool WheelTest::Finish(const platform::async::Task<>& task, float dt) {
  return RodSelectorViewServices::PumpUntil(engine, [&] { return task.IsCompleted(); }, dt);
}

void WheelTest::Draw(const std::vector<player_state::RodCardPtr>& rods) {
  auto drawing = view->SetRodsAsync(rods);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(Finish(drawing));
  ASSERT_TRUE(drawing.IsCompletedSuccessfully());
}

}  // namespace game::features::rod_selector::testing
