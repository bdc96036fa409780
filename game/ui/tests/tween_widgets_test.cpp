// The fade that returns to its default, the move that scales its duration
// and replays on enabling, the flare's two opposite sweeps, the countdown
// text, the pulse that snaps back and the switch that wakes a whole tree.
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace loc = services::localisation;

// The engine steps in sixtieths of a second, so Step(15) is a quarter of a second. The frame
// counts below are chosen to fall clearly before or after a tween's end, not exactly on it.
class TweenWidgets : public testing::UiTest {};

TEST_F(TweenWidgets, AFadeThatResetsEndsAtItsDefaultAlphaAfterCallingBack) {
  auto object = engine::GameObject::Create("Panel");
  // The object stays inactive until the fields and the group's alpha are set. The 0.8 has to be in
  // place before enabling, as it is the default the fade returns to.
  object->SetActive(false);
  auto group = engine::GameObject::Create("Group", &object->transform())->AddComponent<platform::ui::CanvasGroup>();
  group->SetAlpha(0.8f);
  auto fade = object->AddComponent<TweenAlpha>();
  fade->_from = 0;
  fade->_to = 1;
  fade->_duration = 0.5f;
  object->SetActive(true);
  // The group sits on a child, so the fade has to search below its own object for a target.
  ASSERT_EQ(fade->Target(), group);
  float alphaAtCallback = -1;
  fade->Play([&] { alphaAtCallback = group->alpha(); });
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  engine.Step(15);
  EXPECT_GT(group->alpha(), 0.3f);
  // Together with the first 15 frames this makes 31, one past the 30 that half a second takes. The
  // callback still sees the end value 1, and only afterwards does the alpha return to 0.8, so code
  // in the callback must not expect the default yet.
  engine.Step(16);
  EXPECT_FLOAT_EQ(alphaAtCallback, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.8f);
}

TEST_F(TweenWidgets, AMoveStartsAtItsOriginAndLastsItsDurationTimesTheMultiplier) {
  auto move = engine::GameObject::Create("Icon")->AddComponent<TweenPosition>();
  move->_duration = 0.25f;
  // A step ease: nothing moves until the last quarter of the flight.
  move->_easeStyle = [](float t) { return t < 0.75f ? 0.0f : 1.0f; };
  // A position away from both ends proves that Play puts the icon at the origin at once, before
  // any frame has run.
  move->transform().SetPosition({9, 9, 9});
  int completions = 0;
  move->Play({0, 0, 0}, {10, 0, 0}, [&] { ++completions; }, 2);
  EXPECT_FLOAT_EQ(move->transform().position().x, 0);
  engine.Step(20);  // a third of a second: past the plain duration, short of the step
  EXPECT_FLOAT_EQ(move->transform().position().x, 0);
  EXPECT_EQ(completions, 0);
  engine.Step(20);
  EXPECT_FLOAT_EQ(move->transform().position().x, 10);
  EXPECT_EQ(completions, 1);
  // Extra frames after the end catch a completion that is called again on later updates.
  engine.Step(10);
  EXPECT_EQ(completions, 1);
}

// Enabling alone starts the move, so its fields have to be filled in while the object is inactive.
TEST_F(TweenWidgets, AMoveThatStartsOnEnablingReplaysFromItsOriginEachTime) {
  auto object = engine::GameObject::Create("Icon");
  object->SetActive(false);
  auto move = object->AddComponent<TweenPosition>();
  move->_autoPlay = AutoStartTween::OnEnable;
  move->_from = {0, 1, 0};
  move->_to = {0, 5, 0};
  move->_duration = 0.2f;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(move->MyTransform().position().y, 1);
  engine.Step(20);
  EXPECT_FLOAT_EQ(move->MyTransform().position().y, 5);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FLOAT_EQ(move->MyTransform().position().y, 1);
  // Three frames are a quarter of the 12 that 0.2 seconds take, so the replay must be under way
  // but not finished.
  engine.Step(3);
  EXPECT_GT(move->MyTransform().position().y, 1);
  EXPECT_LT(move->MyTransform().position().y, 5);
}

