// The small widgets of the result screens: the resizable label, the rarity
// tag, the tag row, the star-progress badge and the combo counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/results/fishing_result_fa_badge.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace loc = services::localisation;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using platform::engine::Color;

// Sets up each small widget with just the parts it needs, calls its update methods and reads back
// text, size, colour and active state. Label sizes follow from fixed character metrics, so
// expected widths are the text length times 18. The badge and the combo counter also depend on
// animator states: the badge tests record the states entered, and the counter test steps the
// engine through a half-second hide. Badge extends the common fixture, whose in-memory preferences
// and localisation provider are created before any test body runs.
class ResultWidgets : public testing::UiTest {
 protected:
  // A label on an object of its own, 0.5 x 36 wide per character, 43.2 high.
  std::shared_ptr<ResizableText> Label(const std::string& name, engine::Transform* parent = nullptr) {
    auto object = engine::GameObject::Create(name, parent);
    // The 300 x 80 differs from any size the text would give, so an axis that must not follow the
    // text can be told by its old value.
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 80});
    auto label = object->AddComponent<ResizableText>();
    label->_text = object->AddComponent<platform::ui::Text>();
    return label;
  }
  static engine::Vector2 SizeOf(ResizableText& label) { return label.RectTransform()->sizeDelta(); }

  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
};

TEST_F(ResultWidgets, ALabelFollowsItsTextOnlyAlongTheAxesItIsToldTo) {
  struct Case {
    const char* name;
    bool horizontal, vertical;
    engine::Vector2 size;
  };
  // "abcd": 4 x 18 = 72 wide, one line of 43.2.
  for (const Case& c : {Case{"both", true, true, {72, 43.2f}}, Case{"height only", false, true, {300, 43.2f}},
                        Case{"width only", true, false, {72, 80}}}) {
    SCOPED_TRACE(c.name);
    auto label = Label(c.name);
    label->_horizontal = c.horizontal;
    label->_vertical = c.vertical;
    label->SetText("abcd");
    EXPECT_EQ(label->text(), "abcd");
    EXPECT_FLOAT_EQ(SizeOf(*label).x, c.size.x);
    EXPECT_FLOAT_EQ(SizeOf(*label).y, c.size.y);
  }
}

class RarityColours final : public player_state::ICardsSettingsAccessor {
 public:
  const std::map<ItemRarity, int32_t>& RarityIndex() override { return index; }
  Color RodCardColor() const override { return {}; }
  std::shared_ptr<engine::Sprite> RodCardSprite() override { return nullptr; }
  int32_t OrderIndex(ItemRarity) override { return 0; }
  // The background colour lives in the red channel and the text colour in the green one, each the
  // rarity's number over 10. Swapping the two, or passing the wrong rarity, therefore changes the
  // result.
  Color GetColorForRarity(ItemRarity rarity) const override { return {static_cast<float>(rarity) / 10, 0, 0, 1}; }
  Color GetTextColorForRarity(ItemRarity rarity) const override { return {0, static_cast<float>(rarity) / 10, 0, 1}; }
  std::shared_ptr<engine::Sprite> GetSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<engine::Sprite> GetBackSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<engine::Sprite> GetBgSpriteForRarity(ItemRarity) override { return nullptr; }
  float ItemLockedAlpha() const override { return 1; }
  // RarityIndex returns a reference, so the map has to live as long as the object.
  std::map<ItemRarity, int32_t> index;
};

TEST_F(ResultWidgets, ARarityTagShowsTheRarityInItsColours) {
  auto object = engine::GameObject::Create("RarityTag");
  auto tag = BuildRarityTag(*object);
  // Hidden beforehand to show that the update itself switches the label on.
  tag->_text->gameObject().SetActive(false);
  tag->Construct(localisation, std::make_shared<RarityColours>());

  static_cast<IRarityTag&>(*tag).UpdateModel(ItemRarity::Rare);
  EXPECT_TRUE(tag->_text->gameObject().activeSelf());
  EXPECT_EQ(tag->_text->text(), "Rare");
  // The label is resized along with its text: four characters of 18 make 72.
  EXPECT_FLOAT_EQ(SizeOf(*tag->_text).x, 4 * 18);
  // Rare has the number 3, which gives 0.3 in red here and 0.3 in green for the text.
  EXPECT_EQ(tag->_image->color(), (Color{0.3f, 0, 0, 1}));
  EXPECT_EQ(tag->_text->TextColor(), (Color{0, 0.3f, 0, 1}));
}

TEST_F(ResultWidgets, ATagRowFillsItsSlotsInOrderAndHidesTheRest) {
  auto object = engine::GameObject::Create("Tags");
  object->AddComponent<engine::RectTransform>();
  auto row = object->AddComponent<TagsListController>();
  for (int i = 0; i < 4; ++i) row->_tags.push_back(Label("Tag" + std::to_string(i), &object->transform()));

  struct Case {
    const char* name;
    std::vector<std::string> tags;
    std::vector<bool> shown;
  };
  // The cases share one row, so the order matters: the second has to show again the slots the
  // first one hid, and the last has to hide all four. The fifth tag "e" has no slot and is
  // dropped.
  for (const Case& c : {Case{"two on four", {"Night", "Deep"}, {true, true, false, false}},
                        Case{"more than the slots", {"a", "b", "c", "d", "e"}, {true, true, true, true}},
                        Case{"none", {}, {false, false, false, false}}}) {
    SCOPED_TRACE(c.name);
    row->UpdateModel(c.tags);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(row->_tags[i]->gameObject().activeSelf(), c.shown[i]) << i;
      if (c.shown[i]) {
        EXPECT_EQ(row->_tags[i]->text(), c.tags[i]);
      }
    }
  }
}

