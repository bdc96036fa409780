#pragma once
// A graphic that captures the screen into a blurred texture, headless: a
// capture is answered on the next frame with a numbered request, and a
// released texture is let go on the next frame. Counts both for tests.
#include <functional>
#include <utility>

#include "platform/ui/widgets.h"

namespace platform::ui {

struct SnapshotCaptureRequest {
  int serial = 0;
  friend bool operator==(const SnapshotCaptureRequest&, const SnapshotCaptureRequest&) = default;
};

class ScreenSnapshot final : public Graphic {
 public:
  void Capture(std::function<void(SnapshotCaptureRequest)> onCaptured) {
    ++captures_;
    pendingCapture_ = std::move(onCaptured);
    capturePending_ = true;
  }
  void Release() {
    ++releases_;
    releasePending_ = hasTexture_;
  }
  // Still true on the frame of a release.
  bool HasCapturedTexture() const { return hasTexture_; }
  int captures() const { return captures_; }
  int releases() const { return releases_; }

 protected:
  void Update() override {
    if (releasePending_) {
      releasePending_ = false;
      hasTexture_ = false;
    }
    if (capturePending_) {
      capturePending_ = false;
      hasTexture_ = true;
      auto callback = std::move(pendingCapture_);
      pendingCapture_ = {};
      if (callback) callback(SnapshotCaptureRequest{++serial_});
    }
  }

 private:
  std::function<void(SnapshotCaptureRequest)> pendingCapture_;
  bool capturePending_ = false;
  bool releasePending_ = false;
  bool hasTexture_ = false;
  int captures_ = 0;
  int releases_ = 0;
  int serial_ = 0;
};

}  // namespace platform::ui
