#pragma once
// The base of start-up's recording services: each call is written to one
// shared CallLog as "<Service>.<Call>" and completes at once unless the log
// scripts it to fail or wait.
#include <string>
#include <utility>

#include "game/services/app_services/integrated_service.h"
#include "game/stand_ins/call_log.h"

namespace game::startup::testing {

class Recording {
 public:
  explicit Recording(stand_ins::CallLogPtr log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}

 protected:
  platform::async::Task<> Run(const std::string& call) const { return log_->Run(name_ + "." + call); }
  void Do(const std::string& call) const { log_->Do(name_ + "." + call); }

 private:
  stand_ins::CallLogPtr log_;
  std::string name_;
};

// An outside SDK whose start-up is one recorded call.
class RecordingIntegratedService final : public services::app_services::IIntegratedService, Recording {
 public:
  using Recording::Recording;
  platform::async::Task<> Initialise() override { return Run("Initialise"); }
};

}  // namespace game::startup::testing
