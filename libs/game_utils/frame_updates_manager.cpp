/*
 * Forwards four frame loop callbacks to the hub's own events. The constructor registers them on
 * the given loop, or on the current one, and the destructor removes them.
 */
#include "libs/game_utils/frame_updates_manager.h"

#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

using platform::engine::FrameLoop;

namespace {

FrameLoop& RequireLoop() {
  auto* loop = FrameLoop::Current();
  if (!loop) throw platform::InvalidOperationException("No frame loop is running.");
  return *loop;
}

}  // namespace

FrameUpdatesManager::FrameUpdatesManager(FrameLoop& loop) {
  engineCallbacks_.Add(loop.OnUpdate.Add([this] { OnUpdate(); }));
  engineCallbacks_.Add(loop.OnFixedUpdate.Add([this] { OnFixedUpdate(); }));
  engineCallbacks_.Add(loop.OnLateUpdate.Add([this] { OnLateUpdate(); }));
  engineCallbacks_.Add(loop.OnApplicationFocus.Add([this](bool hasFocus) { OnApplicationFocused(hasFocus); }));
}

FrameUpdatesManager::FrameUpdatesManager() : FrameUpdatesManager(RequireLoop()) {}

// The callbacks hold a bare this, so they must be gone before the events they raise.
FrameUpdatesManager::~FrameUpdatesManager() { engineCallbacks_.Dispose(); }

}  // namespace Quellbay::Utils
