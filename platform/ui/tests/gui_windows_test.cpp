// The debug console's commands, and the immediate-mode windows: their
// layout, the presses scripts ask for, and the shared skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/ui/debug_console.h"
#include "platform/ui/gui_labels.h"

namespace platform::ui {
namespace {

using Strings = std::vector<std::string>;

// Gives the command names in the console's own order, so that tests can compare order as well as
// presence.
Strings Names() {
  Strings names;
  for (const auto& command : DebugConsole::Commands()) names.push_back(command.Name);
  return names;
}

class DebugConsoleTest : public ::testing::Test {
 protected:
  // The console's commands are static and would carry over into the next test; some also capture
  // locals of the test by reference.
  ~DebugConsoleTest() override { DebugConsole::Reset(); }
};

TEST_F(DebugConsoleTest, CommandsRunByNameInTheOrderAddedUntilRemoved) {
  Strings ran;
  DebugConsole::AddCommand("Second", "runs second", [&] { ran.push_back("second"); });
  DebugConsole::AddCommand("First", "runs first", [&] { ran.push_back("first"); });
  EXPECT_EQ(Names(), (Strings{"Second", "First"}));
  EXPECT_EQ(DebugConsole::Commands()[0].Description, "runs second");

  // The result tells whether a command of that name was found, not how its action went.
  EXPECT_TRUE(DebugConsole::RunCommand("First"));
  EXPECT_FALSE(DebugConsole::RunCommand("Third"));
  EXPECT_TRUE(DebugConsole::RemoveCommand("First"));
  EXPECT_FALSE(DebugConsole::RunCommand("First"));
  EXPECT_FALSE(DebugConsole::RemoveCommand("First"));
  EXPECT_EQ(ran, (Strings{"first"}));
  EXPECT_EQ(Names(), (Strings{"Second"}));
}

// Each AddCommand returns an id of its own, so an owner can remove its registration without
// touching a later one of the same name.
TEST_F(DebugConsoleTest, ANewOwnerTakesACommandOverAndTheOldOwnersRemovalLeavesItAlone) {
  Strings ran;
  const uint64_t old = DebugConsole::AddCommand("Shaders", "old scene", [&] { ran.push_back("old"); });
  const uint64_t fresh = DebugConsole::AddCommand("Shaders", "new scene", [&] { ran.push_back("new"); });
  EXPECT_NE(old, fresh);
  // The second add replaced the first, so the old id no longer matches anything.
  EXPECT_FALSE(DebugConsole::RemoveCommand(old));
  DebugConsole::RunCommand("Shaders");
  EXPECT_EQ(ran, (Strings{"new"}));
  EXPECT_TRUE(DebugConsole::RemoveCommand(fresh));
  EXPECT_FALSE(DebugConsole::HasCommand("Shaders"));
}

TEST_F(DebugConsoleTest, AFailingCommandIsLoggedAndAnActionMayRemoveItsOwnCommand) {
  engine::ScopedLogCapture log;
  DebugConsole::AddCommand("Fails", "", [] { throw InvalidOperationException("no scene"); });
  // The action removes the entry it is being run from, so the console must not depend on that
  // entry during the call.
  DebugConsole::AddCommand("Once", "", [] { DebugConsole::RemoveCommand("Once"); });
  // The exception is caught and logged inside RunCommand, which still returns true because the
  // command was found.
  EXPECT_TRUE(DebugConsole::RunCommand("Fails"));
  EXPECT_TRUE(DebugConsole::RunCommand("Once"));
  EXPECT_EQ(log->Texts(engine::LogType::Exception), (Strings{"InvalidOperationException: no scene"}));
  EXPECT_EQ(Names(), (Strings{"Fails"}));
}

class GuiWindowsTest : public ::testing::Test {
 protected:
  // Skin changes, waiting presses and recorded windows are static, so each test clears them for
  // the next.
  ~GuiWindowsTest() override { GuiLabels::Reset(); }
};

TEST_F(GuiWindowsTest, AWindowIsAsLargeAsItsContentAtTheGivenPlace) {
  const GuiStyle label = GuiLabels::Style("Label");
  const GuiStyle button = GuiLabels::Style("Button");
  const GuiStyle frame = GuiLabels::Style("Window");
  // Two columns side by side: labels on the left, buttons on the right. The size of 0 by 0 passed
  // in is replaced by what the content needs.
  const auto rect = GuiLabels::Window(7, {30, 40, 0, 0}, [&](int) {
    GuiLabels::BeginHorizontal();
    GuiLabels::BeginVertical();
    GuiLabels::LayoutLabel("abcd", label, {100});
    GuiLabels::LayoutLabel("ab", label);
    GuiLabels::EndVertical();
    GuiLabels::BeginVertical();
    GuiLabels::LayoutButton("Refresh", button);
    GuiLabels::LayoutButton("Close", button);
    GuiLabels::EndVertical();
    GuiLabels::EndHorizontal();
  }, "Observer");

  const float rowHeight = label.CalcSize("x").y;
  const float buttonHeight = button.CalcSize("x").y;
  // The left column is 100 wide from its first label's fixed width; the right is as wide as its
  // longest button text.
  const float width = 100 + button.CalcSize("Refresh").x;
  // Columns share one row, so the taller one sets the height.
  const float height = std::max(2 * rowHeight, 2 * buttonHeight);
  EXPECT_EQ(rect, (engine::Rect{30, 40, width + frame.paddingLeft + frame.paddingRight,
                                height + frame.paddingTop + frame.paddingBottom}));
  const GuiWindow* window = GuiLabels::LastWindow(7);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title, "Observer");
  EXPECT_EQ(window->rect, rect);
  EXPECT_EQ(window->Texts(GuiControlKind::Label), (Strings{"abcd", "ab"}));
  EXPECT_EQ(window->Texts(GuiControlKind::Button), (Strings{"Refresh", "Close"}));
  // The second column starts where the first ends, the second row below the first.
  EXPECT_EQ(window->Find("Close")->rect,
            (engine::Rect{100, buttonHeight, button.CalcSize("Close").x, buttonHeight}));
  // Control rectangles are measured from the content's corner, without the window's place or its
  // padding.
  EXPECT_EQ(window->Find("ab")->rect.y, rowHeight);
}

TEST_F(GuiWindowsTest, APressReachesTheFirstMatchingControlOfItsWindowOnItsNextPassOnly) {
  GuiStyle style = GuiLabels::Style("Button");
  Strings pressed;
  bool toggle = false;
  // One pass draws the window once, as a script would each frame. Both buttons share a text so
  // that it shows which one takes a press.
  auto pass = [&](int id) {
    GuiLabels::Window(id, {}, [&](int) {
      if (GuiLabels::LayoutButton("Go", style)) pressed.push_back(std::to_string(id) + " first");
      if (GuiLabels::LayoutButton("Go", style)) pressed.push_back(std::to_string(id) + " second");
      toggle = GuiLabels::LayoutToggle(toggle, "Log", GuiLabels::Style("Toggle"));
    }, "w");
  };
  // Presses are queued by window id and text before the window is drawn; the one for "Missing"
  // matches no control and has no effect.
  GuiLabels::Press(2, "Go");
  GuiLabels::Press(2, "Log");
  GuiLabels::Press(2, "Missing");
  // Window 1 has the same controls, but the presses wait for window 2.
  pass(1);
  EXPECT_TRUE(pressed.empty());
  pass(2);
  pass(2);
  // The first pass used up the press on the first "Go"; the second pass found none left.
  EXPECT_EQ(pressed, (Strings{"2 first"}));
  EXPECT_TRUE(toggle);
  // The second pass drew the toggle with the value returned by the first, so it is still on.
  EXPECT_TRUE(GuiLabels::LastWindow(2)->Find("Log")->value);
}

TEST_F(GuiWindowsTest, ControlsOutsideAWindowAndNestedWindowsAreRefused) {
  EXPECT_THROW(GuiLabels::LayoutLabel("x", GuiLabels::Style("Label")), InvalidOperationException);
  // The inner call throws while the outer window is being drawn, and the exception passes out
  // through the outer call.
  EXPECT_THROW(GuiLabels::Window(1, {}, [](int) { GuiLabels::Window(2, {}, nullptr, "inner"); }, "outer"),
               InvalidOperationException);
  // A group still open when the content function returns is refused as well.
  EXPECT_THROW(GuiLabels::Window(3, {}, [](int) { GuiLabels::BeginHorizontal(); }, "open"), InvalidOperationException);
  // The failed passes leave no window being drawn.
  EXPECT_THROW(GuiLabels::EndVertical(), InvalidOperationException);
  EXPECT_NO_THROW(GuiLabels::Window(4, {}, [](int) { GuiLabels::LayoutLabel("ok", GuiLabels::Style("Label")); }, "fine"));
}

TEST_F(GuiWindowsTest, AnExpandingControlTakesItsColumnsWidthAndTheSkinLastsUntilReset) {
  GuiLabels::Window(1, {}, [](int) {
    GuiLabels::BeginVertical();
    GuiLabels::LayoutLabel("a very long label", GuiLabels::Style("Label"));
    // A width of 10 with expansion on: the button grows to the column's width, which the long
    // label sets.
    GuiLabels::LayoutButton("b", GuiLabels::Style("Button"), {10, true});
    GuiLabels::EndVertical();
  }, "w");
  const auto* window = GuiLabels::LastWindow(1);
  EXPECT_FLOAT_EQ(window->Find("b")->rect.width, GuiLabels::Style("Label").CalcSize("a very long label").x);

  EXPECT_TRUE(GuiLabels::Style("Label").wordWrap);
  // Skin() gives the shared styles by reference, so later Style calls see the change.
  GuiLabels::Skin().label.wordWrap = false;
  GuiLabels::Skin().toggle.fontSize = 30;
  EXPECT_FALSE(GuiLabels::Style("Label").wordWrap);
  EXPECT_EQ(GuiLabels::Style("Toggle").EffectiveFontSize(), 30);
  GuiLabels::Reset();
  EXPECT_TRUE(GuiLabels::Style("Label").wordWrap);
  EXPECT_EQ(GuiLabels::Style("Toggle").EffectiveFontSize(), GuiStyle::DefaultFontSize);
  // Reset also forgets the windows recorded so far.
  EXPECT_EQ(GuiLabels::LastWindow(1), nullptr);
}

}  // namespace
}  // namespace platform::ui
