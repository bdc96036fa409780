#pragma once
// The location scene's part of the daily challenge reward popup: its
// presenter as the popup state of its strategy id, made at once, and the
// popup's single view served for popup DailyChallengeReward. The view is laid
// out by BuildDailyChallengeRewardPopupLayout (or the catalogue's layout at
// its address) and injected by the sub-container that serves it.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::daily_challenge {

class DailyChallengeRewardPopupView;

inline constexpr const char* DailyChallengeRewardPopupLayoutAddress = "Assets/UI/Prefabs/DailyChallenge/DailyChallengeRewardPopup.prefab";

// The popup with its default widgets on an inactive "DailyChallengeRewardPopup" under `parent`.
std::shared_ptr<DailyChallengeRewardPopupView> BuildDailyChallengeRewardPopupLayout(platform::engine::Transform* parent = nullptr);
// The same as a catalogue template at DailyChallengeRewardPopupLayoutAddress.
void RegisterDailyChallengeRewardPopupTemplate();

// On a scene object, run with InstallInto(the location scene's container).
class DailyChallengeRewardPopupInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<DailyChallengeRewardPopupView> _dailyChallengeRewardPopupView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_dailyChallengeRewardPopupView); }
};

}  // namespace game::features::daily_challenge
