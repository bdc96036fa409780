// The event-points track: fills drawn by anchors, checkpoints and rewards
// placed by points, the reward views' status and claims, the time left and
// the tip's bounce.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/quest_events/views/anchored_progress_component.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {
namespace {

using services::app_services::HapticType;
using services::app_services::testing::RecordingVibrationSystem;

namespace pa = platform::async;
namespace da = services::dynamic_assets;
namespace engine = platform::engine;
using ::Common::Base::Types::Enums::ItemType;
using SpritePtr = std::shared_ptr<engine::Sprite>;
using Mode = AnchoredProgressComponent::EMode;

// Every list gets its picture at once, unless the test holds them.
class Pictures final : public da::MultipleItemSpriteProvider {
 public:
  Pictures() : MultipleItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  pa::Task<SpritePtr> GetAssetAsync(std::vector<da::ItemValue>) override {
    // While hold is set, a request parks a new completion source and returns its unfinished task,
    // which the test answers later through held, in request order. Otherwise the task is complete
    // already, so whoever awaits it goes straight on.
    if (hold) return held.emplace_back().Task();
    return pa::Task<SpritePtr>::FromResult(std::make_shared<engine::Sprite>("reward", engine::Vector2{8, 8}));
  }
  bool hold = false;
  std::vector<pa::TaskCompletionSource<SpritePtr>> held;
};

// finalCard fills two constructor arguments, the final flag and the later card flag, although the
// one item stays a booster. The amount becomes that item's value, which the reward view writes as
// x1 or x3.
QuestEventRewardDataPtr Reward(int16_t key, int32_t points, RewardStatus status = RewardStatus::Closed, bool finalCard = false,
                               int32_t amount = 1) {
  return std::make_shared<QuestEventRewardData>(key, uint8_t{1}, finalCard, points,
                                                std::vector<ItemValue>{ItemValue(ItemType::Boosters, 1, amount)}, status, false,
                                                finalCard, false);
}

QuestEventChapterDataPtr Chapter(uint8_t index, int32_t points, bool opened, bool hidden = false) {
  return std::make_shared<QuestEventChapterData>(EventIdChapterIndex{1, index}, hidden, points, std::vector<QuestDataPtr>{},
                                                 opened);
}

// GoogleTest builds a new fixture for each test, so clock, preferences and recorded haptics start
// fresh. Members are initialised in declaration order before the constructor body, which relies on
// holder, factory and pictures being there.
class TrackViews : public ui::testing::UiTest {
 protected:
  TrackViews() {
    // Injected before it wakes, as its container does.
    view = BuildQuestEventsProgressLayout(&holder->transform());
    view->Construct(localisation, haptics);
    holder->SetActive(true);
    for (const auto& bar : view->_progressBar.All()) {
      bar->Construct(factory);
      // Set on the template, so the copies made from it carry 0.3 seconds. The claims test depends
      // on that number: its steps to 0.2 and 0.4 seconds fall on either side of it.
      bar->_rewardViewTemplate->_openCloseAnimationDuration = 0.3f;
    }
    // The bars get their reward views from this provider. The four nulls stand where lures, rods,
    // card items and colours go; the rewards in these tests hold boosters or nothing and do not
    // need them.
    factory->SetProvider([this](std::shared_ptr<QuestEventsRewardView> viewTemplate) {
      auto made = engine::Instantiate(*viewTemplate);
      made->_rewardIcon->Construct(pictures, nullptr, nullptr, nullptr, nullptr);
      return made;
    });
  }
  // Follows the bar chosen by SetProgressType, so a test has to call that first.
  QuestEventsProgressBarContainer& Bar() { return view->_progressBar.ActiveBar(); }
  static const platform::ui::Animator& AnimatorOf(const engine::Component& part) {
    return *part.gameObject().GetComponent<platform::ui::Animator>();
  }
  // Moves the device clock and the engine by the same amount per frame, the clock first, so that
  // the frame's updates read the new time. Tests that call engine.Step alone leave the clock
  // standing.
  void Seconds(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(platform::TimeSpan::FromFloatSeconds(seconds));
      engine.Step(1, seconds);
    }
  }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::storage::ScopedPreferences scopedPreferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
  std::shared_ptr<RecordingVibrationSystem> haptics = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<QuestEventsRewardView::Factory> factory = std::make_shared<QuestEventsRewardView::Factory>();
  std::shared_ptr<engine::GameObject> holder = [] {
    auto object = engine::GameObject::Create("screen");
    // Switched off at once: a view built under an inactive object does not wake, which leaves the
    // constructor time to inject it.
    object->SetActive(false);
    return object;
  }();
  std::shared_ptr<QuestEventsProgressView> view;
};

