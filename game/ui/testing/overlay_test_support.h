/*
 * Gives overlay tests a live scene: the fixture's constructor builds the canvas, and the factory
 * methods hang rectangles, buttons and controllers under it. The lock, shadow, arrows and tap
 * points follow one path: a pool gets a factory lambda, the controller receives the pool through
 * Construct, and its object is switched off before it is returned. The lambdas hold the fixture's
 * `this`, because a growing pool calls them again, so no pool may grow once the fixture is gone.
 */
#pragma once
// A screen-sized canvas whose world units are pixels, and pools filled from
// small templates, and the guided-tap dimming built on them, for the
// tutorial overlays' tests and their readers'.
#include <functional>
#include <memory>
#include <string>

#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/transform.h"
#include "platform/ui/raycast.h"
#include "platform/ui/widgets.h"

namespace game::ui::testing {

class OverlayTest : public UiTest {
 protected:
  OverlayTest() {
    auto object = platform::engine::GameObject::Create("canvas");
    canvas = object->AddComponent<platform::engine::RectTransform>();
    canvas->SetSizeDelta({1920, 1080});
    // With the pivot at the centre, 1920 x 1080 around (960, 540) spans (0, 0) to (1920, 1080), so
    // a world position and a screen pixel are the same numbers.
    canvas->SetPosition({960, 540, 0});
    object->AddComponent<platform::ui::Canvas>();
    object->AddComponent<platform::ui::GraphicRaycaster>();
  }

  // A rectangle of `size` centred on the screen point `at`.
  std::shared_ptr<platform::engine::RectTransform> MakeRect(const std::string& name, platform::engine::Vector2 size,
                                                            platform::engine::Vector2 at,
                                                            platform::engine::Transform* parent = nullptr) {
    // Without a parent the rectangle goes under the canvas. The position is set in world units
    // after parenting, so `at` remains a screen point however deep the parent is.
    auto object = platform::engine::GameObject::Create(name, parent ? parent : canvas.get());
    auto rect = object->AddComponent<platform::engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetPosition({at.x, at.y, 0});
    return rect;
  }
  // A tappable button that counts its clicks.
  std::shared_ptr<platform::ui::Button> MakeButton(const std::string& name, platform::engine::Vector2 size,
                                                   platform::engine::Vector2 at, int& clicks) {
    auto rect = MakeRect(name, size, at);
    rect->gameObject().AddComponent<platform::ui::Image>();
    auto button = rect->gameObject().AddComponent<platform::ui::Button>();
    // The handler keeps a reference to the caller's counter, which must outlive the last click.
    button->onClick += [&clicks] { ++clicks; };
    return button;
  }
  template <class Pool, class Make>
  static std::shared_ptr<Pool> MakePool(Make make) {
    auto pool = std::make_shared<Pool>();
    // The pool grows one object at a time with no practical upper limit, so a test with many holes
    // or arrows isn't cut short.
    pool->Configure({3, std::numeric_limits<std::size_t>::max(), platform::di::PoolExpandMethods::OneAtATime},
                    std::move(make));
    return pool;
  }

