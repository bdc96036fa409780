// The card fader: each carousel card takes the fade curve's opacity at its
// distance from the centred position; the curve comes from designer values.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/cards_fader.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;

class Fader : public ui::testing::UiTest {
 protected:
  // Builds real lure cards, each on its own object, in carousel order: the index in the list is
  // the card's position.
  std::vector<std::shared_ptr<ui::BaseCardView>> Cards(int count) {
    std::vector<std::shared_ptr<ui::BaseCardView>> cards;
    for (int i = 0; i < count; ++i) {
      auto object = engine::GameObject::Create("Card" + std::to_string(i));
      cards.push_back(ui::BuildLureCardView(*object));
    }
    return cards;
  }
  // Reads the canvas group itself, so the tests see the opacity that was really applied.
  static float Alpha(const ui::BaseCardView& card) { return card._canvasGroup->alpha(); }
};

TEST_F(Fader, EachCardTakesTheCurveAtItsDistanceFromTheActivePosition) {
  auto settings = std::make_shared<CardsFaderSettings>();
  // Opacity 1 at the centre, a fifth less per card of distance.
  settings->FadeCurve = engine::AnimationCurve::Linear(0, 1, 5, 0);
  CardsFader fader(settings);
  const auto cards = Cards(5);
  // Card 0 is 2.5 away, so it gets 1 - 2.5 / 5 = 0.5. Cards 2 and 3 are both 0.5 away and get 0.9:
  // the side does not matter, and the position may lie between two cards.
  fader.Fade(cards, 2.5f);
  const float expected[] = {0.5f, 0.7f, 0.9f, 0.9f, 0.7f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Alpha(*cards[static_cast<size_t>(i)]), expected[i]) << "card " << i;

  // The second fade replaces the first instead of multiplying it: card 0 goes from 0.5 to 1, and
  // card 4, at distance 4, gets 0.2.
  fader.Fade(cards, 0);
  EXPECT_FLOAT_EQ(Alpha(*cards[0]), 1);
  EXPECT_FLOAT_EQ(Alpha(*cards[4]), 0.2f);
}

TEST_F(Fader, WithoutDesignerValuesEveryCardStaysOpaque) {
  CardsFader fader(CardsFaderSettings::FromJson(nlohmann::json::object()));
  const auto cards = Cards(3);
  // The cards start at 0.3, so the 1 below must come from the fade and not from their initial
  // state.
  for (const auto& card : cards) card->SetAlpha(0.3f);
  fader.Fade(cards, 1);
  for (const auto& card : cards) EXPECT_FLOAT_EQ(Alpha(*card), 1);
}

TEST(FaderSettings, TheCurveIsReadFromItsKeysAndAValueOfTheWrongKindIsRefused) {
  const auto settings = CardsFaderSettings::FromJson(nlohmann::json::parse(R"({"FadeCurve": [
      {"time": 0, "value": 1}, {"time": 2, "value": 0.2}]})"));
  EXPECT_FLOAT_EQ(settings->FadeCurve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(settings->FadeCurve.Evaluate(2), 0.2f);
  // Past the last key the curve holds its value, so cards further than 2 away stay at 0.2.
  EXPECT_FLOAT_EQ(settings->FadeCurve.Evaluate(7), 0.2f);
  // The kind is checked at both levels: the curve must be a list, and a key's time must be a
  // number.
  EXPECT_THROW(CardsFaderSettings::FromJson(nlohmann::json::parse(R"({"FadeCurve": 3})")), platform::FormatException);
  EXPECT_THROW(CardsFaderSettings::FromJson(nlohmann::json::parse(R"({"FadeCurve": [{"time": "near"}]})")),
               platform::FormatException);
}

TEST(FaderSettings, AnUnreadableFileIsNamed) {
  platform::test_data::TempFolder folder("cards_fader_settings");
  const auto file = folder.Path() / CardsFaderSettings::FileName;
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(file) << R"({"FadeCurve": "steep"})";
  try {
    CardsFaderSettings::Load(file);
    ADD_FAILURE() << "no error";
  } catch (const platform::InvalidOperationException& e) {
    // Load reports the bad value as its own exception type and adds the file name, which FromJson
    // cannot know.
    EXPECT_NE(std::string(e.what()).find("CardsFaderSettings.json"), std::string::npos) << e.what();
  }
  // A missing file gives the same exception type as a malformed one.
  EXPECT_THROW(CardsFaderSettings::Load(folder.Path() / "missing.json"), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::features::cards_menu
