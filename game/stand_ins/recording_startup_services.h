#pragma once
// Recording forms of the start-up's stand-in services: each call is written
// to one shared CallLog as "<Service>.<Call>" and completes at once unless
// the log scripts it to fail or wait.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/stand_ins/call_log.h"
#include "game/stand_ins/startup_services.h"

namespace game::stand_ins {

class Recording {
 public:
  explicit Recording(CallLogPtr log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}

 protected:
  Task<> Run(const std::string& call) const { return log_->Run(name_ + "." + call); }
  void Do(const std::string& call) const { log_->Do(name_ + "." + call); }

 private:
  CallLogPtr log_;
  std::string name_;
};

class RecordingIntegratedService final : public IIntegratedService, Recording {
 public:
  using Recording::Recording;
  Task<> Initialise() override { return Run("Initialise"); }
};


}  // namespace game::stand_ins
