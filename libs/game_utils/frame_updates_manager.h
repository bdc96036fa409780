#pragma once
// The frame-update hub: the engine's per-frame, fixed-step and late-frame
// callbacks and the focus change, republished as events for plain classes.
// Subscribing and unsubscribing are safe from any thread; the events are
// raised on the main thread.
#include "platform/engine/frame_loop.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {

class FrameUpdatesManager final : public platform::engine::Component {
 public:
  explicit FrameUpdatesManager(platform::engine::FrameLoop& loop);
  // On the current frame loop; InvalidOperationException without one.
  FrameUpdatesManager();
  ~FrameUpdatesManager() override;
  FrameUpdatesManager(const FrameUpdatesManager&) = delete;
  FrameUpdatesManager& operator=(const FrameUpdatesManager&) = delete;

  platform::Event<> OnUpdate;
  platform::Event<> OnFixedUpdate;
  platform::Event<> OnLateUpdate;
  platform::Event<bool> OnApplicationFocused;

 private:
  platform::CompositeDisposable engineCallbacks_;
};

}  // namespace Quellbay::Utils
