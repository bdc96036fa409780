/*
 * Gives a test a 1920 by 1080 canvas with a raycaster, and helpers that place rectangles and
 * buttons on it by pixel position. The constructor builds the canvas first, because MakeRect falls
 * back on it as the parent and MakeButton builds on MakeRect. MakePool needs no canvas: it is
 * static and fills a pool through the callable it is given.
 */
#pragma once
// A screen-sized canvas whose world units are pixels, and pools filled from
// small templates, for the tutorial overlays' tests.
#include <functional>
#include <memory>
#include <string>

#include "game/ui/testing/popup_test_support.h"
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
    // Half the size, so the centred canvas spans 0 to 1920 and 0 to 1080 and a world position
    // reads as a pixel.
    canvas->SetPosition({960, 540, 0});
    object->AddComponent<platform::ui::Canvas>();
    object->AddComponent<platform::ui::GraphicRaycaster>();
  }

  // A rectangle of `size` centred on the screen point `at`.
  std::shared_ptr<platform::engine::RectTransform> MakeRect(const std::string& name, platform::engine::Vector2 size,
                                                            platform::engine::Vector2 at,
                                                            platform::engine::Transform* parent = nullptr) {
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
    // The handler holds a reference to the caller's counter, which must outlive the last click.
    button->onClick += [&clicks] { ++clicks; };
    return button;
  }
  template <class Pool, class Make>
  static std::shared_ptr<Pool> MakePool(Make make) {
    auto pool = std::make_shared<Pool>();
    // The largest size_t leaves the pool without a practical upper bound.
    pool->Configure({3, std::numeric_limits<std::size_t>::max(), platform::di::PoolExpandMethods::OneAtATime},
                    std::move(make));
    return pool;
  }

  std::shared_ptr<platform::engine::RectTransform> canvas;
};

}  // namespace game::ui::testing
