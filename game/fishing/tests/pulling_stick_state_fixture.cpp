/*
 * Sets up the stick fight on top of the classic fixture. The base constructor has already run, so
 * its state, host, interface and doubles can be used here; the constructor adds the canvas, the
 * joystick layout, a camera and the mechanics, then builds the strategy from them all. EnterStick
 * starts that strategy with callbacks that log the exit and then leave the state.
 */
#include "game/fishing/tests/pulling_state_fixture.h"

#include <nlohmann/json.hpp>

namespace game::fishing::testing::pulling_state {

// The stick fight's layout, mechanics and strategy, compiled apart from the
// classic fight's fixture they derive from.
PullingStickState::PullingStickState() {
  auto canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1000, 500});
  canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  const auto layout = MakePullingStickLayout(
      nlohmann::json::parse(R"({"_radius": 50, "_followRate": 1, "_maxAllowedCombo": 10, "_arrowFollowRate": 1})"));
  // The controller is taken from the instance placed under the canvas, not from the layout it was
  // made from.
  stickUi = platform::engine::Instantiate(*layout, &canvas->transform())->GetComponent<PullingStickUIController>();
  stickUi->Construct(canvas);
  stickUi->_hint->Construct(host, nullptr);
  camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
  camera->transform().SetPosition({0, 5, -20});
  mechanics = std::make_shared<pulling::PullingStickMechanics>(stickModel, state, camera, std::make_shared<FixedStickBalancing>());
  // Comes last because Make reads the stick model, the mechanics and the joystick set up above.
  stick = Make();
}

std::shared_ptr<PullingStickStateStrategy> PullingStickState::Make() {
  return std::make_shared<PullingStickStateStrategy>(stickModel, mechanics, settings, state, factory, ui->fishBait, rodMove, stickUi,
                                                     ui->healthBar, ui->healthBarMover, ui->waterCircles, ui->reelAudio,
                                                     ui->reelAudioMechanics, host, std::make_shared<RecordingSetup>(calls),
                                                     std::make_shared<PullModelProvider>(PullingState::model), rods);
}

// The entry is logged before Exit is called, so whatever Exit logs comes after it. The callbacks
// reach `stick` through the fixture when they fire, so they act on the strategy that is current
// then.
void PullingStickState::EnterStick() {
  callbacks = std::make_shared<sm::PullingStateCallbacks>(
      platform::Action([this] {
        calls.push_back("LineBroke");
        stick->Exit();
      }),
      platform::Action([this] {
        calls.push_back("ExitState");
        stick->Exit();
      }));
  stick->Start(callbacks);
}

pulling::StickPullingValues FixedStickBalancing::StickValues() const {
  pulling::StickPullingValues values;
  values.ComboIncreaseRate = 1;
  values.ComboDecreaseRate = 1;
  values.TimeToShowHint = 10;
  // Short against the 120 frames of 0.1 s that the resting stick test allows, while TimeToShowHint
  // is twenty times longer, so the break comes due well before the hint.
  values.TimeToBreakLine = 0.5f;
  values.DamageMultiplier = 1;
  values.TargetZoneSize = 90;
  values.DirectionWeight = 1;
  values.MaxCombo = 10;
  return values;
}

}  // namespace game::fishing::testing::pulling_state
