// The area selector over the real boosters service, location change and
// popup machinery: the button states the stars give, what a press does
// (close, lures, prompt, switch), the show and hide rings, and a switch the
// server refuses.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/features/reward_screens/tests/area_screens_fixture.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::reward_screens::testing {
namespace {

using Mode = AreaButtonMode;

// Runs the area selector from a row of areas and a star count, then checks three things together:
// what the buttons show, which request codes go out, and what the loader is told. A test builds
// the world, asks the entry to show the selector, opens it and presses a button. Replies are
// queued before the request they answer, and conditions that need several frames are awaited with
// Until. The helpers here queue the two successful replies and time the animation triggers of the
// row. The suites cover the resting states first, then presses, switches and refusals, and the
// show and hide sequences.
class AreaSelectorTest : public AreaScreensTest {
 protected:
  // Queues one successful reply for one location change, so a test that expects two requests, or
  // wants to give a second one the chance to succeed, calls it once for each.
  void AnswerLocationChange() {
    net.Answer(Code::LocationChange, 0, std::optional(networking::testing::WithRequired(RAR::LocationChangeResponse{})));
  }
  void AnswerBoosterOff() {
    net.Answer(Code::UserBoosterDeactivate, 0,
               std::optional(networking::testing::WithRequired(RAR::UserBoosterDeactivateResponse{})));
  }
  // The times, from the first, at which each button was told `trigger`
  // after `start`, stepping `dt` a frame until `done`.
  std::map<int32_t, float> TriggerTimes(const std::string& trigger, const std::function<void()>& start,
                                        const std::function<bool()>& done, float dt = 0.01f) {
    // Trigger histories keep growing over the life of a button, so the counts from before the
    // start are the baseline. Without them a second show would be reported at time 0 from the
    // first one's triggers.
    std::map<int32_t, size_t> seen;
    for (const auto& button : view->AreaButtons()) seen[button->Model()->AreaId] = Count(*button, trigger);
    start();
    std::map<int32_t, float> times;
    float now = 0;
    bool started = false;
    // The frame limit ends the loop when the condition never comes true: 1000 frames of 0.01 s are
    // 10 s. The caller then sees missing or wrong times instead of a hang.
    for (int frame = 0; frame < 1000 && !done(); ++frame) {
      for (const auto& button : view->AreaButtons()) {
        const int32_t id = button->Model()->AreaId;
        // Checked before the frame is stepped, so a trigger fired inside start() itself is also
        // caught. Only the first new trigger of a button counts.
        if (Count(*button, trigger) > seen[id] && !times.contains(id)) {
          // The clock is put to zero at the first trigger of the row, not at the start call, so
          // any lead-in before the first ring drops out of the measured times.
          if (!started) now = 0;
          started = true;
          times[id] = now;
        }
      }
      net.engine.Step(1, dt);
      if (started) now += dt;
    }
    // The step that makes done() true also ends the loop before its triggers are read. The hide
    // measurement depends on this last pass: its condition is the trigger of the middle button,
    // which would otherwise be missing from the result.
    for (const auto& button : view->AreaButtons())
      if (Count(*button, trigger) > seen[button->Model()->AreaId] && !times.contains(button->Model()->AreaId))
        times[button->Model()->AreaId] = now;
    return times;
  }
  // Adds up the histories of both animators, so a caller need not know whether the open or the
  // closed look of the button got the trigger. Both animators must exist, since both are
  // dereferenced.
  static size_t Count(const AreaButtonView& button, const std::string& trigger) {
    size_t count = 0;
    for (const auto* animator : {button._activeAnimator.get(), button._inactiveAnimator.get()})
      for (const auto& fired : animator->TriggerHistory()) count += fired == trigger;
    return count;
  }
};

// One row of areas with the star count and the mode expected for each button, in the same order as
// the areas. The progress text is compared only for a button in Inprogress mode.
struct StatesCase {
  const char* name;
  std::vector<Area> areas;
  int32_t stars;
  std::vector<Mode> modes;
  std::string progressOfTheOneOnTheWay;
};
// GoogleTest finds this overload by argument lookup and prints the case by its name in failure
// messages. The other PrintTo functions below do the same for their cases.
void PrintTo(const StatesCase& c, std::ostream* os) { *os << c.name; }
class ButtonStates : public AreaSelectorTest, public ::testing::WithParamInterface<StatesCase> {};

// Checks that each mode switches on its own set of parts and leaves the others off. The button
// list must have as many entries as the expected modes before the loop, because both are indexed
// together.
TEST_P(ButtonStates, FollowTheStarsAndStopAfterTheFirstClosedArea) {
  const auto& c = GetParam();
  Build(c.areas, {Stars(c.stars)});
  EXPECT_TRUE(hub->SkipLocationButtonShowAnimation) << "set by the entry's state heard at creation";
  Open();
  ASSERT_EQ(view->AreaButtons().size(), c.modes.size());
  for (size_t i = 0; i < c.modes.size(); ++i) {
    const auto& button = *view->AreaButtons()[i];
    SCOPED_TRACE(button.Model()->AreaId);
    // Compared as text so that a failure shows the names of the modes instead of raw enum values.
    EXPECT_EQ(ToString(button.Model()->Mode), std::string(ToString(c.modes[i])));
    EXPECT_EQ(button._progressBarObject->activeSelf(), c.modes[i] == Mode::Inprogress);
    EXPECT_EQ(button._lockIcon->activeSelf(), c.modes[i] == Mode::Locked || c.modes[i] == Mode::ComingSoon);
    EXPECT_EQ(button._comingSoonText->gameObject().activeSelf(), c.modes[i] == Mode::ComingSoon);
    EXPECT_EQ(button._tapToPlayRoot->activeSelf(), c.modes[i] == Mode::Available);
    // The closed picture carries a material in the two locked looks only. An area in progress is
    // also closed, but its picture has none.
    EXPECT_EQ(button._inactiveAreaBackground->material != nullptr, c.modes[i] == Mode::Locked || c.modes[i] == Mode::ComingSoon);
    if (c.modes[i] == Mode::Inprogress) {
      EXPECT_EQ(button._progressText->text(), c.progressOfTheOneOnTheWay);
      // The model holds the player's whole star count, not the part earned since the previous
      // area: with 25 stars and areas at 10 and 30 it is 25, shown as 25/30. The other modes keep
      // it at 0.
      EXPECT_EQ(button.Model()->CurrentProgress, c.stars);
    } else {
      EXPECT_EQ(button.Model()->CurrentProgress, 0);
    }
    if (c.modes[i] == Mode::Locked) {
      // The hint names the area just before this one. In the first case area 4 is locked and asks
      // for area 3, the one still in progress.
      EXPECT_EQ(button._conditionText->text(), "First of all you need\nto unlock Area " + std::to_string(button.Model()->AreaId - 1));
    }
    // Only an open area answers a tap on its picture.
    EXPECT_EQ(button._locationButton->onClick.HasSubscribers(), c.modes[i] == Mode::Available);
  }
}
// With 25 stars the areas at 0 and 10 are open, the one at 30 is in progress and the one at 60 is
// locked behind it. In the last case area 3 is Locked and not Inprogress, because the unbuilt area
// 2 before it already ended the chain.
INSTANTIATE_TEST_SUITE_P(AreaSelector, ButtonStates,
                         ::testing::Values(StatesCase{"StarsOnZeroTenThirtySixty", {{1, 0}, {2, 10}, {3, 30}, {4, 60}}, 25,
                                                      {Mode::Available, Mode::Available, Mode::Inprogress, Mode::Locked}, "25/30"},
                                           StatesCase{"TheFirstAreaClosed", {{1, 5}, {2, 10}}, 0, {Mode::Inprogress, Mode::Locked}, "0/5"},
                                           StatesCase{"AnUnbuiltAreaBreaksTheChain", {{1, 0}, {2, 10, false}, {3, 30}}, 5,
                                                      {Mode::Available, Mode::ComingSoon, Mode::Locked}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class CurrentAreaPress : public AreaSelectorTest, public ::testing::WithParamInterface<bool> {};

// The parameter is the lures mode. Both modes close the selector without a request to the server;
// they differ in whether the lures open and whether the hide is animated.
TEST_P(CurrentAreaPress, ClosesTheSelectorInAreaModeOrOpensItsLuresInLuresMode) {
  const bool lures = GetParam();
  Build({{1, 0}, {2, 10}}, {Stars(20)});
  selectorEntry->ShowAreaSelector(lures);
  OpenShown(lures);
  ASSERT_TRUE(Press(1));
  net.engine.Step(5);
  EXPECT_TRUE(SentCodes().empty());
  EXPECT_TRUE(presenter->LocationSwitchingDisabled()) << "until the next start";
  EXPECT_FALSE(selectorEntryData->State().Value().Enabled);
  if (lures) {
    EXPECT_EQ(cardMenu->RequestedActiveLocation(), std::optional<int16_t>(1));
    EXPECT_EQ(data->SelectedLuresAndRodsAreaId().Value(), 1);
    EXPECT_EQ(screens->pages, std::vector<std::string>{"CardsMenu"});
    EXPECT_TRUE(luresEntryData->State().Value().Enabled);
    // This flag separates the two ways out: with it the view is already inactive after five
    // frames, without it the view is still active at that point.
    EXPECT_TRUE(selectorEntryData->State().Value().NoAnimation);
    EXPECT_FALSE(view->gameObject().activeSelf()) << "hidden at once";
  } else {
    EXPECT_FALSE(selectorEntryData->State().Value().NoAnimation);
    EXPECT_TRUE(view->gameObject().activeSelf()) << "the hide runs its rings";
    EXPECT_FALSE(cardMenu->RequestedActiveLocation());
  }
}
INSTANTIATE_TEST_SUITE_P(AreaSelector, CurrentAreaPress, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "LuresMode" : "AreaMode"); });

TEST_F(AreaSelectorTest, OnlyTheFirstOfTwoQuickPressesSwitches) {
  // With this set no area of the row asks for a download, so a press goes straight to the switch.
  // DownloadPrompt builds a row of the same thresholds without this line, and there area 3 prompts
  // first.
  scenes->far = 0;
  Build({{1, 0}, {2, 10}, {3, 20}}, {Stars(40)});
  selectorEntry->ShowAreaSelector(false);
  OpenShown();
  AnswerLocationChange();
  // The second reply is there so that a wrongly accepted second switch would succeed and show up
  // in the sent codes and the loads, instead of stalling unanswered.
  AnswerLocationChange();
  ASSERT_TRUE(Press(2));
  EXPECT_FALSE(Press(3)) << "the row stops answering at the first press";
  // Goes past the row and calls the presenter directly, so its own guard against a second switch
  // is tested as well as the buttons'.
  presenter->ChangeLocationAndEquipLastLure(3);
  ASSERT_TRUE(Until([&] { return !loader->loads.empty(); }));
  // Keeps the frames running after the load, giving a late second request time to appear before
  // the counts are compared.
  net.engine.Step(30);
  EXPECT_EQ(SentCodes(), std::vector<int>{13});
  EXPECT_EQ(net.Sent<RAR::LocationChangeRequest>(0).LocationStorageId, 2);
  EXPECT_EQ(loader->loads, std::vector<std::string>{"load 2 checked"});
}

class DownloadPrompt : public AreaSelectorTest, public ::testing::WithParamInterface<bool> {};

// Both answers start from the same prompt. No must leave the selector as usable as before the
// press; Yes must download first, then tell the server, then load.
TEST_P(DownloadPrompt, AnAreaToDownloadAsksFirstAndSwitchesOnlyOnYes) {
  const bool yes = GetParam();
  Build({{1, 0}, {2, 10}, {3, 20}}, {Stars(25)});
  selectorEntry->ShowAreaSelector(false);
  OpenShown();
  ASSERT_TRUE(Press(3));
  ASSERT_TRUE(generic->gameObject().activeSelf());
  const auto& prompt = *generic->Model();
  EXPECT_EQ(prompt.Header, "");
  EXPECT_EQ(prompt.Text, "This location should be downloaded.\nProceed?");
  EXPECT_TRUE(prompt.HaveCloseButton);
  ASSERT_EQ(prompt.ButtonModels.size(), 2u);
  EXPECT_EQ(prompt.ButtonModels[0]->Text, "Yes");
  EXPECT_EQ(prompt.ButtonModels[0]->ButtonType, ui::GenericButtonType::Green);
  EXPECT_EQ(prompt.ButtonModels[1]->Text, "No");
  EXPECT_EQ(prompt.ButtonModels[1]->ButtonType, ui::GenericButtonType::Blue);
  EXPECT_FALSE(view->CanBeHidden());
  // The first button model is Yes and the second No, as checked just above, so the index follows
  // the parameter.
  prompt.ButtonModels[yes ? 0 : 1]->Callback();
  net.engine.Step(1);
  EXPECT_FALSE(generic->gameObject().activeSelf());
  if (!yes) {
    EXPECT_TRUE(view->CanBeHidden());
    EXPECT_FALSE(presenter->LocationSwitchingDisabled());
    EXPECT_TRUE(loader->loads.empty());
    EXPECT_TRUE(SentCodes().empty());
  } else {
    EXPECT_EQ(loader->loads, std::vector<std::string>{"download 3"});
    EXPECT_TRUE(SentCodes().empty()) << "nothing is sent before the download";
    AnswerLocationChange();
    // The loader keeps the continuation and the test runs it by hand. This splits the flow at the
    // download, so the absence of a request before that point can be checked.
    ASSERT_TRUE(loader->afterDownload);
    loader->afterDownload();
    ASSERT_TRUE(Until([&] { return loader->loads.size() == 2; }));
    EXPECT_EQ(loader->loads.back(), "load 3 checked");
    EXPECT_EQ(SentCodes(), std::vector<int>{13});
  }
}
INSTANTIATE_TEST_SUITE_P(AreaSelector, DownloadPrompt, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Yes" : "No"); });

// Seven open areas with the current one in the middle give three symmetric rings around area 4.
// The show runs outwards from it and the hide runs back inwards, with different gaps.
TEST_F(AreaSelectorTest, ButtonsShowFromTheSelectionOutwardsAndHideTowardsIt) {
  Build({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}},
        {Stars(5), Personal(ps::PersonalItemType::CurrentLocation, 4)});
  // Puts the selection on the current area, 4, before the show. The rings are counted from the
  // selection, so the expected times below hold only with this centre.
  model->ResetSelectedId();
  selectorEntry->ShowAreaSelector(false);
  Open();
  net.engine.Step(1);
  const auto shown = TriggerTimes(
      "Show", [&] { view->_showAreaNameCompleteAnimationEvents->OnComplete(); }, [&] { return view->CanBeHidden(); });
  // The gaps shrink on the way out: 0.3, then 0.25, then 0.2, which add up to 0, 0.3, 0.55 and
  // 0.75 s. Both areas of a ring share one time.
  const std::map<int32_t, float> rings{{4, 0}, {3, 0.3f}, {5, 0.3f}, {2, 0.55f}, {6, 0.55f}, {1, 0.75f}, {7, 0.75f}};
  ASSERT_EQ(shown.size(), rings.size());
  // The tolerance is two and a half frames of 0.01 s, enough for rounding to whole frames but far
  // below the smallest gap between two rings.
  for (const auto& [id, at] : rings) EXPECT_NEAR(shown.at(id), at, 0.025f) << "area " << id;

  const auto hidden = TriggerTimes(
      "Hide", [&] { selectorEntry->HideAreaSelector(); }, [&] { return Count(*Button(4), "Hide") > 0; });
  // Here the outermost ring is the zero point and the gaps grow towards the selection: 0.15, 0.2
  // and 0.25, so area 4 comes last at 0.6 s.
  const std::map<int32_t, float> inwards{{1, 0}, {7, 0}, {2, 0.15f}, {6, 0.15f}, {3, 0.35f}, {5, 0.35f}, {4, 0.6f}};
  ASSERT_EQ(hidden.size(), inwards.size());
  for (const auto& [id, at] : inwards) EXPECT_NEAR(hidden.at(id), at, 0.025f) << "area " << id;
  EXPECT_EQ(view->_newAreaProgressBarAnimator->TriggerHistory(), std::vector<std::string>{"Show"});
}

class HideWait : public AreaSelectorTest, public ::testing::WithParamInterface<bool> {};

// The parameter says that the player is in the last area. Then the hide ends by itself; otherwise
// the view stays active until the picture's completion event arrives.
TEST_P(HideWait, TheHideWaitsForTheNextAreasPictureUnlessThePlayerIsInTheLastArea) {
  const bool last = GetParam();
  Build({{1, 0}, {2, 10}}, {Stars(5)});
  progress->lastArea = last;
  selectorEntry->ShowAreaSelector(false);
  OpenShown();
  view->_newAreaProgressBarAnimator->speed = 0;  // the picture's animation ends only when told here
  selectorEntry->HideAreaSelector();
  // Long enough for the rings to finish, so a view still active afterwards is waiting for the
  // picture and not for the buttons.
  net.engine.Step(120);
  EXPECT_EQ(view->gameObject().activeSelf(), !last);
  view->_showAreaNameImageCompleteAnimationEvents->OnComplete();
  net.engine.Step(1);
  EXPECT_FALSE(view->gameObject().activeSelf());
}
INSTANTIATE_TEST_SUITE_P(AreaSelector, HideWait, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "LastArea" : "AnAreaStillClosed"); });