TEST_F(TrackViews, PointsArePlacedAsSharesOfTheMaximumWithoutClampingOnTheChosenBar) {
  // No progress type has been chosen yet, so there is no active bar to place points on.
  EXPECT_THROW(view->SetProgress(10), platform::InvalidOperationException);
  view->SetProgressType(ProgressType::Rod);
  EXPECT_TRUE(view->_progressBar._rodBar->gameObject().activeSelf());
  EXPECT_FALSE(view->_progressBar._classicBar->gameObject().activeSelf());
  EXPECT_EQ(&Bar(), view->_progressBar._rodBar.get());
  EXPECT_EQ(view->GetPointsEndPoint(), Bar()._pointsImage);

  // Never set: a thousand.
  view->SetProgress(1200);
  // 1200 of the default 1000 is 1.2, and the anchor takes that share as it is, past the end of the
  // track. The two images below stop at 1, since a fill amount is kept between 0 and 1.
  EXPECT_FLOAT_EQ(Bar()._progressComponent->GetComponent<engine::RectTransform>()->anchorMax().x, 1.2f);
  EXPECT_EQ(Bar()._pointsValueLabel->text(), "1200");
  EXPECT_FLOAT_EQ(Bar()._filledImage->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(Bar()._progressBarHighlight->fillAmount(), 1.0f);
  // 250 / 1000 = 0.25 goes to x of both anchors, so the reward sits at a point. The copy shares
  // the template's parent, so its anchors count against the same rectangle.
  const auto reward = Bar().CreateRewardView(Reward(1, 250));
  EXPECT_FLOAT_EQ(reward->Rect()->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(reward->Rect()->anchorMax().x, 0.25f);
  EXPECT_EQ(reward->transform().parent(), Bar()._rewardViewTemplate->transform().parent());
  EXPECT_TRUE(reward->gameObject().activeSelf());

  view->SetMaxProgress(500);
  EXPECT_FLOAT_EQ(reward->Rect()->anchorMin().x, 0.25f);  // placed views stay
  // The new maximum counts for what is drawn from here on: 100 / 500 = 0.2 for the fill, and 250 /
  // 500 = 0.5 for a second reward with the same points as the first.
  view->SetProgress(100);
  EXPECT_FLOAT_EQ(Bar()._progressComponent->Value(), 0.2f);
  EXPECT_FLOAT_EQ(Bar()._filledImage->fillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(Bar().CreateRewardView(Reward(2, 250))->Rect()->anchorMax().x, 0.5f);
  // SetMaxProgress reached just the active bar; the classic one still has its default.
  EXPECT_EQ(view->_progressBar._classicBar->MaxProgress(), 1000);
}

// The value moves one edge, and the opposite corner goes to the limit. Left gives min x 1 - 0.3 =
// 0.7, keeps min y 0.4 and puts max at (1, 1). Right gives max x 0.3, keeps max y 0.8 and puts min
// at (0, 0). Up and Down do the same along y, keeping max x 0.6 and min x 0.2.
TEST_F(TrackViews, TheFillKeepsOneCoordinateOfTheCurrentAnchorsPerModeAndRefusesAnUnknownMode) {
  struct Case {
    Mode mode;
    engine::Vector2 min, max;
  };
  // From anchors (0.2, 0.4) to (0.6, 0.8), a value of 0.3.
  for (const Case& c : {Case{Mode::Left, {0.7f, 0.4f}, {1, 1}}, Case{Mode::Right, {0, 0}, {0.3f, 0.8f}},
                        Case{Mode::Up, {0, 0}, {0.6f, 0.3f}}, Case{Mode::Down, {0.2f, 0.7f}, {1, 1}}}) {
    auto fill = MakeView<AnchoredProgressComponent>("fill");
    auto rect = fill->GetComponent<engine::RectTransform>();
    // The anchors come before the value, because SetValue keeps one coordinate of the rectangle as
    // it finds it.
    rect->SetAnchorMin({0.2f, 0.4f});
    rect->SetAnchorMax({0.6f, 0.8f});
    fill->_mode = c.mode;
    fill->SetValue(0.3f);
    EXPECT_FALSE(fill->IsChanged());
    const int mode = static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, c.min.x) << mode;
    EXPECT_FLOAT_EQ(rect->anchorMin().y, c.min.y) << mode;
    EXPECT_FLOAT_EQ(rect->anchorMax().x, c.max.x) << mode;
    EXPECT_FLOAT_EQ(rect->anchorMax().y, c.max.y) << mode;
  }
  auto fill = MakeView<AnchoredProgressComponent>("fill");
  fill->_mode = static_cast<Mode>(7);
  // A component that has not drawn yet counts as changed. Drawing is also where the mode is looked
  // at, so the bad number goes unnoticed until SetValue.
  EXPECT_TRUE(fill->IsChanged());
  EXPECT_THROW(fill->SetValue(0.5f), platform::ArgumentOutOfRangeException);
}

TEST_F(TrackViews, AnAnimatedFillReplacesItsRunningTweenAndDrawsEveryStep) {
  auto fill = MakeView<AnchoredProgressComponent>("fill");
  auto rect = fill->GetComponent<engine::RectTransform>();
  fill->Animate(1, 1);
  engine.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.5f);
  // From where it is, not where the first one was heading.
  auto second = fill->Animate(0, 0.5f);
  // From 0.5 to 0 in 0.5 seconds, a quarter second leaves 0.25. A start from the first tween's
  // target of 1 would give 0.5, and the first tween, if it still ran, would be writing 0.75 to the
  // same anchor.
  engine.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.25f);
  engine.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(fill->Value(), 0);
  EXPECT_TRUE(second->IsComplete());
}

TEST_F(TrackViews, CheckpointsArePooledAndHiddenRequirementChaptersGetNone) {
  view->SetProgressType(ProgressType::Basic);
  view->SetMaxProgress(300);
  // Chapter 2 is closed and hides its requirement, so four chapters make three checkpoints.
  view->CreateCheckpoints({Chapter(1, 0, true), Chapter(2, 60, false, true), Chapter(3, 150, false), Chapter(4, 300, false)});
  const auto first = Bar().ChapterViews();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_FALSE(Bar()._chapterViewTemplate->gameObject().activeSelf());
  struct Expected {
    int32_t index;
    float at;
    int status;
  };
  // With a maximum of 300, the points 0, 150 and 300 give 0, 0.5 and 1. Status 1 is an opened
  // chapter, 0 one that is not. List position and chapter index differ: the second view belongs to
  // chapter 3.
  const std::vector<Expected> placed = {{1, 0, 1}, {3, 0.5f, 0}, {4, 1, 0}};
  for (size_t i = 0; i < placed.size(); ++i) {
    const auto& checkpoint = first[i];
    EXPECT_EQ(checkpoint->Index(), placed[i].index);
    EXPECT_EQ(checkpoint->_numberLabel->text(), std::to_string(placed[i].index));
    EXPECT_FLOAT_EQ(checkpoint->Rect()->anchorMin().x, placed[i].at);
    EXPECT_EQ(checkpoint->transform().parent(), Bar()._chapterViewTemplate->transform().parent());
    const auto& animator = AnimatorOf(*checkpoint);
    EXPECT_EQ(animator.GetInteger("Status"), placed[i].status);
    EXPECT_TRUE(animator.GetBool("IsForced"));
    EXPECT_FALSE(animator.GetBool("AllowUnlock"));
    EXPECT_FALSE(animator.GetBool("HiddenAfterUnlock"));
  }
  // A chapter without a checkpoint has no rectangle, so callers have to expect null.
  EXPECT_EQ(view->GetChapterRect(2), nullptr);
  EXPECT_EQ(view->GetChapterRect(3), first[1]->Rect());

  // A copy raises its own index.
  std::vector<int32_t> activated;
  first[1]->OnActivate() += [&activated](int32_t index) { activated.push_back(index); };
  first[1]->GetComponent<platform::ui::Button>()->Click();
  EXPECT_EQ(activated, std::vector<int32_t>{3});

  const auto hiddenOpened = Chapter(2, 60, true, true);
  // Chapter 2 has no checkpoint, and opening it now does not create one; the update has to pass
  // without effect.
  view->UpdateChapter(hiddenOpened);
  view->UpdateChapter(Chapter(3, 150, true));
  EXPECT_EQ(AnimatorOf(*first[1]).GetInteger("Status"), 1);
  // Creation forced the status into the animator, while an update writes it unforced.
  EXPECT_FALSE(AnimatorOf(*first[1]).GetBool("IsForced"));

  view->CreateCheckpoints({Chapter(5, 300, true)});
  const auto second = Bar().ChapterViews();
  ASSERT_EQ(second.size(), 3u);
  // The pool keeps its three views: the first is reused for chapter 5, the other two are switched
  // off. ChapterViews still returns those, so its size is that of the pool and not the number of
  // chapters shown.
  EXPECT_EQ(second, first);
  EXPECT_TRUE(second[0]->gameObject().activeSelf());
  EXPECT_EQ(second[0]->Index(), 5);
  EXPECT_FALSE(second[1]->gameObject().activeSelf());
  EXPECT_FALSE(second[2]->gameObject().activeSelf());
}

