/*
 * Records session-recorder calls as Call values, each setting only its kind and the field that
 * kind uses, so the rest stay at their defaults. The three interface methods build the Call and
 * its log line and pass both to Record, which appends under the mutex and logs after releasing it.
 * Recording turns true with the first setup call, and nothing here turns it back.
 */
#include "platform/sdk/session_recorder.h"

#include "platform/engine/log_console.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {

namespace {
ServiceSlot<ISessionRecorder>& SessionRecorderSlot() {
  static ServiceSlot<ISessionRecorder> slot;
  return slot;
}
const char* Flag(bool value) { return value ? "1" : "0"; }
}  // namespace

std::string ToString(SessionRenderingMode mode) {
  switch (mode) {
    case SessionRenderingMode::Native:
      return "Native";
    case SessionRenderingMode::NoRendering:
      return "NoRendering";
  }
  // Values outside the enum print as their number, so 2 gives "2".
  return std::to_string(static_cast<int32_t>(mode));
}

void RecordingSessionRecorder::SetupAndStartRecording(const SessionRecorderOptions& options) {
  Call call;
  call.Kind = CallKind::SetupAndStart;
  call.Options = options;
  // The line reads options, not call: the order in which the two arguments are evaluated is
  // unspecified, and call may already be moved from.
  Record(std::move(call), std::string("[SessionRecorder] SetupAndStartRecording crashReporterLink=") +
                              Flag(options.CrashReporterLink) + " newSession=" + Flag(options.StartNewSession) +
                              " newUser=" + Flag(options.StartNewUser));
}

void RecordingSessionRecorder::SetUserIdentifier(const std::string& userId) {
  Call call;
  call.Kind = CallKind::UserIdentifier;
  call.UserId = userId;
  Record(std::move(call), "[SessionRecorder] SetUserIdentifier");
}

void RecordingSessionRecorder::SetRenderingMode(SessionRenderingMode mode) {
  Call call;
  call.Kind = CallKind::RenderingMode;
  call.Mode = mode;
  Record(std::move(call), "[SessionRecorder] SetRenderingMode " + ToString(mode));
}

std::vector<RecordingSessionRecorder::Call> RecordingSessionRecorder::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

bool RecordingSessionRecorder::Recording() const {
  std::lock_guard lock(mutex_);
  return recording_;
}

void RecordingSessionRecorder::Record(Call call, const std::string& line) {
  {
    std::lock_guard lock(mutex_);
    if (call.Kind == CallKind::SetupAndStart) recording_ = true;
    calls_.push_back(std::move(call));
  }
  engine::EngineLog::Log(line);
}

ISessionRecorder& SessionRecorder::Current() {
  // Allocated and never freed, so the default recorder stays usable while other statics are
  // destroyed at exit.
  static auto* fallback = new std::shared_ptr<RecordingSessionRecorder>(std::make_shared<RecordingSessionRecorder>());
  ISessionRecorder* recorder = SessionRecorderSlot().Get();
  return recorder ? *recorder : **fallback;
}
void SessionRecorder::Install(std::shared_ptr<ISessionRecorder> recorder) { SessionRecorderSlot().Install(std::move(recorder)); }

}  // namespace platform::sdk
