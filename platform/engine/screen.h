#pragma once
// The device screen, headless: a size in pixels that tests and the client
// set; nothing is drawn.
#include <string>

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
  // Landscape 1920 x 1080 until set.
  static void SetResolution(int width, int height);
};

}  // namespace platform::engine
