/*
 * Runs the real tension hints mechanics on hand-driven frames and checks the level, the combo and
 * the two views after them. The fakes serve balancing tables and a booster that a test may change
 * before or during a fight. Frame advances the engine, sets the tension and updates the mechanics,
 * so time spent in a zone is just a number of frames. Text changes that wait for an animation are
 * released by calling the view's event by hand, since a clip's end is not awaited here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/combo/combo_balancing_storage_provider.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/testing/rod_cards.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"
#include "platform/ui/text_style.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
namespace sb = game::services::balancing;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;
using Log = Orvendal::Logger::CapturingLogWriter;

// Only the increases, the decrease bands and the limit carry meaningful numbers. The tables are
// public, so a test can edit them through the shared pointer.
class FakeComboConfig final : public sb::IComboConfig {
 public:
  float Coefficient() const override { return 0; }
  float PointsCoefficientLimit() const override { return 0; }
  int16_t BonusMin() const override { return 0; }
  int32_t FishingCountForActivation() const override { return 0; }
  int32_t MaxPossibleCombo() const override { return 100; }
  const sb::ComboValues& ComboValues() const override { return values; }
  const sb::ComboIncreaseValues& ComboIncreaseValues() const override { return increases; }
  int16_t WellDoneTextId() const override { return 7; }
  // An id without a row throws instead of giving 0, so absent data cannot pass for a bonus of
  // nothing.
  int32_t GetComboIncreaseValue(uint8_t id) const override {
    const auto found = increases.find(id);
    if (found == increases.end()) throw platform::KeyNotFoundException();
    return found->second;
  }
  // The decrease of the last band the combo reaches.
  int32_t GetComboDecreaseValue(int32_t comboBonus) const override {
    // The last matching band wins, so the bands must be listed with rising starts. With {0, 1} and
    // {10, 4}, a combo of 12 matches both and loses 4, while 8 matches only the first and loses 1.
    // With no bands the result is 0 and the combo does not decay.
    int32_t decrease = 0;
    for (const auto& [from, value] : bands)
      if (from <= comboBonus) decrease = value;
    return decrease;
  }
  sb::ComboValues values;
  sb::ComboIncreaseValues increases{{1, 2}, {2, 3}, {3, 5}};
  std::vector<std::pair<int32_t, int32_t>> bands{{0, 1}, {10, 4}};
};

// The arguments are ignored and the public members are returned, so a test changes the tables
// without matching ids.
class FakeHintsBalancing final : public ITensionHintsBalancing {
 public:
  std::shared_ptr<const sb::IComboConfig> GetComboConfig(int32_t, int32_t) const override { return combo; }
  std::vector<TensionHintBalancingEntry> GetTensionHintBalancingEntries(int16_t) const override { return entries; }
  std::map<uint8_t, std::string> GetTensionHints(int16_t) const override { return texts; }
  int32_t PowerMoveCombo(int32_t, int32_t, int32_t) const override { return powerMoveCombo; }

  std::shared_ptr<FakeComboConfig> combo = std::make_shared<FakeComboConfig>();
  // Levels 1 to 3 on rising zones, given lowest first as a table may.
  std::vector<TensionHintBalancingEntry> entries{{1, 1, 0.2f, 0.4f, 1, 2, 1, 0.5f},
                                                 {2, 1, 0.4f, 0.6f, 2, 3, 1, 0.5f},
                                                 {3, 1, 0.6f, 0.8f, 3, 5, 2, 0.5f}};
  std::map<uint8_t, std::string> texts{{1, "Good"}, {2, "Great"}, {3, "Superb"}};
  int32_t powerMoveCombo = 10;
};

// A booster whose strength is one number, where 0 stands for no booster at all. Types other than
// Speed are reported as inactive.
class SpeedBooster final : public player_state::IRodBoostersService {
 public:
  bool IsBoosterActive(BoosterType type) const override { return type == BoosterType::Speed && effect != 0; }
  bool TryGetBoosterValue(BoosterType type, float& value) const override { return TryGetTotalBoosterEffect(type, value); }

 public:
  // On false the caller's value is left as it was, so the result must be checked before the value
  // is used.
  bool TryGetTotalBoosterEffect(BoosterType type, float& value) const override {
    if (type != BoosterType::Speed || effect == 0) return false;
    value = effect;
    return true;
  }
  bool TryGetBoosterEffect(BoosterType, float&) const override { return false; }
  float effect = 0;
};

// Builds both views from bare objects, with the fields filled by hand, and hands them to the
// mechanics together with the fakes. A test still has to call Start itself.
class Hints : public FightInterfaceTest {
 protected:
  Hints() {
    rodCards->Rod.SetValue(player_state::testing::MakeRodCard(1));
    auto hintsObject = GameObject::Create("Hints");
    hints = hintsObject->AddComponent<TensionHintsController>();
    hints->_parent = GameObject::Create("HintsParent");
    hints->_hintAnimator = hintsObject->AddComponent<platform::ui::Animator>();
    hints->_text = GameObject::Create("Text", &hintsObject->transform())->AddComponent<platform::ui::Text>();
    auto comboObject = GameObject::Create("Combo");
    // The object stays inactive while its fields are filled, so it is switched on only when its
    // animators and texts are all in place.
    comboObject->SetActive(false);
    combo = comboObject->AddComponent<TensionComboController>();
    combo->_comboAnimator = comboObject->AddComponent<platform::ui::Animator>();
    combo->_comboVfxAnimator = GameObject::Create("Vfx", &comboObject->transform())->AddComponent<platform::ui::Animator>();
    combo->_comboText = GameObject::Create("ComboText", &comboObject->transform())->AddComponent<platform::ui::Text>();
    combo->_comboTextShadow = GameObject::Create("Shadow", &comboObject->transform())->AddComponent<platform::ui::Text>();
    combo->_masterBonusText = GameObject::Create("Bonus", &comboObject->transform())->AddComponent<platform::ui::Text>();
    comboObject->SetActive(true);
    host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
    // In seconds: the tests of a delayed stop step past this mark.
    settings->HideDeley = 2;
    mechanics = std::make_shared<TensionHintsMechanics>(
        state, hints, combo, balancing, rodCards, boosters, input,
        std::make_shared<player_state::PlayerStateModel>(nullptr, rodCards, nullptr), settings, host);
  }

  // One frame of `dt` seconds at tension `t`, then the mechanics' update.
  void Frame(float t, float dt = 0.25f) {
    engine.Step(1, dt);
    state->SetTensionBar(t);
    mechanics->Update();
  }
  void Frames(int n, float t, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) Frame(t, dt);
  }

  // Hides the base class's member of the same name, which has to be reached as
  // FightInterfaceTest::log.
  std::shared_ptr<Log> log = Log::InstallGlobal();
  std::shared_ptr<FakeHintsBalancing> balancing = std::make_shared<FakeHintsBalancing>();
  std::shared_ptr<SpeedBooster> boosters = std::make_shared<SpeedBooster>();
  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<TensionHintsSettings> settings = std::make_shared<TensionHintsSettings>();
  std::shared_ptr<TensionHintsController> hints;
  std::shared_ptr<TensionComboController> combo;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<TensionHintsMechanics> mechanics;
};

TEST_F(Hints, HoldingTheNextZoneForItsDurationRaisesTheLevelAndGivesTheFirstBonusAtOnce) {
  mechanics->Start();
  EXPECT_EQ(mechanics->PriorityMax(), 3);
  // Only the zone one level up counts: the level-2 zone does nothing at 0.
  Frames(8, 0.5f);
  EXPECT_EQ(mechanics->Priority(), 0);
  // Three frames make 0.75 s, short of the 1 s that the first level needs; the single frame after
  // them completes it.
  Frames(3, 0.3f);
  EXPECT_EQ(mechanics->Priority(), 0);
  EXPECT_EQ(state->ComboBonus, 0);
  Frame(0.3f);
  EXPECT_EQ(mechanics->Priority(), 1);
  EXPECT_EQ(hints->ShownText(), "Good");
  EXPECT_EQ(state->ComboBonus, 2);
  EXPECT_EQ(combo->_comboText->text(), "x2");
  // On a level the combo grows every Step (0.5 s) in the next level's zone;
  // the level's own zone is out of zone there.
  Frames(2, 0.5f);
  // Two frames are one step of 0.5 s, which adds the 3 stored for id 2 to the 2 already held.
  EXPECT_EQ(state->ComboBonus, 5);
}

TEST_F(Hints, LevelsClimbOneAtATimeAndFallAfterTheFailTime) {
  mechanics->Start();
  Frames(4, 0.3f);
  Frames(4, 0.5f);
  EXPECT_EQ(mechanics->Priority(), 2);
  // The new hint waits until the shown one has gone, so the end of the animation is signalled by
  // hand before the text is read.
  hints->OnTextHidden();
  EXPECT_EQ(hints->ShownText(), "Great");
  // Kept as a value, so the test compares against the combo at the climb without depending on how
  // many steps led there.
  const int32_t combo2 = state->ComboBonus;
  // Out of every zone at level 2: neither growth nor decay until the fall.
  Frames(3, 0.95f);
  EXPECT_EQ(mechanics->Priority(), 2);
  EXPECT_EQ(state->ComboBonus, combo2);
  // The fourth frame completes 1 s outside the zones. The level drops by one, not straight to 0,
  // and a further second is needed for the next drop.
  Frame(0.95f);
  EXPECT_EQ(mechanics->Priority(), 1);
  hints->OnTextHidden();
  EXPECT_EQ(hints->ShownText(), "Good");
  Frames(4, 0.95f);
  EXPECT_EQ(mechanics->Priority(), 0);
  hints->OnTextHidden();
  EXPECT_EQ(hints->ShownText(), "");
}

TEST_F(Hints, AtLevelZeroTheComboDecaysByItsBandAndStopsAtZero) {
  mechanics->Start();
  state->ComboBonus = 12;
  balancing->combo->bands = {{0, 1}, {10, 4}};
  std::vector<int32_t> seen;
  for (int i = 0; i < 12; ++i) {
    // The first frame takes 12 down by 4 to 8, below the second band's start, and each later one
    // takes 1. Zero is reached on the ninth frame, and the last three show that it goes no lower.
    Frame(0.95f);
    seen.push_back(state->ComboBonus);
  }
  // The step of a fight with no zone held yet is 0: a change every frame.
  EXPECT_EQ(seen, (std::vector<int32_t>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(combo->_comboText->text(), "x0");
  EXPECT_FALSE(combo->_comboAnimator->GetBool("Visible"));
}

TEST_F(Hints, TheSpeedBoosterScalesAChangeRoundingHalvesToEven) {
  struct Case {
    float effect;
    int32_t bonus, expected;
  };
  // The products are 4.5 and 2.5, which go to the even neighbours 4 and 2; rounding halves up
  // would give 5 and 3. An effect of 0 means no booster, so the bonus of 3 stays unscaled.
  for (const Case& c : {Case{1.5f, 3, 4}, Case{1.25f, 2, 2}, Case{0, 3, 3}}) {
    boosters->effect = c.effect;
    balancing->combo->increases[1] = c.bonus;
    // The fight is started again for each case, and the expected values are totals, so a start
    // must bring both the level and the combo back to zero.
    mechanics->Start();
    Frames(4, 0.3f);
    EXPECT_EQ(state->ComboBonus, c.expected) << c.effect << " x " << c.bonus;
  }
}

TEST_F(Hints, APowerMovesBonusShowsAtOnceAndIsCountedAtTheComboClipsEvent) {
  // Without bands nothing decays, so the 25 set below changes only through the power move.
  balancing->combo->bands = {};
  mechanics->Start();
  state->ComboBonus = 25;
  // A frame of no length refreshes the counter's text without letting any time pass.
  Frame(0.95f, 0.0f);
  ASSERT_EQ(combo->_comboText->text(), "x25");
  input->OnPowerMove();
  EXPECT_EQ(combo->_masterBonusText->text(), "+10");
  // The model holds 25 + 10 at once, while the counter goes on showing the old number until the
  // clip's event.
  EXPECT_EQ(state->ComboBonus, 35);
  Frame(0.95f, 0.0f);
  EXPECT_EQ(combo->_comboText->text(), "x25");
  combo->OnAnimationEvent("UpdateComboText");
  EXPECT_EQ(combo->_comboText->text(), "x35");
  // The handler went with the event: a later one changes nothing.
  state->ComboBonus = 40;
  combo->OnAnimationEvent("UpdateComboText");
  EXPECT_EQ(combo->_comboText->text(), "x35");
}

TEST_F(Hints, TheCounterTakesColoursAndEffectsByLevel) {
  mechanics->Start();
  Frames(4, 0.3f);
  EXPECT_TRUE(combo->_comboAnimator->GetBool("Visible"));
  EXPECT_EQ(combo->_comboText->GetComponent<platform::ui::TextStyle>()->faceColor(), (platform::engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(combo->_comboVfxAnimator->TriggerHistory().back(), "ComboTextVFXStart");
  EXPECT_TRUE(combo->Pulsing());
  // A second outside the zones drops the level to 0 but leaves points in the combo. That is the
  // case in which the counter is red; an empty combo hides it instead.
  Frames(4, 0.95f);
  EXPECT_EQ(mechanics->Priority(), 0);
  EXPECT_GT(state->ComboBonus, 0);
  EXPECT_EQ(combo->_comboText->GetComponent<platform::ui::TextStyle>()->faceColor(), (platform::engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(combo->_comboTextShadow->color(), (platform::engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(combo->_comboVfxAnimator->TriggerHistory().back(), "ComboTextVFXStop");
}

// Works on the view alone, without starting the mechanics. Of four requests one is shown and one
// is kept: the repeated text brings no second showing, and "Superb" takes the waiting place of
// "Great".
TEST_F(Hints, AHintWaitsForTheShownOneAndALaterOneReplacesIt) {
  hints->Activate();
  hints->ShowText("Good");
  hints->ShowText("Good");
  hints->ShowText("Great");
  hints->ShowText("Superb");
  EXPECT_EQ(hints->ShownText(), "Good");
  EXPECT_EQ(hints->QueuedText(), "Superb");
  // One trigger for four requests: a waiting text must not restart the animation of the shown one.
  EXPECT_EQ(hints->_hintAnimator->TriggerHistory().size(), 1u);
  hints->OnAnimationEvent("OnTextHidden");
  EXPECT_EQ(hints->ShownText(), "Superb");
  EXPECT_EQ(hints->_text->text(), "Superb");
  EXPECT_EQ(hints->QueuedText(), "");
}

TEST_F(Hints, StopKeepsTheViewsForTheDelayInRealTime) {
  mechanics->Start();
  Frames(4, 0.3f);
  // At a quarter of normal speed the two clocks differ: the 2.1 s stepped below would be only
  // 0.525 s of scaled time, and the views would still be up.
  platform::engine::Time::SetTimeScale(0.25f);
  mechanics->Stop(true);
  engine.Step(100, 0.01f);
  EXPECT_TRUE(hints->gameObject().activeSelf());
  // The steps now total 2.1 s, just past the delay of 2 s, where the first hundred made only 1 s.
  engine.Step(110, 0.01f);
  EXPECT_FALSE(hints->gameObject().activeSelf());
  EXPECT_FALSE(combo->gameObject().activeSelf());
  EXPECT_EQ(combo->_comboText->text(), "");
  // The round's final combo stays for the result.
  EXPECT_EQ(state->ComboBonus, 2);
  // The scale is global, so it is put back before the next fight and for later tests.
  platform::engine::Time::SetTimeScale(1);

  mechanics->Start();
  // Without the delay the views still outlast the call itself and go within the next frames.
  mechanics->Stop(false);
  EXPECT_TRUE(hints->gameObject().activeSelf());
  engine.Step(2);
  EXPECT_FALSE(hints->gameObject().activeSelf());
}

TEST_F(Hints, AStopThatComesDueAfterItsViewsWentWithTheirSceneTouchesNothing) {
  mechanics->Start();
  Frames(4, 0.3f);
  mechanics->Stop(true);
  platform::engine::Object::Destroy(&hints->gameObject());
  platform::engine::Object::Destroy(&combo->gameObject());
  // Three seconds carry the pending stop past its delay of 2 s, when both views have already been
  // destroyed.
  engine.Step(300, 0.01f);
  // The base class's log is named on purpose: engine exceptions are looked for there and not in
  // this fixture's own log.
  EXPECT_EQ(FightInterfaceTest::log->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(Hints, MissingBalanceDataIsReportedOnceAndTheFightGoesOn) {
  // One hole per table: the text of level 1 and the increase for id 2. The level must rise in both
  // cases, with the text or the growth left out.
  balancing->texts.erase(1);
  balancing->combo->increases.erase(2);
  mechanics->Start();
  Frames(4, 0.3f);
  EXPECT_EQ(mechanics->Priority(), 1);
  EXPECT_EQ(state->ComboBonus, 2);
  Frames(4, 0.5f);
  EXPECT_EQ(mechanics->Priority(), 2);
  EXPECT_EQ(hints->ShownText(), "Great");
  EXPECT_EQ(state->ComboBonus, 2);
  const auto errors = log->Texts(Log::Op::Error);
  // An assertion and not an expectation, because the lines below index into the list. Eight frames
  // give just two errors, so a hole is not reported on every frame.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("hint 1"), std::string::npos);
  EXPECT_NE(errors[1].find("zone 2"), std::string::npos);

  // An empty set: no levels, and the combo only decays.
  balancing->entries.clear();
  mechanics->Start();
  state->ComboBonus = 3;
  Frames(2, 0.3f);
  // Two frames of 0.25 s make one step, which takes the first band's 1 from 3.
  EXPECT_EQ(mechanics->Priority(), 0);
  // At the step of the zone last held (0.5 s), which outlives the fight.
  EXPECT_EQ(state->ComboBonus, 2);
  EXPECT_NE(log->Texts(Log::Op::Error).back().find("set 7 has no rows"), std::string::npos);
}

}  // namespace
}  // namespace game::fishing::testing
