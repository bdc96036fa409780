// The fade that returns to its default, the countdown text, the pulse that
// snaps back and the switch that wakes a whole tree.
#include <memory>
#include <string>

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

class TweenWidgets : public testing::UiTest {};

TEST_F(TweenWidgets, AFadeThatResetsEndsAtItsDefaultAlphaAfterCallingBack) {
  auto object = engine::GameObject::Create("Panel");
  object->SetActive(false);
  auto group = engine::GameObject::Create("Group", &object->transform())->AddComponent<platform::ui::CanvasGroup>();
  group->SetAlpha(0.8f);
  auto fade = object->AddComponent<TweenAlpha>();
  fade->_from = 0;
  fade->_to = 1;
  fade->_duration = 0.5f;
  object->SetActive(true);
  ASSERT_EQ(fade->Target(), group);
  float alphaAtCallback = -1;
  fade->Play([&] { alphaAtCallback = group->alpha(); });
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  engine.Step(15);
  EXPECT_GT(group->alpha(), 0.3f);
  engine.Step(16);
  EXPECT_FLOAT_EQ(alphaAtCallback, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.8f);
}

TEST_F(TweenWidgets, TheTimerShowsTheTwoLargestUnits) {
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
  const Case cases[] = {
      {platform::TimeSpan::FromHours(27), true, true, false, false},
      {platform::TimeSpan::FromSeconds(59 * 60 + 10), false, false, true, true},
      {platform::TimeSpan::FromHours(1), false, true, true, false},
  };
  for (const auto& c : cases) {
    timer->UpdateTimeLeft(c.span);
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
  engine.Step();
  pulse->StartPulse();
  engine.Step(20);
  EXPECT_GT(pulse->transform().localScale().x, 2.1f);
  pulse->StopPulse();
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 2);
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
  engine.Step();
  EXPECT_FALSE(root->activeSelf());
  switcher->EnableAll();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(grandChild->activeInHierarchy());
}

}  // namespace
}  // namespace game::ui
