#pragma once
// The reel button's touches turned into the pulling flags and the events the
// reel view, the radar, the tutorial and analytics listen to. Reel mode takes
// presses, releases and drags; button mode takes only clicks (and releases).
// Press stamps and the hold threshold run on scaled game time, so slow motion
// delays holding. Update sets Holding, LateUpdate clears Taped: a tap is seen
// for the rest of the frame its press arrived in. Main thread only.
#include <optional>

#include "game/fishing/pulling/reel_input.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/system/event.h"

namespace game::fishing::pulling {

// The pointer movement an event carries; absent when the event has no
// pointer information.
struct ReelPointerEvent {
  std::optional<float> DeltaX;
  std::optional<float> DeltaY;
};

struct ReelDragDelta {
  float X = 0;
  float Y = 0;
  bool operator==(const ReelDragDelta&) const = default;
};

class ReelInputController final : public IReelInput, public platform::di::ITickable, public platform::di::ILateTickable {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IReelInput, platform::di::ITickable, platform::di::ILateTickable>;

  ReelInputController();

  platform::Event<> OnClick;
  platform::Event<> ReelModeEnabled;
  platform::Event<> ButtonModeEnabled;
  platform::Event<> PointerDown;
  platform::Event<> PointerUp;
  platform::Event<ReelDragDelta> PointerDrag;
  platform::Event<> OnStateChange;
  platform::Event<> OnPowerMove;
  platform::Event<bool> PowerMoveToggled;

  bool Holding() const override { return _holding; }
  bool Taped() const override { return _taped; }
  bool PowerMoveTaped() const override { return _powerMoveTaped; }
  bool ButtonPressed() const override { return _buttonPressed; }
  float TapDuration() const override { return _tapDuration; }
  void SetTapDuration(float seconds) override { _tapDuration = seconds; }

  // The engine button component's enabled flag; setting it raises nothing.
  bool IsButtonMode() const { return _buttonEnabled; }
  void SetIsButtonMode(bool value) { _buttonEnabled = value; }
  // The power-move area's touch-receiving flag follows the mode.
  bool PowerMoveModeActive() const { return _powerMoveModeActive; }
  void SetPowerMoveModeActive(bool value);
  bool PowerMoveAreaReceivesTouches() const { return _powerMoveAreaReceivesTouches; }
  float CurrentTapDuration() const;

  void SetReelMode();
  void SetButtonMode();
  void TogglePowerMove(bool value);
  void OnPointerDown(const ReelPointerEvent* eventData = nullptr);
  void OnPointerUp(const ReelPointerEvent* eventData = nullptr);
  void OnPointerDrag(const ReelPointerEvent* eventData);
  void EndDrag();
  void SimulateClick() { OnClick(); }
  // The engine button's click: raises OnClick while the button is enabled.
  void ClickButton();
  // The component switched off: flags cleared, power-move mode off.
  void OnDisable();

  void Tick() override { Update(); }
  void LateTick() override { LateUpdate(); }
  void Update();
  void LateUpdate();

 private:
  void SetHolding(bool value);
  void SetTaped(bool value);
  void SetPowerMoveTaped(bool value);

  bool _buttonEnabled = false;
  bool _powerMoveAreaReceivesTouches = false;
  bool _holding = false;
  bool _taped = false;
  bool _powerMoveTaped = false;
  double _pressTimestamp = 0;
  bool _powerMoveModeActive = false;
  float _tapDuration = 0.2f;
  bool _buttonPressed = false;
};

}  // namespace game::fishing::pulling
