#pragma once
// The keyboard as game code reads it, per frame. There is no device here:
// whoever plays the player (a test, a headless driver) presses and releases
// keys, and a press counts as "down" in the next frame the loop runs.
// Main thread only; a new frame loop starts with every key up.
#include <cstdint>

namespace platform::engine {

enum class KeyCode : uint8_t { Space, Escape, Return, I, K, Count };

class Input {
 public:
  // True in the one frame after the press.
  static bool GetKeyDown(KeyCode key);
  // True from the frame after the press until the release.
  static bool GetKey(KeyCode key);

  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);

  // A touch or a mouse button, as one pointer: held from the frame after
  // the press until the release.
  static void PressPointer();
  static void ReleasePointer();
  // True while any key or the pointer is held.
  static bool AnyHeld();
};

namespace detail {
void ResetInput();
}  // namespace detail

}  // namespace platform::engine