// A switch to area 2, described by whether the Chance booster is on and how many lures lie there.
// The sent codes are listed in the order they must go out.
struct SwitchCase {
  const char* name;
  bool chance;
  int32_t lure;
  std::vector<int> sent;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
class SwitchOrder : public AreaSelectorTest, public ::testing::WithParamInterface<SwitchCase> {};

// The booster is switched off only when it is on and the target area has a lure, which makes 39
// come before 13. If either condition fails, 13 is the only request.
TEST_P(SwitchOrder, TheChanceBoosterGoesOffWhereNeededThenTheServerIsToldThenTheAreaLoads) {
  const auto& c = GetParam();
  Build({{1, 0}, {2, 10}}, {Stars(25), {ItemType::Boosters, 2, 1}, {ItemType::LocationLure, 2, c.lure}});
  if (c.chance) boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{{2, 50}});
  ASSERT_EQ(boosters->CheckBoosterActivated(Type::Chance), c.chance);
  selectorEntry->ShowAreaSelector(false);
  OpenShown();
  // Queued only where the request is expected, under the same two conditions the code under test
  // has to apply.
  if (c.chance && c.lure) AnswerBoosterOff();
  AnswerLocationChange();
  ASSERT_TRUE(Press(2));
  // The selection moves before the server has been asked.
  ASSERT_TRUE(Until([&] { return data->SelectedAreaId().Value() == 2; }));
  // When the selection moves, the location change is the one request still to come: with 39 and 13
  // expected one code is out, with 13 alone none is.
  EXPECT_EQ(SentCodes().size(), c.sent.size() - 1);
  EXPECT_TRUE(Button(2)->Selection());
  ASSERT_TRUE(Until([&] { return !loader->loads.empty(); }));
  EXPECT_EQ(SentCodes(), c.sent);
  // The index counts all requests sent, not only those of this type, so the location change sits
  // at the last position.
  EXPECT_EQ(net.Sent<RAR::LocationChangeRequest>(c.sent.size() - 1).LocationStorageId, 2);
  EXPECT_EQ(loader->loads, std::vector<std::string>{"load 2 checked"});
  EXPECT_EQ((selectorEntryData->State().Value()), (ui::AreaSelectorViewEntryState{false, false, true}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_NE(std::find(log.begin(), log.end(), "rebind - skip"), log.end());
  EXPECT_TRUE(unhandled.empty());
}
INSTANTIATE_TEST_SUITE_P(AreaSelector, SwitchOrder,
                         ::testing::Values(SwitchCase{"ChanceOnAndALureThere", true, 7, {39, 13}},
                                           SwitchCase{"ChanceOff", false, 7, {13}},
                                           SwitchCase{"ChanceOnAndNoLureThere", true, 0, {13}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names the request the server refuses, and lists the codes of the failed and the repeated attempt
// together.
struct RefusalCase {
  const char* name;
  // The Chance booster is on, a lure waits there, and the server refuses to switch it off.
  bool boosterRefused;
  std::vector<int> sentInAll;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
class RefusedSwitch : public AreaSelectorTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused switch must leave nothing half done: selection, buttons and presses return to where
// they were, and the same press then goes through with fresh replies.
TEST_P(RefusedSwitch, PutsTheSelectionBackAndASecondPressWorks) {
  const auto& c = GetParam();
  std::vector<ResourcesItemDTO> items{Stars(25)};
  if (c.boosterRefused) items.insert(items.end(), {{ItemType::Boosters, 2, 1}, {ItemType::LocationLure, 2, 7}});
  Build({{1, 0}, {2, 10}}, items);
  if (c.boosterRefused) boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{{2, 50}});
  selectorEntry->ShowAreaSelector(false);
  OpenShown();
  if (c.boosterRefused)
    net.AnswerCode(Code::UserBoosterDeactivate, static_cast<int16_t>(::Common::Protocol::CustomErrorCode::CantSpendItem));
  else
    net.AnswerCode(Code::LocationChange, static_cast<int16_t>(::Common::Protocol::CustomErrorCode::LocationChangeFailed));
  ASSERT_TRUE(Press(2));
  // Waits on the switch task and not on the loader, because a refused switch never reaches a load.
  ASSERT_TRUE(Until([&] { return presenter->SwitchTask().IsCompleted(); }));
  EXPECT_TRUE(presenter->SwitchTask().IsFaulted());
  EXPECT_EQ(data->SelectedAreaId().Value(), 1);
  EXPECT_TRUE(Button(1)->Selection());
  EXPECT_FALSE(Button(2)->Selection());
  EXPECT_TRUE(view->CanBeHidden());
  EXPECT_FALSE(presenter->LocationSwitchingDisabled());
  EXPECT_TRUE(selectorEntryData->State().Value().Enabled) << "the selector stays open";
  EXPECT_TRUE(loader->loads.empty());
  const auto errors = Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(errors.back().starts_with("[AreaSelectorPresenter] The switch to area 2 failed")) << errors.back();

  if (c.boosterRefused) AnswerBoosterOff();
  AnswerLocationChange();
  ASSERT_TRUE(Press(2));
  ASSERT_TRUE(Until([&] { return !loader->loads.empty(); }));
  EXPECT_EQ(SentCodes(), c.sentInAll);
  EXPECT_EQ(loader->loads, std::vector<std::string>{"load 2 checked"});
}
// A refused location change is simply sent again, 13 and 13. A refused deactivation stops the
// first attempt before its 13, so the repeat starts over with 39 and only then sends 13.
INSTANTIATE_TEST_SUITE_P(AreaSelector, RefusedSwitch,
                         ::testing::Values(RefusalCase{"LocationChange", false, {13, 13}},
                                           RefusalCase{"BoosterDeactivation", true, {39, 39, 13}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No completion event is raised by hand here, so the show and the hide end only if the animations
// of the layout raise them. The second round proves that they can be replayed.
TEST_F(AreaSelectorTest, TheLayoutsOwnAnimationsEndTheShowAndTheHide) {
  Build({{1, 0}, {2, 10}, {3, 20}}, {Stars(12)});
  selectorEntry->ShowAreaSelector(false);
  Open();
  ASSERT_TRUE(Until([&] { return view->CanBeHidden(); }));
  selectorEntry->HideAreaSelector();
  ASSERT_TRUE(Until([&] { return !view->gameObject().activeSelf(); }));
  // Shown again, both animations play anew.
  selectorEntry->ShowAreaSelector(false);
  Open();
  ASSERT_TRUE(Until([&] { return view->CanBeHidden(); }));
  selectorEntry->HideAreaSelector();
  EXPECT_TRUE(Until([&] { return !view->gameObject().activeSelf(); }));
}

// The view is asked to show three times, by the entry, directly and by Open. One OnShown and one
// Show trigger per button prove that the requests joined into a single sequence.
TEST_F(AreaSelectorTest, ShownByTheServiceAndAgainByThePresenterItRunsOneSequence) {
  Build({{1, 0}, {2, 10}, {3, 20}}, {Stars(12)});
  int shown = 0;
  view->OnShown.Add([&] { ++shown; });
  selectorEntry->ShowAreaSelector(false);
  view->UpdateModel(ui::AreaSelectorParams{false});
  view->Show();  // as the popup stack does before the presenter starts
  Open();
  ASSERT_TRUE(Until([&] { return view->CanBeHidden(); }));
  net.engine.Step(60);
  EXPECT_EQ(shown, 1);
  for (const auto& button : view->AreaButtons()) EXPECT_EQ(Count(*button, "Show"), 1u) << button->Model()->AreaId;
}

// The completion event of the show arrives after the hide has begun. It must not carry on with the
// show and open the row for presses.
TEST_F(AreaSelectorTest, AHideDuringTheShowKeepsTheRowClosedToPresses) {
  Build({{1, 0}, {2, 10}, {3, 20}}, {Stars(12)});
  selectorEntry->ShowAreaSelector(false);
  Open();
  net.engine.Step(1);
  selectorEntry->HideAreaSelector();
  view->_showAreaNameCompleteAnimationEvents->OnComplete();
  bool pressable = false;
  ASSERT_TRUE(Until([&] {
    // Gathered over all frames until the view is gone, since a check at the end alone would miss a
    // row that opened for a moment.
    pressable |= view->CanBeHidden();
    return !view->gameObject().activeSelf();
  }));
  EXPECT_FALSE(pressable);
}

// In lures mode a press picks the area whose lures to look at and does not move the player: the
// lures selection goes to 2, the area selection stays at 1 and nothing is sent.
TEST_F(AreaSelectorTest, ALuresPressOnAnotherAreaOnTheDeviceOpensItsLuresAtOnce) {
  Build({{1, 0}, {2, 10}}, {Stars(25)});
  selectorEntry->ShowAreaSelector(true);
  OpenShown(true);
  ASSERT_TRUE(Button(2)->_activeLuresButton->gameObject().activeSelf() || Button(2)->_inactiveLuresButton->gameObject().activeSelf());
  EXPECT_FALSE(Button(2)->_tapToPlayRoot->activeSelf()) << "no tap to play in lures mode";
  ASSERT_TRUE(PressLures(2));
  EXPECT_EQ(cardMenu->RequestedActiveLocation(), std::optional<int16_t>(2));
  EXPECT_EQ(data->SelectedLuresAndRodsAreaId().Value(), 2);
  EXPECT_EQ(data->SelectedAreaId().Value(), 1) << "the area selection stays";
  EXPECT_EQ(screens->pages, std::vector<std::string>{"CardsMenu"});
  EXPECT_TRUE(luresEntryData->State().Value().Enabled);
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_TRUE(SentCodes().empty());
}

}  // namespace
}  // namespace game::features::reward_screens::testing

namespace game::features::reward_screens::testing {
namespace {

// Both selections start on 1 while the current area is 2, so the first reset changes them and the
// second writes the same value. The second must still be published.
TEST_F(AreaSelectorTest, TheHubsResetPutsBothSelectionsOnTheCurrentAreaAndEveryWriteIsHeard) {
  Build({{1, 0}, {2, 10}}, {Stars(12), Personal(ps::PersonalItemType::CurrentLocation, 2)});
  data->SetSelectedAreaId(1);
  data->SetSelectedLuresAreaId(1);
  std::vector<int32_t> areas, lures;
  auto a = data->SelectedAreaId().Subscribe([&](int32_t id) { areas.push_back(id); });
  auto l = data->SelectedLuresAndRodsAreaId().Subscribe([&](int32_t id) { lures.push_back(id); });
  std::shared_ptr<fishing::IAreaSelectorModel> hubFace = model;
  hubFace->ResetSelectedId();
  hubFace->ResetSelectedId();
  // The current value on subscribing, then each reset, the repeated one too.
  EXPECT_EQ(areas, (std::vector<int32_t>{1, 2, 2}));
  EXPECT_EQ(lures, (std::vector<int32_t>{1, 2, 2}));
  // The callbacks write to vectors that live only in this test body, so both subscriptions end
  // before those vectors go away.
  a->Dispose();
  l->Dispose();
}

}  // namespace
}  // namespace game::features::reward_screens::testing
