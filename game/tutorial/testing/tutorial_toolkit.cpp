/*
 * Builds the tutorial's overlay controllers on one canvas, wired by hand as a scene would wire
 * them, so that tests can tap the screen and ask what the player is shown. The constructor goes
 * from the canvas to the content and then to the overlays, and ends with the services that combine
 * them. Several pools create their objects on demand through lambdas that capture this toolkit, so
 * it must stay at its address while they are in use. MakeRect, Tap, ArrowAt and HintAt then work
 * on the same canvas coordinates.
 */
#include "game/tutorial/testing/tutorial_toolkit.h"

#include <algorithm>
#include <limits>

#include "platform/di/memory_pool.h"
#include "platform/engine/game_object.h"
#include "platform/ui/raycast.h"
#include "platform/ui/widgets.h"

namespace game::tutorial::testing {

namespace {

using platform::engine::GameObject;
using platform::engine::RectTransform;
using platform::engine::Vector2;

// The pool type is named by the caller and the factory's type is deduced. The pool has no
// practical upper limit and grows one object at a time, so a test can ask for many highlights
// without exhausting it.
template <class Pool, class Make>
std::shared_ptr<Pool> PoolOf(Make make) {
  auto pool = std::make_shared<Pool>();
  pool->Configure({3, std::numeric_limits<std::size_t>::max(), platform::di::PoolExpandMethods::OneAtATime}, std::move(make));
  return pool;
}

// Switches off the component's whole game object, not the component alone, and so hides its
// children too.
template <class T>
std::shared_ptr<T> Inactive(const std::shared_ptr<T>& component) {
  component->gameObject().SetActive(false);
  return component;
}

}  // namespace

// The old entry is removed before a new one is added, so a channel is listed at most once. Muting
// "music" twice and unmuting it once leaves it unmuted.
void MutedChannels::MuteAudioChannel(const std::string& channel, bool mute) {
  muted.erase(std::remove(muted.begin(), muted.end(), channel), muted.end());
  if (mute) muted.push_back(channel);
}

TutorialToolkit::TutorialToolkit(std::shared_ptr<Quellbay::Utils::CoroutineManager> host,
                                 std::shared_ptr<networking::ILocalisationDataProvider> texts) {
  auto canvasObject = GameObject::Create("Canvas");
  canvas = canvasObject->AddComponent<RectTransform>();
  canvas->SetSizeDelta({1920, 1080});
  // Half of 1920 by 1080. With the default centred pivot the canvas then spans (0, 0) to (1920,
  // 1080), so positions can be read as screen pixels.
  canvas->SetPosition({960, 540, 0});
  canvasObject->AddComponent<platform::ui::Canvas>();
  canvasObject->AddComponent<platform::ui::GraphicRaycaster>();

  // The scene's own interface lies below every overlay.
  content = platform::engine::SharedOf(GameObject::Create("Content", canvas.get())->transform());

  auto lockObject = GameObject::Create("InputLock", canvas.get());
  auto lockRect = lockObject->AddComponent<RectTransform>();
  // Anchors in opposite corners and a zero size delta stretch the lock over the whole canvas,
  // whatever size that has.
  lockRect->SetAnchorMin({0, 0});
  lockRect->SetAnchorMax({1, 1});
  lockRect->SetSizeDelta({0, 0});
  lock = lockObject->AddComponent<ui::InputLockController>();
  // Holes hang directly under the canvas and are created inactive, so spare ones in the pool have
  // no effect on the screen.
  lock->Construct(PoolOf<ui::HoleRectsPool>([this] {
                    auto hole = GameObject::Create("hole", canvas.get());
                    hole->SetActive(false);
                    return hole->AddComponent<RectTransform>();
                  }),
                  std::make_shared<ui::HoleRects>());
  lockObject->SetActive(false);

  auto shadowObject = GameObject::Create("Shadow", canvas.get());
  shadowObject->AddComponent<RectTransform>();
  shadow = shadowObject->AddComponent<ui::ShadowsUiHighlightController>();
  shadow->_overlay = shadowObject->AddComponent<platform::ui::Image>();
  shadow->_overlay->SetColor({0, 0, 0, 0.7f});
  // The dimming image is not a raycast target, so it does not stop a tap itself; otherwise it
  // would cover every control beneath it.
  shadow->_overlay->SetRaycastTarget(false);
  shadow->_tapToContinue = GameObject::Create("TapToContinue", &shadowObject->transform())->AddComponent<platform::ui::Text>();
  shadow->_appearingTime = 0.2f;
  shadow->_poolRoot = platform::engine::SharedOf(GameObject::Create("CutOuts", canvas.get())->transform());
  shadow->Construct(PoolOf<ui::MaskBridgePool>([this] {
    auto cutOut = GameObject::Create("cut-out", canvas.get());
    cutOut->AddComponent<RectTransform>();
    auto bridge = cutOut->AddComponent<ui::ImageMaskBridge>();
    bridge->_image = cutOut->AddComponent<platform::ui::Image>();
    // A cut-out only shapes the dimming; taps go through to what it shows.
    bridge->_image->SetRaycastTarget(false);
    // The mask reads the same image the bridge holds, so a change of that image through the bridge
    // also changes the shape that is cut out.
    cutOut->AddComponent<platform::ui::SoftMask>()->source = bridge->_image;
    cutOut->SetActive(false);
    return bridge;
  }));
  Inactive(shadow);

  auto arrowsObject = GameObject::Create("Arrows", canvas.get());
  arrowsObject->AddComponent<RectTransform>();
  arrows = arrowsObject->AddComponent<ui::ArrowsUiHighlightController>();
  // Has the same 40 by 60 size as the arrows the pool makes below, so room reckoned from it fits a
  // real arrow. Change both sizes together.
  arrows->_arrowBoundsRect = MakeRect("ArrowBounds", {40, 60}, {0, 0}, &arrowsObject->transform());
  auto* arrowsParent = &arrowsObject->transform();
  // The parent is captured as a plain pointer, which does not keep it alive. Arrows can be created
  // only while the Arrows object exists.
  arrows->Construct(PoolOf<ui::ArrowsPool>([this, arrowsParent] {
    auto arrow = MakeRect("arrow", {40, 60}, {0, 0}, arrowsParent);
    arrow->gameObject().SetActive(false);
    return arrow->gameObject().AddComponent<ui::ArrowViewController>();
  }));
  Inactive(arrows);

  auto pointsObject = GameObject::Create("TapPoints", canvas.get());
  pointsObject->AddComponent<RectTransform>();
  points = pointsObject->AddComponent<ui::TapPointHighlightController>();
  auto* pointsParent = &pointsObject->transform();
  points->Construct(PoolOf<ui::TapPointsPool>([this, pointsParent] {
    auto point = MakeRect("point", {30, 30}, {0, 0}, pointsParent);
    point->gameObject().SetActive(false);
    return point->gameObject().AddComponent<ui::TapPointHighlight>();
  }));
  Inactive(points);
  // Receives the very controllers held as members, so a test can drive the dimming and then
  // inspect `arrows` or `shadow` directly. All four must be constructed by this point.
  dimming = std::make_shared<ui::TutorialScreenDimmingMechanics>(arrows, shadow, lock, points, host);

  auto layerObject = GameObject::Create("Hints", canvas.get());
  layerObject->AddComponent<RectTransform>();
  auto layer = layerObject->AddComponent<ui::ViewHighlightComponent>();
  layer->_border = MakeRect("Border", {80, 10}, {0, 0}, &layerObject->transform());
  layerObject->SetActive(false);
  auto hintPool = [this](const std::string& name) {
    // The name is captured by value because the pool calls this factory long after hintPool has
    // returned. A reference would dangle by then.
    return PoolOf<ui::HintsPool>([this, name] {
      // No parent is given, so a new hint starts under the content; its background, text and arrow
      // are made its children and move with it.
      auto rect = MakeRect(name, {10, 10}, {0, 0});
      auto view = rect->gameObject().AddComponent<ui::HintItemView>();
      view->_background = MakeRect("background", {10, 10}, {0, 0}, rect.get())->gameObject().AddComponent<platform::ui::Image>();
      view->_text = MakeRect("text", {10, 10}, {0, 0}, rect.get())->gameObject().AddComponent<platform::ui::Text>();
      view->_arrow = MakeRect("arrow", {20, 20}, {0, 0}, rect.get());
      rect->gameObject().SetActive(false);
      return view;
    });
  };
  // Both pools have the same type, so the compiler will not notice if they are swapped: light
  // comes first, dark second.
  hints = std::make_shared<ui::HintService>(hintPool("light hint"), hintPool("dark hint"), layer);

  auto okObject = GameObject::Create("OkButton", canvas.get());
  okObject->AddComponent<RectTransform>();
  okButton = okObject->AddComponent<ui::ButtonUiHighlightController>();
  auto okRect = MakeRect("button", {120, 60}, {0, 0}, &okObject->transform());
  auto okView = okRect->gameObject().AddComponent<ui::ButtonUiHighlightViewController>();
  // Kept as a member besides being passed to the view, so a test can reach the real button widget.
  okButtonWidget = okRect->gameObject().AddComponent<platform::ui::Button>();
  okView->Setup(okButtonWidget,
                MakeRect("label", {100, 40}, {0, 0}, okRect.get())->gameObject().AddComponent<platform::ui::Text>());
  okButton->_button = okView;
  okButton->_overlay = GameObject::Create("blocker", &okObject->transform());
  okButton->Construct(texts);
  okObject->SetActive(false);

  auto guideObject = GameObject::Create("Guide", canvas.get());
  guideObject->AddComponent<RectTransform>();
  guide = guideObject->AddComponent<ui::TutorialNpcController>();
  guide->_text = MakeRect("text", {400, 100}, {0, 0}, &guideObject->transform())->gameObject().AddComponent<platform::ui::Text>();
  guide->Construct({}, "Guide");
  guideObject->SetActive(false);

  auto indents = MakeRect("Indents", {10, 50}, {0, 0});
  // Takes the arrows and the hints by reference, so it has to follow the construction of both.
  intents = std::make_shared<ui::IntentsConstants>(*arrows, *hints, *indents);
  timeScale = std::make_shared<ui::GameTimeScaleChangingService>(host, audio);
}

std::shared_ptr<RectTransform> TutorialToolkit::MakeRect(const std::string& name, Vector2 size, Vector2 at,
                                                         platform::engine::Transform* parent) const {
  // Without a parent the rect goes into the content, below the overlays, as part of the scene's
  // own interface.
  auto object = GameObject::Create(name, parent ? parent : content.get());
  auto rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  // Set after parenting and read back by Tap through position(): a rect made at (100, 200) is
  // tapped at (100, 200).
  rect->SetPosition({at.x, at.y, 0});
  return rect;
}

// Goes through the raycaster instead of pressing a widget directly, so an overlay that takes the
// tap keeps it from the control underneath.
void TutorialToolkit::Tap(Vector2 at) { platform::ui::UiRaycaster::Tap(at); }
void TutorialToolkit::Tap(const RectTransform& rect) { Tap(Vector2{rect.position().x, rect.position().y}); }

bool TutorialToolkit::ArrowAt(const RectTransform& rect) const {
  // Both conditions count: an arrow still assigned to the rect is not reported while the arrows
  // object is switched off.
  return arrows->gameObject().activeSelf() && arrows->ArrowOf(rect) != nullptr;
}

std::string TutorialToolkit::HintAt(const RectTransform& rect) const {
  // This check guards the lookup below, whose result is dereferenced at once. An empty result
  // means no active hint, but an active hint with empty text gives the same answer.
  if (!hints->CheckHintIsActive(rect)) return {};
  return hints->GetHintRectTransform(rect)->gameObject().GetComponent<ui::HintItemView>()->_text->text();
}

}  // namespace game::tutorial::testing
