/*
 * Gives the SDK tests one object that captures logs and stray failures and drives frames by hand.
 * Construction installs a global log writer and an error sink, and destruction removes both. A
 * test acts, calls Settle so that outside work and main-thread work take turns, then reads the
 * captured lines. The sink and the rig share ownership of the failure list, guarded by its mutex.
 */
#include "game/services/app_services/tests/sdk_test_rig.h"

#include "platform/async/error_sink.h"
#include "platform/async/outside_work.h"
#include "platform/system/exceptions.h"

namespace game::services::app_services::testing {

using Orvendal::Logger::CapturingLogWriter;

SdkTestRig::SdkTestRig() : log(CapturingLogWriter::InstallGlobal()) {
  // The sink may be called from any thread.
  platform::async::SetErrorSink([unobserved = unobserved_](const std::exception_ptr& error) {
    // Converted before the lock is taken, so the mutex covers only the append.
    std::string text = platform::ExceptionToString(error);
    std::lock_guard lock(unobserved->mutex);
    unobserved->texts.push_back(std::move(text));
  });
}

SdkTestRig::~SdkTestRig() {
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
}

void SdkTestRig::Settle(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    // Outside work comes first, so what it queues for the main thread can run in this round's
    // frame.
    platform::async::OutsideWork::Settle();
    engine.Step();
  }
}

std::shared_ptr<platform::engine::IMainThreadRunner> SdkTestRig::MainThread() {
  // An aliasing pointer with no owner: it keeps nothing alive, so it must not be used after the
  // rig is gone.
  return {std::shared_ptr<void>(), &engine.MainThread()};
}

std::vector<std::string> SdkTestRig::Unobserved() const {
  std::lock_guard lock(unobserved_->mutex);
  return unobserved_->texts;
}

std::vector<std::string> SdkTestRig::GameLines() const {
  std::vector<std::string> lines;
  for (const auto& entry : log->Entries()) lines.push_back(entry.text);
  return lines;
}

std::vector<std::string> SdkTestRig::GameLines(CapturingLogWriter::Op op) const { return log->Texts(op); }

std::vector<std::string> SdkTestRig::EngineLines() const {
  std::vector<std::string> lines;
  for (const auto& entry : console->Entries()) lines.push_back(entry.text);
  return lines;
}

bool SdkTestRig::Logged(const std::string& text) const {
  for (const auto& lines : {GameLines(), EngineLines()})
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace game::services::app_services::testing
