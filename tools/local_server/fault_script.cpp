#include "tools/local_server/fault_script.h"

#include <algorithm>
#include <sstream>

#include "platform/crypto/encoding.h"

namespace LocalServer {

void FaultScript::Record(bool on) {
  std::lock_guard lock(mutex_);
  recording_ = on;
}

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
  deltas_.clear();
  received_.clear();
  lastHeaders_.clear();
  purchases_ = PurchasesInReply::Present;
  ++releases_;
  released_.notify_all();
}

void FaultScript::AttachDelta(uint8_t code, std::vector<uint8_t> delta) {
  std::lock_guard lock(mutex_);
  deltas_[code] = std::move(delta);
}

std::optional<FaultScript::Fault> FaultScript::Take(uint8_t code, const Headers& headers) {
  std::unique_lock lock(mutex_);
  if (recording_) {
    received_.push_back(code);
    lastHeaders_[code] = headers;
  }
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

void FaultScript::TakeDelta(uint8_t code, const std::function<bool(const std::vector<uint8_t>&)>& attach) {
  std::lock_guard lock(mutex_);
  const auto it = deltas_.find(code);
  if (it != deltas_.end() && attach(it->second)) deltas_.erase(it);
}

std::vector<uint8_t> FaultScript::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

int FaultScript::Count(uint8_t code) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(received_.begin(), received_.end(), code));
}

std::optional<FaultScript::Headers> FaultScript::LastHeaders(uint8_t code) const {
  std::lock_guard lock(mutex_);
  const auto it = lastHeaders_.find(code);
  if (it == lastHeaders_.end()) return std::nullopt;
  return it->second;
}

int FaultScript::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void FaultScript::SetPurchases(PurchasesInReply purchases) {
  std::lock_guard lock(mutex_);
  purchases_ = purchases;
}

PurchasesInReply FaultScript::Purchases() const {
  std::lock_guard lock(mutex_);
  return purchases_;
}

std::string FaultScript::Command(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  int code = 0, value = 0, times = 1;
  auto operationCode = [&] { return in >> code && code >= 0 && code <= 255; };
  auto operation = [&](bool withValue) {
    if (!operationCode() || (withValue && !(in >> value))) return false;
    if (!(in >> times)) times = 1;
    return times > 0;
  };
  if (verb == "result" || verb == "status" || verb == "hold" || verb == "drop" || verb == "cut") {
    const bool withValue = verb == "result" || verb == "status";
    if (!operation(withValue)) return "error: " + verb + " <code>" + (withValue ? " <value>" : "") + " [times]";
    const Fault::Kind kind = verb == "hold"   ? Fault::Kind::Hold
                             : verb == "drop" ? Fault::Kind::Drop
                             : verb == "cut"  ? Fault::Kind::Cut
                             : verb == "result" ? Fault::Kind::ResultCode
                                                : Fault::Kind::HttpStatus;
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
  if (verb == "count") {
    if (!operationCode()) return "error: count <code>";
    return std::to_string(Count(static_cast<uint8_t>(code)));
  }
  if (verb == "headers") {
    if (!operationCode()) return "error: headers <code>";
    const std::optional<Headers> headers = LastHeaders(static_cast<uint8_t>(code));
    return headers ? HeadersLine(*headers) : "none";
  }
  if (verb == "delta") {
    std::string hex;
    if (!operationCode() || !(in >> hex)) return "error: delta <code> <hex>";
    std::optional<platform::crypto::Bytes> delta = platform::crypto::TryFromHex(hex);
    if (!delta || !isDelta_ || !isDelta_(*delta)) return "error: not an encoded state delta";
    AttachDelta(static_cast<uint8_t>(code), std::move(*delta));
    return "ok";
  }
  if (verb == "purchases") {
    static const std::map<std::string, PurchasesInReply> kinds = {
        {"present", PurchasesInReply::Present}, {"empty", PurchasesInReply::Empty}, {"absent", PurchasesInReply::Absent}};
    std::string kind;
    in >> kind;
    const auto it = kinds.find(kind);
    if (it == kinds.end()) return "error: purchases present|empty|absent";
    SetPurchases(it->second);
    return "ok";
  }
  return "error: unknown command";
}

std::string HeadersLine(const FaultScript::Headers& headers) {
  std::string out;
  for (const auto& [name, value] : headers)
    out += (out.empty() ? "" : " ") + platform::crypto::UrlEscape(name) + "=" + platform::crypto::UrlEscape(value);
  return out;
}

std::optional<FaultScript::Headers> ParseHeadersLine(const std::string& line) {
  FaultScript::Headers headers;
  std::istringstream in(line);
  std::string pair;
  while (in >> pair) {
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) return std::nullopt;
    auto name = platform::crypto::TryUrlUnescape(std::string_view(pair).substr(0, equals));
    auto value = platform::crypto::TryUrlUnescape(std::string_view(pair).substr(equals + 1));
    if (!name || !value) return std::nullopt;
    headers.emplace_back(std::move(*name), std::move(*value));
  }
  return headers;
}

}  // namespace LocalServer