TEST_F(TrackViews, AChapterButtonWritesItsParametersInOrderAndATopOneMayAlwaysUnlock) {
  for (const bool isTop : {false, true}) {
    auto button = BuildQuestEventsChapterButtonLayout(nullptr, isTop);
    button->SetStatus(ChapterStatus::Selected, false);
    const auto& animator = AnimatorOf(*button);
    EXPECT_EQ(animator.GetInteger("Status"), 2);
    EXPECT_EQ(animator.GetBool("IsTop"), isTop);
    // AllowUnlock becomes the request or isTop: asked for false, a top button still gets true and
    // an ordinary one false.
    button->ConfigureImmediateUnlock(false);
    EXPECT_EQ(animator.GetBool("AllowUnlock"), isTop);
    button->ConfigureImmediateUnlock(true);
    EXPECT_TRUE(animator.GetBool("AllowUnlock"));
    button->SetPercentPosition(0.4f);
    EXPECT_FLOAT_EQ(button->Rect()->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(button->Rect()->anchorMax().y, 0.5f);
  }
}

TEST_F(TrackViews, ARewardViewMovesOnlyOnAChangedStatusAndAFinalCardGlowsOnOpening) {
  view->SetProgressType(ProgressType::Basic);
  const auto finalCard = Bar().CreateRewardView(Reward(9, 900, RewardStatus::Closed, true));
  const auto& animator = AnimatorOf(*finalCard);
  const auto& glows = finalCard->_rewardIcon->_glowAnimator;
  // Created closed: the initial state is kept.
  EXPECT_FALSE(animator.GetBool("Force"));
  // Force is asked for, but the status is the one the view already has, so nothing is written and
  // Force stays false.
  finalCard->SetStatus(RewardStatus::Closed, true);
  EXPECT_FALSE(animator.GetBool("Force"));
  EXPECT_TRUE(glows->TriggerHistory().empty());
  // Closed to Opened is a change: status 1 goes to the animator and, the reward being a final
  // card, the icon glows. The same call again is no change, so the glow history stays at one
  // entry.
  finalCard->SetStatus(RewardStatus::Opened, false);
  EXPECT_EQ(animator.GetInteger("Status"), 1);
  EXPECT_EQ(glows->TriggerHistory(), std::vector<std::string>{"Glow"});
  finalCard->SetStatus(RewardStatus::Opened, false);
  EXPECT_EQ(glows->TriggerHistory().size(), 1u);
  finalCard->SetStatus(RewardStatus::Claimed, true);
  EXPECT_EQ(animator.GetInteger("Status"), 2);
  EXPECT_TRUE(animator.GetBool("Force"));

  // Created in a status other than Closed, the view has to leave its initial state, hence the
  // forced write. It is no final card, so being open brings no glow.
  const auto opened = Bar().CreateRewardView(Reward(3, 300, RewardStatus::Opened));
  EXPECT_EQ(AnimatorOf(*opened).GetInteger("Status"), 1);
  EXPECT_TRUE(AnimatorOf(*opened).GetBool("Force"));
  EXPECT_EQ(opened->_pointsText->text(), "300");
  EXPECT_TRUE(opened->_rewardIcon->_glowAnimator->TriggerHistory().empty());
}

TEST_F(TrackViews, TheAmountIsWrittenAlwaysAndShownAboveOne) {
  view->SetProgressType(ProgressType::Basic);
  struct Case {
    int32_t amount;
    const char* text;
    bool shown;
  };
  for (const Case& c : {Case{1, "x1", false}, Case{3, "x3", true}}) {
    const auto reward = Bar().CreateRewardView(Reward(1, 100, RewardStatus::Closed, false, c.amount));
    // The label is filled in both cases and its parent decides what is seen: x1 is written but
    // hidden, x3 written and shown.
    EXPECT_EQ(reward->_amountLabel->text(), c.text);
    EXPECT_EQ(reward->_amountLabelParent->activeSelf(), c.shown) << c.amount;
  }
  // A reward without items shows neither an amount nor content, and its
  // claim raises nothing.
  const auto empty = Bar().CreateRewardView(std::make_shared<QuestEventRewardData>(
      int16_t{4}, uint8_t{1}, false, 100, std::vector<ItemValue>{}, RewardStatus::Opened, false, false, false));
  EXPECT_FALSE(empty->_amountLabelParent->activeSelf());
  EXPECT_THROW(empty->_rewardIcon->GetActiveContent(), platform::InvalidOperationException);
  int claims = 0;
  empty->OnClaimClicked() += [&claims](QuestEventRewardDataPtr, std::shared_ptr<engine::RectTransform>) { ++claims; };
  // A claim carries the rectangle of the icon's content, and asking for it throws here. The view
  // deals with that itself, so nothing leaves Click and nothing ends in unhandled.
  EXPECT_NO_THROW(empty->_claimButton->Click());
  EXPECT_EQ(claims, 0);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(TrackViews, ClaimsAreForwardedOnlyOnceTheViewHasOpenedAndBeforeTheContentExistsNothingIsRaised) {
  view->SetProgressType(ProgressType::Basic);
  std::vector<std::pair<int16_t, std::shared_ptr<engine::RectTransform>>> claims;
  view->OnRewardClaimed() += [&claims](QuestEventRewardDataPtr data, std::shared_ptr<engine::RectTransform> from) {
    claims.emplace_back(data->Key(), std::move(from));
  };
  auto created = view->CreateRewardsViewsAsync({Reward(1, 100, RewardStatus::Opened), Reward(2, 500)});
  ASSERT_TRUE(view->RewardViews().has_value());
  ASSERT_EQ(view->RewardViews()->size(), 2u);
  const auto first = view->RewardViews()->at(0);
  EXPECT_TRUE(AnimatorOf(*first).GetBool("Open"));
  // Opening takes 0.3 seconds. The clicks at 0 and 0.2 come too early and are dropped, not kept
  // for later: after 0.4 the third click brings the count to one.
  first->_claimButton->Click();
  engine.Step(1, 0.2f);
  first->_claimButton->Click();
  EXPECT_TRUE(claims.empty());
  engine.Step(1, 0.2f);
  ASSERT_TRUE(created.IsCompletedSuccessfully());
  first->_claimButton->Click();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].first, 1);
  EXPECT_EQ(claims[0].second, first->_rewardIcon->GetActiveContent());

  // Views are found by key. Key 2 triggers its own view and leaves the first alone; key 7 has no
  // view and is passed over.
  view->TriggerClaimed(2);
  view->TriggerClaimed(7);
  EXPECT_EQ(AnimatorOf(*view->RewardViews()->at(1)).TriggerHistory(), std::vector<std::string>{"Claimed"});
  EXPECT_TRUE(AnimatorOf(*first).TriggerHistory().empty());
  // A newly made reward with key 1 is enough to find the view; it need not be the object the view
  // was created with. UpdateReward below works the same way.
  view->ShowClaimLoading(Reward(1, 100));
  EXPECT_TRUE(first->_loadingButton->LoaderActive());
  view->UpdateReward(Reward(2, 500, RewardStatus::Opened));
  EXPECT_EQ(AnimatorOf(*view->RewardViews()->at(1)).GetInteger("Status"), 1);

  // A new set replaces the old at once; a click on a view still loading
  // its icon raises nothing and warns.
  pictures->hold = true;
  auto loading = view->CreateRewardsViewsAsync({Reward(3, 100, RewardStatus::Opened)});
  ASSERT_EQ(view->RewardViews()->size(), 1u);
  // The test still holds this view of the old set, but its clicks no longer reach OnRewardClaimed.
  first->_claimButton->Click();
  EXPECT_EQ(claims.size(), 1u);
  const auto pending = view->RewardViews()->at(0);
  engine.Step(1, 0.4f);
  // The task waits for the opening and not for the icon: it is complete after 0.4 seconds with the
  // picture still held.
  ASSERT_TRUE(loading.IsCompletedSuccessfully());
  EXPECT_NO_THROW(pending->_claimButton->Click());
  EXPECT_EQ(claims.size(), 1u);
  EXPECT_EQ(Lines(Orvendal::Logger::CapturingLogWriter::Op::Warning),
            std::vector<std::string>{"[QuestEventsRewardView] Claim click ignored: There is no active content before you set it"});
  pictures->held[0].TrySetResult(std::make_shared<engine::Sprite>("late", engine::Vector2{8, 8}));
  pending->_claimButton->Click();
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[1].first, 3);

  // Closing animates each view before it goes.
  auto closed = view->DestroyViewsAsync();
  EXPECT_FALSE(AnimatorOf(*pending).GetBool("Open"));
  // Claims stop as soon as closing starts, although the view is still there and has its content.
  pending->_claimButton->Click();
  EXPECT_EQ(claims.size(), 2u);
  engine.Step(1, 0.2f);
  EXPECT_FALSE(closed.IsCompleted());
  // At 0.2 of 0.3 seconds the closing animation is still running; destroying the view now would
  // cut it off.
  EXPECT_TRUE(pending->HasOwner());
  engine.Step(1, 0.2f);
  ASSERT_TRUE(closed.IsCompletedSuccessfully());
  // One more short frame is run before the check, so destruction that takes effect with a frame
  // has happened by then.
  engine.Step(1, 0.01f);
  EXPECT_FALSE(pending->HasOwner());
  EXPECT_TRUE(view->RewardViews()->empty());
  view->Haptic();
  EXPECT_EQ(haptics->Haptics, std::vector<HapticType>{HapticType::Medium});
}

