/*
 * Turns the flags of the survey, the application start and the tutorial into attempts at
 * onboarding milestones. The constructors only subscribe; when a flag reports true, the callback
 * calls AddEventData, and the model decides whether the step is new. The sources therefore keep no
 * record of what was sent. Each of the 64 milestones is attempted from exactly one place here, so
 * a new one needs a line in one of these constructors or its step is never sent.
 */
#include "game/analytics/first_user_flow/first_user_flow_sources.h"

#include <optional>

#include "game/analytics/surveys/survey_data.h"
#include "game/player_state/tutorial_state_model.h"
#include "libs/game_utils/app_events_data.h"

namespace game::analytics::first_user_flow {

namespace {
using Milestone = FirstUserFlowEventType;
}  // namespace

// The callbacks hold a bare this, so every subscription must end before the object is gone.
// Members of the derived class are already destroyed when this runs, which is why callbacks kept
// in _subscriptions should touch only the base, as the present ones do with _model.
FirstUserFlowSource::~FirstUserFlowSource() {
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
}

// Ties one flag to one milestone. The callback captures the milestone by value and does not keep
// the flag.
void FirstUserFlowSource::WhenTrue(const platform::reactive::IReadOnlyReactiveProperty<bool>& flag, FirstUserFlowEventType type) {
  _subscriptions.push_back(flag.Subscribe([this, type](bool value) {
    // False is ignored, so a flag that is merely unset or reset attempts nothing. Each true that
    // is delivered counts as an attempt; a repeated one is refused by the model but still restarts
    // its interval.
    if (value) _model->AddEventData(type);
  }));
}

// The body uses _survey because the survey parameter has been moved from by then and is null. The
// tutorial sources below go through _tutorial for the same reason.
FirstUserFlowSurveyEvents::FirstUserFlowSurveyEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                     std::shared_ptr<surveys::ISurveyData> survey)
    : FirstUserFlowSource(std::move(model)), _survey(std::move(survey)) {
  WhenTrue(_survey->Shown(), Milestone::SurveyShown);
  _subscriptions.push_back(_survey->Response().Subscribe([this](const std::optional<bool>& response) {
    // The outer test asks whether there is an answer at all, not what it was. An empty response
    // attempts nothing, true gives SurveyAccepted and false gives SurveyDeclined; testing only for
    // true would lose the refusals.
    if (response) _model->AddEventData(*response ? Milestone::SurveyAccepted : Milestone::SurveyDeclined);
  }));
  WhenTrue(_survey->Hidden(), Milestone::SurveyHidden);
}

FistUserFlowMainScreenEvents::FistUserFlowMainScreenEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                           std::shared_ptr<startup::AppEventsData> appEventsData,
                                                           std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowSource(std::move(model)), _appEventsData(std::move(appEventsData)), _tutorial(std::move(tutorial)) {
  // This callback is not put into _subscriptions, so the base destructor cannot end it. It carries
  // a weak reference to _alive instead.
  std::weak_ptr<char> alive = _alive;
  _appEventsData->OnFinishStartupFlow.SubscribeOrCall(
      [this, alive] {
        // lock() gives null once the last owner of _alive is gone, and the callback then returns
        // without touching this. The test must come before any use of _model.
        if (alive.lock()) _model->AddEventData(Milestone::PlayNowPressed);
      },
      true);
  WhenTrue(_tutorial->MainScreenEnteredForTheFirstTime, Milestone::MainScreenReachedForTheFirstTime);
}

FirstUserFlowFirstFishingEvents::FirstUserFlowFirstFishingEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                                 std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  // The reference is only a shorthand for the constructor body; the flags belong to the object
  // that _tutorial holds.
  auto& t = *_tutorial;
  WhenTrue(t.FirstFishingMissClicked, Milestone::FirstFishingButtonMissClicked);
  WhenTrue(t.FirstFishingEntered, Milestone::FirstFishingButtonPressed);
  WhenTrue(t.TensionHintConfirmed, Milestone::HintAboutTapConfirmed);
  WhenTrue(t.HoldHintShown, Milestone::HintAboutHoldShown);
  WhenTrue(t.HeldReelButton, Milestone::HintAboutHoldConfirmed);
  WhenTrue(t.ReleaseReelButtonHintShown, Milestone::HintAboutHoldReleaseShown);
  WhenTrue(t.ReleaseReelButtonHintConfirmed, Milestone::HintAboutHoldReleaseConfirmed);
  WhenTrue(t.FirstFishingEnded, Milestone::FirstFishingEnded);
  WhenTrue(t.FirstFishingClaimed, Milestone::FirstFishingResultClaimed);
}

// Covers milestones 15 to 24 and also the three fishing number tutorials, whose values 61 to 63
// stand at the end of the enum.
FirstUserFlowSecondFishingEvents::FirstUserFlowSecondFishingEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                                   std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  auto& t = *_tutorial;
  WhenTrue(t.HintAfterFirstFishingShown, Milestone::HintAfterFirstFishingShown);
  WhenTrue(t.HintAfterFirstFishingConfirmed, Milestone::HintAfterFirstFishingConfirmed);
  WhenTrue(t.MinigameHintsConfirmed, Milestone::HintAboutMinigameConfirmed);
  // The flag and the milestone are named differently here: the red zone hint is reported as the
  // energy gain hint, and its step name speaks of the blue zone. Match these lines by the pair,
  // not by similar words.
  WhenTrue(t.RedZoneHintShown, Milestone::HintAboutEnergyGainShown);
  WhenTrue(t.RedZoneHintConfirmed, Milestone::HintAboutEnergyGainConfirmed);
  WhenTrue(t.FullEnergyHintShown, Milestone::HintAboutFullEnergyShown);
  WhenTrue(t.FullEnergyHintConfirmed, Milestone::HintAboutFullEnergyConfirmed);
  WhenTrue(t.PowerMoveTriggered, Milestone::PowerMoveTriggered);
  WhenTrue(t.FirstStarsHintShown, Milestone::HintAboutStarsShown);
  // Confirming the first stars hint is what counts as claiming the second catch, so this flag
  // sends "SecondFishing_End_TapClaim".
  WhenTrue(t.FirstStarsHintConfirmed, Milestone::SecondFishingResultClaimed);
  WhenTrue(t.CastingTutorialShown, Milestone::FishingNumberCastingTutorialShow);
  WhenTrue(t.FishingNumberUpgradeTutorialShow, Milestone::FishingNumberUpgradeTutorialShow);
  WhenTrue(t.FishingNumberChanceboosterTutorialShow, Milestone::FishingNumberChanceboosterTutorialShow);
}

// Covers milestones 25 and 26 and then 28 to 33. Value 27, which lies between them, belongs to the
// championship source.
FirstUserFlowStarsEvents::FirstUserFlowStarsEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                   std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  auto& t = *_tutorial;
  WhenTrue(t.HintAboutGettingMoreLureShown, Milestone::HintAboutGettingMoreLuresShown);
  WhenTrue(t.HintAboutGettingMoreLureConfirmed, Milestone::HintAboutGettingMoreLuresConfirmed);
  WhenTrue(t.StarsRewardShown, Milestone::StarsRewardShown);
  WhenTrue(t.OnTapStar, Milestone::StarsRewardTap);
  WhenTrue(t.OnStarChestClaim, Milestone::StarsChestClaim);
  WhenTrue(t.OnTapChest, Milestone::StarsTapToOpenChest);
  WhenTrue(t.OnOpenChest, Milestone::StarsShowRewardFromChest);
  WhenTrue(t.OnClaimReward, Milestone::StarsClaimRewardFromChest);
}

FirstUserFlowLureMenuEvents::FirstUserFlowLureMenuEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                         std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  auto& t = *_tutorial;
  WhenTrue(t.OpenUpgradeLureWindowHintShown, Milestone::HintAboutOpenUpgradeLureWindow);
  // Confirming the hint is reported as the tap on the lure: the step sent is
  // "Brenna_LureUpgradeHint_ClaimedNewRareLure_TapLure".
  WhenTrue(t.OpenUpgradeLureWindowHintConfirmed, Milestone::HintTapToMainLure);
  WhenTrue(t.UpgradeLureHintShown, Milestone::HintAboutUpgradeLure);
  WhenTrue(t.UpgradeLureHintConfirmed, Milestone::HintAboutUpgradeLureTap);
  WhenTrue(t.ExploreNewAreasShown, Milestone::HintAboutNewAreas);
  WhenTrue(t.ExploreNewAreasConfirmed, Milestone::HintAboutNewAreasTap);
  // The flag for having visited the lure menu stands for leaving it, and the step is sent as
  // "CloseLureWindow".
  WhenTrue(t.LureUpgradeLureMenuVisited, Milestone::LureWindowClosed);
}

