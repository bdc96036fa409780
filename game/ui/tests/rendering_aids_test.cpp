// The soft-mask fix (every soft-masked graphic off for one frame when the
// resolution changes or focus returns), the snapshot guard, the canvas camera,
// the camera-fed raw image, the duplicating text and the frame counter.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/canvas_camera_injector.h"
#include "game/ui/widgets/fishes_size_check_controller.h"
#include "game/ui/widgets/maskable_graphics_mass_fix.h"
#include "game/ui/widgets/render_texture_init_from_image.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "platform/engine/screen.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/soft_maskable.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;

// Holds one soft mask that is on and one that is switched off before the fix is built, so the
// second shows what the fix leaves alone. Members are initialised in the order they are declared,
// so `coroutines` already exists when the constructor body hands it to the fix together with
// `hub`.
class MaskFix : public testing::UiTest {
 protected:
  MaskFix() {
    // Starts in portrait so that the later swap to 1920 by 1080 is a real change of both sides.
    engine::Screen::SetResolution(1080, 1920);
    hub = engine::GameObject::Create("Hub")->AddComponent<Quellbay::Utils::FrameUpdatesManager>();
    masked = engine::GameObject::Create("Masked")->AddComponent<platform::ui::SoftMaskable>();
    off = engine::GameObject::Create("Off")->AddComponent<platform::ui::SoftMaskable>();
    off->SetEnabled(false);
    fix = std::make_shared<MaskableGraphicsMassFix>(coroutines, hub);
  }
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<Quellbay::Utils::FrameUpdatesManager> hub;
  std::shared_ptr<platform::ui::SoftMaskable> masked;
  std::shared_ptr<platform::ui::SoftMaskable> off;
  std::shared_ptr<MaskableGraphicsMassFix> fix;
};

TEST_F(MaskFix, AResolutionChangeTurnsSoftMasksOffForOneFrame) {
  // The first frame always runs it.
  engine.Step();
  EXPECT_FALSE(masked->enabled());
  engine.Step();
  EXPECT_TRUE(masked->enabled());
  // Five more frames at the same resolution: the mask is back on, and without a new change it is
  // not switched off again.
  engine.Step(5);
  EXPECT_TRUE(masked->enabled());

  // The new size is picked up by the next frame, which is why the mask is checked after a step
  // here.
  engine::Screen::SetResolution(1920, 1080);
  engine.Step();
  EXPECT_FALSE(masked->enabled());
  engine.Step();
  EXPECT_TRUE(masked->enabled());
  // One that was off stays off.
  EXPECT_FALSE(off->enabled());

  // Gaining focus acts inside the call: the mask is already off before another frame runs. Two
  // steps are then enough to see it on again.
  hub->OnApplicationFocused(true);
  EXPECT_FALSE(masked->enabled());
  engine.Step(2);
  EXPECT_TRUE(masked->enabled());
}

}  // namespace
}  // namespace game::ui

namespace game::ui {
namespace {

namespace engine = platform::engine;
using platform::ui::SnapshotCaptureRequest;

// Builds a blur object with a snapshot and its guard, ready to take requests. The tests count
// releases and captures on the snapshot itself, and `served` records what the guard told the
// callers, so the two views can be compared.
class SnapshotGuard : public testing::UiTest {
 protected:
  SnapshotGuard() {
    auto object = engine::GameObject::Create("Blur");
    // The object stays inactive until the colour is set, the guard knows its snapshot and the
    // routine host is given. The guard fades back to the colour found when it is enabled, so
    // activating earlier would make it remember a colour other than the one with alpha 0.9.
    object->SetActive(false);
    snapshot = object->AddComponent<platform::ui::ScreenSnapshot>();
    snapshot->SetColor({0.2f, 0.3f, 0.4f, 0.9f});
    guard = object->AddComponent<UIEffectSnapshotSafeCaptureFix>();
    guard->_snapshot = snapshot;
    guard->Construct(coroutines);
    object->SetActive(true);
    engine.Step();
  }
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<platform::ui::ScreenSnapshot> snapshot;
  std::shared_ptr<UIEffectSnapshotSafeCaptureFix> guard;
  std::vector<int> served;  // the request serial each capture callback received
  // The callback holds `this`, so it may run only while the fixture is alive. Two callers served
  // by one capture add the same serial twice, while separate captures add different ones.
  UIEffectSnapshotSafeCaptureFix::CaptureCallback Asker() {
    return [this](SnapshotCaptureRequest request) { served.push_back(request.serial); };
  }
};

// The guard releases first and captures afterwards, even for the first request, so one round
// counts as one release and one capture. The second request joins the round in progress: both
// callbacks get serial 1, not 1 and 2.
TEST_F(SnapshotGuard, TwoCapturesInOneFrameShareOneReleaseAndOneCapture) {
  guard->Capture(Asker());
  guard->Capture(Asker());
  EXPECT_FLOAT_EQ(snapshot->color().a, 0) << "hidden while it is released";
  engine.Step(10);
  EXPECT_EQ(snapshot->releases(), 1);
  EXPECT_EQ(snapshot->captures(), 1);
  EXPECT_THAT(served, ::testing::ElementsAre(1, 1));
  EXPECT_TRUE(snapshot->HasCapturedTexture());
  EXPECT_NEAR(snapshot->color().a, 0.9f, 1e-4f) << "faded back to the colour it had when enabled";
}

// Counts run on from the first capture, which used release 1 and capture 1. The explicit release
// is number 2, and the waiting capture uses it instead of starting a third, so the totals end at
// two and two and the new caller gets serial 2.
TEST_F(SnapshotGuard, ACaptureDuringAReleaseStartsWhenTheReleaseEnds) {
  guard->Capture(Asker());
  engine.Step(10);
  ASSERT_TRUE(snapshot->HasCapturedTexture());
  int released = 0;
  guard->Release([&] { ++released; });
  guard->Capture(Asker());
  EXPECT_EQ(snapshot->captures(), 1) << "no capture while the texture is still held";
  engine.Step(10);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(snapshot->releases(), 2);
  EXPECT_EQ(snapshot->captures(), 2);
  EXPECT_THAT(served, ::testing::ElementsAre(1, 2));
}

// Of the two releases counted at the end, one belongs to the first capture and one is shared by
// both `Release` calls. The second call starts nothing; its callback waits and runs after the
// first one's, in the order they were asked for.
TEST_F(SnapshotGuard, AReleaseDuringAReleaseOnlyWaitsForIt) {
  guard->Capture(Asker());
  engine.Step(10);
  std::vector<char> released;
  guard->Release([&] { released.push_back('a'); });
  guard->Release([&] { released.push_back('b'); });
  // With a routine host a release takes frames, so neither callback has run when the calls return.
  EXPECT_TRUE(released.empty());
  engine.Step(10);
  EXPECT_EQ(snapshot->releases(), 2);
  EXPECT_THAT(released, ::testing::ElementsAre('a', 'b'));
  EXPECT_FALSE(snapshot->HasCapturedTexture());
}

// Constructing again with null takes the routine host away. A release then runs its callback
// before it returns, with no frame in between, and a later capture is still served, with serial 1
// as the first one made.
TEST_F(SnapshotGuard, WithoutARoutineHostTheReleaseEndsAtOnceWithAWarning) {
  guard->Construct(nullptr);
  int released = 0;
  guard->Release([&] { ++released; });
  EXPECT_EQ(released, 1);
  EXPECT_THAT(Lines(testing::CapturingLogWriter::Op::Warning), ::testing::Contains("Coroutine Manager is null"));
  guard->Capture(Asker());
  engine.Step(2);
  EXPECT_EQ(snapshot->captures(), 1);
  EXPECT_THAT(served, ::testing::ElementsAre(1));
}

// The canvas is added before the injector is constructed, because `Construct` sets the camera on
// the canvas it finds on its own object.
TEST(CanvasCameraInjectorTest, TheCanvasOnItsObjectRendersWithTheInjectedCamera) {
  auto camera = platform::engine::GameObject::Create("UiCamera")->AddComponent<platform::engine::Camera>();
  auto object = platform::engine::GameObject::Create("Popup");
  auto canvas = object->AddComponent<platform::ui::Canvas>();
  object->AddComponent<CanvasCameraInjector>()->Construct(camera);
  EXPECT_EQ(canvas->worldCamera(), camera);
  // Without a canvas there is nothing to set, and nothing fails.
  platform::engine::GameObject::Create("Bare")->AddComponent<CanvasCameraInjector>()->Construct(camera);
}

}  // namespace
}  // namespace game::ui

