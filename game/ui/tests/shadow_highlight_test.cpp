// The shadow overlay: cut-outs, lifts over the shadow, fades and the
// tap-to-continue label.
#include "game/ui/testing/overlay_test_support.h"
#include "game/ui/toolkit/shadow_highlight.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::RectTransform;
using platform::ui::Canvas;
using platform::ui::GraphicRaycaster;
using platform::ui::Image;

// The fixture hands this to MakeShadow and the tests read it back as the alpha a finished fade
// must reach.
constexpr float kShadowAlpha = 0.6f;

// Each test gets a fresh controller, its pool and a close counter. The counter separates a hide
// that has finished from one whose fade is still running.
class Shadow : public testing::OverlayTest {
 protected:
  Shadow() {
    shadow = MakeShadow(kShadowAlpha, 0.5f);
    pool = shadow->Pool();
    shadow->OnClose() += [this] { ++closes; };
  }
  float Alpha() const { return shadow->_overlay->color().a; }

  // Taken from the controller itself, so NumActive can be compared with CutOutCount: a cut-out
  // that is dropped must also be handed back here.
  std::shared_ptr<MaskBridgePool> pool;
  std::shared_ptr<ShadowsUiHighlightController> shadow;
  int closes = 0;
};

TEST_F(Shadow, HighlightingTwiceKeepsOneCutOutAndRestartsTheFadeFromTheCurrentAlpha) {
  auto element = MakeRect("element", {100, 40}, {300, 300});
  // The first show starts from the scene's alpha; after a hide the overlay
  // fades from clear.
  shadow->Show();
  shadow->Hide(false);
  // The wait must outlast the fade, because the next assert needs an alpha of exactly zero as the
  // starting point.
  Seconds(0.7f);
  ASSERT_FLOAT_EQ(Alpha(), 0);
  shadow->HighlightUiElement(element);
  Seconds(0.2f);
  const float midway = Alpha();
  // The bounds 0.1 and 0.5 (0.6 - 0.1) ask for a point well inside the fade without fixing its
  // curve.
  EXPECT_GT(midway, 0.1f);
  EXPECT_LT(midway, kShadowAlpha - 0.1f);
  shadow->HighlightUiElement(element);
  // The element already has a cut-out, so the second call must reuse it; a second bridge would
  // show up in both counts.
  EXPECT_EQ(shadow->CutOutCount(), 1);
  EXPECT_EQ(pool->NumActive(), 1u);
  Seconds(0.1f);
  // A restart from zero would be below the first reading after one step.
  EXPECT_GT(Alpha(), midway);
  // Only 0.1 s of the restarted fade has run, so it must still be going.
  EXPECT_TRUE(shadow->IsAnimating());
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(Alpha(), kShadowAlpha);
  EXPECT_FALSE(shadow->IsAnimating());
  // The cut-out sits on the element and follows it.
  auto cutOut = shadow->CutOutOf(*element)->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(cutOut->sizeDelta(), (engine::Vector2{100, 40}));
  element->SetPosition({700, 200, 0});
  // The cut-out is given one frame to catch up with the element before its position is read.
  engine.Step();
  EXPECT_NEAR(cutOut->position().x, 700, 1e-3);
}

TEST_F(Shadow, TheCutOutTakesItsShapeFromTheMaskHolderOrTheElementsImage) {
  auto sprite = std::make_shared<engine::Sprite>("frame", engine::Vector2{10, 10});
  auto framed = MakeRect("framed", {300, 300}, {500, 500});
  // The inner image differs from its parent in size and place (80x60 at x 520 against 300x300 at x
  // 500), so a cut-out built from the wrong rect fails both checks.
  auto inner = MakeRect("inner image", {80, 60}, {520, 480}, framed.get());
  auto innerImage = inner->gameObject().AddComponent<Image>();
  innerImage->SetSprite(sprite);
  innerImage->type = platform::ui::ImageType::Sliced;
  framed->gameObject().AddComponent<MaskHolder>()->_imageRef = innerImage;
  shadow->HighlightUiElement(framed);
  // CutOutOf returns the general bridge type; the cast is needed to reach the image whose sprite
  // and type are compared.
  auto bridge = std::dynamic_pointer_cast<ImageMaskBridge>(shadow->CutOutOf(*framed));
  auto rect = bridge->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{80, 60}));
  EXPECT_NEAR(rect->position().x, 520, 1e-3);
  EXPECT_EQ(bridge->_image->sprite(), sprite);
  EXPECT_EQ(bridge->_image->type, platform::ui::ImageType::Sliced);

  // Without a MaskHolder the element's own Image gives the sprite and its own rect gives the size.
  // This half also goes through the overload that takes a game object.
  auto plain = MakeRect("plain", {20, 20}, {100, 100});
  plain->gameObject().AddComponent<Image>()->SetSprite(sprite);
  shadow->HighlightUiElement(plain->gameObject());
  auto plainBridge = std::dynamic_pointer_cast<ImageMaskBridge>(shadow->CutOutOf(*plain));
  EXPECT_EQ(plainBridge->_image->sprite(), sprite);
  EXPECT_EQ(plainBridge->gameObject().GetComponent<RectTransform>()->sizeDelta(), (engine::Vector2{20, 20}));
}

