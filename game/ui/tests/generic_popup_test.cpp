// The message box and the hint bubble: slots, the close button and the
// background, hides added to reused models, and the bubble's placement.
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/canvas_extensions.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using P = QuellbayPopups;

// Shows message boxes and hint bubbles built from templates and checks what their models make of
// them. The message box goes through a popup rig: a model is shown, its callbacks land on the slot
// buttons, and the rig's stack tells whether the popup is still open. One popup instance serves
// every Show in a test, so a test hides it before showing it again. The bubble is checked in
// layers: first the choice of side, then the pivot and arrow arithmetic, then a live view under a
// canvas, and last the canvas conversions and the search for a parent canvas.
std::shared_ptr<GenericButtonModel> Button(std::string text, std::function<void()> callback = {},
                                           GenericButtonType type = GenericButtonType::Green) {
  auto button = std::make_shared<GenericButtonModel>();
  button->Text = std::move(text);
  button->Callback = std::move(callback);
  button->ButtonType = type;
  return button;
}

class GenericPopup : public testing::UiTest {
 protected:
  // The popup must be handed to the rig before any Show, because the rig is asked for it by the
  // P::Generic key. The test keeps its own pointer to the same instance, so it can read the slots
  // directly.
  GenericPopup() {
    prefab = MakeGenericPopupTemplate();
    popup = engine::Instantiate(*prefab)->GetComponent<GenericPopupController>();
    rig.Provide(P::Generic, popup);
  }
  std::shared_ptr<IPopup> Show(std::shared_ptr<GenericPopupModel> model) { return rig.Show(P::Generic, true, model); }

  testing::PopupRig rig{log};
  std::shared_ptr<engine::GameObject> prefab;
  std::shared_ptr<GenericPopupController> popup;
};

TEST_F(GenericPopup, ThreeSlotsOneModelShowsOneButtonThatRunsItsCallback) {
  int pressed = 0;
  // The body holds a backslash followed by the letter n, not a line break. The popup turns that
  // pair into a real line break, which the body check below expects.
  auto model = std::make_shared<GenericPopupModel>("Error", "Line one\\nline two", true, Button("Retry", [&pressed] { ++pressed; }, GenericButtonType::Blue));
  Show(model);
  ASSERT_EQ(popup->_buttons.size(), 3u);
  EXPECT_EQ(popup->_headerText->text(), "Error");
  EXPECT_EQ(popup->_bodyText->text(), "Line one\nline two");
  EXPECT_TRUE(popup->_buttons[0]->gameObject().activeSelf());
  EXPECT_FALSE(popup->_buttons[1]->gameObject().activeSelf());
  EXPECT_FALSE(popup->_buttons[2]->gameObject().activeSelf());
  const auto& slot = *popup->_buttons[0];
  EXPECT_EQ(slot._text->text(), "Retry");
  EXPECT_TRUE(slot._blueImage->gameObject().activeSelf());
  EXPECT_FALSE(slot._greenImage->gameObject().activeSelf());
  // The button's target graphic has to follow the chosen colour; otherwise its press feedback
  // would be applied to the hidden green image.
  EXPECT_EQ(slot._button->targetGraphic, slot._blueImage);
  EXPECT_TRUE(slot._button->Click());
  EXPECT_EQ(pressed, 1);
  // The popup stays: only CloseByAnyCallback closes it with a button.
  EXPECT_EQ(rig.stack->PopupsInStack(), 1);
}

TEST_F(GenericPopup, WithoutCloseButtonTheBackgroundIgnoresTaps) {
  Show(std::make_shared<GenericPopupModel>("h", "t", false));
  EXPECT_FALSE(popup->_closeButton->gameObject().activeSelf());
  // The model's third argument is false here, which hides the close button and makes the
  // background refuse the press as well, so the stack still holds the popup.
  EXPECT_FALSE(popup->_backgroundButton->Click());
  EXPECT_EQ(rig.stack->PopupsInStack(), 1);
  // The same instance is shown again next, so it is closed first; the stack then counts one popup
  // and the close button takes it to zero.
  popup->Hide();
  Show(std::make_shared<GenericPopupModel>("h", "t", true));
  EXPECT_TRUE(popup->_closeButton->Click());
  EXPECT_EQ(rig.stack->PopupsInStack(), 0);
}

