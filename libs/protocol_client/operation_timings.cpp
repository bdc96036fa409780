/*
 * Measures how long each attempt of a request takes and collects the results by operation name. An
 * attempt is opened under its id by OnRequest, marked by OnResponse and closed by OnExchangeEnd,
 * which moves its figures into the totals. These callbacks and the readers share two maps under
 * one mutex.
 */
#include "libs/protocol_client/operation_timings.h"

#include <nlohmann/json.hpp>

#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/request_info.h"
#include "libs/protocol_client/response_data.h"
#include "platform/storage/atomic_file.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics {

OperationTimings::OperationTimings(Clock now)
    : now_(now ? std::move(now) : Clock([] { return std::chrono::steady_clock::now(); })) {}

void OperationTimings::OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData&, int64_t id) {
  // Id 0 is never stored, so OnResponse needs no check of its own: its lookup finds nothing.
  if (id == 0) return;
  Attempt attempt{requestInfo.Operation().CodeName(), now_()};
  std::lock_guard lock(mutex_);
  open_.insert_or_assign(id, std::move(attempt));
}

void OperationTimings::OnResponse(Models::RequestInfo<>&, const Models::ResponseData& responseData, int64_t id) {
  std::lock_guard lock(mutex_);
  if (auto it = open_.find(id); it != open_.end()) it->second.Answered = responseData.StatusCode == 200;
}

void OperationTimings::OnExchangeEnd(Models::RequestInfo<>&, int64_t id) {
  if (id == 0) return;
  // Read before the lock, so waiting for it here doesn't lengthen the measured time.
  const auto end = now_();
  std::lock_guard lock(mutex_);
  const auto it = open_.find(id);
  if (it == open_.end()) return;
  Operation& operation = operations_[it->second.Name];
  ++operation.Attempts;
  if (!it->second.Answered) ++operation.Failed;
  operation.Micros.push_back(std::chrono::duration_cast<std::chrono::microseconds>(end - it->second.Start).count());
  // Comes last because name, start and answer are read from this entry. A second end for the same
  // id finds nothing and isn't counted.
  open_.erase(it);
}

std::map<std::string, OperationTimings::Operation> OperationTimings::ByOperation() const {
  std::lock_guard lock(mutex_);
  return operations_;
}

size_t OperationTimings::Open() const {
  std::lock_guard lock(mutex_);
  return open_.size();
}

std::string OperationTimings::ToJson() const {
  nlohmann::json operations = nlohmann::json::object();
  // Works on a copy, so the lock isn't held while the JSON is built.
  for (const auto& [name, operation] : ByOperation())
    operations[name] = {{"attempts", operation.Attempts}, {"failed", operation.Failed}, {"micros", operation.Micros}};
  return nlohmann::json{{"operations", std::move(operations)}}.dump() + "\n";
}

void OperationTimings::WriteFile(const std::filesystem::path& path) const { platform::storage::WriteFileAtomically(path, ToJson()); }

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics
