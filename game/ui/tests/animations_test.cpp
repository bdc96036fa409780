// Awaitable animator states and the animation managers: shared batches,
// cancellation, the fade tweens' values, delays and time-outs, and the
// injection into views.
#include "game/ui/animations/animation_managers.h"
#include "game/ui/animations/async_animation_state.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace async = platform::async;

// Two animator states, Idle and Open, joined by the triggers "open" and "close". The signal sits
// on the state "Open" but reports it under the name "Opened", so waits ask the aggregator for
// "Opened" while the animator is checked against "Open".
class AnimationStates : public testing::UiTest {
 protected:
  AnimationStates() {
    object = engine::GameObject::Create("animated");
    animator = object->AddComponent<platform::ui::Animator>();
    animator->AddState("Idle");
    animator->AddState("Open");
    animator->AddTransition("Idle", "Open", "open");
    animator->AddTransition("Open", "Idle", "close");
    signal = object->AddComponent<AsyncAnimationStateSignal>();
    signal->AttachedState = "Open";
    signal->_stateName = "Opened";
    aggregator = object->AddComponent<AsyncAnimationStateAggregator>();
  }
  std::shared_ptr<engine::GameObject> object;
  std::shared_ptr<platform::ui::Animator> animator;
  std::shared_ptr<AsyncAnimationStateSignal> signal;
  std::shared_ptr<AsyncAnimationStateAggregator> aggregator;
};

TEST_F(AnimationStates, WaitsBeforeOneEntryCompleteTogetherAndALaterWaitAtTheNext) {
  auto state = aggregator->GetAsyncAnimation("Opened");
  // An entry nobody waited for leaves no trace.
  animator->SetTrigger("open");
  // Back to Idle before the waits begin. The entry just made must not count for them, which the
  // pending check below proves.
  animator->SetTrigger("close");
  auto first = state->WaitForStateEnter();
  auto second = state->WaitForStateEnter();
  EXPECT_FALSE(first.IsCompleted());
  animator->SetTrigger("open");
  engine.Step();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  auto exit = state->WaitForStateExit();
  // Asked for while the state is already open: being in the state is not enough, so this wait
  // needs an exit and a new entry.
  auto later = state->WaitForStateEnter();
  animator->SetTrigger("close");
  EXPECT_TRUE(exit.IsCompletedSuccessfully());
  EXPECT_FALSE(later.IsCompleted());
  animator->SetTrigger("open");
  EXPECT_TRUE(later.IsCompletedSuccessfully());
}

// Waits for the same entry share one batch, so cancelling a single token also cancels the sibling
// that passed no token, and even a wait requested afterwards.
TEST_F(AnimationStates, ACancelledWaitCancelsItsBatchAndTheNextWaitsUntilTheNextEntry) {
  auto state = aggregator->GetAsyncAnimation("Opened");
  async::CancellationTokenSource cancel;
  auto cancelled = state->WaitForStateEnter(cancel.Token());
  auto sibling = state->WaitForStateEnter();
  cancel.Cancel();
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_TRUE(sibling.IsCanceled());
  EXPECT_TRUE(state->WaitForStateEnter().IsCanceled()) << "the batch stays cancelled until the next entry";
  animator->SetTrigger("open");
  // The entry above replaced the cancelled batch. This wait starts while the state is open, so it
  // takes a close and another open to complete.
  auto fresh = state->WaitForStateEnter();
  animator->SetTrigger("close");
  animator->SetTrigger("open");
  EXPECT_TRUE(fresh.IsCompletedSuccessfully());
}

TEST_F(AnimationStates, DisablingTheAggregatorCancelsEveryWaitAndEnablingAgainWorks) {
  auto enter = aggregator->GetAsyncAnimation("Opened")->WaitForStateEnter();
  auto exit = aggregator->GetAsyncAnimation("Opened")->WaitForStateExit();
  aggregator->SetEnabled(false);
  EXPECT_TRUE(enter.IsCanceled());
  EXPECT_TRUE(exit.IsCanceled());
  // The cancelled waits are dropped as well, so none is left over for the time after the
  // aggregator is enabled again.
  EXPECT_EQ(aggregator->PendingCount(), 0u);
  aggregator->SetEnabled(true);
  auto again = aggregator->GetAsyncAnimation("Opened")->WaitForStateEnter();
  animator->SetTrigger("open");
  EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(AnimationStates, TriggerPlaysWaitForTheStateUnderTheirTokens) {
  auto global = std::make_shared<async::CancellationTokenSource>();
  BuildableAnimationManager manager(global, object, animator, aggregator);
  // The arguments are the animation's name, the trigger to set, the state name to wait for and the
  // time-out in seconds.
  manager.AddTriggerAnimatorAndWaitForStateEnter("Show", "open", "Opened", 5);
  manager.AddTriggerAnimatorAndWaitForStateExit("Hide", "close", "Opened", 5);
  auto shown = manager.PlayAnimationAsync("Show", {});
  // No frame is stepped: setting the trigger enters the state at once, and that entry completes
  // the wait inside the play call.
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  // The exit wait ignores the play's token.
  async::CancellationTokenSource play;
  // Cancelled before either of the next two plays, so each starts with a token that is already
  // cancelled.
  play.Cancel();
  auto hidden = manager.PlayAnimationAsync("Hide", play.Token());
  EXPECT_TRUE(hidden.IsCompletedSuccessfully());
  // The enter wait does not: a state never reached ends cancelled.
  manager.AddTriggerAnimatorAndWaitForStateEnter("Stuck", "none", "Opened", 5);
  auto stuck = manager.PlayAnimationAsync("Stuck", play.Token());
  EXPECT_TRUE(stuck.IsCanceled());
  // That cancelled the batch of "Opened"; the time-out ends a wait for a
  // state that never comes, on unscaled time.
  manager.AddTriggerAnimatorAndWaitForStateEnter("Late", "none", "Never", 1);
  auto late = manager.PlayAnimationAsync("Late", {});
  // The time-out is one second, about 60 frames. After 59 the wait must still be pending, and
  // after 62 it must have ended, which leaves a little room for rounding and the frame it is
  // noticed in.
  engine.Step(59);
  EXPECT_FALSE(late.IsCompleted());
  engine.Step(3);
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_THROW(manager.PlayAnimationAsync("Unknown", {}).Forget(), platform::KeyNotFoundException);
}

// The flags are, in order: enabled, use current, use original, offset from current; the number
// comes last. GetValue takes the current value, then the original. With 1 and 9, an earlier flag
// beats a later one: the third row has both original and offset set and gives 9, while the fourth
// has only the offset and gives 1 + 5 = 6.
TEST(FadeSettingsValues, GetValue) {
  struct Row {
    FadeSettings settings;
    float expected;
  };
  for (const auto& row : std::vector<Row>{
           {{false, false, false, false, 5}, 1},  // off: current
           {{true, true, true, true, 5}, 1},      // use current wins
           {{true, false, true, true, 5}, 9},     // original
           {{true, false, false, true, 5}, 6},    // offset from current
           {{true, false, false, false, 5}, 5},   // absolute
       }) {
    EXPECT_EQ(row.settings.GetValue(1, 9), row.expected);
  }
}

class Fades : public testing::UiTest {
 protected:
  Fades() {
    object = engine::GameObject::Create("view");
    group = object->AddComponent<platform::ui::CanvasGroup>();
  }
  // Sets only the times. The alpha and position settings keep their defaults, so a test turns on
  // just the ends it wants to move.
  std::shared_ptr<UiFadeTweenSettings> Settings(float delay, float duration) {
    auto settings = std::make_shared<UiFadeTweenSettings>();
    settings->StartDelay = delay;
    settings->Duration = duration;
    return settings;
  }
  std::shared_ptr<async::CancellationTokenSource> global = std::make_shared<async::CancellationTokenSource>();
  std::shared_ptr<engine::GameObject> object;
  std::shared_ptr<platform::ui::CanvasGroup> group;
};

TEST_F(Fades, WithEveryFlagOffAFadeWaitsAFrameAndItsDurationAndChangesNothing) {
  BuildableAnimationManager manager(global, object);
  object->transform().SetLocalPosition({3, 4, 5});
  // A quarter is exact in binary floating point, so the untouched alpha can be compared for
  // equality below.
  group->SetAlpha(0.25f);
  manager.AddFadeTween("Show", Settings(0, 0.5f), 2);
  auto play = manager.PlayAnimationAsync("Show", {});
  const int frames = FramesUntilDone(play);
  // Half a second is 30 frames, plus the one frame the fade waits first; the upper bound allows
  // two more.
  EXPECT_GE(frames, 31);
  EXPECT_LE(frames, 33);
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  EXPECT_EQ(group->alpha(), 0.25f);
  EXPECT_EQ(object->transform().localPosition().y, 4);
}

TEST_F(Fades, AlphaStartsFromTheCurrentAlphaAndYReturnsToTheOriginalPlace) {
  BuildableAnimationManager manager(global, object);
  object->transform().SetLocalPosition({0, 10, 0});
  auto holder = object->AddComponent<OriginalLocationHolder>();
  // Gives the holder a frame to store y = 10 as the original place, before the test moves the
  // object.
  engine.Step();
  ASSERT_TRUE(holder->OriginalLocalPos.has_value());
  group->SetAlpha(0.4f);
  auto fade = Settings(0, 0.2f);
  fade->AlphaFrom = {true, false, true, false, 0};
  fade->AlphaTo = {true, false, false, false, 1};
  // An offset from the current place: with the object at 30 the fade starts at 30 - 50 = -20 and
  // ends at the stored original, 10. The replay from 70 starts at 20 and must end at 10 too, so
  // neither play may overwrite the original.
  fade->LocalYFrom = {true, false, false, true, -50};
  fade->LocalYTo = {true, false, true, false, 0};
  manager.AddFadeTween("Show", fade, 2);
  object->transform().SetLocalPosition({0, 30, 0});
  auto play = manager.PlayAnimationAsync("Show", {});
  engine.Step(2);
  EXPECT_GE(group->alpha(), 0.4f) << "alpha keeps no original: it starts from the current one";
  FramesUntilDone(play);
  EXPECT_NEAR(group->alpha(), 1, 1e-4);
  EXPECT_NEAR(object->transform().localPosition().y, 10, 1e-3);
  object->transform().SetLocalPosition({0, 70, 0});
  auto again = manager.PlayAnimationAsync("Show", {});
  FramesUntilDone(again);
  EXPECT_NEAR(object->transform().localPosition().y, 10, 1e-3);
}

TEST_F(Fades, AFadeThatFindsNoHolderKeepsThePlaceItStartedFromAsTheOriginal) {
  BuildableAnimationManager manager(global, object);
  object->transform().SetLocalPosition({0, 10, 0});
  auto away = Settings(0, 0.4f);
  away->LocalYTo = {true, false, false, false, 50};
  auto back = Settings(0, 0.4f);
  back->LocalYTo = {true, false, true, false, 0};
  manager.AddFadeTween("Away", away, 2);
  manager.AddFadeTween("Back", back, 2);
  auto first = manager.PlayAnimationAsync("Away", {});
  FramesUntilDone(first);
  // Checks that the object really left y = 10; otherwise the last check would pass without any
  // movement back.
  ASSERT_NEAR(object->transform().localPosition().y, 50, 1e-3);
  auto second = manager.PlayAnimationAsync("Back", {});
  FramesUntilDone(second);
  EXPECT_NEAR(object->transform().localPosition().y, 10, 1e-3) << "the holder's first frame came after the fade had moved it";
}

TEST_F(Fades, CancellingDuringTheDelayStartsNoTweenAndATimeOutCutsTheShowShort) {
  BuildableAnimationManager manager(global, object);
  auto fade = Settings(0.5f, 0.3f);
  // A start value of 0 makes a started tween visible: if one ran after the cancel, the alpha would
  // leave 0.7.
  fade->AlphaFrom = {true, false, false, false, 0};
  fade->AlphaTo = {true, false, false, false, 1};
  manager.AddFadeTween("Show", fade, 5);
  group->SetAlpha(0.7f);
  async::CancellationTokenSource cancel;
  auto play = manager.PlayAnimationAsync("Show", cancel.Token());
  // Ten frames are about 0.17 s, well inside the 0.5 s delay.
  engine.Step(10);
  cancel.Cancel();
  engine.Step();
  // A cancel during the delay ends the play as completed, not as cancelled, so code awaiting it
  // carries on normally.
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  EXPECT_EQ(group->alpha(), 0.7f) << "no tween started";

  // A 0.9 s show after a 0.5 s delay under the 1 s time-out of its duration.
  EXPECT_EQ(GenericMonoAnimationManager::TimeoutOf(0.9f), 1);
  // Rounded up to whole seconds: 0.4 gives 1 and 2.5 gives 3.
  EXPECT_EQ(GenericMonoAnimationManager::TimeoutOf(0.4f), 1);
  EXPECT_EQ(GenericMonoAnimationManager::TimeoutOf(2.5f), 3);
  auto show = Settings(0.5f, 0.9f);
  show->AlphaFrom = {true, false, false, false, 0};
  show->AlphaTo = {true, false, false, false, 1};
  // Added under a name already in use, it takes the earlier fade's place. The time-out covers the
  // delay as well, so 0.5 + 0.9 = 1.4 s of work is cut at 1 s.
  manager.AddFadeTween("Show", show, GenericMonoAnimationManager::TimeoutOf(0.9f));
  auto cut = manager.PlayAnimationAsync("Show", {});
  const int frames = FramesUntilDone(cut);
  EXPECT_TRUE(cut.IsCompletedSuccessfully());
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 62);
  // About 0.5 s of the 0.9 s tween has run by now, which is 0.56 on a straight line; the bounds
  // leave room for the curve and the frame count.
  const float left = group->alpha();
  EXPECT_GT(left, 0.3f);
  EXPECT_LT(left, 0.8f);
  // The tween had only about 0.4 s left, so a second more would have shown any further change.
  engine.Step(60);
  EXPECT_EQ(group->alpha(), left) << "the tween was killed where it was";
}

// Adds nothing to its base; the test counts plays through the injected function instead.
class RecordingView final : public BaseAsyncView {};

TEST_F(Fades, TheMonoManagerInjectsItsFadesOrFailsWithoutAView) {
  auto bare = engine::GameObject::Create("bare");
  auto lone = bare->AddComponent<GenericMonoAnimationManager>();
  // Set before Construct, since that is the call that looks for the view and injects the fades.
  lone->AutoInject = true;
  lone->_showSettings = Settings(0, 0.1f);
  try {
    lone->Construct(global);
    ADD_FAILURE() << "no view";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Can't find BaseAsyncView for gameobject with name: bare");
  }

  auto view = object->AddComponent<RecordingView>();
  int earlier = 0;
  // An injection already on the view must survive: the manager combines its fade with this one, so
  // a single call runs both.
  view->ShowAnimationInjection = [&earlier](async::CancellationToken) {
    ++earlier;
    return async::Task<>::CompletedTask();
  };
  auto manager = object->AddComponent<GenericMonoAnimationManager>();
  manager->AutoInject = true;
  manager->_showSettings = Settings(0, 0.1f);
  manager->Construct(global);
  EXPECT_TRUE(manager->Injected());
  // Only show settings were given, so the hide side stays empty.
  EXPECT_FALSE(static_cast<bool>(view->HideAnimationInjection));
  auto task = view->ShowAnimationInjection({});
  EXPECT_EQ(earlier, 1);
  // The earlier injection completes at once, so a pending task can only come from the fade.
  EXPECT_FALSE(task.IsCompleted()) << "the fade's task, the last combined";
  FramesUntilDone(task);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace game::ui
