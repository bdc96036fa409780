/*
 * Feeds one shared state holder from three observers: a ping loop, a connectivity poll and a
 * grader of request durations. Each constructor makes its loop as a coroutine that ends through a
 * cancellation token. The loops own their data through shared pointers and don't use the model
 * itself, and the tuning calls write into that shared data, so new settings reach a running loop.
 * The request hooks note start times by id, End publishes the duration of a finished request, and
 * Grade judges those still open.
 */
#include "game/networking/network_state_observers.h"

#include "libs/protocol_client/request_info.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/thread_pool.h"
#include "platform/net/reachability.h"
#include "platform/system/device_clock.h"

namespace game::networking {

using platform::async::CancellationTokenSource;
using platform::async::FramePhase;
using platform::async::Task;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;

namespace {

// A loop that ends through its token's cancellation ends quietly.
Task<void> Quietly(Task<void> loop) {
  try {
    // Only cancellation is swallowed; any other exception still ends up in the returned task.
    co_await loop;
  } catch (const platform::OperationCanceledException&) {
  }
}

// The fraction is cut off, not rounded: 0.5 gives 500, while 0.0004 gives 0.
int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace

void NetworkStateObserverData::SetInternetReachableState(bool isReachable) {
  // Each property has its own lock, so writers of different properties don't wait for each other.
  // Whatever SetValue calls runs with the lock held.
  std::lock_guard lock(reachableLock_);
  _internetReachable.SetValue(isReachable);
}
void NetworkStateObserverData::SetLatencyDetection(NetworkLatencyState state) {
  std::lock_guard lock(latencyLock_);
  _latencyDetection.SetValue(state);
}
void NetworkStateObserverData::SetLastOperationDuration(RequestDurationData data) {
  std::lock_guard lock(durationLock_);
  _lastOperationDuration.SetValue(data);
}
void NetworkStateObserverData::SetLastPingDuration(int durationMs) {
  std::lock_guard lock(pingLock_);
  _lastPingDuration.SetValue(durationMs);
}

// Works in two phases: it resolves the address until a try succeeds, then pings that address for
// the rest of its life. The parameters are taken by value so that the coroutine frame owns them;
// references could dangle once the constructor has returned.
static Task<void> PingLoop(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                    std::shared_ptr<platform::net::IPingService> pingService, std::string pingAddress,
                    std::shared_ptr<std::atomic<int>> updateInterval) {
  std::string address;
  for (;;) {
    token.ThrowIfCancellationRequested();
    // Made before the await: a lambda inside the awaited expression trips the compiler's coroutine lowering.
    std::function<std::vector<std::string>()> resolve = [pingService, pingAddress] { return pingService->Resolve(pingAddress); };
    // Runs the lookup on the thread pool so that a slow one doesn't hold up the frame loop.
    Task<std::vector<std::string>> resolving = platform::async::ThreadPool::Default().Run(std::move(resolve));
    const std::vector<std::string> addresses = co_await resolving;
    if (!addresses.empty()) {
      address = addresses.front();
      break;
    }
    // A failed lookup is published like an unanswered ping.
    data->SetLastPingDuration(-1);
    // The interval is read afresh for each wait, so a changed setting counts from the next one.
    co_await platform::async::DelayRealtime(*updateInterval, FramePhase::Update, token);
  }
  while (!token.IsCancellationRequested()) {
    std::shared_ptr<platform::net::IPing> ping = pingService->StartPing(address);
    CancellationTokenSource timeout(NetworkPingObserverModel::PingTimeoutMs);
    // Ends the wait on whichever comes first, the loop's own cancellation or this ping's timeout.
    CancellationTokenSource wait = CancellationTokenSource::CreateLinkedTokenSource({token, timeout.Token()});
    // Stays -1 unless the answer arrives in time.
    int time = -1;
    try {
      std::function<bool()> done = [ping] { return ping->IsDone(); };
      Task<void> answered = platform::async::WaitUntil(std::move(done), FramePhase::Update, wait.Token());
      co_await answered;
      time = ping->Time();
    } catch (const platform::OperationCanceledException&) {
      // Both causes arrive as the same exception. If the loop's token was cancelled, this throws
      // again and Quietly ends the loop; otherwise it was the timeout, and the loop goes on to
      // publish -1.
      token.ThrowIfCancellationRequested();
    }
    data->SetLastPingDuration(time);
    co_await platform::async::DelayRealtime(*updateInterval, FramePhase::Update, token);
  }
}

NetworkPingObserverModel::NetworkPingObserverModel(std::shared_ptr<NetworkStateObserverData> data,
                                                   platform::async::CancellationToken token,
                                                   std::shared_ptr<platform::net::IPingService> pingService, std::string pingAddress) {
  // Must come before the next line, which moves `data` away.
  data->SetLastPingDuration(2);
  loop_ = Quietly(PingLoop(std::move(data), std::move(token), std::move(pingService), std::move(pingAddress), _updateInterval));
}

void NetworkPingObserverModel::Setup(const IGlobalConfig& config) { *_updateInterval = Milliseconds(config.PingUpdateDelaySeconds()); }

static Task<void> ReachabilityLoop(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                            std::shared_ptr<std::atomic<int>> updateInterval) {
  while (!token.IsCancellationRequested()) {
    data->SetInternetReachableState(platform::net::NetworkState::IsNetworkConnected());
    // An interval of 0 or less polls once per frame; the await in either branch keeps the loop
    // from spinning within a frame.
    if (const int interval = *updateInterval; interval > 0) co_await platform::async::DelayRealtime(interval, FramePhase::Update, token);
    else co_await platform::async::NextFrame(FramePhase::Update, token);
  }
}

ReachabilityObserverModel::ReachabilityObserverModel(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token) {
  loop_ = Quietly(ReachabilityLoop(std::move(data), std::move(token), _updateInterval));
}

void ReachabilityObserverModel::Setup(const IGlobalConfig& config) {
  *_updateInterval = Milliseconds(config.ReachabilityUpdateDelaySeconds());
}

template <class TDurations>
static Task<void> GradeLoop(std::shared_ptr<NetworkStateObserverData> data, platform::async::CancellationToken token,
                     std::shared_ptr<TDurations> durations) {
  while (!token.IsCancellationRequested()) {
    // Graded on a timer because an open request grows older without any hook being called.
    data->SetLatencyDetection(durations->Grade());
    co_await platform::async::DelayRealtime(500, FramePhase::Update, token);
  }
}

// Where keeps the states without a popup and Skip drops the first of them. For the states none,
// popup, none, the first is skipped, the second filtered out, and the third clears the started
// requests.
RequestsDurationObserverModel::RequestsDurationObserverModel(std::shared_ptr<NetworkStateObserverData> data,
                                                             platform::async::CancellationToken token,
                                                             std::shared_ptr<networking::BadConnectionViewEntryData> badConnectionViewEntryData)
    : _networkStateObserverData(std::move(data)), _badConnectionViewEntryData(std::move(badConnectionViewEntryData)) {
  // Requests that were in flight while a connection popup was up no longer count.
  viewSubscription_ = _badConnectionViewEntryData->State()
                          .Where([](const networking::BadConnectionViewEntryState& state) { return !state.GenericPopupModel; })
                          .Skip(1)
                          .Subscribe([durations = _durations](const networking::BadConnectionViewEntryState&) {
                            std::lock_guard lock(durations->lock);
                            // A later End for one of these ids finds no entry and publishes
                            // nothing.
                            durations->started.clear();
                          });
  loop_ = Quietly(GradeLoop(_networkStateObserverData, std::move(token), _durations));
}

RequestsDurationObserverModel::~RequestsDurationObserverModel() {
  if (viewSubscription_) viewSubscription_->Dispose();
}

void RequestsDurationObserverModel::UpdateConfig(const IGlobalConfig& globalConfig) {
  // Settings come in seconds, thresholds are kept in milliseconds: 1.5 becomes 1500. The grade
  // loop uses them from its next pass.
  _durations->shortLatencyMs = Milliseconds(globalConfig.ServerResponseLoaderTime());
  _durations->hugeLatencyMs = Milliseconds(globalConfig.BadConnectionResponseTime());
}

void RequestsDurationObserverModel::OnRequest(RR::Models::RequestInfo<>&, const Orvendal::Protocol::Http::Operations::RequestData&,
                                              int64_t id) {
  const int64_t now = platform::DeviceClock::Current().UtcNowTicks();
  std::lock_guard lock(_durations->lock);
  // A repeated id restarts its clock instead of keeping the older start.
  _durations->started.insert_or_assign(id, now);
}

void RequestsDurationObserverModel::OnResponse(RR::Models::RequestInfo<>& requestInfo, const RR::Models::ResponseData&, int64_t id) {
  End(requestInfo, id);
}

void RequestsDurationObserverModel::OnError(RR::Models::RequestInfo<>& requestInfo, const RR::Models::Errors::ErrorBase&, int64_t id) {
  End(requestInfo, id);
}

// Response and error both close a request here. Removing the entry lets only the first of them
// publish; an id that is unknown or was cleared by a closing popup returns early. The lock is
// released before publishing, so subscribers don't run under it.
void RequestsDurationObserverModel::End(const RR::Models::RequestInfo<>& requestInfo, int64_t id) {
  int64_t started = 0;
  {
    std::lock_guard lock(_durations->lock);
    auto it = _durations->started.find(id);
    if (it == _durations->started.end()) return;
    started = it->second;
    _durations->started.erase(it);
  }
  const int64_t elapsed = platform::DeviceClock::Current().UtcNowTicks() - started;
  // A tick is 100 ns, so 10000 make a millisecond: 1234500 ticks are published as 123.45.
  _networkStateObserverData->SetLastOperationDuration(
      {static_cast<::Common::Protocol::CustomOperationCode>(requestInfo.Operation().Code()), static_cast<float>(elapsed) / 10000.0f});
}

// The oldest open request decides, so newer quick ones can't hide a stuck one. With thresholds of
// 1000 and 5000, an oldest age of 6000 gives Huge, 1200 gives Short and 300 gives None. With
// nothing open the age stays -1, below any threshold in use.
NetworkLatencyState RequestsDurationObserverModel::Durations::Grade() {
  const int64_t now = platform::DeviceClock::Current().UtcNowTicks();
  int64_t oldestMs = -1;
  {
    std::lock_guard guard(lock);
    for (const auto& [id, at] : started) oldestMs = std::max(oldestMs, (now - at) / 10000);
  }
  // Huge is tested first, since an age past it usually passes the short threshold too. Without the
  // test above 0, a threshold of 0 would grade Huge as soon as one request was open.
  if (const int huge = hugeLatencyMs; huge > 0 && oldestMs >= huge) return NetworkLatencyState::Huge;
  if (const int brief = shortLatencyMs; brief > 0 && oldestMs >= brief) return NetworkLatencyState::Short;
  return NetworkLatencyState::None;
}

// Linked one way: cancelling the application stops the observers, while cancelling here leaves the
// application's token alone. `application` must not be null.
NetworkStateObserversCancellation::NetworkStateObserversCancellation(const std::shared_ptr<CancellationTokenSource>& application)
    : source_(CancellationTokenSource::CreateLinkedTokenSource({application->Token()})) {}

NetworkStateObserversCancellation::~NetworkStateObserversCancellation() { source_.Cancel(); }

// Lets an owner stop the loops before destruction; the destructor's later Cancel then finds the
// source already cancelled.
void NetworkStateObserversCancellation::Dispose() { source_.Cancel(); }

}  // namespace game::networking
