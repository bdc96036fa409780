// The text field's editing events, toggles that exclude each other, and the
// size of a styled label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/frame_driver.h"
#include "platform/ui/gui_labels.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle_group.h"

namespace platform::ui {
namespace {

using engine::GameObject;
using Log = std::vector<std::string>;

class TextEntry : public ::testing::Test {
 protected:
  engine::FrameDriver engine;
};

TEST_F(TextEntry, EditingRaisesSelectValueAndDeselectWithTheText) {
  auto field = GameObject::Create("Name")->AddComponent<InputField>();
  Log log;
  field->onSelect += [&](const std::string& text) { log.push_back("select " + text); };
  field->onValueChanged += [&](const std::string& text) { log.push_back("value " + text); };
  field->onDeselect += [&](const std::string& text) { log.push_back("deselect " + text); };

  EXPECT_FALSE(field->Type("x"));
  field->SetTextWithoutNotify("Bo");
  ASSERT_TRUE(field->Select());
  EXPECT_TRUE(field->Select());
  EXPECT_TRUE(field->Type("b"));
  field->SetText("Bob");
  field->Deselect();
  field->Deselect();
  EXPECT_EQ(log, (Log{"select Bo", "value Bob", "deselect Bob"}));

  // A field that cannot be used takes no focus; one switched off loses it.
  field->SetInteractable(false);
  EXPECT_FALSE(field->Select());
  field->SetInteractable(true);
  field->Select();
  field->gameObject().SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(log.back(), "deselect Bob");
}

TEST_F(TextEntry, TurningOneToggleOnTurnsTheOthersOfItsGroupOff) {
  auto root = GameObject::Create("Tabs");
  root->SetActive(false);
  auto group = root->AddComponent<ToggleGroup>();
  std::vector<std::shared_ptr<Toggle>> tabs;
  for (const char* name : {"General", "Sound", "Account"}) {
    tabs.push_back(GameObject::Create(name, &root->transform())->AddComponent<Toggle>());
    group->toggles.push_back(tabs.back());
  }
  root->SetActive(true);
  tabs[0]->SetIsOn(true);
  tabs[2]->Click();
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  tabs[1]->SetIsOn(true);
  EXPECT_FALSE(tabs[2]->isOn());

  // A copy of the group governs the copies of its toggles only.
  auto copy = engine::Instantiate(*root);
  auto copied = copy->GetComponentsInChildren<Toggle>(true);
  ASSERT_EQ(copied.size(), 3u);
  copied[0]->SetIsOn(true);
  EXPECT_FALSE(copied[1]->isOn());
  EXPECT_TRUE(tabs[1]->isOn());
}

TEST_F(TextEntry, AStyledLabelIsMeasuredByCharactersLinesAndPadding) {
  GuiStyle box = GuiLabels::Style("Box");
  box.fontSize = 30;
  struct Case {
    const char* text;
    float width;
    float height;
  };
  // Half the font size a character, the font size a line, 4 of padding a side.
  for (const Case& c : {Case{"env: prod", 9 * 15 + 8, 30 + 8}, Case{"", 8, 30 + 8}, Case{"ab\nabcd", 4 * 15 + 8, 60 + 8},
                        Case{"\xc3\xbc\xc3\xa9", 2 * 15 + 8, 30 + 8}}) {
    SCOPED_TRACE(c.text);
    const auto size = box.CalcSize(c.text);
    EXPECT_FLOAT_EQ(size.x, c.width);
    EXPECT_FLOAT_EQ(size.y, c.height);
  }
  // Without a size of its own a style uses the skin's.
  EXPECT_FLOAT_EQ(GuiLabels::Style("Label").CalcSize("abcd").y, GuiStyle::DefaultFontSize + 4);

  GuiLabels::Label({3, 4, 5, 6}, "env: dev", box);
  EXPECT_EQ(GuiLabels::Last().text, "env: dev");
  EXPECT_EQ(GuiLabels::Last().fontSize, 30);
  EXPECT_EQ(GuiLabels::Last().rect, (engine::Rect{3, 4, 5, 6}));
  GuiLabels::Reset();
}

}  // namespace
}  // namespace platform::ui