  // A full-screen lock, inactive, on holes of its own pool.
  std::shared_ptr<InputLockController> MakeLock(std::shared_ptr<HoleRects> holes) {
    auto pool = MakePool<HoleRectsPool>([this] {
      auto object = platform::engine::GameObject::Create("hole", canvas.get());
      object->SetActive(false);
      return object->AddComponent<platform::engine::RectTransform>();
    });
    auto object = platform::engine::GameObject::Create("lock", canvas.get());
    auto rect = object->AddComponent<platform::engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Anchors at opposite corners with a zero size delta stretch the lock to its parent: 1920 + 0
    // by 1080 + 0. A non-zero delta would be added to the canvas size.
    rect->SetSizeDelta({0, 0});
    auto lock = object->AddComponent<InputLockController>();
    lock->Construct(pool, std::move(holes));
    object->SetActive(false);
    return lock;
  }
  // A shadow of alpha `alpha` that fades in `seconds`, inactive, with a
  // tap-to-continue label.
  std::shared_ptr<ShadowsUiHighlightController> MakeShadow(float alpha, float seconds) {
    auto pool = MakePool<MaskBridgePool>([this] {
      auto object = platform::engine::GameObject::Create("cut-out", canvas.get());
      object->AddComponent<platform::engine::RectTransform>();
      auto bridge = object->AddComponent<ImageMaskBridge>();
      bridge->_image = object->AddComponent<platform::ui::Image>();
      object->AddComponent<platform::ui::SoftMask>()->source = bridge->_image;
      object->SetActive(false);
      return bridge;
    });
    auto object = platform::engine::GameObject::Create("shadow", canvas.get());
    object->AddComponent<platform::engine::RectTransform>();
    auto shadow = object->AddComponent<ShadowsUiHighlightController>();
    shadow->_overlay = object->AddComponent<platform::ui::Image>();
    shadow->_overlay->SetColor({0, 0, 0, alpha});
    // The overlay takes no raycasts, so it dims the screen without catching taps meant for what
    // lies beneath.
    shadow->_overlay->SetRaycastTarget(false);
    auto label = platform::engine::GameObject::Create("tap to continue", &object->transform());
    shadow->_tapToContinue = label->AddComponent<platform::ui::Text>();
    shadow->_tapToContinue->SetColor({1, 1, 1, 1});
    shadow->_appearingTime = seconds;
    auto root = platform::engine::GameObject::Create("cut-outs", canvas.get());
    // The root for the cut-outs is a sibling of the shadow, not its child, so switching the
    // shadow's object off leaves this one active.
    shadow->_poolRoot = platform::engine::SharedOf(root->transform());
    shadow->Construct(pool);
    object->SetActive(false);
    return shadow;
  }
  // Arrows of 40 x 60 (bounds included), inactive.
  std::shared_ptr<ArrowsUiHighlightController> MakeArrows() {
    auto object = platform::engine::GameObject::Create("arrows", canvas.get());
    object->AddComponent<platform::engine::RectTransform>();
    auto arrows = object->AddComponent<ArrowsUiHighlightController>();
    // The bounds match the 40 x 60 of the arrows made below; change both sizes together, or the
    // bounds no longer describe an arrow.
    arrows->_arrowBoundsRect = MakeRect("arrow bounds", {40, 60}, {0, 0}, &object->transform());
    // A plain pointer for the factory: arrows become children of the controller's object and are
    // hidden with it. A shared pointer in the lambda could make the object keep itself alive
    // through its controller and pool.
    auto* parent = &object->transform();
    arrows->Construct(MakePool<ArrowsPool>([this, parent] {
      auto arrow = MakeRect("arrow", {40, 60}, {0, 0}, parent);
      arrow->gameObject().SetActive(false);
      return arrow->gameObject().AddComponent<ArrowViewController>();
    }));
    object->SetActive(false);
    return arrows;
  }
  // Tap-point markers of 30 x 30, inactive.
  std::shared_ptr<TapPointHighlightController> MakeTapPoints() {
    auto object = platform::engine::GameObject::Create("points", canvas.get());
    object->AddComponent<platform::engine::RectTransform>();
    auto points = object->AddComponent<TapPointHighlightController>();
    auto* parent = &object->transform();
    points->Construct(MakePool<TapPointsPool>([this, parent] {
      auto point = MakeRect("point", {30, 30}, {0, 0}, parent);
      // Each marker is inactive itself as well as under an inactive parent, so activating the
      // controller's object doesn't reveal unused markers.
      point->gameObject().SetActive(false);
      return point->gameObject().AddComponent<TapPointHighlight>();
    }));
    object->SetActive(false);
    return points;
  }
  // The guided-tap dimming over these arrows and lock, with a shadow and
  // tap points of its own.
  std::shared_ptr<TutorialScreenDimmingMechanics> MakeDimming(std::shared_ptr<ArrowsUiHighlightController> arrows,
                                                              std::shared_ptr<InputLockController> lock) {
    auto host = platform::engine::GameObject::Create("routines")->AddComponent<Quellbay::Utils::CoroutineManager>();
    // The shadow has alpha 0.7 and a 0.5 s fade, which is five of the frames Seconds steps: 0.5 *
    // 10 + 0.5 = 5.5, cut to 5.
    return std::make_shared<TutorialScreenDimmingMechanics>(std::move(arrows), MakeShadow(0.7f, 0.5f), std::move(lock),
                                                            MakeTapPoints(), host);
  }
  // Frames of 0.1 s, real time as well.
  void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

  std::shared_ptr<platform::engine::RectTransform> canvas;
};

}  // namespace game::ui::testing
