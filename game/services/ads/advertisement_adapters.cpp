#include "game/services/ads/advertisement_adapters.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/frame_loop.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::services::ads {

using Orvendal::Logger::Log;
using platform::async::TaskCompletionSource;
using platform::sdk::AdError;
using platform::sdk::AdInfo;
using platform::sdk::AdMediationSdk;
using platform::sdk::AdSdkPlacement;

std::string ToString(AdvertisementProviderType type) {
  switch (type) {
    case AdvertisementProviderType::Test:
      return "Test";
    case AdvertisementProviderType::Mediation:
      return "Mediation";
  }
  // A value outside the enum prints as its number, so the factory's exception can still name the
  // provider.
  return std::to_string(static_cast<int32_t>(type));
}

AdvertisementAdapterFactory::AdvertisementAdapterFactory(const std::vector<AdPlacement>& placements,
                                                         std::shared_ptr<AdMediationSdk> sdk)
    : _sdk(std::move(sdk)) {
  // Keyed by placement Id; emplace keeps the first placement when an Id occurs twice.
  for (const auto& placement : placements) _registeredPlacements.emplace(placement.Id, placement);
}

std::shared_ptr<IAdsAdapter> AdvertisementAdapterFactory::CreateAdapter(const AdsProviderConfiguration& cfg) const {
  switch (cfg.AdvertisementProvider) {
    case AdvertisementProviderType::Mediation:
      return std::make_shared<MediationAdsAdapter>(cfg.ApplicationKey, cfg.DebugMode, FetchPlacements(cfg), _sdk);
    case AdvertisementProviderType::Test:
      return std::make_shared<TestAdvertisementAdapter>(FetchPlacements(cfg));
  }
  // Reached only for a provider type without a case above; a new type needs a case there and a
  // name in ToString.
  throw platform::ArgumentOutOfRangeException(
      "", platform::FormatText("Configuration for the {0} privider is not supported. Add it to the {1}",
                               ToString(cfg.AdvertisementProvider), "AdvertisementAdapterFactory"));
}

// Keeps the configuration's order. Unknown ids do not stop the adapter from being created: they
// are collected, logged together in one error and left out of the result. With ids A, X and B
// where X is not registered, the adapter gets A and B.
std::vector<AdPlacement> AdvertisementAdapterFactory::FetchPlacements(const AdsProviderConfiguration& cfg) const {
  std::vector<AdPlacement> found;
  std::vector<std::string> missing;
  for (const auto& placement : cfg.AdvertisementPlacements) {
    const auto registered = _registeredPlacements.find(placement.PlacementId);
    if (registered == _registeredPlacements.end())
      missing.push_back(placement.PlacementId);
    else
      found.push_back(registered->second);
  }
  if (!missing.empty()) {
    std::string ids;
    for (const auto& id : missing) ids += (ids.empty() ? "" : "\r\n\t") + id;
    Log::Error("Placement configuration [{0}] has missing placements:\r\n\t{1}\r\nAdd them to the ${2}",
               ToString(cfg.AdvertisementProvider), ids, "AdvertisementAdapterFactory");
  }
  return found;
}

