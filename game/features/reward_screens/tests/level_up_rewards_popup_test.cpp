// The level-up popup on the fake frame clock: its cards from the editor-set
// lists, the level, experience and area progress it shows, the experience
// icons' timelines and the progress fill; the new-area bar beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/rewards_popup/new_area_progress_bar.h"
#include "game/features/reward_screens/rewards_popup/rewards_popup_layouts.h"
#include "platform/di/di_container.h"
#include "game/features/reward_screens/tests/rewards_popup_fixture.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/user_inventory.h"
#include "platform/engine/time.h"
#include "platform/ui/slider.h"

namespace game::features::reward_screens::testing {
namespace {

using services::area_progression::AreaUnlockProgressModel;

// Builds the model that the fake service hands out. The last area has no higher threshold, so its
// next-area entry repeats `from`: Progress(0, 100, 0, 3, 3, true) gives 100 stars for both the
// current and the next area.
AreaUnlockProgressModel Progress(float progress, int32_t from, int32_t to, int32_t current, int32_t next, bool last = false) {
  AreaUnlockProgressModel model;
  model.Progress = progress;
  model.ProgressFrom = from;
  model.ProgressTo = to;
  model.IsLastArea = last;
  model.CurrentAreaInfol = {current, from};
  model.NextAreaInfol = {next, last ? from : to};
  return model;
}

// The progress for a star count; without one, for the player's stars.
class StarsProgress final : public services::area_progression::IAreaUnlockProgressService {
 public:
  // Without an argument the answer follows playerStars, which a test sets by hand; the overload
  // below ignores that field and uses the count it is given.
  AreaUnlockProgressModel GetAreaUnlockProgress() const override { return For(playerStars); }
  AreaUnlockProgressModel GetAreaUnlockProgress(int32_t stars) const override { return For(stars); }
  int32_t GetBonus() const override { return 0; }
  int32_t GetBonus(int32_t) const override { return 0; }
  // At or above lastThreshold the player counts as being in the last area, with a progress of 0.
  // Below it, 30 stars of 100 give 0.3, from area 1 to area 2. Both operands are cast to float
  // because integer division would give 0 here.
  AreaUnlockProgressModel For(int32_t stars) const {
    return stars >= lastThreshold ? Progress(0, lastThreshold, 0, 3, 3, true)
                                  : Progress(static_cast<float>(stars) / static_cast<float>(lastThreshold), stars, lastThreshold, 1, 2);
  }
  int32_t playerStars = 0;
  int32_t lastThreshold = 100;
};

class LevelUpPopupTest : public RewardsPopupTest {
 protected:
  // Assembles the popup by hand in place of a prefab: card lists and scene parts go in first, then
  // ConstructCards and the two Init calls run. The number of currency cards varies by test, while
  // the booster list has two cards in each. Call it before Open, which uses the popup made here.
  void Build(int currencyCards, int32_t particles = 5) {
    popup = MakePopup<LevelUpRewardsPopup>();
    for (int i = 0; i < currencyCards; ++i)
      popup->_rewardsCurrenciesList.push_back(MakeCard("currency " + std::to_string(i), &popup->_rewardsList->transform()));
    for (int i = 0; i < 2; ++i)
      popup->_rewardsBoostersList.push_back(MakeCard("booster " + std::to_string(i), &popup->_rewardsList->transform()));
    const auto text = [this](const char* name) {
      return engine::GameObject::Create(name, &root->transform())->AddComponent<platform::ui::Text>();
    };
    popup->_levelValue = text("Level");
    popup->_levelShadowValue = text("LevelShadow");
    popup->_locationProgressText = text("Progress");
    popup->_xpText = text("Xp");
    popup->_locationProgressSlider = engine::GameObject::Create("Slider", &root->transform())->AddComponent<platform::ui::Slider>();
    popup->_progressBarRoot = engine::GameObject::Create("Bar", &root->transform());
    auto icon = engine::GameObject::Create("XpIcon", &root->transform());
    popup->_xpIcon = icon->AddComponent<platform::ui::Image>();
    // The icon that the popup is given starts switched off. The icons a test looks at are the ones
    // that appear under _xpIconsParent.
    icon->SetActive(false);
    auto target = engine::GameObject::Create("Target", &root->transform());
    target->transform().SetPosition({100, 50, 0});
    popup->_targetTransform = engine::SharedOf(target->transform());
    icons = engine::GameObject::Create("Icons", &root->transform());
    popup->_xpIconsParent = engine::SharedOf(icons->transform());
    // Only the particle count is set. The other values stay at the struct's defaults, and the
    // times that the tests below wait for rest on them.
    auto settings = std::make_shared<LevelUpRewardsPopupSettings>();
    settings->XpParticlesAmount = particles;
    popup->ConstructCards(std::make_shared<ReadyItemSprites>());
    popup->Init(nullptr, balancing, flights);
    popup->Init(areas, nullptr, nullptr, nullptr, settings);
    frames.Step(1);
  }
  // The model goes in before Show. The stars are not part of it: they come from `areas`, so a test
  // must set those before calling this.
  void Open(int32_t level) {
    popup->UpdateModel(std::any(std::make_shared<LevelUpRewardsPopupModel>(level)));
    popup->Show();
  }
  // Takes a snapshot of the icons now under the parent. The shared pointers keep the objects
  // reachable after the popup has destroyed them, so a test can still ask IsDestroyed.
  std::vector<std::shared_ptr<engine::GameObject>> Icons() const {
    std::vector<std::shared_ptr<engine::GameObject>> out;
    for (int i = 0; i < icons->transform().childCount(); ++i) out.push_back(engine::SharedOf(icons->transform().GetChild(i).gameObject()));
    return out;
  }