#if ORV_DEVELOPER_TOOLS
#include "game/ui/widgets/hud_fps.h"
#include "platform/engine/time.h"
#include "platform/ui/gui_labels.h"

namespace game::ui {
namespace {

// The time scale and the last drawn label are global state that outlives a test. Resetting both in
// the destructor also covers a test that stopped at a failed assertion, so later tests start from
// normal time.
class FrameCounter : public testing::UiTest {
 protected:
  ~FrameCounter() override {
    engine::Time::SetTimeScale(1);
    platform::ui::GuiLabels::Reset();
  }
};

// The steps run at 60 frames per real second, and the figure shown is that rate times the time
// scale: 60 × 0.5 gives "30.00" and 60 × 0.2 gives "12.00". Only the last is under fifteen, so
// only it expects red.
TEST_F(FrameCounter, ShowsGameTimeFramesPerRealSecondRedBelowFifteen) {
  struct Case {
    float timeScale;
    const char* text;
    float red;
  };
  for (const Case& c : {Case{0.5f, "30.00", 0}, Case{1, "60.00", 0}, Case{0.2f, "12.00", 1}}) {
    auto counter = engine::GameObject::Create("Fps")->AddComponent<HUDFPS>();
    engine::Time::SetTimeScale(c.timeScale);
    // One frame more than the sixty that make up a second. Each case has its own new counter, so
    // no frames are carried over from the case before.
    engine.Step(61);
    EXPECT_EQ(counter->Format(), c.text);
    EXPECT_EQ(platform::ui::GuiLabels::Last().text, c.text);
    // The usual colour has no red in it, so this one channel is enough to tell the two colours
    // apart.
    EXPECT_FLOAT_EQ(platform::ui::GuiLabels::Last().color.r, c.red);
    // The step after the destroy lets the removal take effect. A counter left from the last case
    // could otherwise draw its own label and be the one `Last` returns.
    engine::Object::Destroy(counter->gameObject().shared_from_this());
    engine.Step();
  }
}

class RenderTextureFromImage : public testing::UiTest {};

TEST_F(RenderTextureFromImage, TheCameraRendersIntoATextureTheSizeOfTheImageUntilDestroyed) {
  platform::sdk::ScopedCrashReporter reporter;
  auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  auto imageRect = engine::GameObject::Create("Raw")->AddComponent<engine::RectTransform>();
  // Fractions are chosen to show the cut: rounding 300.7 would give 301, while the texture must be
  // 300 wide.
  imageRect->SetSizeDelta({300.7f, 200.2f});
  auto image = imageRect->gameObject().AddComponent<platform::ui::RawImage>();
  auto holder = engine::GameObject::Create("Holder");
  auto init = holder->AddComponent<RenderTextureInitFromImage>();
  init->_camera = camera;
  init->_image = image;
  engine.Step();
  const auto texture = init->RenderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 300) << "truncated";
  EXPECT_EQ(texture->height(), 200);
  EXPECT_EQ(texture->depth(), 8);
  EXPECT_EQ(texture->graphicsFormat(), engine::GraphicsFormat::R8G8B8A8_UNorm);
  EXPECT_TRUE(texture->IsCreated());
  // Camera and image share one texture object, so what the camera draws is what the image shows.
  EXPECT_EQ(camera->targetTexture, texture);
  EXPECT_EQ(image->mainTexture(), texture);
  EXPECT_EQ(reporter->Logs(), (std::vector<std::string>{"RenderTextureInitFromImage init RenderTexture start",
                                                        "RenderTextureInitFromImage init RenderTexture completed"}));

