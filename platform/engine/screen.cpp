/*
 * Holds the screen's size, density and safe area in process-wide variables that the static setters
 * overwrite and the getters read.
 */
#include "platform/engine/screen.h"

#include <atomic>

namespace platform::engine {

namespace {
// Atomic, unlike the safe area, so other threads can read these three.
std::atomic<int> screenWidth{1920};
std::atomic<int> screenHeight{1080};
std::atomic<float> screenDpi{0};
// Main thread only, as every other user of the safe area.
Rect screenSafeArea{0, 0, 1920, 1080};
}  // namespace

std::string Resolution::ToString() const {
  return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
}

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
// The refresh rate is a constant 60; only the size follows SetResolution.
Resolution Screen::currentResolution() { return {screenWidth, screenHeight, 60}; }
void Screen::SetResolution(int width, int height) {
  screenWidth = width;
  screenHeight = height;
  // Replaces any earlier SetSafeArea, so set a custom area after the size: 800 by 600 gives {0, 0,
  // 800, 600}.
  screenSafeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}
float Screen::dpi() { return screenDpi; }
void Screen::SetDpi(float dpi) { screenDpi = dpi; }
Rect Screen::safeArea() { return screenSafeArea; }
void Screen::SetSafeArea(Rect area) { screenSafeArea = area; }

}  // namespace platform::engine