  std::shared_ptr<StarsProgress> areas = std::make_shared<StarsProgress>();
  std::shared_ptr<LevelUpRewardsPopup> popup;
  std::shared_ptr<engine::GameObject> icons;
};

// Each card in an editor list is paired with an item id, counting from 1, so three currency cards
// serve Currency 1 to 3 and no further.
TEST_F(LevelUpPopupTest, CardsComeFromTheEditorListsAsFarAsBothGo) {
  Build(3);
  std::vector<std::string> pooled;
  for (const auto& [item, card] : popup->Cards()) pooled.push_back(item.ToString());
  EXPECT_EQ(pooled, (std::vector<std::string>{"Currency,1", "Currency,2", "Currency,3", "Boosters,1", "Boosters,2"}));
  EXPECT_EQ(popup->_rewardsBoostersList[1]->_titleText, nullptr);
  Open(2);
  // Currency 4 has no card when three were built, so that reward is left out of what is shown.
  // Currency 1 and Booster 2 find theirs, and the booster amount is written with an "x" in front.
  popup->SetRewards(RewardItems{{ItemType::Currency, 4, 50}, {ItemType::Currency, 1, 30}, {ItemType::Boosters, 2, 3}});
  EXPECT_EQ(ShownCards(*popup), (std::vector<std::string>{"Currency,1=30", "Boosters,2=x3"}));
}

TEST_F(LevelUpPopupTest, FillsLevelExperienceAndProgressFromThePlayersStars) {
  struct Case {
    const char* name;
    int32_t stars;
    int32_t threshold;
    float endSlider;
    std::string startText, endText;
    bool barShown;
  };
  // 3 stars of 1000 give 0.003, which the text shows as "0%" while the slider still takes the
  // exact value. In the last area the model's progress is 0, yet the fill runs up to 100% and the
  // bar's root is hidden.
  const Case cases[] = {
      {"on the way", 30, 100, 0.3f, "30%", "30%", true},
      {"barely begun", 3, 1000, 0.003f, "0%", "0%", true},
      {"last area", 100, 100, 1.0f, "0%", "100%", false},
  };
  // One popup serves the three cases, so the later ones also check that opening it again replaces
  // the texts, the slider and the bar's visibility left by the case before.
  Build(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    areas->playerStars = c.stars;
    areas->lastThreshold = c.threshold;
    Open(3);
    EXPECT_EQ(popup->_levelValue->text(), "3");
    EXPECT_EQ(popup->_levelShadowValue->text(), "3");
    // The experience amount goes with the level, which is 3 in each case, and not with the stars.
    EXPECT_EQ(popup->_xpText->text(), "400");
    EXPECT_EQ(popup->_progressBarRoot->activeSelf(), c.barShown);
    EXPECT_EQ(popup->_locationProgressText->text(), c.startText);
    EXPECT_EQ(popup->PreviousAreaUnlockProgress(), areas->For(c.stars));
    // 48 steps of 0.05 s stop just short of the default start delay of 2.5 s.
    frames.Step(48, 0.05f);  // 2.4 s: the fill has not begun
    EXPECT_EQ(popup->_locationProgressText->text(), c.startText);
    frames.Step(40, 0.05f);  // 4.4 s: it has ended
    EXPECT_EQ(popup->_locationProgressText->text(), c.endText);
    EXPECT_NEAR(popup->_locationProgressSlider->value(), c.endSlider, 1e-5);
    popup->Hide(true);
    // Two more seconds pass after the hide, so the next case does not open on top of a closing
    // popup.
    frames.Step(40, 0.05f);
  }
  // The loop ends on the last-area case, where the next area is the current one, id 3.
  EXPECT_EQ(popup->AreaUnlockProgress().NextAreaInfol.AreaId, 3);
}

TEST_F(LevelUpPopupTest, ExperienceIconsLeaveOneAfterAnotherAndAreGoneAtTheEnd) {
  Build(4);
  areas->playerStars = 30;
  Open(2);
  // Taken right after opening: the icons already exist while they wait for their turn, and this
  // list outlives their destruction.
  const auto all = Icons();
  ASSERT_EQ(all.size(), 5u);
  // -1 marks an icon that has not been seen leaving. Only the first frame at full alpha is
  // recorded, since later frames find a value that is no longer negative.
  std::vector<float> starts(all.size(), -1);
  float now = 0;
  // 120 steps of 0.05 s make 6 s, which covers the last departure at 4.1 s and the flight after
  // it.
  for (int frame = 0; frame < 120; ++frame) {
    frames.Step(1, 0.05f);
    now += 0.05f;
    for (size_t i = 0; i < all.size(); ++i)
      if (starts[i] < 0 && !all[i]->IsDestroyed() && all[i]->GetComponent<platform::ui::Image>()->color().a == 1) starts[i] = now;
  }
  // The start delay plus 0.4 s for each icon before it: the fourth leaves at 2.5 + 3 * 0.4 = 3.7
  // s. The tolerance is one 0.05 s frame and a little for rounding.
  const float expected[] = {2.5f, 2.9f, 3.3f, 3.7f, 4.1f};
  for (size_t i = 0; i < all.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 0.051f) << i;
  EXPECT_TRUE(Icons().empty());
}

TEST_F(LevelUpPopupTest, WithoutIconsTheFillStillWaitsForTheStartDelay) {
  Build(4, 0);
  // 100 stars reach the default threshold, so the text goes from "0%" to "100%". With a count
  // below it, the start and end texts would be equal and the wait could not be seen.
  areas->playerStars = 100;
  Open(2);
  EXPECT_TRUE(Icons().empty());
  frames.Step(48, 0.05f);
  EXPECT_EQ(popup->_locationProgressText->text(), "0%");
  frames.Step(40, 0.05f);
  EXPECT_EQ(popup->_locationProgressText->text(), "100%");
}

class NewAreaBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = engine::GameObject::Create("Bar");
    // Switched off before the bar is added, so that each test decides whether enabling or
    // Construct comes first.
    object->SetActive(false);
    bar = object->AddComponent<NewAreaProgressBar>();
    bar->_locationProgressSlider = object->AddComponent<platform::ui::Slider>();
    bar->_locationProgressText = object->AddComponent<platform::ui::Text>();
  }
  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<StarsProgress> areas = std::make_shared<StarsProgress>();
  engine::FrameDriver frames;
  std::shared_ptr<engine::GameObject> object;
  std::shared_ptr<NewAreaProgressBar> bar;
};

