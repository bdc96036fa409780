/*
 * Checks that an input field keeps its text, its label and its hint in step and tells listeners
 * only of real changes. Label and hint are child objects assigned to the field by hand, which is
 * also what lets a copy of the whole object be checked for parts of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"

namespace platform::ui {
namespace {

TEST(InputField, ListenersHearEachChangeAndTheLabelAndHintFollowTheText) {
  engine::FrameDriver engine;
  auto object = engine::GameObject::Create("Field");
  auto field = object->AddComponent<InputField>();
  field->textComponent = engine::GameObject::Create("Text", &object->transform())->AddComponent<Text>();
  field->placeholder = engine::GameObject::Create("Hint", &object->transform())->AddComponent<Text>();
  std::vector<std::string> heard;
  field->onValueChanged += [&heard](std::string text) { heard.push_back(std::move(text)); };

  field->SetText("Pike");
  field->SetText("Pike");
  // The silent write skips listeners only; the label still changes and the hint is still hidden.
  field->SetTextWithoutNotify("Perch");
  EXPECT_EQ(heard, std::vector<std::string>{"Pike"}) << "an equal text and a silent write are not heard";
  EXPECT_EQ(field->text(), "Perch");
  EXPECT_EQ(field->textComponent->text(), "Perch");
  EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
  field->SetText("");
  // Emptying the text is a change like any other and brings the hint back.
  EXPECT_EQ(heard, (std::vector<std::string>{"Pike", ""}));
  EXPECT_TRUE(field->placeholder->gameObject().activeSelf());

  // A copy keeps the text and its own parts, with no listeners.
  field->SetTextWithoutNotify("Carp");
  auto copy = engine::Instantiate(*object)->GetComponent<InputField>();
  EXPECT_EQ(copy->text(), "Carp");
  EXPECT_NE(copy->textComponent, field->textComponent);
  // The copied field's label reference was remapped from the original's child to the copy's own
  // child.
  EXPECT_EQ(copy->textComponent->gameObject().Parent(), &copy->gameObject());
  copy->SetText("Bream");
  // The count stays at the two changes heard before the copy was made.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(field->text(), "Carp");
}

}  // namespace
}  // namespace platform::ui
