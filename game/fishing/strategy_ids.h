#pragma once
// The binding ids of the state strategies. Strategies of different states
// share a base (BaseGameState over one callbacks class), so each is bound
// under its base with the id of its own name, and the states configurator
// and the duel override ask for it so.
#include "platform/di/dependencies.h"

namespace game::fishing::strategy_ids {

using platform::di::FixedString;

inline constexpr FixedString Initial{"InitialStateStrategy"};
inline constexpr FixedString PreFishingCeremonies{"PreFishingCeremoniesStateStrategy"};
inline constexpr FixedString ReadyToFishing{"ReadyToFishingGameStateStrategy"};
inline constexpr FixedString Casting{"CastingStateStrategy"};
inline constexpr FixedString BaitThrowing{"BaitThrowingGameStrategy"};
inline constexpr FixedString Waiting{"WaitingStateStrategy"};
inline constexpr FixedString FishBiting{"FishBitingStateStrategy"};
inline constexpr FixedString Pulling{"PullingStateStrategy"};
inline constexpr FixedString SuccessfulFishing{"SuccessfulFishingStateStrategy"};
inline constexpr FixedString UnsuccessfulFishing{"UnsuccessfulFishingStrategy"};
inline constexpr FixedString PullUp{"PullUpStateStrategy"};
inline constexpr FixedString Interrupt{"InterruptStateStrategy"};

inline constexpr FixedString ReadyToFishingDuel{"ReadyToFishingDuelStateStrategy"};
inline constexpr FixedString PullingDuel{"PullingDuelStateStrategy"};
inline constexpr FixedString PullUpDuel{"PullUpDuelStateStrategy"};
inline constexpr FixedString SuccessfulFishingDuel{"SuccessfulFishingDuelStateStrategy"};
inline constexpr FixedString UnsuccessfulFishingDuel{"UnsuccessfulFishingDuelStateStrategy"};

// The popup presenters of the fishing screen, bound under the popup-state
// interface with these ids.
inline constexpr FixedString SettingsPopup{"SettingsPopupPresenter"};
inline constexpr FixedString Profile{"ProfileScreenPresenter"};
inline constexpr FixedString AreaSelector{"AreaSelectorPresenter"};
inline constexpr FixedString NewAreaRewards{"NewAreaRewardsPopupPresenter"};
inline constexpr FixedString DailyChallengeReward{"DailyChallengeRewardPopupPresenter"};
inline constexpr FixedString DailyChallenge{"DailyChallengePresenter"};

}  // namespace game::fishing::strategy_ids
