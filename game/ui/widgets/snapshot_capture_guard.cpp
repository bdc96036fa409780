/*
 * Runs release and capture of the snapshot as one cycle. Capture goes through Release first;
 * FinishRelease then calls StartCapture, and CaptureDone fades the colour back in and answers the
 * waiting callbacks. The two callback lists collect requests made meanwhile, and the three flags
 * decide whether a request starts a cycle or joins one. Without a coroutine manager the release
 * runs synchronously.
 */
#include "game/ui/widgets/snapshot_capture_guard.h"

#include <cmath>

#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"
#include "libs/foundation/log.h"

namespace game::ui {

namespace engine = platform::engine;

void UIEffectSnapshotSafeCaptureFix::Inject(platform::di::DiContainer& container,
                                            platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &UIEffectSnapshotSafeCaptureFix::Construct, container, arguments);
}

void UIEffectSnapshotSafeCaptureFix::OnEnable() {
  const auto& c = _cachedColor;
  // Read before Capture, whose release sets the snapshot's colour to zeros. The squared sum tells
  // an unset cache: {0, 0, 0, 0} gives 0 and is filled, {0, 0, 0, 1} gives 1 and is kept.
  if (_snapshot && c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 9.9999994e-11f) _cachedColor = _snapshot->color();
  if (_captureOnEnabled) Capture(nullptr);
}

void UIEffectSnapshotSafeCaptureFix::OnDisable() {
  if (_captureOnEnabled) Release(nullptr);
}

void UIEffectSnapshotSafeCaptureFix::Capture(CaptureCallback callback) {
  _onSafeCapture.push_back(std::move(callback));
  if (!_isReleasing && !_isCapturing) {
    // Set before Release, which without a coroutine manager gets to StartCapture, and perhaps
    // CaptureDone, before it returns.
    _capturingIsQueued = true;
    Release([this] { StartCapture(); });
    return;
  }
  // A queued capture, or the running one, serves this request too.
  if (_capturingIsQueued) return;
  if (!_isCapturing) _onSafeRelease.push_back([this] { StartCapture(); });
  _capturingIsQueued = true;
}

void UIEffectSnapshotSafeCaptureFix::StartCapture() {
  _isCapturing = true;
  if (_snapshot) _snapshot->Capture([this](platform::ui::SnapshotCaptureRequest request) { CaptureDone(request); });
}

void UIEffectSnapshotSafeCaptureFix::CaptureDone(platform::ui::SnapshotCaptureRequest request) {
  if (_snapshot) {
    auto snapshot = _snapshot;
    _colorTween = platform::ui::Tweens::To([snapshot] { return snapshot->color(); },
                                           [snapshot](engine::Color color) { snapshot->SetColor(color); },
                                           _cachedColor, 0.1f);
    // Cubic ease-out: at t = 0.5 it is already at 1 - 0.125 = 0.875.
    _colorTween->SetEase([](float t) { return 1 - std::pow(1 - t, 3.0f); });
  }
  // List and flags are reset before the calls, so a callback may ask for a new capture.
  auto callbacks = std::move(_onSafeCapture);
  _onSafeCapture.clear();
  _isCapturing = false;
  _capturingIsQueued = false;
  for (auto& callback : callbacks)
    if (callback) callback(request);
}

void UIEffectSnapshotSafeCaptureFix::Release(std::function<void()> callback) {
  _onSafeRelease.push_back(std::move(callback));
  if (_isReleasing) return;
  // A fade still running would bring back the colour that is cleared next.
  if (_colorTween) _colorTween->Kill(false);
  _colorTween = nullptr;
  if (_snapshot) _snapshot->SetColor({0, 0, 0, 0});
  _isReleasing = true;
  if (_routines) {
    _routines->RunCoroutine(ReleaseRoutine());
    return;
  }
  Orvendal::Logger::Log::Warn("Coroutine Manager is null");
  if (_snapshot) _snapshot->Release();
  FinishRelease();
}

engine::Routine UIEffectSnapshotSafeCaptureFix::ReleaseRoutine() {
  auto snapshot = _snapshot;
  if (snapshot) {
    snapshot->Release();
    while (snapshot->HasCapturedTexture()) co_yield nullptr;
  }
  FinishRelease();
}

// The callbacks are taken before they run, so one that asks again queues
// for the next release instead of changing the list being called.
void UIEffectSnapshotSafeCaptureFix::FinishRelease() {
  // With the flag still up, a Release made by a callback would be queued with nothing left to run
  // it.
  _isReleasing = false;
  auto callbacks = std::move(_onSafeRelease);
  _onSafeRelease.clear();
  for (auto& callback : callbacks)
    if (callback) callback();
}

}  // namespace game::ui
