#include "tools/local_server/fault_script.h"

#include <sstream>

namespace LocalServer {

void FaultScript::Add(uint8_t code, Fault fault, int times) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < times; ++i) script_[code].push_back(fault);
}

void FaultScript::Release() {
  std::lock_guard lock(mutex_);
  ++releases_;
  released_.notify_all();
}

void FaultScript::Reset() {
  std::lock_guard lock(mutex_);
  script_.clear();
  received_.clear();
  ++releases_;
  released_.notify_all();
}

std::optional<FaultScript::Fault> FaultScript::Take(uint8_t code) {
  std::unique_lock lock(mutex_);
  received_.push_back(code);
  auto it = script_.find(code);
  if (it == script_.end() || it->second.empty()) return std::nullopt;
  const Fault fault = it->second.front();
  it->second.pop_front();
  if (fault.What != Fault::Kind::Hold) return fault;
  const uint64_t seen = releases_;
  ++held_;
  released_.wait(lock, [&] { return releases_ != seen; });
  --held_;
  return std::nullopt;
}

std::vector<uint8_t> FaultScript::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

int FaultScript::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

std::string FaultScript::Command(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  int code = 0, value = 0, times = 1;
  auto operation = [&](bool withValue) {
    if (!(in >> code) || code < 0 || code > 255 || (withValue && !(in >> value))) return false;
    if (!(in >> times)) times = 1;
    return times > 0;
  };
  if (verb == "result" || verb == "status" || verb == "hold") {
    const bool hold = verb == "hold";
    if (!operation(!hold)) return "error: " + verb + " <code>" + (hold ? "" : " <value>") + " [times]";
    const Fault::Kind kind = hold ? Fault::Kind::Hold : verb == "result" ? Fault::Kind::ResultCode : Fault::Kind::HttpStatus;
    Add(static_cast<uint8_t>(code), {kind, value}, times);
    return "ok";
  }
  if (verb == "release") return Release(), "ok";
  if (verb == "reset") return Reset(), "ok";
  if (verb == "held") return std::to_string(Held());
  if (verb == "received") {
    std::string out;
    for (uint8_t received : Received()) out += (out.empty() ? "" : " ") + std::to_string(received);
    return out.empty() ? "none" : out;
  }
  return "error: unknown command";
}

}  // namespace LocalServer
