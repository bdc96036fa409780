#pragma once
// Stand-in for the store's in-app review service: the game creates a client,
// requests a review flow and, with the flow the store grants, launches it.
// Both calls are asynchronous and checked once per frame: each is done once
// answered, and reports an error code and (the request) its result. Headless
// the recording service grants every request at once and every launch ends
// at once, as if the player had closed the store's dialog; tests make the
// request or the launch fail, leave the request without a result, hold
// either and finish it later, or make the client creation fail. Every call
// is recorded and writes one plain engine-log line.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sdk {

enum class StoreReviewErrorCode : int32_t {
  NoError = 0,
  ErrorUnknown = 1,
  ServiceUnavailable = 2,
  InvalidRequest = 3,
};
// The code's name; a code the service does not define reads as its number.
std::string ToString(StoreReviewErrorCode code);

// What the store grants for a review request; the launch takes it back.
struct StoreReviewFlow {
  int64_t Id = 0;
};

// One asynchronous call. Main thread.
class StoreReviewOperation {
 public:
  bool IsDone() const { return done_; }
  StoreReviewErrorCode Error() const { return error_; }
  // Ends a pending call; a second end is ignored.
  void Finish(StoreReviewErrorCode error = StoreReviewErrorCode::NoError);

 protected:
  bool done_ = false;
  StoreReviewErrorCode error_ = StoreReviewErrorCode::NoError;
};

class StoreReviewRequest final : public StoreReviewOperation {
 public:
  // The granted flow; none before the end, or when the store granted none.
  const std::shared_ptr<const StoreReviewFlow>& Result() const { return result_; }
  // Ends a pending request; a second end is ignored.
  void Finish(StoreReviewErrorCode error, std::shared_ptr<const StoreReviewFlow> result);

 private:
  std::shared_ptr<const StoreReviewFlow> result_;
};

class StoreReviewLaunch final : public StoreReviewOperation {};

class IStoreReviewClient {
 public:
  virtual ~IStoreReviewClient() = default;
  virtual std::shared_ptr<StoreReviewRequest> RequestReviewFlow() = 0;
  virtual std::shared_ptr<StoreReviewLaunch> LaunchReviewFlow(std::shared_ptr<const StoreReviewFlow> flow) = 0;
};

class IStoreReviewService {
 public:
  virtual ~IStoreReviewService() = default;
  // Throws SdkFailure when the service cannot be reached.
  virtual std::shared_ptr<IStoreReviewClient> CreateClient() = 0;
};

class RecordingStoreReviewService final : public IStoreReviewService,
                                          public std::enable_shared_from_this<RecordingStoreReviewService> {
 public:
  // "[StoreReview] CreateClient"; told to fail it throws SdkFailure instead of the line.
  std::shared_ptr<IStoreReviewClient> CreateClient() override;

  int32_t ClientsCreated() const;
  int32_t Requests() const;
  // The ids of the flows launched, in order.
  std::vector<int64_t> Launched() const;
  // The calls still waiting for their end (see SetHolding).
  std::vector<std::shared_ptr<StoreReviewRequest>> PendingRequests() const;
  std::vector<std::shared_ptr<StoreReviewLaunch>> PendingLaunches() const;

  // While set, requests end with `error` (NoError clears it); they still carry a flow unless told otherwise.
  void SetRequestError(StoreReviewErrorCode error);
  // While set, requests end without a flow.
  void SetRequestWithoutResult(bool withoutResult);
  // While set, launches end with `error` (NoError clears it).
  void SetLaunchError(StoreReviewErrorCode error);
  // While set, requests and launches stay pending until a test ends them.
  void SetHolding(bool holding);
  // While set, creating a client fails.
  void SetFailing(bool failing);

 private:
  friend class RecordingStoreReviewClient;
  std::shared_ptr<StoreReviewRequest> Request();
  std::shared_ptr<StoreReviewLaunch> Launch(const std::shared_ptr<const StoreReviewFlow>& flow);

  mutable std::mutex mutex_;
  int32_t clientsCreated_ = 0;
  int32_t requests_ = 0;
  int64_t nextFlowId_ = 1;
  std::vector<int64_t> launched_;
  std::vector<std::shared_ptr<StoreReviewRequest>> pendingRequests_;
  std::vector<std::shared_ptr<StoreReviewLaunch>> pendingLaunches_;
  StoreReviewErrorCode requestError_ = StoreReviewErrorCode::NoError;
  StoreReviewErrorCode launchError_ = StoreReviewErrorCode::NoError;
  bool withoutResult_ = false;
  bool holding_ = false;
  bool failing_ = false;
};

class StoreReview {
 public:
  // The installed service; a recording one until another is installed.
  static IStoreReviewService& Current();
  // Null restores the default recording service.
  static void Install(std::shared_ptr<IStoreReviewService> service);
};

// Installs a fresh recording service for the lifetime of a scope (tests).
class ScopedStoreReview {
 public:
  ScopedStoreReview() : service_(std::make_shared<RecordingStoreReviewService>()) { StoreReview::Install(service_); }
  ~ScopedStoreReview() { StoreReview::Install(nullptr); }
  ScopedStoreReview(const ScopedStoreReview&) = delete;
  ScopedStoreReview& operator=(const ScopedStoreReview&) = delete;
  RecordingStoreReviewService* operator->() const { return service_.get(); }

 private:
  std::shared_ptr<RecordingStoreReviewService> service_;
};

}  // namespace platform::sdk
