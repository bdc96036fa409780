#pragma once
// The device screen, headless: a size in pixels that tests and the client
// set; nothing is drawn.
#include <string>

#include "platform/engine/transform.h"

namespace platform::engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  // "1920 x 1080 @ 60Hz"
  std::string ToString() const;
};

class Screen {
 public:
  static int width();
  static int height();
  static Resolution currentResolution();
  // Landscape 1920 x 1080 until set. Setting a size resets the safe area to
  // the whole screen.
  static void SetResolution(int width, int height);
  // Dots per inch; 0 when the device does not report it. 0 until set.
  static float dpi();
  static void SetDpi(float dpi);
  // The part of the screen clear of notches and rounded corners, in pixels
  // from the bottom left.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
};

}  // namespace platform::engine
