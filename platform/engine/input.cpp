/*
 * Turns presses and releases into per-frame answers by comparing a stored frame number with the
 * current one. Keys and the pointer share the same state and rules.
 */
#include "platform/engine/input.h"

#include <array>
#include <cstddef>

#include "platform/engine/time.h"

namespace platform::engine {

namespace {

struct KeyState {
  // The frame the last press counts in; -1: never pressed.
  int64_t downFrame = -1;
  bool held = false;
};

std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)>& Keys() {
  static std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys;
  return keys;
}

KeyState& Key(KeyCode key) { return Keys()[static_cast<std::size_t>(key)]; }

KeyState& Pointer() {
  static KeyState pointer;
  return pointer;
}

bool Held(const KeyState& state) { return state.held && state.downFrame <= Time::frameCount(); }

void Press(KeyState& state) {
  if (state.held) return;  // no repeat while held
  state.held = true;
  // Pressed during frame 10, a key gets downFrame 11: GetKeyDown is true in frame 11 only, and
  // GetKey from then until the release.
  state.downFrame = Time::frameCount() + 1;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Key(key).downFrame == Time::frameCount(); }

bool Input::GetKey(KeyCode key) { return Held(Key(key)); }

void Input::PressKey(KeyCode key) { Press(Key(key)); }

// Leaves downFrame alone, so a key pressed and released between two frames still reads as down in
// the next one.
void Input::ReleaseKey(KeyCode key) { Key(key).held = false; }

void Input::PressPointer() { Press(Pointer()); }

void Input::ReleasePointer() { Pointer().held = false; }

bool Input::AnyHeld() {
  if (Held(Pointer())) return true;
  for (const auto& key : Keys())
    if (Held(key)) return true;
  return false;
}

void detail::ResetInput() {
  Keys().fill({});
  Pointer() = {};
}

}  // namespace platform::engine
