#pragma once
// The location scene's part of the daily challenge reward popup: its
// presenter as the popup state of its strategy id, made at once, and the
// popup's single view served for popup DailyChallengeReward. The view is laid
// out by BuildDailyChallengeRewardPopupLayout (or the catalogue's layout at
// its address) and injected by the sub-container that serves it.
#include <memory>

#include "platform/di/di_container.h"

namespace platform::engine {
class Transform;
}

namespace game::features::daily_challenge {

class DailyChallengeRewardPopupView;

inline constexpr const char* DailyChallengeRewardPopupLayoutAddress = "Assets/UI/Prefabs/DailyChallenge/DailyChallengeRewardPopup.prefab";

// The popup with its default widgets on an inactive "DailyChallengeRewardPopup" under `parent`.
std::shared_ptr<DailyChallengeRewardPopupView> BuildDailyChallengeRewardPopupLayout(platform::engine::Transform* parent = nullptr);
// The same as a catalogue template at DailyChallengeRewardPopupLayoutAddress.
void RegisterDailyChallengeRewardPopupTemplate();

class DailyChallengeRewardPopupInstaller final : public platform::di::Installer {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<DailyChallengeRewardPopupView> _dailyChallengeRewardPopupView;

  void InstallBindings() override;
};

}  // namespace game::features::daily_challenge