class Badge : public ResultWidgets {
 protected:
  // The clips are set before the handler is attached, and Idle is not among the names it looks
  // for, so entered lists only Show and Hide, in the order they were entered.
  Badge() {
    auto object = engine::GameObject::Create("Badge");
    badge = object->AddComponent<FishingResultFABadge>();
    badge->_starProgressText = object->AddComponent<platform::ui::Text>();
    badge->_animator = object->AddComponent<platform::ui::Animator>();
    badge->_animator->AddState("Idle");
    badge->_animator->SetClip(FishingResultFABadge::ShowState, {0.5f, {}, {}, {}});
    badge->_animator->SetClip(FishingResultFABadge::HideState, {0.5f, {}, {}, {}});
    // The event passes a hash and not a name, so the handler hashes both known names and stores
    // the one that matches.
    badge->_animator->OnStateEnter += [this](int32_t hash) {
      for (const char* name : {FishingResultFABadge::ShowState, FishingResultFABadge::HideState})
        if (hash == platform::ui::Animator::StringToHash(name)) entered.push_back(name);
    };
  }
  std::shared_ptr<FishingResultFABadge> badge;
  std::vector<std::string> entered;
};

TEST_F(Badge, CountsUpOneStarPerLandingAgainstTheMilestone) {
  badge->SetStarProgress(10, 15);
  EXPECT_EQ(badge->_starProgressText->text(), "10/15");
  // Each landing adds one star and rewrites the text without a new SetStarProgress: 10 becomes 13
  // after three.
  for (int i = 0; i < 3; ++i) badge->PlayCollisionEffect();
  EXPECT_EQ(badge->_starProgressText->text(), "13/15");

  badge->_starProgressFormat = "{0} of {1}";
  // Sets a new base and does not add to the 13 from before, so one landing gives 3.
  badge->SetStarProgress(2, 30);
  badge->PlayCollisionEffect();
  EXPECT_EQ(badge->_starProgressText->text(), "3 of 30");
}

TEST_F(Badge, PlaysEachAnimationOnlyWhenItChangesWhatIsShown) {
  badge->Show();
  // A second Show while shown must not enter the state again, or the animation would restart.
  badge->Show();
  EXPECT_EQ(entered, (std::vector<std::string>{"Show"}));
  EXPECT_TRUE(badge->IsShown());

  badge->HideAnimated();
  badge->HideAnimated();
  EXPECT_EQ(entered, (std::vector<std::string>{"Show", "Hide"}));
  EXPECT_FALSE(badge->IsShown());
  // HideAnimated starts the clip at 0, and no step has passed since.
  EXPECT_FLOAT_EQ(badge->_animator->ClipTime(), 0);

  // Already hidden: the jump still plays, at the hide's end.
  badge->Hide();
  // Hide differs from HideAnimated in having no check for being hidden already: it enters the
  // state once more and puts the clip at its end, 0.5.
  EXPECT_EQ(entered, (std::vector<std::string>{"Show", "Hide", "Hide"}));
  EXPECT_FLOAT_EQ(badge->_animator->ClipTime(), 0.5f);
  badge->Show();
  // After the jump the badge counts as hidden, so Show plays again.
  EXPECT_EQ(entered.back(), "Show");
}

TEST_F(ResultWidgets, TheComboCounterWritesTheMultiplierAndThePercent) {
  auto counter = BuildUpperComboCounter(nullptr);
  struct Case {
    int32_t combo, percent;
    const char* comboText;
    const char* percentText;
  };
  // The sign comes after the x and before the number, so -3 reads "x-3". Zero is written out like
  // any other value and does not blank the text.
  for (const Case& c : {Case{3, 25, "x3", "25%"}, Case{-3, -5, "x-3", "-5%"}, Case{0, 0, "x0", "0%"}}) {
    counter->SetComboTextValue(c.combo);
    counter->SetComboPercentTextValue(c.percent);
    EXPECT_EQ(counter->_comboText->text(), c.comboText);
    EXPECT_EQ(counter->_comboPercentText->text(), c.percentText);
  }
}

TEST_F(ResultWidgets, TheComboCounterHidesOnlyWhenItsHideAnimationEnds) {
  // The second argument makes the hide animation last 0.5 s, 30 steps. The checks after 20 and 40
  // steps lie on either side of its end.
  auto counter = BuildUpperComboCounter(nullptr, 0.5f);
  int closed = 0;
  counter->OnClose() += [&] { ++closed; };
  counter->Show();
  EXPECT_TRUE(counter->gameObject().activeSelf());

  counter->Hide();
  engine.Step(20);
  // Hide only starts the animation: the object stays active and OnClose stays silent until the
  // clip is over.
  EXPECT_TRUE(counter->gameObject().activeSelf());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(counter->_animator->CurrentStateName(), "Hide");
  engine.Step(20);
  EXPECT_FALSE(counter->gameObject().activeSelf());
  // OnClose is raised once for each hide, at the moment the object goes inactive, so listeners can
  // rely on it after the animation.
  EXPECT_EQ(closed, 1);

  // Skipping hides at once, without the animation.
  counter->Show();
  // The skipping hide raises OnClose too, within the call and with no step needed, which brings
  // the count to 2.
  counter->Hide(true);
  EXPECT_FALSE(counter->gameObject().activeSelf());
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace game::ui
