/*
 * Declares the component that stands between screens and the snapshot. Capture and Release accept
 * an empty callback. Construct supplies the coroutine manager that lets a release wait until the
 * captured texture is gone; without it the release finishes at once. OnEnable and OnDisable use
 * the same two calls when _captureOnEnabled is set.
 */
#pragma once
// Serialises capturing and releasing the blurred screen snapshot: several
// screens may ask in one frame, but the snapshot sees one release, then one
// capture, and every asker of that capture receives its request.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/ui/screen_snapshot.h"
#include "platform/ui/tween.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::ui {

class UIEffectSnapshotSafeCaptureFix final : public platform::engine::Component {
 public:
  using CaptureCallback = std::function<void(platform::ui::SnapshotCaptureRequest)>;

  UIEffectSnapshotSafeCaptureFix() = default;
  // A copy starts idle: it takes over no pending callbacks and no cached colour, and needs its own
  // Construct for the coroutine manager.
  UIEffectSnapshotSafeCaptureFix(const UIEffectSnapshotSafeCaptureFix& other)
      : Component(other), _snapshot(other._snapshot), _captureOnEnabled(other._captureOnEnabled) {}

  std::shared_ptr<platform::ui::ScreenSnapshot> _snapshot;
  bool _captureOnEnabled = false;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> routines) { _routines = std::move(routines); }
  void Capture(CaptureCallback callback);
  void Release(std::function<void()> callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_snapshot); }

 private:
  void StartCapture();
  void CaptureDone(platform::ui::SnapshotCaptureRequest request);
  platform::engine::Routine ReleaseRoutine();
  void FinishRelease();

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _routines;
  std::vector<std::function<void()>> _onSafeRelease;
  std::vector<CaptureCallback> _onSafeCapture;
  bool _isReleasing = false;
  bool _isCapturing = false;
  // Up from the request until CaptureDone, so it also covers the capture while it runs.
  bool _capturingIsQueued = false;
  // The colour to fade back to; all zeros counts as not read yet.
  platform::engine::Color _cachedColor{0, 0, 0, 0};
  platform::ui::TweenPtr _colorTween;
};

}  // namespace game::ui
