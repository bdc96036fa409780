/*
 * Plays out the review sequence of creating a client, requesting a flow and launching it, with
 * answers chosen through the setters. A client is a thin forwarder that shares ownership of its
 * service, so the counts and lists gather in the service. Request and Launch read the settings
 * under the mutex, then finish the operation before returning it or, while holding, keep it in a
 * pending list for someone else to finish. Changing a setting does not touch operations already
 * returned.
 */
#include "platform/sdk/store_review.h"

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {

namespace {
ServiceSlot<IStoreReviewService>& StoreReviewSlot() {
  static ServiceSlot<IStoreReviewService> slot;
  return slot;
}
}  // namespace

std::string ToString(StoreReviewErrorCode code) {
  switch (code) {
    case StoreReviewErrorCode::NoError:
      return "NoError";
    case StoreReviewErrorCode::ErrorUnknown:
      return "ErrorUnknown";
    case StoreReviewErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case StoreReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
  }
  return std::to_string(static_cast<int32_t>(code));
}

void StoreReviewOperation::Finish(StoreReviewErrorCode error) {
  // The first result stands: after Finish(NoError), a later Finish(ErrorUnknown) changes nothing.
  if (done_) return;
  error_ = error;
  done_ = true;
}

void StoreReviewRequest::Finish(StoreReviewErrorCode error, std::shared_ptr<const StoreReviewFlow> result) {
  // Checked here as well as in the base, or a second Finish would replace result_ while the first
  // error stayed.
  if (done_) return;
  // Stored before the base sets done_, so the result is in place by the time the request is marked
  // done.
  result_ = std::move(result);
  StoreReviewOperation::Finish(error);
}

class RecordingStoreReviewClient final : public IStoreReviewClient {
 public:
  explicit RecordingStoreReviewClient(std::shared_ptr<RecordingStoreReviewService> service) : service_(std::move(service)) {}
  std::shared_ptr<StoreReviewRequest> RequestReviewFlow() override { return service_->Request(); }
  std::shared_ptr<StoreReviewLaunch> LaunchReviewFlow(std::shared_ptr<const StoreReviewFlow> flow) override {
    return service_->Launch(flow);
  }

 private:
  std::shared_ptr<RecordingStoreReviewService> service_;
};

std::shared_ptr<IStoreReviewClient> RecordingStoreReviewService::CreateClient() {
  bool failing = false;
  {
    std::lock_guard lock(mutex_);
    ++clientsCreated_;
    failing = failing_;
  }
  // Failure stops only the making of clients; those made earlier go on working, since Request and
  // Launch do not read failing_.
  if (failing) throw SdkFailure("store review service unavailable");
  engine::EngineLog::Log("[StoreReview] CreateClient");
  // shared_from_this needs the service to be owned by a shared_ptr; otherwise it throws
  // std::bad_weak_ptr.
  return std::make_shared<RecordingStoreReviewClient>(shared_from_this());
}

std::shared_ptr<StoreReviewRequest> RecordingStoreReviewService::Request() {
  auto request = std::make_shared<StoreReviewRequest>();
  std::shared_ptr<const StoreReviewFlow> flow;
  StoreReviewErrorCode error;
  bool holding = false;
  {
    std::lock_guard lock(mutex_);
    ++requests_;
    // An id is used up even when the request is held: with nextFlowId_ at 5, a held request moves
    // it to 6 and its flow is dropped, so whoever finishes the request passes the result.
    if (!withoutResult_) flow = std::make_shared<const StoreReviewFlow>(StoreReviewFlow{nextFlowId_++});
    error = requestError_;
    holding = holding_;
    if (holding) pendingRequests_.push_back(request);
  }
  if (holding) {
    engine::EngineLog::Log("[StoreReview] RequestReviewFlow -> held");
    return request;
  }
  // Logged before Finish, which takes flow by move. Error and flow are set separately, so a
  // request can finish with an error and still carry a flow.
  engine::EngineLog::Log("[StoreReview] RequestReviewFlow -> " + ToString(error) + (flow ? " flow " + std::to_string(flow->Id) : " no flow"));
  request->Finish(error, std::move(flow));
  return request;
}

std::shared_ptr<StoreReviewLaunch> RecordingStoreReviewService::Launch(const std::shared_ptr<const StoreReviewFlow>& flow) {
  auto launch = std::make_shared<StoreReviewLaunch>();
  StoreReviewErrorCode error;
  bool holding = false;
  {
    std::lock_guard lock(mutex_);
    // Zero records a launch without a flow; such a launch is still answered with launchError_.
    launched_.push_back(flow ? flow->Id : 0);
    error = launchError_;
    holding = holding_;
    if (holding) pendingLaunches_.push_back(launch);
  }
  const std::string id = flow ? std::to_string(flow->Id) : std::string("none");
  if (holding) {
    engine::EngineLog::Log("[StoreReview] LaunchReviewFlow " + id + " -> held");
    return launch;
  }
  engine::EngineLog::Log("[StoreReview] LaunchReviewFlow " + id + " -> " + ToString(error));
  launch->Finish(error);
  return launch;
}

int32_t RecordingStoreReviewService::ClientsCreated() const {
  std::lock_guard lock(mutex_);
  return clientsCreated_;
}
int32_t RecordingStoreReviewService::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}
std::vector<int64_t> RecordingStoreReviewService::Launched() const {
  std::lock_guard lock(mutex_);
  return launched_;
}
std::vector<std::shared_ptr<StoreReviewRequest>> RecordingStoreReviewService::PendingRequests() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<StoreReviewRequest>> pending;
  // Finished operations stay in the stored list, so they are filtered out here.
  for (const auto& request : pendingRequests_)
    if (!request->IsDone()) pending.push_back(request);
  return pending;
}
std::vector<std::shared_ptr<StoreReviewLaunch>> RecordingStoreReviewService::PendingLaunches() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<StoreReviewLaunch>> pending;
  for (const auto& launch : pendingLaunches_)
    if (!launch->IsDone()) pending.push_back(launch);
  return pending;
}
void RecordingStoreReviewService::SetRequestError(StoreReviewErrorCode error) {
  std::lock_guard lock(mutex_);
  requestError_ = error;
}
void RecordingStoreReviewService::SetRequestWithoutResult(bool withoutResult) {
  std::lock_guard lock(mutex_);
  withoutResult_ = withoutResult;
}
void RecordingStoreReviewService::SetLaunchError(StoreReviewErrorCode error) {
  std::lock_guard lock(mutex_);
  launchError_ = error;
}
void RecordingStoreReviewService::SetHolding(bool holding) {
  std::lock_guard lock(mutex_);
  // Turning this off does not finish what is already held; it only lets later calls finish at
  // once.
  holding_ = holding;
}
void RecordingStoreReviewService::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}

IStoreReviewService& StoreReview::Current() {
  // Kept for the process: clients made from it hold it.
  static auto* fallback =
      new std::shared_ptr<RecordingStoreReviewService>(std::make_shared<RecordingStoreReviewService>());
  IStoreReviewService* service = StoreReviewSlot().Get();
  return service ? *service : **fallback;
}
void StoreReview::Install(std::shared_ptr<IStoreReviewService> service) { StoreReviewSlot().Install(std::move(service)); }

}  // namespace platform::sdk
