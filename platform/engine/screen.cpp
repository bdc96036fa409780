#include "platform/engine/screen.h"

#include <atomic>

namespace platform::engine {

namespace {
std::atomic<int> screenWidth{1920};
std::atomic<int> screenHeight{1080};
}  // namespace

std::string Resolution::ToString() const {
  return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
}

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
Resolution Screen::currentResolution() { return {screenWidth, screenHeight, 60}; }
void Screen::SetResolution(int width, int height) {
  screenWidth = width;
  screenHeight = height;
}

}  // namespace platform::engine
