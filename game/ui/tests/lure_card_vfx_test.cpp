// The progress effect on a lure card: the fade-in at the old share, the
// fill under the glow to the new one, the label of a new card, the
// upgradeable trigger of a full bar, and a card that goes away midway.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/networking/localisation_data_provider.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/main_screen/lure_card_vfx_controller.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using Vfx = LureCardVFXController;

// The brackets mark text that went through GetLocalisedKey, so a label that shows the bare key
// would fail the test.
class BracketedKeys final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return "[" + key + "]"; }
};

class LureCardEffect : public testing::UiTest {
 protected:
  LureCardEffect() {
    card = BuildLureCardView(*engine::GameObject::Create("LureCard"));
    vfx = card->_lureCardVFXController;
    vfx->Construct(std::make_shared<BracketedKeys>());
    // The colour channels all differ and none is 0 or 1, so a fade that overwrote the colour along
    // with the opacity would be noticed.
    vfx->_progressFill->SetColor({0.2f, 0.4f, 0.6f, 1});
    engine.Step();
  }
  float BarWidth() const { return vfx->_progressBar->rect().width; }
  float FillAlpha() const { return vfx->_progressFill->color().a; }
  bool GlowActive() const { return vfx->_progressBarGlow->gameObject().activeSelf(); }
  // Counts over the whole history of the animator. A test that plays several sequences has to
  // compare with an earlier count.
  long Triggers(const char* name) const {
    const auto& history = vfx->_cardAnimator->TriggerHistory();
    return std::count(history.begin(), history.end(), name);
  }
  // Frames of 0.05 s of game time.
  void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }

  std::shared_ptr<LureCardView> card;
  std::shared_ptr<Vfx> vfx;
};

