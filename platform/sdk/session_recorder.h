#pragma once
// Stand-in for the session-recording SDK that support uses to watch a
// player's session: set up with the app's project key (with its link to the
// crash reporter, a new session and a new user) and started, told the
// player's id, and switched between drawing the screen and drawing nothing
// of it. Headless nothing is recorded: the recording SDK keeps every call
// with its exact values and writes one plain engine-log line per call, which
// names neither the key nor the id.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sdk {

enum class SessionRenderingMode : int32_t { Native = 0, NoRendering = 1 };
std::string ToString(SessionRenderingMode mode);

struct SessionRecorderOptions {
  std::string ProjectKey;
  bool CrashReporterLink = false;
  bool StartNewSession = false;
  bool StartNewUser = false;
  bool operator==(const SessionRecorderOptions&) const = default;
};

class ISessionRecorder {
 public:
  virtual ~ISessionRecorder() = default;
  virtual void SetupAndStartRecording(const SessionRecorderOptions& options) = 0;
  virtual void SetUserIdentifier(const std::string& userId) = 0;
  virtual void SetRenderingMode(SessionRenderingMode mode) = 0;
};

class RecordingSessionRecorder final : public ISessionRecorder {
 public:
  enum class CallKind { SetupAndStart, UserIdentifier, RenderingMode };
  struct Call {
    CallKind Kind = CallKind::SetupAndStart;
    SessionRecorderOptions Options;
    std::string UserId;
    SessionRenderingMode Mode = SessionRenderingMode::Native;
    bool operator==(const Call&) const = default;
  };

  // "[SessionRecorder] SetupAndStartRecording crashReporterLink=<0|1> newSession=<0|1> newUser=<0|1>"
  void SetupAndStartRecording(const SessionRecorderOptions& options) override;
  // "[SessionRecorder] SetUserIdentifier"
  void SetUserIdentifier(const std::string& userId) override;
  // "[SessionRecorder] SetRenderingMode <mode>"
  void SetRenderingMode(SessionRenderingMode mode) override;

  std::vector<Call> Calls() const;
  bool Recording() const;

 private:
  void Record(Call call, const std::string& line);
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  bool recording_ = false;
};

class SessionRecorder {
 public:
  // The installed SDK; a recording one until another is installed.
  static ISessionRecorder& Current();
  // Null restores the default recording SDK.
  static void Install(std::shared_ptr<ISessionRecorder> recorder);
};

// Installs a fresh recording SDK for the lifetime of a scope (tests).
class ScopedSessionRecorder {
 public:
  ScopedSessionRecorder() : recorder_(std::make_shared<RecordingSessionRecorder>()) { SessionRecorder::Install(recorder_); }
  ~ScopedSessionRecorder() { SessionRecorder::Install(nullptr); }
  ScopedSessionRecorder(const ScopedSessionRecorder&) = delete;
  ScopedSessionRecorder& operator=(const ScopedSessionRecorder&) = delete;
  RecordingSessionRecorder* operator->() const { return recorder_.get(); }

 private:
  std::shared_ptr<RecordingSessionRecorder> recorder_;
};

}  // namespace platform::sdk
