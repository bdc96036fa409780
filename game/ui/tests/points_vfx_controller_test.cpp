// The duel points counter: its steps, its direction, its final punch, and a
// second value arriving while it still counts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/ui/points_vfx_controller.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;

// Wires a counter by hand, with the label and the particle as its children. The settings object is
// shared with the counter, and tests change it after Construct, so they rely on the counter
// reading the step values anew at an update. By default a count takes three steps in 0.3 seconds,
// then a 0.2 second punch towards scale 1.5.
class PointsVfxControllerTest : public testing::UiTest {
 protected:
  PointsVfxControllerTest() {
    counter = MakeView<PointsVfxController>("Counter");
    counter->_points = engine::GameObject::Create("Label", &counter->transform())->AddComponent<platform::ui::Text>();
    counter->_pointsParticle =
        engine::GameObject::Create("Particle", &counter->transform())->AddComponent<platform::ui::ParticleSystem>();
    settings->PointsIncreaseProcessSteps = 3;
    settings->PointsIncreaseProcessTime = 0.3f;
    settings->PointsIncreaseFinalEffectTime = 0.2f;
    settings->PointsIncreaseFinalEffectValue = 1.5f;
    counter->Construct(settings, nullptr, nullptr);
  }

  // Every text the label takes until the count-up ends, and the largest scale.
  std::vector<std::string> Run(int frameLimit = 120) {
    std::vector<std::string> texts;
    // The first frame runs whatever Counting says, so a change shown without a count is still
    // sampled. The limit ends the loop if a count never finishes.
    for (int frame = 0; frame < frameLimit && (frame == 0 || counter->Counting()); ++frame) {
      engine.Step();
      const auto& text = counter->_points->text();
      // Repeated texts collapse into one, so the result lists changes and not frames. Its first
      // entry can still be the old value.
      if (texts.empty() || texts.back() != text) texts.push_back(text);
      // The peak only grows here, so a test that wants it for one count must set it back to 1
      // first.
      peakScale = std::max(peakScale, counter->_points->transform().localScale().x);
    }
    return texts;
  }
  void CountTo(int32_t value) {
    counter->UpdateModel(value);
    Run();
  }

  std::shared_ptr<DuelParticipantViewControllerSettings> settings = std::make_shared<DuelParticipantViewControllerSettings>();
  std::shared_ptr<PointsVfxController> counter;
  float peakScale = 1;
};

// From 10 to 17 in three steps moves by 7 / 3 = 2: 12, 14, then the last step lands on 17 and not
// on 16. From 0 to 2 the step is 2 / 3 = 0, so the label changes only at the end.
TEST_F(PointsVfxControllerTest, CountsInStepsUpAndDownEndingOnTheValueWithOnePunch) {
  struct Case {
    int32_t from, to;
    std::vector<std::string> texts;
  };
  // The texts after the starting value; a step below one leaves the label as it is.
  for (const Case& c : {Case{10, 17, {"12", "14", "17"}}, Case{17, 10, {"15", "13", "10"}}, Case{0, 2, {"2"}}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    // With zero steps the starting value is set without a particle or a punch, so the play count
    // and the peak belong to the change under test.
    settings->PointsIncreaseProcessSteps = 0;
    CountTo(c.from);
    settings->PointsIncreaseProcessSteps = 3;
    const int plays = counter->_pointsParticle->playCount;
    peakScale = 1;
    counter->UpdateModel(c.to);
    auto texts = Run();
    if (texts.front() == std::to_string(c.from)) texts.erase(texts.begin());
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(counter->PointsValue(), c.to);
    EXPECT_EQ(counter->_pointsParticle->playCount, plays + 1);
    // The scale is sampled once a frame, which can miss the exact top of the punch, hence the wide
    // tolerance.
    EXPECT_NEAR(peakScale, 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(counter->_points->transform().localScale().x, 1.0f);
  }
}

TEST_F(PointsVfxControllerTest, WithoutStepsTheValueIsShownAtOnceWithNoParticleAndNoPunch) {
  settings->PointsIncreaseProcessSteps = 0;
  counter->UpdateModel(250);
  engine.Step();
  EXPECT_EQ(counter->_points->text(), "250");
  EXPECT_EQ(counter->PointsValue(), 250);
  EXPECT_EQ(counter->_pointsParticle->playCount, 0);
  EXPECT_FALSE(counter->Counting());
  EXPECT_FLOAT_EQ(peakScale, 1.0f);
}

TEST_F(PointsVfxControllerTest, ASecondValueStopsTheRunningCountAndGoesOnFromWhatIsShown) {
  settings->PointsIncreaseProcessSteps = 4;
  settings->PointsIncreaseProcessTime = 0.4f;
  counter->UpdateModel(100);
  // Two of four steps: 25, 50.
  engine.StepUntil([&] { return counter->_points->text() == "50"; }, 60);
  counter->UpdateModel(130);
  const auto texts = Run();
  // From 50 to 130 in four steps of 20; the first count-up never writes again.
  EXPECT_EQ(texts, (std::vector<std::string>{"50", "70", "90", "110", "130"}));
  EXPECT_EQ(counter->PointsValue(), 130);
  // A first count still alive would go on to 75 and 100. Sixty more frames give it time to
  // overwrite the label.
  for (int frame = 0; frame < 60; ++frame) engine.Step();
  EXPECT_EQ(counter->_points->text(), "130");
}

TEST_F(PointsVfxControllerTest, TheCustomFormatCountsTheCachedPointOverOneSecond) {
  counter->CachePoint(200);
  counter->UpdateWithCustomFormat(215, "+{0}");
  // Thirty frames end inside the one-second run and forty more pass its end. The substr below
  // drops the plus sign before the number is parsed.
  engine.Step(30);
  const int32_t midway = std::stoi(counter->_points->text().substr(1));
  EXPECT_GT(midway, 200);
  EXPECT_LT(midway, 215);
  engine.Step(40);
  EXPECT_EQ(counter->_points->text(), "+215");
}

TEST(DuelParticipantViewControllerSettingsTest, ReadsTheAssetAndRefusesWhatCannotWork) {
  const auto read = DuelParticipantViewControllerSettings::FromJson(
      nlohmann::json{{"PointsIncreaseProcessSteps", 5}, {"WinColor", {0, 1, 0, 1}}});
  EXPECT_EQ(read->PointsIncreaseProcessSteps, 5);
  EXPECT_FLOAT_EQ(read->DelayBeforeFishesPointsUpdate, 4.0f);
  EXPECT_EQ(read->GetColorDependingOnState(player_state::BattleState::Win), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(read->GetColorDependingOnState(player_state::BattleState::Draw), read->DrawColor);
  EXPECT_EQ(read->GetColorDependingOnState(player_state::BattleState::Lose), read->LoseColor);
  // In turn: a negative step count, a text where a number belongs, a negative delay, and an array
  // in place of the settings object.
  for (const char* bad : {R"({"PointsIncreaseProcessSteps": -1})", R"({"PointsIncreaseProcessTime": "fast"})",
                          R"({"DelayBeforeFishesPointsUpdate": -2})", R"([1])"}) {
    SCOPED_TRACE(bad);
    EXPECT_ANY_THROW(DuelParticipantViewControllerSettings::FromJson(nlohmann::json::parse(bad)));
  }
}

}  // namespace
}  // namespace game::ui