namespace {

std::string ErrorText(const AdError& error) {
  return platform::FormatText("AdMediation Error [{0}] [{0}]: {1}", error.Code, error.Description);
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // unsigned char parameters matter too: std::tolower is undefined for negative values other than
  // EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Of every listener: the subscriptions it made, removed when it goes.
class Listener {
 public:
  Listener() = default;
  // A copy would dispose the same subscriptions a second time, and some callbacks hold the address
  // of their listener.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  // Runs after the derived destructor's body, so a derived listener settles its result first and
  // the SDK events are detached afterwards.
  ~Listener() {
    for (const auto& subscription : _subscriptions) subscription->Dispose();
    _cancellation.Dispose();
  }

 protected:
  std::vector<platform::DisposablePtr> _subscriptions;
  platform::async::CancellationTokenRegistration _cancellation;
};

// The SDK initialises once a run; later listeners answer at once.
class MediationInitialisationListener final : Listener {
 public:
  MediationInitialisationListener(const std::string& appKey, bool isAdaptersDebug, CancellationToken token,
                                  const std::shared_ptr<AdMediationSdk>& sdk) {
    // The callback holds its own copy of the completion source and not this, so it does not touch
    // the listener's members.
    _cancellation = token.Register([result = _initialisationResult] { result.TrySetCanceled(); });
    if (InitialisedAtLeastOnce(sdk)) {
      _initialisationResult.TrySetResult(true);
      return;
    }
    // The SDK is captured weakly, because a strong pointer stored in the SDK's own event would
    // keep the SDK alive for as long as the subscription stays. It is recorded as initialised only
    // when the completion event arrives, so an attempt abandoned earlier is repeated by the next
    // listener.
    _subscriptions.push_back(sdk->OnInitializationCompleted.Add([result = _initialisationResult, weak = std::weak_ptr(sdk)] {
      result.TrySetResult(true);
      InitialisedSdk() = weak;
    }));
    sdk->SetAdaptersDebug(isAdaptersDebug);
    // Set before Init. With manual loading, ads are requested by the LoadRewardedVideo call in the
    // load listener.
    sdk->SetManualLoadRewardedVideo(true);
    sdk->Init(appKey, {AdMediationSdk::RewardedVideoAdUnit});
  }
  ~MediationInitialisationListener() {
    // Ends the wait of anyone still holding the task when the listener goes early. After a normal
    // completion the Try call changes nothing.
    _initialisationResult.TrySetException(std::make_exception_ptr(platform::ObjectDisposedException("MediationInitialisationListener")));
  }
  Task<bool> Initialise() const { return _initialisationResult.Task(); }

 private:
  // One record for the whole run, shared by all adapters. Being weak, it does not keep the SDK
  // alive.
  static std::weak_ptr<AdMediationSdk>& InitialisedSdk() {
    static std::weak_ptr<AdMediationSdk> sdk;
    return sdk;
  }
  // Compares the object itself: another SDK instance, or one made after the recorded one was
  // destroyed, is initialised again.
  static bool InitialisedAtLeastOnce(const std::shared_ptr<AdMediationSdk>& sdk) { return InitialisedSdk().lock() == sdk; }

  TaskCompletionSource<bool> _initialisationResult;
};

class MediationRewardedLoadListener final : Listener {
 public:
  MediationRewardedLoadListener(CancellationToken token, const std::shared_ptr<AdMediationSdk>& sdk) {
    _cancellation = token.Register([result = _result] { result.TrySetCanceled(); });
    // An ad that is already loaded settles the result at once, with no subscriptions and no new
    // load.
    if (sdk->IsRewardedVideoAvailable()) {
      _result.TrySetResult(true);
      return;
    }
    // Both outcomes are subscribed before the load starts, so an event raised during
    // LoadRewardedVideo itself is not missed.
    _subscriptions.push_back(sdk->OnRewardedVideoAdReady.Add([result = _result](AdInfo) { result.TrySetResult(true); }));
    _subscriptions.push_back(sdk->OnRewardedVideoAdLoadFailed.Add([result = _result](AdError error) {
      result.TrySetException(std::make_exception_ptr(std::runtime_error(ErrorText(error))));
    }));
    sdk->LoadRewardedVideo();
  }
  ~MediationRewardedLoadListener() {
    _result.TrySetException(std::make_exception_ptr(platform::ObjectDisposedException("MediationRewardedLoadListener")));
  }
  Task<bool> Load() const { return _result.Task(); }

 private:
  TaskCompletionSource<bool> _result;
};

// Splits one show into two results, since ShowAsync needs the ad's details from the opening and
// the outcome from the end. The first event to settle a result wins: a reward followed by the
// close stays Completed, while a close with no reward before it gives Canceled. The constructor
// starts the show once all events are subscribed.
class MediationRewardedShowListener final : Listener {
 public:
  using Start = std::pair<AdLoadState, AdInfo>;
  using Finish = std::tuple<AdShowState, AdInfo, bool>;

  MediationRewardedShowListener(std::string placementId, CancellationToken token, const std::shared_ptr<AdMediationSdk>& sdk)
      : _placementId(std::move(placementId)) {
    // Both results are cancelled because ShowAsync awaits them in turn and may be waiting on
    // either one.
    _cancellation = token.Register([start = _startResult, finish = _finishResult] {
      start.TrySetCanceled();
      finish.TrySetCanceled();
    });
    _subscriptions.push_back(sdk->OnRewardedVideoAdClicked.Add([this](AdSdkPlacement placement, AdInfo) {
      Log::Debug("Rewarded video clicked: {0}", placement.Name);
      // Clicks and rewards name a placement, and one for another placement must not count. The
      // case is ignored, so "defaultrewardedvideo" matches "DefaultRewardedVideo".
      if (!SameNameIgnoringCase(placement.Name, _placementId)) return;
      Log::Debug("Rewarded video click counted for {0}", _placementId);
      *_didClick = true;
    }));
    _subscriptions.push_back(sdk->OnRewardedVideoAdShowFailed.Add([this](AdError error, AdInfo info) {
      // The start still gets a value, so ShowAsync can record the ad's details and FailedToLoad
      // before the exception in the finish result ends its wait.
      _startResult.TrySetResult(Start{AdLoadState::FailedToLoad, std::move(info)});
      _finishResult.TrySetException(std::make_exception_ptr(std::runtime_error(ErrorText(error))));
    }));
    _subscriptions.push_back(sdk->OnRewardedVideoAdOpened.Add([this](AdInfo info) {
      Log::Debug("Rewarded video opened: {0}", _placementId);
      _startResult.TrySetResult(Start{AdLoadState::Loaded, std::move(info)});
    }));
    _subscriptions.push_back(sdk->OnRewardedVideoAdRewarded.Add([this](AdSdkPlacement placement, AdInfo info) {
      Log::Debug("Rewarded video rewarded: {0}", placement.Name);
      if (!SameNameIgnoringCase(placement.Name, _placementId)) return;
      Log::Debug("Rewarded video reward counted for {0}", _placementId);
      _finishResult.TrySetResult(Finish{AdShowState::Completed, std::move(info), *_didClick});
    }));
    _subscriptions.push_back(sdk->OnRewardedVideoAdClosed.Add([this](AdInfo info) {
      Log::Debug("Rewarded video closed: {0}", _placementId);
      _finishResult.TrySetResult(Finish{AdShowState::Canceled, std::move(info), *_didClick});
    }));
    sdk->ShowRewardedVideo(_placementId);
  }
  Task<Start> ShowStart() const { return _startResult.Task(); }
  Task<Finish> ShowFinish() const { return _finishResult.Task(); }

 private:
  std::string _placementId;
  TaskCompletionSource<Start> _startResult;
  TaskCompletionSource<Finish> _finishResult;
  // Read at the moment the finish result is set, so only clicks before the reward or close are
  // reported.
  std::shared_ptr<bool> _didClick = std::make_shared<bool>(false);
};

AdShowResult WithAdInfo(AdShowResult result, const AdInfo& info) {
  result.AdSource = info.AdNetwork;
  result.AdMediator = "-";
  // An ad without reported revenue costs 0; a revenue of 0.0123 becomes 123 units.
  result.Cost = DecimalFromDouble(info.Revenue.value_or(0.0));
  return result;
}

}  // namespace

MediationAdsAdapter::MediationAdsAdapter(std::string appKey, bool isDebug, const std::vector<AdPlacement>& placements,
                                         std::shared_ptr<AdMediationSdk> sdk)
    : _appKey(std::move(appKey)), _isDebug(isDebug), _placements(placements.begin(), placements.end()), _sdk(std::move(sdk)) {}

MediationAdsAdapter::~MediationAdsAdapter() { Dispose(); }

Task<> MediationAdsAdapter::Initialise() {
  // Done ahead of the listener below, which is what calls Init on the SDK.
  if (_isDebug) {
    _sdk->SetMetaData("is_test_suite", "enable");
    _sdk->ValidateIntegration();
  }
  // A second Initialise keeps the existing subscription. Without a current frame loop none is
  // made, and a later call tries again. The callback holds this, which is why the destructor has
  // to dispose it.
  if (!_focusSubscription)
    if (auto* loop = platform::engine::FrameLoop::Current())
      _focusSubscription = loop->OnApplicationFocus.Add([this](bool isFocused) { OnAppFocusChanged(isFocused); });
  const auto sdk = _sdk;
  const auto initialised = _initialised;
  {
    MediationInitialisationListener listener(_appKey, _isDebug, CancellationToken::None(), sdk);
    co_await listener.Initialise();
  }
  {
    MediationRewardedLoadListener listener(CancellationToken::None(), sdk);
    co_await listener.Load();
  }
  *initialised = true;
}

// The SDK wants the opposite sense: losing focus (false) is passed on as a pause (true).
void MediationAdsAdapter::OnAppFocusChanged(bool isFocused) { _sdk->OnApplicationPause(!isFocused); }

AdSupportState MediationAdsAdapter::CheckSupported(const AdPlacement& placement) {
  // Answers from the configured placements alone, so it works before Initialise.
  return _placements.contains(placement) ? AdSupportState::Supported : AdSupportState::Unsupported;
}

Task<AdAvailabilityState> MediationAdsAdapter::CheckAvailableAsync(const AdPlacement&, CancellationToken token) {
  const auto sdk = _sdk;
  const auto initialised = _initialised;
  // Every failure in this block, be it a missing initialisation, a load error or a cancellation,
  // is logged and answered as Unavailable. The placement plays no part, since the SDK loads one
  // rewarded video for all of them.
  try {
    if (!*initialised) throw platform::InvalidOperationException("The mediation ads adapter is not initialised");
    MediationRewardedLoadListener listener(std::move(token), sdk);
    co_await listener.Load();
    co_return AdAvailabilityState::Available;
  } catch (...) {
    Log::Error(std::current_exception());
  }
  co_return AdAvailabilityState::Unavailable;
}

Task<AdShowResult> MediationAdsAdapter::ShowAsync(const AdPlacement& placement, CancellationToken token) {
  const auto sdk = _sdk;
  // Stands outside the try block, so a missing initialisation is raised as an error and not
  // returned as a failed show.
  if (!*_initialised) throw platform::InvalidOperationException("The mediation ads adapter is not initialised");
  // The parameter is a reference, and a coroutine does not copy what it refers to. The caller's
  // placement may be gone after a suspension.
  const AdPlacement shown = placement;
  MediationRewardedShowListener listener(shown.AdvertisementId, std::move(token), sdk);
  auto result = AdShowResult::CreateDefault(shown);
  // The result is filled in stages, so an exception or cancellation returns what was known by
  // then. If the show fails, it holds the source and cost from the start, LoadState FailedToLoad
  // and the default ShowState Failed.
  try {
    const auto [loadState, startInfo] = co_await listener.ShowStart();
    result = WithAdInfo(result, startInfo);
    result.LoadState = loadState;
    const auto [showState, finishInfo, clicked] = co_await listener.ShowFinish();
    // The details from the end of the show replace those from its start, including the cost.
    result = WithAdInfo(result, finishInfo);
    result.ShowState = showState;
    result.DidClick = clicked;
  } catch (...) {
    Log::Error(std::current_exception());
  }
  co_return result;
}

void MediationAdsAdapter::Dispose() {
  // The member is cleared before the subscription is disposed, so a repeated call, such as the
  // destructor's after an explicit Dispose, does nothing.
  if (auto subscription = std::exchange(_focusSubscription, nullptr)) subscription->Dispose();
}

TestAdvertisementAdapter::TestAdvertisementAdapter(const std::vector<AdPlacement>& placements)
    : _supportedPlacements(placements.begin(), placements.end()) {}

void TestAdvertisementAdapter::ThrowIfNotInitialised() const {
  if (!*_isInitialised) throw platform::InvalidOperationException("Test Ads Adapter is not initialised");
}

Task<> TestAdvertisementAdapter::Initialise() {
  Log::Debug("TestAdvertisementAdapter Initialise");
  // Taken before the delay, so the resumed coroutine sets the flag without reading a member of the
  // adapter.
  const auto initialised = _isInitialised;
  co_await platform::async::DelayRealtime(5000);
  *initialised = true;
}

AdSupportState TestAdvertisementAdapter::CheckSupported(const AdPlacement& placement) {
  Log::Debug("{0} {1} {2}", "TestAdvertisementAdapter", "CheckSupported", placement.ToString());
  // Unlike the mediation adapter, this one refuses even the support check until Initialise has
  // finished its delay.
  ThrowIfNotInitialised();
  return _supportedPlacements.contains(placement) ? AdSupportState::Supported : AdSupportState::Unsupported;
}

Task<AdAvailabilityState> TestAdvertisementAdapter::CheckAvailableAsync(const AdPlacement& placement, CancellationToken token) {
  Log::Debug("{0} {1} {2}", "TestAdvertisementAdapter", "CheckAvailableAsync", placement.ToString());
  ThrowIfNotInitialised();
  co_await platform::async::DelayRealtime(500, platform::async::FramePhase::Update, std::move(token));
  co_return AdAvailabilityState::Available;
}

Task<AdShowResult> TestAdvertisementAdapter::ShowAsync(const AdPlacement& placement, CancellationToken token) {
  const AdPlacement shown = placement;
  Log::Debug("{0} {1} {2}", "TestAdvertisementAdapter", "ShowAsync", shown.ToString());
  ThrowIfNotInitialised();
  co_await platform::async::DelayRealtime(5000, platform::async::FramePhase::Update, std::move(token));
  // Always a completed and clicked show. The cost of 17,151,984 units prints as 1715.1984, which
  // uses all four decimal places.
  co_return AdShowResult{shown,           AdLoadState::Loaded,
                         AdShowState::Completed, "Test Ads Source",
                         "Test Ads Mediator",    FixedDecimal::FromUnits(17'151'984),
                         true};
}

TestAdvertisementAdapterAlternative::TestAdvertisementAdapterAlternative(const std::vector<AdPlacement>& placements)
    : _supportedPlacements(placements.begin(), placements.end()) {}

// Completes at once and sets no flag; the methods below do not ask for initialisation.
Task<> TestAdvertisementAdapterAlternative::Initialise() { return Task<>::CompletedTask(); }

AdSupportState TestAdvertisementAdapterAlternative::CheckSupported(const AdPlacement& placement) {
  return _supportedPlacements.contains(placement) ? AdSupportState::Supported : AdSupportState::Unsupported;
}

Task<AdAvailabilityState> TestAdvertisementAdapterAlternative::CheckAvailableAsync(const AdPlacement&, CancellationToken token) {
  co_await platform::async::DelayRealtime(15000, platform::async::FramePhase::Update, std::move(token));
  co_return AdAvailabilityState::Available;
}

Task<AdShowResult> TestAdvertisementAdapterAlternative::ShowAsync(const AdPlacement& placement, CancellationToken token) {
  const AdPlacement shown = placement;
  co_await platform::async::DelayRealtime(500, platform::async::FramePhase::Update, std::move(token));
  // The ad loads but is canceled, with no click and a cost of 0, so callers go through their path
  // without a reward.
  co_return AdShowResult{shown, AdLoadState::Loaded, AdShowState::Canceled, "Test Ads Source", "Alternative Test Ads Mediator",
                         FixedDecimal{}, false};
}

}  // namespace game::services::ads
