#pragma once
// The real development log over a bus of its own, with every text it sends
// kept in order. The reload count is 0: no preference store is needed.
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/development_log.h"
#include "platform/di/signal_bus.h"
#include "platform/system/disposable.h"

namespace game::services::analytics::testing {

class RecordingDevelopmentLog final {
 public:
  RecordingDevelopmentLog();
  ~RecordingDevelopmentLog();
  RecordingDevelopmentLog(const RecordingDevelopmentLog&) = delete;
  RecordingDevelopmentLog& operator=(const RecordingDevelopmentLog&) = delete;

  // The logger the code under test holds; it is the current one while this lives.
  const std::shared_ptr<DTDLogger>& Logger() const { return logger_; }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::shared_ptr<platform::di::SignalBus> bus_;
  std::shared_ptr<DTDLogger> logger_;
  platform::DisposablePtr subscription_;
  std::vector<std::string> texts_;
};

}  // namespace game::services::analytics::testing