FirstUserFlowLevelUpEvents::FirstUserFlowLevelUpEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                       std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  WhenTrue(_tutorial->LevelUpWindowShown, Milestone::LevelUpWindowShown);
  WhenTrue(_tutorial->LevelUpWindowConfirmed, Milestone::LevelUpWindowTap);
}

FirstUserFlowLastFishingBeforeDuelEvents::FirstUserFlowLastFishingBeforeDuelEvents(
    std::shared_ptr<FirstUserFlowEventsModel> model, std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  auto& t = *_tutorial;
  WhenTrue(t.OneMoreCatchToUnlockDuelHintShown, Milestone::HintAboutOneMoreCatchToUnlockDuel);
  WhenTrue(t.OneMoreCatchToUnlockDuelHintConfirmed, Milestone::HintAboutOneMoreCatchToUnlockDuelTap);
  WhenTrue(t.OneMoreCatchToUnlockDuelMiniGameStart, Milestone::MiniGameStart);
  WhenTrue(t.OneMoreCatchToUnlockDuelMiniGameCompleted, Milestone::MiniGameCompleted);
  // The second stars hint has milestones of its own, 47 and 48, apart from the first one's 23 and
  // 24, so both hints can be sent for the same player.
  WhenTrue(t.SecondStarsHintShown, Milestone::HintAboutStarsBeforeDuelShown);
  WhenTrue(t.SecondStarsHintConfirmed, Milestone::HintAboutStarsBeforeDuelConfirmed);
}

// Covers milestones 49 to 56, from the hint that leads to the duel up to the confirmation of its
// end.
FirstUserFlowDuelEvents::FirstUserFlowDuelEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                 std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  auto& t = *_tutorial;
  WhenTrue(t.GoToDuelHintShown, Milestone::HintAboutGoToDuel);
  WhenTrue(t.GoToDuelHintConfirmed, Milestone::HintAboutGoToDuelCompletedTap);
  WhenTrue(t.EndMatchmaking, Milestone::CompletedDuelMatchMaking);
  WhenTrue(t.ChooseLureHintShown, Milestone::HintChooseLureFirstDuel);
  WhenTrue(t.HowToWinDuelHintShown, Milestone::HintAboutHowToWinDuel);
  WhenTrue(t.HowToWinDuelHintConfirmed, Milestone::HintAboutHowToWinDuelTap);
  WhenTrue(t.FirstDuelEnd, Milestone::FirstDuelCompleted);
  WhenTrue(t.FirstDuelEndConfirmed, Milestone::FirstDuelCompletedTap);
}

FirstUserFlowQuestsEvents::FirstUserFlowQuestsEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                     std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  WhenTrue(_tutorial->QuestsTutorialShown, Milestone::HintAboutDailyQuestsShown);
  WhenTrue(_tutorial->QuestsTutorialCompleted(), Milestone::HintAboutDailyQuestsConfirmed);
}

FirstUserFlowChampionshipEvents::FirstUserFlowChampionshipEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                                 std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  // The only milestone of this source, value 27; it has no counterpart for the start of the
  // tutorial.
  WhenTrue(_tutorial->ChampionshipTutorialPassed(), Milestone::ChampionshipsTutorialPassed);
}

FirstUserFlowDailyChallengeEvents::FirstUserFlowDailyChallengeEvents(std::shared_ptr<FirstUserFlowEventsModel> model,
                                                                     std::shared_ptr<player_state::TutorialStateModel> tutorial)
    : FirstUserFlowTutorialSource(std::move(model), std::move(tutorial)) {
  // Start and end are separate steps, so a tutorial that was begun and not finished shows as the
  // first without the second.
  WhenTrue(_tutorial->DailyChallengeRushTutorialStart, Milestone::RushTutorialStart);
  WhenTrue(_tutorial->DailyChallengeRushTutorialEnd, Milestone::RushTutorialEnd);
}

}  // namespace game::analytics::first_user_flow