TEST_F(TweenWidgets, TheFlareSweepsSparkleAndFlareInOppositeDirectionsThenFadesThemOut) {
  auto root = engine::GameObject::Create("Flare");
  root->SetActive(false);
  auto flare = root->AddComponent<FlareController>();
  auto layer = [&](const char* name) {
    auto object = engine::GameObject::Create(name, &root->transform());
    auto rect = object->AddComponent<engine::RectTransform>();
    // The sweep overwrites x but must leave y alone, which is why y starts at 3 and is checked
    // again at the end.
    rect->SetAnchoredPosition({7, 3});
    auto image = object->AddComponent<platform::ui::Image>();
    image->SetColor({1, 1, 1, 0.4f});
    return std::pair{rect, image};
  };
  std::tie(flare->_flareSparkleRec, flare->_flareSparkle) = layer("Sparkle");
  std::tie(flare->_flareRec, flare->_flare) = layer("Light");
  flare->_amplitude = 100;
  // The two speed fields work as durations: the sparkle crosses from -100 to 100 in half a second,
  // while the flare takes a full second from 100 to -100. The smaller value is thus the faster
  // sweep.
  flare->_flareSparkleSpeed = 0.5f;
  flare->_flareSpeed = 1;
  flare->_flareSparkleFadeTime = 0.1f;
  flare->_flareFadeTime = 0.2f;
  flare->_fadeDelay = 0.5f;
  auto sparkleX = [&] { return flare->_flareSparkleRec->anchoredPosition().x; };
  auto flareX = [&] { return flare->_flareRec->anchoredPosition().x; };

  root->SetActive(true);
  engine.Step();
  EXPECT_LT(sparkleX(), -90);
  EXPECT_GT(flareX(), 90);
  // The image started at 0.4, so a lower alpha after one frame shows that the fade-in begins from
  // nothing and not from the image's own colour.
  EXPECT_LT(flare->_flareSparkle->color().a, 0.4f);
  engine.Step(15);  // a quarter of a second: both faded in, both half-way or less
  EXPECT_FLOAT_EQ(flare->_flareSparkle->color().a, 1);
  EXPECT_FLOAT_EQ(flare->_flare->color().a, 1);
  EXPECT_GT(sparkleX(), -90);
  EXPECT_LT(flareX(), 90);
  // Negating the flare's x mirrors its path onto the sparkle's, so the two distances can be
  // compared directly.
  EXPECT_GT(sparkleX(), -flareX()) << "the faster sparkle has travelled further";
  engine.Step(60);  // past both sweeps and the delayed fades
  EXPECT_FLOAT_EQ(sparkleX(), 100);
  EXPECT_FLOAT_EQ(flareX(), -100);
  EXPECT_FLOAT_EQ(flare->_flareSparkleRec->anchoredPosition().y, 3);
  EXPECT_FLOAT_EQ(flare->_flareSparkle->color().a, 0);
  EXPECT_FLOAT_EQ(flare->_flare->color().a, 0);

  // Enabling again runs the whole flare again from its start.
  root->SetActive(false);
  root->SetActive(true);
  engine.Step(2);
  EXPECT_LT(sparkleX(), -75);
  EXPECT_GT(flareX(), 75);
}

TEST_F(TweenWidgets, TheTimerShowsTheTwoLargestUnits) {
  // Declared first, so the preferences are in place before the localisation objects are built and
  // are removed only after those are gone.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  auto localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  auto timer = engine::GameObject::Create("Timer")->AddComponent<TimerView>();
  timer->_timerText = timer->gameObject().AddComponent<platform::ui::Text>();
  timer->_format = "left {0}";
  timer->Construct(localisation);
  timer->SetPrefix("> ");
  struct Case {
    platform::TimeSpan span;
    bool days, hours, minutes, seconds;
  };
  // The flags name the units expected for each span: 27 hours is one day and three hours, and 59
  // minutes 10 seconds has no hours to show. Exactly one hour still shows minutes, although they
  // are zero.
  const Case cases[] = {
      {platform::TimeSpan::FromHours(27), true, true, false, false},
      {platform::TimeSpan::FromSeconds(59 * 60 + 10), false, false, true, true},
      {platform::TimeSpan::FromHours(1), false, true, true, false},
  };
  for (const auto& c : cases) {
    timer->UpdateTimeLeft(c.span);
    // The expected text comes from the same provider, so this checks the choice of units, the
    // format and the prefix, not the wording of the units.
    EXPECT_EQ(timer->_timerText->text(),
              "> left " + localisation->GetLocalisedTimeSpan(c.span, c.days, c.hours, c.minutes, c.seconds))
        << c.span.Ticks;
  }
}

TEST_F(TweenWidgets, StoppingAPulseSnapsBackToTheRememberedScale) {
  auto pulse = engine::GameObject::Create("Badge")->AddComponent<ScalePulseController>();
  pulse->transform().SetLocalScale({2, 2, 2});
  pulse->IterationTime = 1;
  pulse->_scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.5f);
  // The frame lets the component start with the scale already at 2, the value it must return to.
  engine.Step();
  pulse->StartPulse();
  engine.Step(20);
  // The curve never rises above 1.5, so a scale over 2.1 means that its value is applied on top of
  // the object's own scale instead of replacing it.
  EXPECT_GT(pulse->transform().localScale().x, 2.1f);
  pulse->StopPulse();
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 2);
  // Frames after the stop show that the pulse has really ended and doesn't write the scale again.
  engine.Step(20);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 2);
}

TEST_F(TweenWidgets, EnableAllWakesEveryDescendant) {
  auto root = engine::GameObject::Create("Root");
  auto switcher = root->AddComponent<RecursiveEnabilitySwitcher>();
  auto child = engine::GameObject::Create("Child", &root->transform());
  auto grandChild = engine::GameObject::Create("GrandChild", &child->transform());
  child->SetActive(false);
  grandChild->SetActive(false);
  // The switcher turns its own object off during the first frame, which is why the root is
  // inactive before EnableAll is called.
  engine.Step();
  EXPECT_FALSE(root->activeSelf());
  switcher->EnableAll();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(child->activeSelf());
  // Being active in the hierarchy requires each ancestor to be active too, so this one check
  // covers the whole chain.
  EXPECT_TRUE(grandChild->activeInHierarchy());
}

}  // namespace
}  // namespace game::ui
