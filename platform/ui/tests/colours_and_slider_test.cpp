/*
 * Checks values computed by small interface and engine types: gradients, byte colours, sliders,
 * particle systems and the camera's projection. The gradient and colour cases call their types
 * directly, while the others first create a frame driver and then hang the component on a game
 * object.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/color32.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/transform.h"
#include "platform/ui/gradient.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"

namespace platform::ui {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

// Colour and alpha have separate key lists, so each is blended over its own span.
TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
  // Keys given out of order: the gradient sorts them.
  const Gradient gradient({{{0, 1, 0, 1}, 1}, {{1, 0, 0, 1}, 0}}, {{1, 0.5f}, {0, 0}});
  struct Case {
    float time;
    Color expected;
  };
  // At 0.25 the colour is a quarter of the way from red to green, while alpha is halfway to its
  // key at 0.5. By 0.75 alpha has passed its last key and holds 1.
  for (const Case& c : {Case{0, {1, 0, 0, 0}}, Case{0.25f, {0.75f, 0.25f, 0, 0.5f}}, Case{0.75f, {0.25f, 0.75f, 0, 1}},
                        Case{1, {0, 1, 0, 1}}, Case{-3, {1, 0, 0, 0}}, Case{7, {0, 1, 0, 1}}}) {
    const Color got = gradient.Evaluate(c.time);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.time;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.time;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.time;
  }
  // With no keys the result is opaque white.
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

TEST(Color32, RoundsAndClampsEachChannel) {
  // 0.5 times 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(Color32::From({1, 0, 0.5f, 1}), (Color32{255, 0, 128, 255}));
  // 2 and -1 are clamped to 255 and 0 instead of wrapping round in a byte.
  EXPECT_EQ(Color32::From({2, -1, 0.2f, 0}), (Color32{255, 0, 51, 0}));
  const Color back = Color32{255, 0, 51, 255}.ToColor();
  EXPECT_FLOAT_EQ(back.b, 0.2f);
}

TEST(Slider, ClampsToItsBoundsAndNotifiesOnlyChanges) {
  engine::FrameDriver engine;
  auto slider = GameObject::Create("s")->AddComponent<Slider>();
  std::vector<float> seen;
  slider->onValueChanged += [&seen](float v) { seen.push_back(v); };
  // Reversed bounds become 0 to 10; the starting value 0 already fits, so nothing is heard.
  slider->SetBounds(10, 0);
  slider->SetValue(4);
  slider->SetValue(4);
  // 20 is clamped to 10, and the listener gets the clamped value.
  slider->SetValue(20);
  EXPECT_EQ(seen, (std::vector<float>{4, 10}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
  slider->SetBounds(0, 5);
  EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST(Slider, ACopyKeepsItsBoundsAndValueButNoListeners) {
  engine::FrameDriver engine;
  auto slider = GameObject::Create("s")->AddComponent<Slider>();
  int heard = 0;
  slider->onValueChanged += [&heard](float) { ++heard; };
  slider->SetBounds(0, 10);
  slider->SetValue(3);
  const auto copy = engine::Instantiate(*slider);
  EXPECT_FLOAT_EQ(copy->maxValue(), 10);
  EXPECT_FLOAT_EQ(copy->value(), 3);
  copy->SetValue(7);
  // The one call came from setting the original to 3; the copy's move to 7 is not heard here.
  EXPECT_EQ(heard, 1);
}

TEST(ParticleSystem, PlaysAndStopsWithItsChildren) {
  engine::FrameDriver engine;
  auto parent = GameObject::Create("fx");
  auto root = parent->AddComponent<ParticleSystem>();
  auto child = GameObject::Create("child", &parent->transform())->AddComponent<ParticleSystem>();
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Stop();
  EXPECT_FALSE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // Without children only the root plays again, so the child keeps the stopped state from before.
  root->Play(false);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  root->Clear();
  EXPECT_EQ(child->clearCount, 1);
  root->Clear(false);
  // The root counts both clears, the child only the one that included children.
  EXPECT_EQ(root->clearCount, 2);
  EXPECT_EQ(child->clearCount, 1);
}

TEST(Camera, ProjectsAPerspectiveViewWithDistanceAsDepth) {
  engine::FrameDriver engine;
  auto camera = GameObject::Create("cam")->AddComponent<engine::Camera>();
  camera->fieldOfView = 90;
  camera->aspect = 2;
  camera->transform().SetPosition({0, 0, -10});
  // At 10 in front a 90-degree view is 20 high and 40 wide.
  struct Case {
    Vector3 world;
    Vector3 expected;
  };
  // The third point is 20 ahead, where the view is 80 wide, so x is 0.5 - 10/80 = 0.375. The last
  // lies 5 behind the camera and gets a negative depth.
  for (const Case& c : {Case{{0, 0, 0}, {0.5f, 0.5f, 10}}, Case{{20, 10, 0}, {1, 1, 10}}, Case{{-10, 0, 10}, {0.375f, 0.5f, 20}},
                        Case{{0, 0, -15}, {0.5f, 0.5f, -5}}}) {
    const Vector3 got = camera->WorldToViewportPoint(c.world);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-5f);
  }
  // Turned to look along +x, a point ahead on x is at the centre.
  camera->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // The camera still stands at z -10, so this point is exactly 10 ahead of it.
  const Vector3 ahead = camera->WorldToViewportPoint({10, 0, -10});
  EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
}

}  // namespace
}  // namespace platform::ui