TEST_F(TrackViews, TheTimeLeftGrowsPastTheFinishAndIsRedrawnOnlyWhenItsSecondChanges) {
  // The finish lies 90 seconds back and the difference is shown without its sign, so the number
  // grows with the clock. After one frame it is 90.25 seconds, displayed as 90.
  view->SetFinishTime(Quellbay::Utils::CustomDateTimeUtils::Now() - platform::TimeSpan::FromSeconds(90));
  Seconds(0.25f, 1);
  EXPECT_EQ(view->DisplayedTimeLeft(), platform::TimeSpan::FromSeconds(90));
  EXPECT_EQ(view->_timer->_timerText->text(),
            "QuestEventsEnds" + localisation->GetLocalisedTimeSpan(platform::TimeSpan::FromSeconds(90), false, false, true, true));
  // A marker that a redraw would overwrite. At 90.5 and 90.75 seconds the displayed second is the
  // same and the marker survives; at 91 the label is written again.
  view->_timer->_timerText->SetText("kept");
  Seconds(0.25f, 2);
  EXPECT_EQ(view->_timer->_timerText->text(), "kept");
  Seconds(0.25f, 1);
  EXPECT_EQ(view->DisplayedTimeLeft(), platform::TimeSpan::FromSeconds(91));
  EXPECT_NE(view->_timer->_timerText->text(), "kept");
}

