#pragma once
// One ordered record of the calls that the stand-ins of later subsystems
// receive, so a test reads the order in which start-up reached them. Each
// call completes at once unless it was scripted to fail or to wait.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/task.h"

namespace game::stand_ins {

class CallLog {
 public:
  // Records `call`; its task fails when the call was scripted to fail and
  // waits for Release when it was held.
  platform::async::Task<> Run(const std::string& call) {
    Record(call);
    if (auto failure = failures_.find(call); failure != failures_.end())
      return platform::async::Task<>::FromException(std::make_exception_ptr(std::runtime_error(failure->second)));
    if (auto held = held_.find(call); held != held_.end()) return held->second.Task();
    return platform::async::Task<>::CompletedTask();
  }
  // Records `call`; throws when it was scripted to fail.
  void Do(const std::string& call) {
    Record(call);
    if (auto failure = failures_.find(call); failure != failures_.end()) throw std::runtime_error(failure->second);
  }
  void Record(const std::string& call) { Calls.push_back(call); }

  void Fail(const std::string& call, std::string message) { failures_[call] = std::move(message); }
  void Hold(const std::string& call) { held_.emplace(call, platform::async::TaskCompletionSource<>()); }
  void Release(const std::string& call) {
    if (auto held = held_.find(call); held != held_.end()) {
      auto source = held->second;
      held_.erase(held);
      source.TrySetResult();
    }
  }
  // Drops the held calls unanswered: what waits on them is abandoned.
  void AbandonHeld() { held_.clear(); }
  bool Called(const std::string& call) const {
    for (const auto& c : Calls)
      if (c == call) return true;
    return false;
  }

  std::vector<std::string> Calls;

 private:
  std::map<std::string, std::string> failures_;
  std::map<std::string, platform::async::TaskCompletionSource<>> held_;
};

using CallLogPtr = std::shared_ptr<CallLog>;

}  // namespace game::stand_ins
