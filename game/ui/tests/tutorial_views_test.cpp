// The tutorial's OK button, guide, icons, information block and hints.
#include "game/networking/localisation_data_provider.h"
#include "game/services/dynamic_assets/sprite_load_data.h"
#include "game/ui/testing/overlay_test_support.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "platform/engine/log_console.h"
#include "platform/engine/screen.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::RectTransform;
using engine::Vector2;
using platform::ui::TextAlignment;

// Texts are their keys, marked.
class KeyTexts final : public networking::ILocalisationDataProvider {
 public:
  // The angle brackets show which of the two lookups a widget used: a key fetched through
  // GetTutorialText comes back marked, while one fetched through GetLocalisedKey comes back bare.
  std::string GetTutorialText(const std::string& key) const override { return "<" + key + ">"; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// Builds the button, its label and the blocker under one controller object, then switches that
// object off, so each test starts with nothing shown. OnShow and OnHide write into one list, which
// lets a test check their order relative to each other as well as their number.
class OkButton : public testing::OverlayTest {
 protected:
  OkButton() {
    auto object = engine::GameObject::Create("ok", canvas.get());
    object->AddComponent<RectTransform>();
    controller = object->AddComponent<ButtonUiHighlightController>();
    auto buttonRect = MakeRect("button", {120, 60}, {0, 0}, &object->transform());
    view = buttonRect->gameObject().AddComponent<ButtonUiHighlightViewController>();
    auto label = MakeRect("label", {100, 40}, {0, 0}, buttonRect.get())->gameObject().AddComponent<platform::ui::Text>();
    view->Setup(buttonRect->gameObject().AddComponent<platform::ui::Button>(), label);
    controller->_button = view;
    controller->_overlay = engine::GameObject::Create("blocker", &object->transform());
    controller->Construct(std::make_shared<KeyTexts>());
    controller->OnShow += [this](const ButtonUiHighlightController::Model& m) { events.push_back("show " + m->StepId); };
    controller->OnHide += [this](const ButtonUiHighlightController::Model& m) { events.push_back("hide " + m->StepId); };
    object->SetActive(false);
  }
  // Hands back a pointer through which the model can still be changed, so a test can alter a field
  // such as UseRaycastBlocking before showing it. The Right offset is what the placement test's
  // sums along x rely on.
  std::shared_ptr<ButtonUiHighlightController::Model::element_type> Model(const std::string& step) {
    auto model = std::make_shared<ButtonUiHighlightModel>();
    model->StepId = step;
    model->Target = target;
    model->Offset = OffsetPosition::Right;
    return model;
  }
  // Member initialisers run before the constructor body, so the target already exists when the
  // button is built. Its half width of 100 enters the placement sums below.
  std::shared_ptr<RectTransform> target = MakeRect("power bar", {200, 100}, {500, 500});
  std::shared_ptr<ButtonUiHighlightController> controller;
  std::shared_ptr<ButtonUiHighlightViewController> view;
  std::vector<std::string> events;
};

TEST_F(OkButton, PressingHidesReportsTheStepOnceAndEndsTheWait) {
  auto model = Model("pull-1");
  EXPECT_TRUE(model->UseRaycastBlocking);
  // The checks that follow come before any engine step, so the routine has to show the button and
  // the blocker on its first run, before it begins to wait.
  auto handle = controller->StartRoutine(controller->ShowButtonRoutine(model));
  EXPECT_TRUE(controller->_overlay->activeSelf());
  EXPECT_TRUE(view->Interactable());
  // The text carries no angle brackets; a label filled through GetTutorialText would read "<Ok>".
  EXPECT_EQ(view->gameObject().GetComponentInChildren<platform::ui::Text>()->text(), "Ok");
  // Frames without a press must not end the wait, however many pass; the click is what finishes
  // the routine.
  engine.Step(3);
  EXPECT_TRUE(handle.IsRunning());
  view->Button()->Click();
  // The routine gets one frame after the click to resume and end. Hiding and reporting belong to
  // the press itself or to that frame, so both events must be in the list by now.
  engine.Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(events, (std::vector<std::string>{"show pull-1", "hide pull-1"}));
  EXPECT_FALSE(controller->gameObject().activeSelf());
  controller->Hide(false);  // nothing shown: no second report
  EXPECT_EQ(events.size(), 2u);
}

// The blocker follows the latest model: the first show turns it on by default, and the second,
// with blocking off, has to turn it off again. The replaced model "a" gets no hide event, so a
// listener that pairs shows with hides can't count on one for each step.
TEST_F(OkButton, ASecondShowReplacesTheModelWithoutReportingAHide) {
  controller->ShowButton(Model("a"));
  auto quiet = Model("b");
  quiet->UseRaycastBlocking = false;
  controller->ShowButton(quiet);
  EXPECT_FALSE(controller->_overlay->activeSelf());
  controller->Hide(true);
  EXPECT_EQ(events, (std::vector<std::string>{"show a", "show b", "hide b"}));
}

TEST_F(OkButton, IndentZeroStandsHalfItsHeightCloserTimesTheCanvasScale) {
  canvas->gameObject().AddComponent<platform::ui::CanvasScaler>();
  // The scale is set before the target is placed. Position is in world units, so the target's
  // centre is exactly 500 whatever the canvas scale does to its children; scaling afterwards could
  // move it.
  canvas->SetLocalScale({2, 2, 1});
  canvas->SetPosition({0, 0, 0});
  target->SetPosition({500, 500, 0});
  controller->ShowButton(Model("a"));
  engine.Step();
  // Edge contact: 200 + 120 (world half widths at scale 2); then the indent
  // of minus half the button's 60 height, at scale 2.
  const float x = view->transform().position().x;
  EXPECT_NEAR(x, 500 + 200 + 120 - 60, 1e-2);
  // Only the target moves here, with no second ShowButton, so the button has to follow it frame by
  // frame. The expected centre goes from 760 to 860, the same 100 units as the target.
  target->SetPosition({600, 500, 0});
  engine.Step();
  EXPECT_NEAR(view->transform().position().x, 600 + 200 + 120 - 60, 1e-2);
  // The size is reported in the button's own units: 60, not the 120 it covers in the world at
  // scale 2.
  EXPECT_FLOAT_EQ(controller->ButtonSize().y, 60);
}

// Wires a guide whose sprites come from a local function instead of a real atlas. Each load is
// logged as "atlas:sprite", so a test can tell which portrait was asked for.
class Guide : public testing::OverlayTest {
 protected:
  Guide() {
    auto object = engine::GameObject::Create("guide", canvas.get());
    object->AddComponent<RectTransform>();
    guide = object->AddComponent<TutorialNpcController>();
    guide->_image = MakeRect("portrait", {300, 600}, {0, 0}, &object->transform())->gameObject().AddComponent<platform::ui::Image>();
    guide->_name = MakeRect("name", {100, 30}, {0, 0}, &object->transform())->gameObject().AddComponent<platform::ui::Text>();
    guide->_textHintRect = MakeRect("bubble", {10, 10}, {0, 0}, &object->transform());
    guide->_text = MakeRect("text", {10, 10}, {0, 0}, guide->_textHintRect.get())->gameObject().AddComponent<platform::ui::Text>();
    // Left and right margins differ on purpose: with equal values a mirrored margin would look the
    // same as an untouched one.
    guide->_text->margin = {10, 4, 30, 6};
    guide->_text->fontSize = 20;
    guide->_textHintArrowRect = MakeRect("pointer", {10, 10}, {0, 0}, guide->_textHintRect.get());
    guide->_sideElementRect = MakeRect("strip", {10, 10}, {0, 0}, &object->transform());
    // The expected values at 1920 by 1080 build on the pair 0.3 and 0.6; the request's offset is
    // added to it, giving 0.35 across and 0.7 up.
    guide->_anchors = {{4, 3}, {0.3f, 0.6f}, {0.2f, 0.5f}};
    guide->Construct(
        [this](const services::dynamic_assets::IAddressablesSpriteLoadData& data) {
          requested.push_back(data.Atlas() + ":" + data.Sprite());
          return std::make_shared<engine::Sprite>(data.Sprite(), Vector2{1, 1});
        },
        "Old Tom");
  }
  // The offset is the same for either side. Mirroring is left to the controller, so callers never
  // negate x themselves.
  std::shared_ptr<TutorialNpcModel> Request(TutorialNpcPosition side, std::string text) {
    auto model = std::make_shared<TutorialNpcModel>();
    model->Position = side;
    model->Text = std::move(text);
    model->TextHintOffset = {0.05f, 0.1f};
    return model;
  }
  std::shared_ptr<TutorialNpcController> guide;
  std::vector<std::string> requested;
};

// Showing both sides twice catches a mirror worked out from the previous state instead of the
// original layout. Margins of 10 and 30 become 30 and 10 on the right and must return to 10 and 30
// on the left, in the second round as in the first.
TEST_F(Guide, SidesMirrorTheBubbleAndSwapWithoutDrift) {
  engine::Screen::SetResolution(1920, 1080);
  EXPECT_EQ(guide->_name->text(), "Old Tom");
  for (int round = 0; round < 2; ++round) {
    guide->Show(Request(TutorialNpcPosition::Right, "Hi"));
    // For the right side the horizontal anchor is counted from the far edge: 1 - 0.35 = 0.65. The
    // vertical one is not mirrored and stays at 0.7 for both sides.
    EXPECT_NEAR(guide->_textHintRect->anchorMin().x, 1 - (0.3f + 0.05f), 1e-5);
    EXPECT_NEAR(guide->_textHintRect->anchorMin().y, 0.7f, 1e-5);
    // With the pivot in the bottom right corner, a bubble that gets larger extends left and up,
    // away from the guide's side.
    EXPECT_EQ(guide->_textHintRect->pivot(), (Vector2{1, 0}));
    // The strip takes the edge opposite the guide: the left edge while the guide is on the right,
    // and the right edge once the guide is on the left.
    EXPECT_EQ(guide->_sideElementRect->anchorMax(), (Vector2{0, 1}));
    EXPECT_EQ(guide->_text->margin, (engine::Vector4{30, 4, 10, 6}));
    EXPECT_EQ(guide->_text->alignment, TextAlignment::Right);
    guide->Show(Request(TutorialNpcPosition::Left, "Hi"));
    EXPECT_NEAR(guide->_textHintRect->anchorMin().x, 0.35f, 1e-5);
    EXPECT_EQ(guide->_textHintArrowRect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(guide->_sideElementRect->anchorMin(), (Vector2{1, 0}));
    EXPECT_EQ(guide->_text->margin, (engine::Vector4{10, 4, 30, 6}));
    EXPECT_EQ(guide->_name->alignment, TextAlignment::Left);
  }
  // The first and last loads are compared, not the number of loads, so the controller may keep or
  // reload a sprite between shows.
  EXPECT_EQ(requested.front(), "TutorialNpc.spriteatlas:RightMidNormal");
  EXPECT_EQ(requested.back(), "TutorialNpc.spriteatlas:LeftMidNormal");
}

TEST_F(Guide, ALongTextGrowsTheBubble) {
  guide->Show(Request(TutorialNpcPosition::Left, "Short"));
  // Taken by value, because the next Show resizes the same rectangle and a reference would follow
  // it.
  const Vector2 small = guide->_textHintRect->sizeDelta();
  // This text has both a longer line and a second line, so width and height must each grow.
  guide->Show(Request(TutorialNpcPosition::Left, "A much longer line of guidance\nover two lines"));
  const Vector2 large = guide->_textHintRect->sizeDelta();
  EXPECT_GT(large.x, small.x);
  EXPECT_GT(large.y, small.y);
  // The text's own size delta stays zero, so the bubble carries the measured size and the text
  // adds nothing to what its anchors give it.
  EXPECT_EQ(guide->_text->gameObject().GetComponent<RectTransform>()->sizeDelta(), (Vector2{0, 0}));
}

// All three icons and the controller object start inactive. The icons sit at (5, 5), a position
// that tells an icon left in place from one that was moved.
class Icons : public testing::OverlayTest {
 protected:
  Icons() {
    auto object = engine::GameObject::Create("icons", canvas.get());
    object->AddComponent<RectTransform>();
    icons = object->AddComponent<SpecialTutorialIconsController>();
    // The loop runs over the addresses of the controller's fields, so each assignment fills the
    // field itself and not a copy of the pointer.
    for (auto* field : {&icons->_roundArrows, &icons->_bigRoundArrows, &icons->_powerUpHint}) {
      *field = MakeRect("icon", {10, 10}, {5, 5}, &object->transform());
      (*field)->gameObject().SetActive(false);
    }
    icons->Construct();
    object->SetActive(false);
  }
  bool Shown() const { return icons->gameObject().activeSelf(); }
  std::shared_ptr<SpecialTutorialIconsController> icons;
};

TEST_F(Icons, IconsAreCountedOnceAndTheLastHiddenHidesTheController) {
  icons->ShowIcon(SpecialTutorialIcons::RotateArrows);
  // Showing an icon that is already visible leaves the count at one but still applies the new
  // position.
  icons->ShowIcon(SpecialTutorialIcons::RotateArrows, Vector2{300, 200});
  EXPECT_EQ(icons->ActiveIcons(), 1);
  EXPECT_NEAR(icons->GetRectTransform(SpecialTutorialIcons::RotateArrows)->position().x, 300, 1e-3);
  icons->ShowIcon(SpecialTutorialIcons::PowerUpHint);
  // An icon shown without a position stays where the layout put it.
  EXPECT_NEAR(icons->GetRectTransform(SpecialTutorialIcons::PowerUpHint)->position().x, 5, 1e-3);
  icons->HideIcon(SpecialTutorialIcons::RotateArrows);
  EXPECT_TRUE(Shown());
  icons->HideIcon(SpecialTutorialIcons::PowerUpHint);
  EXPECT_FALSE(Shown());
  icons->ShowIcon(SpecialTutorialIcons::BigRotateArrows);
  icons->ShowIcon(SpecialTutorialIcons::RotateArrows);
  // Hiding the controller with two icons up must also reset the count. If it stayed at two, the
  // single show and hide that follow would bring it back to two, and the controller would remain
  // visible.
  icons->Hide(false);
  EXPECT_EQ(icons->ActiveIcons(), 0);
  icons->ShowIcon(SpecialTutorialIcons::PowerUpHint);
  icons->HideIcon(SpecialTutorialIcons::PowerUpHint);
  EXPECT_FALSE(Shown());
}

// The angle brackets in the expected texts show that all five go through GetTutorialText. The keys
// are compared letter for letter, including the spelling "Chanse", so correcting that in one place
// alone would break the match.
TEST_F(Icons, TheInformationBlockShowsItsFiveKeysAndTheSkipButtonReportsClicks) {
  auto object = engine::GameObject::Create("block", canvas.get());
  auto block = object->AddComponent<UpgradeInformationBlockController>();
  for (auto* field : {&block->_header, &block->_chance, &block->_hp, &block->_weight, &block->_xp})
    *field = engine::GameObject::Create("text", &object->transform())->AddComponent<platform::ui::Text>();
  block->Construct(std::make_shared<KeyTexts>());
  block->Show();
  EXPECT_EQ(block->_header->text(), "<TutorialLuresInfoBlockHeader>");
  EXPECT_EQ(block->_chance->text(), "<TutorialLuresInfoBlockChanse>");
  EXPECT_EQ(block->_hp->text(), "<FishPointsHintMessage>");
  EXPECT_EQ(block->_weight->text(), "<TutorialLuresInfoBlockWeight>");
  EXPECT_EQ(block->_xp->text(), "<TutorialLuresInfoBlockXp>");

  auto skipObject = engine::GameObject::Create("skip", canvas.get());
  auto skip = skipObject->AddComponent<TutorialSkipButtonController>();
  skip->_button = skipObject->AddComponent<platform::ui::Button>();
  int clicks = 0;
  skip->OnClick += [&] { ++clicks; };
  // The button field is filled after the component is added, so the component can't have found it
  // while being added. The frame lets its start-up code run before the click.
  engine.Step();
  skip->_button->Click();
  EXPECT_EQ(clicks, 1);
}

// Gives the service one pool for light hints and one for dark ones, so a test can see from the
// active counts which pool a bubble was taken from and whether it was returned.
class Hints : public testing::OverlayTest {
 protected:
  Hints() {
    auto object = engine::GameObject::Create("hint layer", canvas.get());
    object->AddComponent<RectTransform>();
    layer = object->AddComponent<ViewHighlightComponent>();
    layer->_border = MakeRect("border", {80, 10}, {0, 0}, &object->transform());
    object->SetActive(false);
    auto makePool = [this](const std::string& name) {
      // The name is copied into the inner function because the parameter is a reference, which
      // would dangle if the pool created a view after makePool had returned.
      return MakePool<HintsPool>([this, name] {
        auto rect = MakeRect(name, {10, 10}, {0, 0});
        auto view = rect->gameObject().AddComponent<HintItemView>();
        auto back = MakeRect("background", {10, 10}, {0, 0}, rect.get());
        view->_background = back->gameObject().AddComponent<platform::ui::Image>();
        view->_text = MakeRect("text", {10, 10}, {0, 0}, rect.get())->gameObject().AddComponent<platform::ui::Text>();
        view->_text->fontSize = 20;
        view->_arrow = MakeRect("arrow", {20, 20}, {0, 0}, rect.get());
        rect->gameObject().SetActive(false);
        return view;
      });
    };
    light = makePool("light");
    dark = makePool("dark");
    service = std::make_unique<HintService>(light, dark, layer);
  }
  // A lower number means a stronger request. The hint type keeps its default, which draws from the
  // light pool.
  static std::shared_ptr<HintData> Data(std::string text, int priority) {
    auto data = std::make_shared<HintData>();
    data->Text = std::move(text);
    data->Priority = priority;
    return data;
  }
  // Reads the text through the bubble belonging to the element. The element must have a bubble,
  // since the result is used without a check.
  std::string TextOf(const RectTransform& rect) {
    return service->GetHintRectTransform(rect)->gameObject().GetComponent<HintItemView>()->_text->text();
  }
  std::shared_ptr<ViewHighlightComponent> layer;
  std::shared_ptr<HintsPool> light, dark;
  // Declared after the layer and the pools, so it is destroyed before the fixture lets go of them.
  std::unique_ptr<HintService> service;
  std::shared_ptr<RectTransform> element = MakeRect("element", {100, 40}, {600, 400});
};

// The first request sets the bar at 5. Seven is above it and is dropped, three is below it and
// replaces the text, and six is dropped again.
TEST_F(Hints, TheFirstRequestsPriorityDecidesWhichLaterOnesUpdate) {
  service->ShowHint(element, Data("five", 5));
  EXPECT_TRUE(layer->gameObject().activeSelf());
  service->ShowHint(element, Data("seven", 7));
  EXPECT_EQ(TextOf(*element), "five");
  service->ShowHint(element, Data("three", 3));
  EXPECT_EQ(TextOf(*element), "three");
  service->ShowHint(element, Data("six", 6));
  EXPECT_EQ(TextOf(*element), "three");
  // Updates reuse the element's bubble; four requests for one element still take a single view
  // from the pool.
  EXPECT_EQ(light->NumActive(), 1u);

  service->LockNewHintsAppearing();
  auto other = MakeRect("other", {10, 10}, {100, 100});
  service->ShowHint(other, Data("new", 0));
  // Priority 0 would pass the check against 5, so it is the lock that stops this update. The lock
  // therefore covers changes to existing bubbles as well as new ones.
  service->ShowHint(element, Data("update", 0));
  EXPECT_FALSE(service->CheckHintIsActive(*other));
  EXPECT_EQ(TextOf(*element), "three");
  service->UnlockNewHintsAppearing();
  service->ShowHint(other, Data("<b>new</b>", 0));
  EXPECT_EQ(TextOf(*other), "<b>new</b>");  // rich text kept as given
}

TEST_F(Hints, HidingAllKeepsWhatOutranksTheArgumentAndTheLayerWithIt) {
  auto a = MakeRect("a", {10, 10}, {100, 100});
  auto b = MakeRect("b", {10, 10}, {300, 100});
  auto darkData = Data("nine", 9);
  darkData->HintType = HintType::Dark;
  service->ShowHint(a, Data("three", 3));
  service->ShowHint(b, darkData);
  EXPECT_EQ(dark->NumActive(), 1u);
  // The argument is a limit on priority: the hint at 3 goes, the one at 9 stays. The layer holds
  // the bubbles, so it has to remain active while one of them is left.
  service->HideAllHints(4);
  EXPECT_FALSE(service->CheckHintIsActive(*a));
  EXPECT_TRUE(service->CheckHintIsActive(*b));
  EXPECT_TRUE(layer->gameObject().activeSelf());
  EXPECT_EQ(light->NumActive(), 0u);
  // Without an argument there is no limit, so even priority 9 is hidden and its view goes back to
  // the dark pool.
  service->HideAllHints();
  EXPECT_EQ(service->HintCount(), 0);
  EXPECT_EQ(dark->NumActive(), 0u);
  EXPECT_FALSE(layer->gameObject().activeSelf());
  layer->Show();
  service->HideAllHints();  // none left: the layer still goes
  EXPECT_FALSE(layer->gameObject().activeSelf());
  service->HideHint(*a);    // no bubble: nothing
}

TEST_F(Hints, SizesArrowsAndPlacement) {
  auto fixed = Data("locked", 0);
  // An explicit size replaces the one measured from the text. Its halves, 105 and 72.5, are the
  // basis for the arrow and placement sums below.
  fixed->SizeDelta = HintConstants::LureInfoChestSize;
  fixed->FontSize = 0;  // keeps the template's size
  fixed->Position = TextPosition::Down;
  fixed->Indent = 10;
  fixed->ArrowEnable = true;
  fixed->ArrowPosition = ArrowPosition::Up;
  service->ShowHint(element, fixed);
  auto bubble = service->GetHintRectTransform(*element);
  auto view = bubble->gameObject().GetComponent<HintItemView>();
  EXPECT_EQ(bubble->sizeDelta(), (Vector2{210, 145}));
  EXPECT_FLOAT_EQ(view->_text->fontSize, 20);
  EXPECT_EQ(view->_arrow->anchoredPosition(), (Vector2{0, 45 + 72.5f}));
  // Below the element, the centre is at 400 less the element's half height of 20, the bubble's
  // half height of 72.5 and the indent of 10, which makes 297.5.
  EXPECT_NEAR(bubble->position().y, 400 - 20 - 72.5f - 10, 1e-2);
  EXPECT_EQ(bubble->parent(), &layer->transform());

  struct Row {
    ArrowPosition side;
    Vector2 at;
    float angle;
  };
  // Each arrow sits 45 beyond the bubble's edge: 72.5 + 45 = 117.5 vertically and 105 + 45 = 150
  // horizontally. Angles run anticlockwise from up, and Euler angles are read back between 0 and
  // 360, hence 270 for the right side instead of -90.
  for (const auto& row : std::vector<Row>{{ArrowPosition::Down, {0, -117.5f}, 180},
                                          {ArrowPosition::Left, {-150, 0}, 90},
                                          {ArrowPosition::Right, {150, 0}, 270}}) {
    view->SetArrowPosition(row.side);
    EXPECT_EQ(view->_arrow->anchoredPosition(), row.at);
    EXPECT_NEAR(view->_arrow->eulerAngles().z, row.angle, 1e-2);
  }

  auto grown = Data("grown", 0);
  grown->ExpandSize = Vector2{20, 10};
  grown->FontSize = 40;
  auto other = MakeRect("other", {10, 10}, {100, 100});
  service->ShowHint(other, grown);
  auto grownRect = service->GetHintRectTransform(*other);
  // With no fixed size, the bubble is measured from its text: five letters at half the font size
  // give 100, plus 20 makes 120 wide; one line at 1.2 times the font size gives 48, plus 10 makes
  // 58 high. The font size of 40 from the request replaces the template's 20.
  EXPECT_EQ(grownRect->sizeDelta(), (Vector2{0.5f * 40 * 5 + 20, 1.2f * 40 + 10}));

  // Highlighting the text of an element without a bubble warns with its name.
  service->HighlightText(*MakeRect("stranger", {1, 1}, {0, 0}));
  EXPECT_EQ(engineLog->Texts(engine::LogType::Warning), (std::vector<std::string>{"Can't highlight rect stranger"}));
  // Removing the highlight turns off the background image of this element's bubble; the bubble
  // itself is not hidden by it.
  service->UnhighlightText(*element);
  EXPECT_FALSE(view->_background->enabled());
}

// The border part is half the layer border's width of 80, so 40. The indent with an arrow adds up
// three parts, 60 + 60 + 40 = 160, where the other two have only one 60 each and come to 100.
TEST_F(Hints, IndentsComeFromTheArrowSizeAndTheBorder) {
  auto arrows = MakeArrows();
  auto indents = MakeRect("indents", {10, 60}, {0, 0});
  IntentsConstants constants(*arrows, *service, *indents);
  EXPECT_FLOAT_EQ(constants.HintBorder, 40);
  EXPECT_FLOAT_EQ(constants.ArrowIndent, 60 + 40);
  EXPECT_FLOAT_EQ(constants.Indent, 60 + 40);
  EXPECT_FLOAT_EQ(constants.IndentWithArrow, 60 + 60 + 40);
}

}  // namespace
}  // namespace game::ui
