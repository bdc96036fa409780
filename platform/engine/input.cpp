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

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Key(key).downFrame == Time::frameCount(); }

bool Input::GetKey(KeyCode key) {
  const KeyState& state = Key(key);
  return state.held && state.downFrame <= Time::frameCount();
}

void Input::PressKey(KeyCode key) {
  KeyState& state = Key(key);
  if (state.held) return;  // no repeat while held
  state.held = true;
  state.downFrame = Time::frameCount() + 1;
}

void Input::ReleaseKey(KeyCode key) { Key(key).held = false; }

void detail::ResetInput() { Keys().fill({}); }

}  // namespace platform::engine