TEST_F(NewAreaBarTest, EnabledBeforeConstructFillsAtConstructAndFollowsStars) {
  // In this mode the text shows stars against the threshold instead of a percentage.
  bar->_progressInPercent = false;
  areas->lastThreshold = 40;
  object->SetActive(true);
  EXPECT_EQ(bar->_locationProgressText->text(), "");
  bar->Construct(inventory, areas, nullptr, nullptr);
  EXPECT_EQ(bar->_locationProgressText->text(), "0/40");
  // The fake's playerStars stays at 0, so the 30 can only have come through the inventory's
  // change.
  inventory->OnStarsChanged(30);
  EXPECT_EQ(bar->_locationProgressText->text(), "30/40");
  EXPECT_NEAR(bar->_locationProgressSlider->value(), 0.75f, 1e-6);
}

TEST_F(NewAreaBarTest, ShowsStarsOrPercentAndHidesAtTheLastArea) {
  bar->Construct(inventory, areas, nullptr, nullptr);
  object->SetActive(true);
  bar->UpdateAreaProgress(75);
  EXPECT_EQ(bar->_locationProgressText->text(), "75%");
  bar->_progressInPercent = false;
  bar->UpdateAreaProgress(75);
  EXPECT_EQ(bar->_locationProgressText->text(), "75/100");
  EXPECT_NEAR(bar->_locationProgressSlider->value(), 0.75f, 1e-6);
  // 120 stars pass the default threshold of 100, which makes the model a last-area one. The bar
  // then switches its own object off, and two frames are allowed for that.
  inventory->OnStarsChanged(120);
  frames.Step(2);
  EXPECT_FALSE(object->activeSelf());
}

