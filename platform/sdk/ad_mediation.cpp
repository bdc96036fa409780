/*
 * Writes calls on the ad SDK down as text lines and, in the simulated variant, answers them by
 * raising the matching events. The simulated overrides run the recording base first, so a call's
 * line is already in the list when its listeners hear of it. The SDK in use sits in one
 * process-wide pointer, which Current and Install touch only under its own mutex.
 */
#include "platform/sdk/ad_mediation.h"

#include <utility>

namespace platform::sdk {

void RecordingAdMediationSdk::Record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}
// Hands out a copy made under the lock, so a caller can walk it while other threads go on
// recording.
std::vector<std::string> RecordingAdMediationSdk::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
void RecordingAdMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
  Record("SetMetaData " + key + " " + value);
}
void RecordingAdMediationSdk::ValidateIntegration() { Record("ValidateIntegration"); }
void RecordingAdMediationSdk::SetAdaptersDebug(bool enabled) { Record(std::string("SetAdaptersDebug ") + (enabled ? "true" : "false")); }
void RecordingAdMediationSdk::SetManualLoadRewardedVideo(bool manual) {
  Record(std::string("SetManualLoadRewardedVideo ") + (manual ? "true" : "false"));
}
void RecordingAdMediationSdk::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  std::string call = "Init " + appKey;
  for (const auto& unit : adUnits) call += " " + unit;
  Record(std::move(call));
}
// Asking leaves no line, so polling for an ad doesn't show up in Calls.
bool RecordingAdMediationSdk::IsRewardedVideoAvailable() { return RewardedVideoAvailable; }
void RecordingAdMediationSdk::LoadRewardedVideo() { Record("LoadRewardedVideo"); }
void RecordingAdMediationSdk::ShowRewardedVideo(const std::string& placementName) { Record("ShowRewardedVideo " + placementName); }
void RecordingAdMediationSdk::OnApplicationPause(bool paused) {
  Record(std::string("OnApplicationPause ") + (paused ? "true" : "false"));
}
void RecordingAdMediationSdk::LaunchTestSuite() { Record("LaunchTestSuite"); }

void SimulatedAdMediationSdk::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  RecordingAdMediationSdk::Init(appKey, adUnits);
  OnInitializationCompleted();
}
bool SimulatedAdMediationSdk::IsRewardedVideoAvailable() { return true; }
void SimulatedAdMediationSdk::LoadRewardedVideo() {
  RecordingAdMediationSdk::LoadRewardedVideo();
  // Revenue is a present 0.0, not an empty optional, so listeners take the path for a known
  // revenue.
  OnRewardedVideoAdReady(AdInfo{Network, 0.0});
}
void SimulatedAdMediationSdk::ShowRewardedVideo(const std::string& placementName) {
  RecordingAdMediationSdk::ShowRewardedVideo(placementName);
  const AdInfo info{Network, 0.0};
  OnRewardedVideoAdOpened(info);
  // Raised before the close, so a listener that settles up on closing has already been told of the
  // reward.
  OnRewardedVideoAdRewarded(AdSdkPlacement{placementName}, info);
  OnRewardedVideoAdClosed(info);
}

namespace {
std::mutex& InstalledMutex() {
  static std::mutex mutex;
  return mutex;
}
// Built on first use. The reference is to the shared pointer itself, so callers hold
// InstalledMutex while they use it.
std::shared_ptr<AdMediationSdk>& Installed() {
  static std::shared_ptr<AdMediationSdk> sdk = std::make_shared<SimulatedAdMediationSdk>();
  return sdk;
}
}  // namespace

// Returns an owning copy: a caller in the middle of a call keeps its SDK alive even if Install
// replaces it meanwhile.
std::shared_ptr<AdMediationSdk> AdMediation::Current() {
  std::lock_guard lock(InstalledMutex());
  return Installed();
}
void AdMediation::Install(std::shared_ptr<AdMediationSdk> sdk) {
  std::lock_guard lock(InstalledMutex());
  Installed() = sdk ? std::move(sdk) : std::make_shared<SimulatedAdMediationSdk>();
}

}  // namespace platform::sdk