  // Its parent is the scene root here: the box is the image's own size.
  EXPECT_EQ(init->GetOptimalSize(), (std::pair<int, int>{512, 256})) << "each side up to a power of two";
  // `GetOptimalSize` also writes the size it measured, with two decimals, at error level. 300.7
  // goes up to 512 and 200.2 to 256.
  EXPECT_THAT(Lines(testing::CapturingLogWriter::Op::Error), ::testing::ElementsAre("(300.70, 200.20, 0.00)"));

  // Only the holder is destroyed. The test still owns a pointer to the texture, so `IsCreated`
  // turning false shows that the component released it, not that the last owner went away.
  engine::Object::Destroy(holder.get());
  engine.Step();
  EXPECT_FALSE(texture->IsCreated());
  EXPECT_EQ(reporter->Logs(), (std::vector<std::string>{"RenderTextureInitFromImage init RenderTexture start",
                                                        "RenderTextureInitFromImage init RenderTexture completed",
                                                        "RenderTextureInitFromImage destroy RenderTexture start",
                                                        "RenderTextureInitFromImage destroy RenderTexture completed"}));
}

// The sub texts are listed by hand; being children is not what the test relies on. The last check
// looks at the duplicator's own object only, so the graphics of its children do not count.
TEST(DuplicatorWorldTextTest, ItsTextGoesToEverySubTextAndItDrawsNothing) {
  auto object = engine::GameObject::Create("Duplicator");
  auto duplicator = object->AddComponent<DuplicatorWorldText>();
  auto first = engine::GameObject::Create("First", &object->transform())->AddComponent<platform::ui::Text>();
  auto second = engine::GameObject::Create("Second", &object->transform())->AddComponent<platform::ui::Text>();
  duplicator->_subTextItems = {first, second};
  duplicator->SetText("x12");
  EXPECT_EQ(duplicator->text(), "x12");
  EXPECT_EQ(first->text(), "x12");
  EXPECT_EQ(second->text(), "x12");
  EXPECT_EQ(object->GetComponent<platform::ui::Graphic>(), nullptr) << "not a graphic of its own";
}

}  // namespace
}  // namespace game::ui
#endif

#if ORV_DEVELOPER_TOOLS
namespace game::ui {
namespace {

TEST(FishesSizeCheckControllerTest, LogsEachFishWithTheDepthOfItsWorldBox) {
  auto log = testing::CapturingLogWriter::InstallGlobal();
  auto tool = platform::engine::GameObject::Create("Tool")->AddComponent<FishesSizeCheckController>();
  // Makes a fish whose mesh sits on a child, so the tool has to look below the object it is given.
  // The scale is on that child too, which makes mesh size and world size differ unless it is 1.
  const auto fish = [](const char* name, float depth, float scale) {
    auto object = platform::engine::GameObject::Create(name);
    auto body = platform::engine::GameObject::Create("Body", &object->transform());
    body->transform().SetLocalScale({scale, scale, scale});
    auto renderer = body->AddComponent<platform::ui::SkinnedMeshRenderer>();
    renderer->sharedMesh = std::make_shared<platform::engine::Mesh>("Fish");
    // The points span 1 in x, 2 in y and `depth` in z. Pike has depth 1.5 at scale 2, so its
    // logged depth is 3.000; Perch keeps its 0.25.
    renderer->sharedMesh->vertices = {{0, 0, -depth / 2}, {1, 2, depth / 2}, {0.5f, 1, 0}};
    return object;
  };
  tool->fishes = {fish("Perch", 0.25f, 1), fish("Pike", 1.5f, 2)};
  tool->ReturnFishesSize();
  EXPECT_EQ(log->Texts(testing::CapturingLogWriter::Op::Info), (std::vector<std::string>{"Perch - 0.250", "Pike - 3.000"}));
  EXPECT_FLOAT_EQ(tool->size.x, 2) << "the last fish, in world units";
  // The logger was installed globally, so it is taken out again before the next test. The checks
  // above do not stop the test when they fail, so this line is still reached.
  Orvendal::Logger::Log::SetLogger(nullptr);
}

}  // namespace
}  // namespace game::ui
#endif