TEST_F(Shadow, UnhighlightingRemovesOnlyThatCutOutAndKeepsTheOverlay) {
  auto a = MakeRect("a", {10, 10}, {100, 100});
  auto b = MakeRect("b", {10, 10}, {200, 100});
  shadow->HighlightUiElements({a, b});
  // The fade has to finish here, because the alpha is later compared with its exact target.
  Seconds(0.6f);
  shadow->UnhighlightUiElement(a->gameObject());
  EXPECT_EQ(shadow->CutOutCount(), 1);
  EXPECT_EQ(pool->NumActive(), 1u);
  shadow->UnhighlightUiElement(*b);
  EXPECT_EQ(shadow->CutOutCount(), 0);
  // Removing the last cut-out is not a hide: the overlay stays active at full alpha and no close
  // is reported.
  EXPECT_TRUE(shadow->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), kShadowAlpha);
  EXPECT_EQ(closes, 0);
}

TEST_F(Shadow, LiftingOverTheShadowAndBack) {
  auto own = MakeRect("own layer", {10, 10}, {100, 100});
  auto ownCanvas = own->gameObject().AddComponent<Canvas>();
  // Order 5 is above the 2 that a lift assigns, so the test shows that the lift sets the order
  // rather than raising it, and that the old value comes back afterwards.
  ownCanvas->SetSortingOrder(5);
  auto bare = MakeRect("bare", {10, 10}, {300, 100});

  shadow->RenderOverShadow(own);
  shadow->RenderOverShadow(bare);
  shadow->RenderOverShadow(bare);  // once per element
  EXPECT_EQ(ownCanvas->sortingOrder(), 2);
  EXPECT_TRUE(ownCanvas->overrideSorting());
  // The element was lifted twice; a repeated lift must not stack a second canvas or raycaster on
  // it.
  EXPECT_EQ(bare->gameObject().GetComponents<Canvas>().size(), 1u);
  ASSERT_TRUE(bare->gameObject().GetComponent<Canvas>());
  EXPECT_EQ(bare->gameObject().GetComponent<Canvas>()->sortingOrder(), 2);
  EXPECT_EQ(bare->gameObject().GetComponents<GraphicRaycaster>().size(), 1u);
  // This element had a canvas but no raycaster, so the lift adds just the missing one.
  EXPECT_TRUE(own->gameObject().GetComponent<GraphicRaycaster>());

  shadow->HideRenderOverShadow(*own);
  shadow->HideRenderOverShadow(*bare);
  // One frame passes so that the components taken off by the undo are gone before they are looked
  // up.
  engine.Step();
  // The undo restores what existed and removes what the lift added: the first element keeps its
  // canvas with the old order, the second ends with neither component.
  EXPECT_EQ(ownCanvas->sortingOrder(), 5);
  EXPECT_FALSE(ownCanvas->overrideSorting());
  EXPECT_FALSE(own->gameObject().GetComponent<GraphicRaycaster>());
  EXPECT_FALSE(bare->gameObject().GetComponent<Canvas>());
  EXPECT_FALSE(bare->gameObject().GetComponent<GraphicRaycaster>());
}

TEST_F(Shadow, HidingAnInactiveOverlayClosesInTheSameCall) {
  shadow->Hide(false);
  // No frame is stepped before this check, so the event must be raised inside Hide itself.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(shadow->gameObject().activeSelf());
}

TEST_F(Shadow, AHideFadesOutEvenWhenAskedToSkipAndUndoesLiftsAndCutOuts) {
  auto element = MakeRect("element", {10, 10}, {100, 100});
  shadow->HighlightUiElement(element);
  shadow->RenderOverShadow(element);
  Seconds(0.6f);
  shadow->Hide(true);
  // Cut-outs go at once, while the close event waits for the fade: the count is already 0 here
  // with no close reported.
  EXPECT_EQ(shadow->CutOutCount(), 0);
  EXPECT_EQ(closes, 0);
  Seconds(0.2f);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), kShadowAlpha);
  EXPECT_EQ(closes, 0);
  Seconds(0.5f);
  // By now 0.7 s have passed since the hide, so the fade is over and has reported its close
  // exactly once.
  EXPECT_EQ(closes, 1);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(shadow->gameObject().activeSelf());
  EXPECT_FALSE(element->gameObject().GetComponent<Canvas>());
}

TEST_F(Shadow, TheTapLabelShowsOnceAndAHideClearsIt) {
  auto label = shadow->_tapToContinue;
  shadow->ShowWithTapToContinue();
  EXPECT_TRUE(label->gameObject().activeSelf());
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(label->color().a, 1);
  shadow->Hide(false);
  Seconds(0.6f);
  // A plain Show after the hide must not bring back the label left from the earlier
  // tap-to-continue show.
  shadow->Show();
  EXPECT_FALSE(label->gameObject().activeSelf());
  // A custom alpha replaces the scene's as the fade's target.
  shadow->CustomAlpha = 0.9f;
  // The overlay was built with 0.6, so ending at 0.9 proves that this Show read the custom value.
  shadow->Show();
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Alpha(), 0.9f);
}

}  // namespace
}  // namespace game::ui