// Each Show of a model with CloseByAnyCallback adds a hide to that model's callback. After two
// shows one press runs the counter once and the hide twice, yet the close listener goes from 1 to
// 2, not to 3.
TEST_F(GenericPopup, AReusedCloseByAnyModelAddsItsHideTwiceButClosesOnce) {
  int pressed = 0;
  int closes = 0;
  auto listener = rig.manager->AddPopupCloseListener<GenericPopupController>(
      P::Generic, [&closes](std::shared_ptr<GenericPopupController>) { ++closes; });
  auto model = std::make_shared<GenericPopupModel>("h", "t", false, Button("OK", [&pressed] { ++pressed; }));
  model->CloseByAnyCallback = true;
  Show(model);
  // This direct hide leaves the callback unpressed, so the hide added by the first Show is still
  // in the model when it is shown again.
  popup->Hide();
  EXPECT_EQ(closes, 1);
  Show(model);
  EXPECT_EQ(rig.stack->PopupsInStack(), 1);
  EXPECT_TRUE(popup->_buttons[0]->_button->Click());
  EXPECT_EQ(pressed, 1);
  // Both added hides ran; the second met a closed popup.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(rig.stack->PopupsInStack(), 0);
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(GenericPopup, HideClearsEverySlotsListeners) {
  int pressed = 0;
  auto first = Button("A", [&pressed] { ++pressed; });
  Show(std::make_shared<GenericPopupModel>("h", "t", true, first, Button("B")));
  // The button is taken before the hide, so the check afterwards looks at the same object that had
  // the listener.
  auto button = popup->_buttons[0]->_button;
  popup->Hide();
  EXPECT_FALSE(button->onClick.HasSubscribers());
  EXPECT_FALSE(popup->_buttons[1]->_button->onClick.HasSubscribers());
  EXPECT_EQ(popup->_buttons[0]->Model(), nullptr);
  // Hiding detaches the slots but leaves the model's callback intact: calling it by hand still
  // counts, from 0 to 1. That is what lets a model be shown again.
  first->Callback();
  EXPECT_EQ(pressed, 1);
}

// --- the positioned popup ---

using D = PositionedPopupDirection;

// The result is the side of the point on which the window goes, so a point near the left edge
// gives Right. In a corner the nearer edge decides: (0.03125, 0.78125) is 0.03125 from the left
// and 0.21875 from the top, so the left edge wins. On a tie the top corners give Bottom, the
// bottom-left corner Right and the bottom-right corner Left.
TEST(PopupDirection, BandsAndCorners) {
  // Thresholds of a quarter on every side; the points are exact in binary.
  struct Row {
    Vector2 viewport;
    D expected;
  };
  for (const auto& row : std::vector<Row>{
           {{0.5f, 0.5f}, D::Top},            // centre: window above
           {{0.5f, 0.875f}, D::Bottom},       // top band of the middle column
           {{0.5f, 0.125f}, D::Top},          // bottom band of the middle column
           {{0.125f, 0.5f}, D::Right},        // left edge
           {{0.875f, 0.5f}, D::Left},         // right edge
           {{0.125f, 0.875f}, D::Bottom},     // top-left, equally deep: the tie goes to the second
           {{0.03125f, 0.78125f}, D::Right},  // top-left, nearer the left edge
           {{0.21875f, 0.96875f}, D::Bottom}, // top-left, nearer the top edge
           {{0.875f, 0.875f}, D::Bottom},     // top-right tie
           {{0.96875f, 0.78125f}, D::Left},
           {{0.125f, 0.125f}, D::Right},      // bottom-left tie
           {{0.21875f, 0.03125f}, D::Top},
           {{0.875f, 0.125f}, D::Left},       // bottom-right tie
           {{0.78125f, 0.03125f}, D::Top},
  }) {
    EXPECT_EQ(PopupDirectionUtility::GetPopupDirection(row.viewport, 0.25f, 0.25f, 0.25f, 0.25f), row.expected)
        << row.viewport.x << ", " << row.viewport.y;
  }
}

// A pivot outside 0 to 1 pushes the window off the target by the arrow plus the padding, as a
// share of the window's size. For Top that is (10 + 6) / 100 = 0.16 below the window, for Left (10
// + 4) / 200 = 0.07 beyond its right edge. The arrow is anchored to the window edge that faces the
// target.
TEST(PopupPlacement, RectValuesPerDirectionAndTheBorderOffset) {
  const Vector2 canvas{1000, 500};
  const Vector2 window{200, 100};
  const Vector2 padding{4, 6};
  const float arrow = 10;
  struct Row {
    D direction;
    RectTransformValues expected;
  };
  for (const auto& row : std::vector<Row>{
           {D::Top, {{0.5f, -0.16f}, {0.5f, 0}, {0, 0}, 180}},
           {D::Bottom, {{0.5f, 1.16f}, {0.5f, 1}, {0, 0}, 0}},
           {D::Left, {{1.07f, 0.5f}, {1, 0.5f}, {0, 0}, -90}},
           {D::Right, {{-0.07f, 0.5f}, {0, 0.5f}, {0, 0}, 90}},
           {D::None, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, 0}},
       }) {
    // The target is in the middle of the canvas, 500 px and 250 px from the borders, so the border
    // margin of 20 adds nothing and the rows show the direction alone.
    const auto values =
        PopupPositionController::CalculateRectTransformValues({0.5f, 0.5f}, padding, row.direction, canvas, window, arrow, {20, 20});
    EXPECT_NEAR(values.WindowPivot.x, row.expected.WindowPivot.x, 1e-5) << static_cast<int>(row.direction);
    EXPECT_NEAR(values.WindowPivot.y, row.expected.WindowPivot.y, 1e-5) << static_cast<int>(row.direction);
    EXPECT_EQ(values.ArrowAnchors.x, row.expected.ArrowAnchors.x);
    EXPECT_EQ(values.ArrowAnchors.y, row.expected.ArrowAnchors.y);
    EXPECT_EQ(values.ArrowRotation, row.expected.ArrowRotation);
  }
  // 50 px from the right border: half the window (100) and the padding (20)
  // do not fit by 70, so the window slides left and the arrow right by 70.
  const auto nearRight =
      PopupPositionController::CalculateRectTransformValues({0.95f, 0.5f}, padding, D::Top, canvas, window, arrow, {20, 20});
  EXPECT_NEAR(nearRight.ArrowLocalPosition.x, 70, 1e-3);
  // The pivot becomes 0.85, so a 200 px window at x = 950 spans 780 to 980 and ends exactly 20 px
  // from the right border.
  EXPECT_NEAR(nearRight.WindowPivot.x, 70.0f / 200 + 0.5f, 1e-5);
  // The second argument is half the window's size. The target is 50 px from the left border, which
  // is 70 short of 100 + 20, and the sign is negative because the arrow has to move left.
  const auto nearLeft = PopupPositionController::GetBorderOffset({0.05f, 0.5f}, {100, 50}, canvas, {20, 20});
  EXPECT_NEAR(nearLeft.x, -70, 1e-3);
  EXPECT_EQ(PopupPositionController::GetBorderOffset({0.5f, 0.5f}, {100, 50}, canvas, {20, 20}).x, 0);
}

