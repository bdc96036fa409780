#pragma once
// Stand-in for the ad-mediation SDK of rewarded video. The game calls it and
// listens to its callbacks, which are plain events any listener may add to.
// The default is a simulated SDK: it initialises, always has an ad ready, and
// every show opens, rewards and closes. Tests install one of their own and
// raise the callbacks themselves, in the order they choose.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/event.h"

namespace platform::sdk {

// What the SDK says of the ad it served.
struct AdInfo {
  std::string AdNetwork;
  std::optional<double> Revenue;
};
struct AdError {
  int32_t Code = 0;
  std::string Description;
};
struct AdSdkPlacement {
  std::string Name;
};

class AdMediationSdk {
 public:
  static constexpr const char* RewardedVideoAdUnit = "REWARDED_VIDEO";

  virtual ~AdMediationSdk() = default;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetAdaptersDebug(bool enabled) = 0;
  virtual void SetManualLoadRewardedVideo(bool manual) = 0;
  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void LaunchTestSuite() = 0;

  Event<> OnInitializationCompleted;
  Event<AdInfo> OnRewardedVideoAdReady;
  Event<AdError> OnRewardedVideoAdLoadFailed;
  Event<AdInfo> OnRewardedVideoAdOpened;
  Event<AdSdkPlacement, AdInfo> OnRewardedVideoAdClicked;
  Event<AdSdkPlacement, AdInfo> OnRewardedVideoAdRewarded;
  Event<AdError, AdInfo> OnRewardedVideoAdShowFailed;
  Event<AdInfo> OnRewardedVideoAdClosed;
};

// Keeps every call as a line ("Init key REWARDED_VIDEO", "ShowRewardedVideo
// name", ...) and answers nothing by itself.
class RecordingAdMediationSdk : public AdMediationSdk {
 public:
  void SetMetaData(const std::string& key, const std::string& value) override;
  void ValidateIntegration() override;
  void SetAdaptersDebug(bool enabled) override;
  void SetManualLoadRewardedVideo(bool manual) override;
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool IsRewardedVideoAvailable() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placementName) override;
  void OnApplicationPause(bool paused) override;
  void LaunchTestSuite() override;

  std::vector<std::string> Calls() const;
  // What IsRewardedVideoAvailable answers.
  bool RewardedVideoAvailable = false;

 protected:
  void Record(std::string call);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};

// Every call answered at once, as an always-filled ad network would.
class SimulatedAdMediationSdk final : public RecordingAdMediationSdk {
 public:
  static constexpr const char* Network = "Simulated";
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool IsRewardedVideoAvailable() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placementName) override;
};

class AdMediation {
 public:
  // The installed SDK; a simulated one until another is installed.
  static std::shared_ptr<AdMediationSdk> Current();
  // Null restores a fresh simulated SDK.
  static void Install(std::shared_ptr<AdMediationSdk> sdk);
};

}  // namespace platform::sdk