TEST_F(TrackViews, ASecondBounceRestartsFromTheCurrentScale) {
  view->SetProgressType(ProgressType::Basic);
  auto& tip = *Bar()._progressBarTip;
  // The tip grows from 1 to 2 in 0.05 seconds and shrinks back in another 0.05, so after 0.03 it
  // is at 1 + 0.03 / 0.05 = 1.6.
  view->BounceProgressBarTip();
  engine.Step(1, 0.03f);
  EXPECT_NEAR(tip.localScale().x, 1.6f, 1e-4);
  // The way from 1.6 to 2 again takes the full 0.05 seconds, so 0.025 gives 1.8. Starting over
  // from 1 would give 1.5, a visible jump.
  view->BounceProgressBarTip();
  engine.Step(1, 0.025f);
  EXPECT_NEAR(tip.localScale().x, 1.8f, 1e-4);
  engine.Step(1, 0.025f);
  EXPECT_NEAR(tip.localScale().x, 2.0f, 1e-4);
  engine.Step(1, 0.05f);
  EXPECT_NEAR(tip.localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(tip.localScale().y, 1.0f, 1e-4);

  // The highlights fade over 0.1 seconds, so half of that gives an alpha of 0.5. Switching the
  // tip's highlight off leaves the bar's at 1.
  view->HighlightTip(true);
  view->HighlightProgressBar(true);
  engine.Step(1, 0.05f);
  EXPECT_NEAR(Bar()._tipHighlight->color().a, 0.5f, 1e-4);
  engine.Step(1, 0.05f);
  EXPECT_NEAR(Bar()._tipHighlight->color().a, 1.0f, 1e-4);
  view->HighlightTip(false);
  engine.Step(1, 0.1f);
  EXPECT_NEAR(Bar()._tipHighlight->color().a, 0.0f, 1e-4);
  EXPECT_NEAR(Bar()._progressBarHighlight->color().a, 1.0f, 1e-4);
}

}  // namespace
}  // namespace game::features::quest_events