class PositionedPopup : public testing::UiTest {};

TEST_F(PositionedPopup, PlacesTheWindowOnTheTargetWithDefaultPaddingOrAForcedSide) {
  auto canvasObject = engine::GameObject::Create("Canvas");
  auto canvasRect = canvasObject->AddComponent<engine::RectTransform>();
  canvasRect->SetSizeDelta({1000, 500});
  canvasObject->AddComponent<platform::ui::Canvas>();
  auto prefab = MakePositionedPopupTemplate();
  auto view = engine::Instantiate(*prefab, &canvasObject->transform())->GetComponent<PositionedPopupController>();
  view->gameObject().SetActive(true);
  const auto& position = *view->_positionController;
  // The target is the canvas's own origin in world space, far enough from the borders that the
  // window needs no sideways shift; its x can then be compared with the target's directly.
  const auto target = canvasObject->transform().TransformPoint({0, 0, 0});

  view->UpdateModel(PositionedPopupModel("Hint\\tone", false, PopupPositionModel(target)));
  EXPECT_EQ(view->_text->text(), "Hint\tone");
  EXPECT_FALSE(view->_backgroundButton->gameObject().activeSelf());
  // Default padding (10, 10) with a 20 px arrow under a 200 px high window.
  EXPECT_NEAR(position._window->pivot().y, -(20.0f + 10.0f) / 200.0f, 1e-5);
  EXPECT_EQ(position._arrow->anchorMin().y, 0);
  EXPECT_NEAR(position._window->position().x, target.x, 1e-3);
  // A position model without a fade value leaves the backdrop fully transparent; the second model
  // below passes 0.5 and gets that alpha.
  EXPECT_EQ(position._back->color().a, 0);

  // The same view is updated again, so values from the first model must be replaced. The forced
  // Left side uses the horizontal padding alone: 0 plus the 20 px arrow over a 400 px wide window
  // gives 1.05, and the vertical 30 has no part in it.
  view->UpdateModel(PositionedPopupModel("", PopupPositionModel(target, {0, 30}, D::Left, 0.5f)));
  EXPECT_TRUE(view->_backgroundButton->gameObject().activeSelf());
  EXPECT_EQ(position._arrow->anchorMin().x, 1);
  EXPECT_NEAR(position._window->pivot().x, 1 + (20.0f + 0.0f) / 400.0f, 1e-5);
  EXPECT_EQ(position._back->color().a, 0.5f);
}

