/*
 * Offers and shows ads through the first adapter that supports a placement, subject to the limits
 * service, and records what came of it. A show is registered per placement while it runs, so that
 * concurrent requests share one task. When the adapter finishes, the work hops through the thread
 * pool and back to the main thread, where the registration is removed, the watch count raised and
 * an impression added. Those collections have no lock, which is why they are touched there. The
 * limits are only read here; lowering them is left to the limits service. Continuations hold the
 * service weakly, so it must be owned by a shared_ptr.
 */
#include "game/services/ads/advertisement_service.h"

#include <exception>
#include <utility>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/scheduler.h"
#include "platform/async/thread_pool.h"
#include "platform/async/when_all.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/system/format.h"

namespace game::services::ads {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::TaskCompletionSource;
using platform::async::TaskStatus;

namespace {

// The one moment the renew time is set: the start of the day after it.
Task<> FeedRenewTimeAsync(std::shared_ptr<platform::reactive::Subject<platform::DateTime>> target, CancellationToken token) {
  // Cancelling during the delay ends the coroutine quietly with no renew time published. The
  // subject is held by value, so it outlives the service if need be.
  try {
    co_await platform::async::DelayRealtime(AdvertisementService::RenewTimeDelayMilliseconds,
                                            platform::async::FramePhase::Update, token);
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
  target->OnNext(CustomDate::DateTimeFromSeconds(CustomDate::BeginOfNextDay()));
}

}  // namespace

// The renew property is built from *_renewTimeSource, and members initialise in declaration order,
// so the source must stay declared before it.
AdvertisementService::AdvertisementService(std::shared_ptr<IAdsLimitService> adsLimitService,
                                           std::vector<std::shared_ptr<IAdsAdapter>> adapters,
                                           std::shared_ptr<platform::engine::IMainThreadRunner> mainThread)
    : _adsLimitService(std::move(adsLimitService)),
      _advertisementAdapters(std::move(adapters)),
      _mainThread(std::move(mainThread)),
      _renewTimeSource(std::make_shared<platform::reactive::Subject<platform::DateTime>>()),
      _regenerateLuresTimeLeft(std::make_shared<platform::reactive::ReadOnlyReactiveProperty<platform::DateTime>>(*_renewTimeSource)) {
  // Nobody awaits this task; cancelling _renewTimer is the way to stop it.
  FeedRenewTimeAsync(_renewTimeSource, _renewTimer.Token()).Forget();
}

AdvertisementService::~AdvertisementService() { _renewTimer.Cancel(); }

Task<> AdvertisementService::Initialise() {
  // Creates the missing counters and zeroes existing ones in place, so observers keep the same
  // property.
  for (const auto& placement : AdvertisementPlacements::GetAllPlacements()) WatchedCount(placement)->SetValue(0);
  std::vector<Task<>> all;
  // All adapters are started before any is awaited, so their delays overlap instead of adding up.
  for (const auto& adapter : _advertisementAdapters) all.push_back(adapter->Initialise());
  return platform::async::WhenAll(std::move(all));
}

// The order of the adapters is their priority. An exception from CheckSupported is not caught and
// ends the search.
std::shared_ptr<IAdsAdapter> AdvertisementService::GetSupportedAdapter(const AdPlacement& placement) const {
  for (const auto& adapter : _advertisementAdapters)
    if (adapter->CheckSupported(placement) == AdSupportState::Supported) return adapter;
  throw AdvertisementUnsupportedException(
      placement, platform::FormatText("Can not find any adapter that supports placement: {0}", placement.ToString()));
}

Task<AdAvailabilityState> AdvertisementService::CheckAvailableAsync(const AdPlacement& placement, CancellationToken token,
                                                                    bool sendAnalytics) {
  // Decided before looking for an adapter, so a used-up placement answers Unavailable even where
  // no adapter supports it, instead of throwing.
  if (_adsLimitService->GetAvailableLimit(placement) < 1) {
    if (sendAnalytics) GenerateClickImpression(placement, AdAvailabilityState::Unavailable);
    return Task<AdAvailabilityState>::FromResult(AdAvailabilityState::Unavailable);
  }
  auto answer = GetSupportedAdapter(placement)->CheckAvailableAsync(placement, std::move(token));
  if (sendAnalytics) {
    // The impression is sent on the side: the caller gets the same task and is neither delayed by
    // it nor affected by its outcome.
    answer.OnCompleted(
        [weak = weak_from_this(), placement, answer, runner = _mainThread]() mutable {
          platform::async::ThreadPool::Default().QueueUserWorkItem(
              [weak = std::move(weak), placement, answer = std::move(answer), runner = std::move(runner)]() mutable {
                // Only a succeeded task has a result to report; a failed or cancelled check leaves
                // no impression.
                if (answer.Status() != TaskStatus::Succeeded) {
                  // The empty lambda exists to carry the task handle to the main thread, so that
                  // it is released there and not on a pool thread.
                  platform::async::RunInMainThread([held = std::move(answer)] {});
                  return;
                }
                const auto state = answer.Result();
                runner->RunInMainThread([weak = std::move(weak), placement, state, held = std::move(answer)] {
                  if (const auto self = weak.lock()) self->GenerateClickImpression(placement, state);
                });
              });
        },
        true);
  }
  return answer;
}

// Takes the whole rewarded path, so an interstitial also joins a running show of its placement and
// raises the watch count when completed.
Task<AdShowState> AdvertisementService::ShowInterstitialAsync(const AdPlacement& placement, CancellationToken token) {
  return ShowRewardedAsync(placement, std::move(token));
}

Task<AdShowState> AdvertisementService::ShowRewardedAsync(const AdPlacement& placement, CancellationToken token) {
  // A second request joins the show already running; its own token is ignored.
  if (const auto running = _runningPlacements.find(placement); running != _runningPlacements.end())
    return running->second.Task();
  // Looked up before registering, so an unsupported placement throws without leaving an entry that
  // would block later shows.
  const auto adapter = GetSupportedAdapter(placement);
  TaskCompletionSource<AdShowState> source;
  // Registered before the start, because a failing start removes the entry again within the call.
  _runningPlacements.emplace(placement, source);
  StartAdShowProcessingStack(adapter, placement, source, std::move(token));
  // Read from the local source, since the map entry may be gone by now.
  return source.Task();
}

void AdvertisementService::StartAdShowProcessingStack(const std::shared_ptr<IAdsAdapter>& adapter, const AdPlacement& placement,
                                                      const TaskCompletionSource<AdShowState>& source, CancellationToken token) {
  try {
    // With no attempts left the adapter is not called, but the default result still runs through
    // the completion below, which frees the placement and records an impression.
    auto show = _adsLimitService->GetAvailableLimit(placement) < 1
                    ? Task<AdShowResult>::FromResult(AdShowResult::CreateDefault(placement))
                    : adapter->ShowAsync(placement, std::move(token));
    // If the service is gone by completion, the bookkeeping is skipped, yet the caller's task
    // still ends because the closure owns its source.
    show.OnCompleted(
        [weak = weak_from_this(), placement, source, show, runner = _mainThread]() mutable {
          platform::async::ThreadPool::Default().QueueUserWorkItem([weak = std::move(weak), placement, source = std::move(source),
                                                                    show = std::move(show), runner = std::move(runner)]() mutable {
            // Forget the running show, then count and record it, on the main thread. Posted
            // before the caller's task completes, so the caller, resuming there, finds the
            // placement free and its last show counted.
            runner->RunInMainThread([weak = std::move(weak), placement, source, show] {
              const auto self = weak.lock();
              if (!self) return;
              // The entry is erased only if it belongs to this show; a newer show registered for
              // the same placement must stay.
              const auto running = self->_runningPlacements.find(placement);
              if (running != self->_runningPlacements.end() && running->second.Task() == source.Task())
                self->_runningPlacements.erase(running);
              // Counting comes first, as the impression's log line prints the count.
              self->ReportWatchedAd(placement, show);
              self->GeneratePlacementImpression(placement, show);
            });
            try {
              // Passes the adapter's outcome on unchanged: a result, a cancellation or an error
              // with its exception.
              switch (show.Status()) {
                case TaskStatus::Succeeded:
                  source.TrySetResult(show.Result().ShowState);
                  break;
                case TaskStatus::Canceled:
                  source.TrySetCanceled(show.Exception());
                  break;
                default:
                  source.TrySetException(show.Exception());
                  break;
              }
            } catch (...) {
              // Logged here so that an exception does not escape the pool's work item.
              Log::Error(std::current_exception());
            }
            // Hands the last pool-side references to the main thread for release, as
            // CheckAvailableAsync does.
            platform::async::RunInMainThread([held = std::move(source), show = std::move(show)] {});
          });
        },
        true);
  } catch (...) {
    // Nothing would ever complete the caller's task: it ends Failed and the placement is free again.
    Log::Error(std::current_exception());
    source.TrySetResult(AdShowState::Failed);
    _runningPlacements.erase(placement);
  }
}

void AdvertisementService::ReportWatchedAd(const AdPlacement& placement, const Task<AdShowResult>& show) {
  // The status is tested before Result is read. Shows that ended in another state than Completed
  // do not count.
  if (show.Status() != TaskStatus::Succeeded || show.Result().ShowState != AdShowState::Completed) return;
  const auto count = WatchedCount(placement);
  count->SetValue(count->Value() + 1);
  Log::Debug("Ad Watch Reported: [{0}] {1}", count->Value(), placement.ToString());
}

void AdvertisementService::GeneratePlacementImpression(const AdPlacement& placement, const Task<AdShowResult>& show) {
  // Unlike the watch count, an impression is made for whatever state a succeeded task reports;
  // cancelled and faulted shows leave none.
  if (show.Status() != TaskStatus::Succeeded) return;
  auto impression = std::make_shared<AdShowImpression>();
  impression->Guid = NewGuid();
  impression->Placement = placement;
  impression->ShowResult = show.Result();
  Log::Debug("Ad Impression [{0}] : {1}", WatchedCount(placement)->Value(), impression->ToString());
  _impressions.Add(std::move(impression));
}

void AdvertisementService::GenerateClickImpression(const AdPlacement& placement, AdAvailabilityState answer) {
  auto impression = std::make_shared<AdClickImpression>();
  impression->Guid = NewGuid();
  impression->Placement = placement;
  impression->AdAvailable = answer;
  Log::Debug("Ad Impression : {0}", impression->ToString());
  _impressions.Add(std::move(impression));
}

// The placement is ignored: there is one renew time for all, and it is fed once, after the
// start-up delay.
std::shared_ptr<const RenewTimeProperty> AdvertisementService::GetTimeToAdsRenew(const AdPlacement&) {
  return _regenerateLuresTimeLeft;
}

void AdvertisementService::LaunchTestSuite() { platform::sdk::AdMediation::Current()->LaunchTestSuite(); }

// Creates the counter on first use, so the result is not null, and later calls return the same
// object, which lets GetWatchedCount hand out a live read-only view.
std::shared_ptr<platform::reactive::ReactiveProperty<int32_t>> AdvertisementService::WatchedCount(const AdPlacement& placement) {
  auto& count = _adsWatchedCount[placement];
  if (!count) count = std::make_shared<platform::reactive::ReactiveProperty<int32_t>>(0);
  return count;
}

std::shared_ptr<const AdvertisementService::WatchCount> AdvertisementService::GetWatchedCount(const AdPlacement& placement) {
  return WatchedCount(placement);
}

void AdvertisementService::Dispose() {
  // Cancelled first, so that a feed still waiting does not publish to the disposed property.
  _renewTimer.Cancel();
  _regenerateLuresTimeLeft->Dispose();
}

}  // namespace game::services::ads