TEST_F(LureCardEffect, TheBarFadesInAtTheOldShareThenFillsToTheNewOneUnderTheGlow) {
  ASSERT_TRUE(vfx) << "every lure card carries the effect";
  vfx->_showDuration = 0.3f;
  vfx->_progressAnimDuration = 0.6f;
  vfx->_maxProgressBarGlowAlpha = 0.8f;
  // The last two arguments are the old and the new share. The second flag marks a new card, and
  // for a new card the first one chooses between the rod and the lure label.
  vfx->PlaySequence(false, false, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(BarWidth(), 60) << "a quarter of the 240 wide bar";
  EXPECT_FLOAT_EQ(FillAlpha(), 0);
  Seconds(0.15f);
  // Half of the 0.3 s fade has passed, so the opacity is about a half. The glow waits until the
  // fade is over.
  EXPECT_NEAR(FillAlpha(), 0.5f, 0.01f);
  EXPECT_FALSE(GlowActive());
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(FillAlpha(), 1);
  EXPECT_TRUE(GlowActive());
  // At 0.65 s the fill is about 0.35 s into its 0.6 s, so the width lies strictly between the old
  // 60 and the new 180.
  Seconds(0.3f);
  EXPECT_GT(BarWidth(), 60);
  EXPECT_LT(BarWidth(), 180);
  EXPECT_GT(vfx->_progressBarGlow->color().a, 0);
  EXPECT_LE(vfx->_progressBarGlow->color().a, 0.8f);
  // The total of 1.15 s is past the 0.9 s that fade and fill take together, so the bar rests at
  // 180 and the glow is off.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(BarWidth(), 180);
  EXPECT_FALSE(GlowActive());
  EXPECT_FALSE(vfx->IsPlaying());
  EXPECT_EQ(Triggers(Vfx::LureUpgradeTriggerHash), 0);
  EXPECT_EQ(Triggers(Vfx::NewLureTriggerHash), 0);
  EXPECT_EQ(vfx->_progressFill->color().r, 0.2f) << "only the opacity changes";
}

// On the 240 wide bar 0.99 ends at 237.6 and does not count as full, while 1.5 is cut to 1 and
// does. The last case starts full and ends empty, which shows that only the final share decides
// about the trigger.
TEST_F(LureCardEffect, AFullBarStartsTheUpgradeableAnimationAndSharesOutsideTheBarAreClamped) {
  const struct {
    float prev, next;
    float startWidth, endWidth;
    long upgradeable;
  } cases[] = {{0.5f, 1.0f, 120, 240, 1}, {0.5f, 0.99f, 120, 237.6f, 0}, {-0.2f, 1.5f, 0, 240, 1}, {1.5f, -0.2f, 240, 0, 0}};
  for (const auto& c : cases) {
    // All cases play on the same card, so only the triggers added by this one are compared.
    const auto before = Triggers(Vfx::LureUpgradeTriggerHash);
    vfx->PlaySequence(false, false, c.prev, c.next);
    EXPECT_NEAR(BarWidth(), c.startWidth, 0.01f) << c.prev << " to " << c.next;
    Seconds(2);
    EXPECT_NEAR(BarWidth(), c.endWidth, 0.01f) << c.prev << " to " << c.next;
    EXPECT_EQ(Triggers(Vfx::LureUpgradeTriggerHash) - before, c.upgradeable) << c.prev << " to " << c.next;
  }
}

// No time passes between the calls, so the label and the trigger have to be set within
// PlaySequence itself. Each call also starts while the one before it is unfinished.
TEST_F(LureCardEffect, ANewCardIsGreetedByItsKindAndAKnownOneLeavesTheLabelAlone) {
  vfx->_newCardText->SetText("before");
  vfx->PlaySequence(false, false, 0, 0.5f);
  EXPECT_EQ(vfx->_newCardText->text(), "before");
  EXPECT_EQ(Triggers(Vfx::NewLureTriggerHash), 0);
  vfx->PlaySequence(true, true, 0, 0.5f);
  EXPECT_EQ(vfx->_newCardText->text(), "[new rod]");
  EXPECT_EQ(Triggers(Vfx::NewLureTriggerHash), 1);
  vfx->PlaySequence(false, true, 0, 0.5f);
  EXPECT_EQ(vfx->_newCardText->text(), "[new lure]");
  EXPECT_EQ(Triggers(Vfx::NewLureTriggerHash), 2);
}

TEST_F(LureCardEffect, AnInactiveCardPlaysNothingAndOneHiddenMidwayEndsOpaqueWithoutGlowOrTrigger) {
  card->gameObject().SetActive(false);
  // Even a new card with a full bar gets no label and no trigger while it is inactive.
  vfx->PlaySequence(true, true, 0, 1);
  EXPECT_FALSE(vfx->IsPlaying());
  EXPECT_EQ(Triggers(Vfx::NewLureTriggerHash), 0);
  EXPECT_EQ(vfx->_newCardText->text(), "");

  card->gameObject().SetActive(true);
  vfx->PlaySequence(false, false, 0, 1);
  Seconds(0.5f);
  ASSERT_TRUE(GlowActive());
  // No frame runs before the checks, so hiding the card has to end the sequence at once. The fill
  // is left opaque because a shown card would otherwise come back with a half-faded bar.
  card->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(FillAlpha(), 1);
  EXPECT_FALSE(GlowActive());
  EXPECT_FALSE(vfx->IsPlaying());
  card->gameObject().SetActive(true);
  // Long enough for the sequence to have finished had it resumed. Its target was a full bar, so a
  // late trigger would show here.
  Seconds(2);
  EXPECT_EQ(Triggers(Vfx::LureUpgradeTriggerHash), 0);
  EXPECT_FALSE(GlowActive());
}

TEST_F(LureCardEffect, HidingTheBarMakesTheFillTransparentInItsColour) {
  vfx->HideProgressBar();
  EXPECT_FLOAT_EQ(FillAlpha(), 0);
  EXPECT_EQ(vfx->_progressFill->color().g, 0.4f);
  // A copied card's effect is its own.
  auto holder = engine::GameObject::CreateTemplate("Holder");
  holder->AddComponent<engine::RectTransform>();
  auto original = BuildLureCardView(*engine::GameObject::Create("Card", &holder->transform()));
  // The argument includes inactive objects in the search, so the copy is found whether or not it
  // is active.
  auto copy = engine::Instantiate(*holder)->GetComponentInChildren<LureCardView>(true);
  ASSERT_TRUE(copy && copy->_lureCardVFXController);
  EXPECT_NE(copy->_lureCardVFXController, original->_lureCardVFXController);
  // Checks the references inside the copied controller too: the fill it names must sit directly
  // under the bar it names.
  EXPECT_EQ(&copy->_lureCardVFXController->_progressFill->gameObject().transform().parent()->gameObject(),
            &copy->_lureCardVFXController->_progressBar->gameObject());
}

}  // namespace
}  // namespace game::ui