// --- canvas conversions ---

TEST_F(PositionedPopup, CanvasPointsAndTheParentCanvas) {
  auto canvasObject = engine::GameObject::Create("Canvas");
  auto rect = canvasObject->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({800, 600});
  auto canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  // With its centre at (100, 50), the 800 x 600 canvas ends at x = 100 + 400 and y = 50 + 300,
  // which is the corner (500, 350) used below in both directions.
  canvasObject->transform().SetLocalPosition({100, 50, 0});
  const auto centre = CanvasExtensions::WorldToViewportPoint(*canvas, {100, 50, 0});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5);
  const auto corner = CanvasExtensions::WorldToViewportPoint(*canvas, {500, 350, 0});
  EXPECT_NEAR(corner.x, 1, 1e-5);
  EXPECT_NEAR(corner.y, 1, 1e-5);
  const auto back = CanvasExtensions::ViewportToCanvasWorldPoint(*canvas, {1, 1});
  EXPECT_NEAR(back.x, 500, 1e-3);
  EXPECT_NEAR(back.y, 350, 1e-3);

  auto one = engine::GameObject::Create("one", &canvasObject->transform());
  auto two = engine::GameObject::Create("two", &one->transform());
  auto three = engine::GameObject::Create("three", &two->transform());
  // The canvas is three parents above the starting transform: a limit of 2 stops short and gives
  // null, a limit of 4 reaches it. The start itself is examined too, so a limit of 0 still finds a
  // canvas that sits right on it.
  EXPECT_EQ(CanvasExtensions::FindParentCanvas(&three->transform()), canvas);
  EXPECT_EQ(CanvasExtensions::FindParentCanvas(&three->transform(), 2), nullptr);
  EXPECT_EQ(CanvasExtensions::FindParentCanvas(&three->transform(), 4), canvas);
  EXPECT_EQ(CanvasExtensions::FindParentCanvas(&canvasObject->transform(), 0), canvas);
  EXPECT_EQ(CanvasExtensions::FindParentCanvas(nullptr), nullptr);
}

}  // namespace
}  // namespace game::ui