TEST(LevelIconMovementControllerTest, WritesTheLevel) {
  auto object = engine::GameObject::Create("Level");
  auto badge = object->AddComponent<LevelIconMovementController>();
  badge->_valueText = object->AddComponent<platform::ui::Text>();
  // std::any keeps the exact type, so the level is passed explicitly as int32_t.
  badge->UpdateModel(std::any(int32_t{12}));
  EXPECT_EQ(badge->_valueText->text(), "12");
  // Nothing is checked after this call; it only has to run on a badge that has nothing but its
  // text set.
  badge->MoveLevelIcon();
}

}  // namespace
}  // namespace game::features::reward_screens::testing

namespace game::features::reward_screens::testing {
namespace {

// The badge must be the one inside the instantiated copy, not the layout's own, and the outer
// container must not learn of it: the binding lives in the installer's child container.
TEST(RewardsPopupLayoutTest, ItsInstallerOffersTheCopysLevelBadgeInAChildContainer) {
  auto layout = MakeRewardsPopupLayout(nlohmann::json::object());
  auto copy = engine::Instantiate(*layout);
  auto installer = copy->GetComponent<RewardPopupsInstaller>();
  ASSERT_NE(installer, nullptr);
  auto container = std::make_shared<platform::di::DiContainer>();
  installer->InstallInto(*container);
  ASSERT_NE(installer->SubContainer(), nullptr);
  const auto badge = installer->SubContainer()->Resolve<LevelIconMovementController>();
  EXPECT_EQ(badge, copy->GetComponentInChildren<LevelIconMovementController>());
  EXPECT_FALSE(container->HasBinding<LevelIconMovementController>());
}

}  // namespace
}  // namespace game::features::reward_screens::testing

namespace game::features::reward_screens::testing {
namespace {

TEST(LevelUpRewardsPopupSettingsTest, DesignerValuesOverrideOnlyWhatTheyName) {
  const auto defaults = LevelUpRewardsPopupSettings::FromJson(nlohmann::json::object());
  EXPECT_EQ(defaults->XpParticlesAmount, 5);
  EXPECT_FLOAT_EQ(defaults->StartTweenAnimationDelay, 2.5f);
  EXPECT_FLOAT_EQ(defaults->spawnBetweenXpParticlesDelay, 0.4f);
  EXPECT_FLOAT_EQ(defaults->InvisibleColor.a, 0);
  EXPECT_EQ(defaults->XpParticlesEaseX, Quellbay::Utils::EasingFunctions::QuadraticOut);

  // Curves are given by number, and 5 is read as CubicOut. MoveXpParticlesDuration is not named
  // here and so keeps its default of 1 second.
  const auto set = LevelUpRewardsPopupSettings::FromJson(
      nlohmann::json{{"XpParticlesAmount", 3}, {"ProgressFillDuration", 2.0}, {"XpParticlesEaseY", 5}});
  EXPECT_EQ(set->XpParticlesAmount, 3);
  EXPECT_FLOAT_EQ(set->ProgressFillDuration, 2.0f);
  EXPECT_EQ(set->XpParticlesEaseY, Quellbay::Utils::EasingFunctions::CubicOut);
  EXPECT_FLOAT_EQ(set->MoveXpParticlesDuration, 1.0f);

  // A curve the table lacks fails when the asset loads.
  EXPECT_ANY_THROW(LevelUpRewardsPopupSettings::FromJson(nlohmann::json{{"XpParticlesEaseX", 999}}));
}

}  // namespace
}  // namespace game::features::reward_screens::testing
