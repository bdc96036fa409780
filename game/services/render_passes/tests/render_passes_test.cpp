/*
 * Renders single frames through the blur, reorder and grab features and checks the commands that
 * the context has executed, then checks the interface blur component after one engine step. For
 * the features, a test fills the settings and calls Create, hands the feature to Render, and
 * filters the resulting command list by kind with OfKind. The assertions therefore rest on command
 * order, sizes, passes and targets, not on pixels. The blur switch, the layer names and the screen
 * resolution are static state that outlives a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/render_passes/render_features.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/screen.h"
#include "platform/engine/tags_and_layers.h"
#include "platform/ui/widgets.h"

namespace game::services::render_passes {
namespace {

using platform::engine::GameObject;
using Kind = RenderCommand::Kind;

// Keeps the context, renderer and data of one frame together, so a test can still read the
// executed commands and the queued passes after rendering has returned.
struct Frame {
  ScriptableRenderContext context;
  ScriptableRenderer renderer;
  RenderingData data;
};

std::unique_ptr<Frame> Render(const std::shared_ptr<ScriptableRendererFeature>& feature, int width, int height,
                              platform::engine::Camera* camera = nullptr) {
  auto frame = std::make_unique<Frame>();
  frame->data.cameraData = {camera, {width, height, 24}};
  frame->renderer.RenderFrame({feature}, frame->context, frame->data);
  return frame;
}

// Returns copies in execution order, so back() is the last command of that kind and the result
// does not depend on the context.
std::vector<RenderCommand> OfKind(const ScriptableRenderContext& context, Kind kind) {
  std::vector<RenderCommand> out;
  for (const auto& c : context.executed())
    if (c.kind == kind) out.push_back(c);
  return out;
}

// The settings are filled in before Create, so the feature already has its step count, output mode
// and material when it builds its pass.
std::shared_ptr<DualBlurFeature> Blur(int downsample, bool copy = false) {
  auto blur = std::make_shared<DualBlurFeature>();
  blur->settings.downsample = downsample;
  blur->settings.copyToFramebuffer = copy;
  blur->settings.blurMaterial = std::make_shared<platform::engine::Material>("Blur", 2);
  blur->Create();
  return blur;
}

class RenderPasses : public ::testing::Test {
 protected:
  // The switch is static, so each test turns it on for itself and TearDown turns it off again;
  // otherwise one test's value would leak into the next.
  void SetUp() override { DualBlurFeature::Enabled = true; }
  void TearDown() override { DualBlurFeature::Enabled = false; }
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
};

TEST_F(RenderPasses, TheBlurHalvesDownAndDoublesUp) {
  struct Row {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  const std::vector<Row> rows = {
      {1920, 1080, {{960, 540}, {480, 270}, {240, 135}, {480, 270}, {960, 540}}},
      {1919, 1079, {{959, 539}, {479, 269}, {239, 134}, {478, 268}, {956, 536}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.width);
    auto frame = Render(Blur(2), row.width, row.height);
    std::vector<std::pair<int, int>> sizes;
    for (const auto& c : OfKind(frame->context, Kind::GetTemporaryRT)) sizes.emplace_back(c.width, c.height);
    EXPECT_EQ(sizes, row.sizes);
    std::vector<int> passes;
    for (const auto& c : OfKind(frame->context, Kind::Blit)) passes.push_back(c.pass);
    // With two steps there are five blits: three with pass 0 on the way down and two with pass 1
    // on the way up, matching the five sizes above.
    EXPECT_EQ(passes, (std::vector<int>{0, 0, 0, 1, 1}));
  }
}

TEST_F(RenderPasses, TheResultIsPublishedOrCopiedBack) {
  auto published = Render(Blur(1), 800, 600);
  const auto globals = OfKind(published->context, Kind::SetGlobalTexture);
  ASSERT_EQ(globals.size(), 1u);
  EXPECT_EQ(globals[0].globalName, "_blurTexture");
  // A newly made renderer serves as the reference here, which works because the camera target's
  // identifier compares equal between renderer instances.
  for (const auto& blit : OfKind(published->context, Kind::Blit)) EXPECT_NE(blit.target, ScriptableRenderer().cameraColorTarget());

  auto copied = Render(Blur(1, true), 800, 600);
  EXPECT_TRUE(OfKind(copied->context, Kind::SetGlobalTexture).empty());
  const auto last = OfKind(copied->context, Kind::Blit).back();
  EXPECT_EQ(last.target, ScriptableRenderer().cameraColorTarget());
  // The copy back carries pass -1, which sets it apart from the blur blits with passes 0 and 1.
  EXPECT_EQ(last.pass, -1);
}

TEST_F(RenderPasses, NoBlurPassWithoutAUsableStepCountOrWhileDisabled) {
  for (int downsample : {0, 6}) {
    SCOPED_TRACE(downsample);
    // Clearing the log for each value makes the count below cover one refused step count, so 0 and
    // 6 must each report exactly one error.
    log->Clear();
    auto frame = Render(Blur(downsample), 800, 600);
    EXPECT_TRUE(frame->renderer.queuedPasses().empty());
    EXPECT_EQ(log->Texts(platform::engine::LogType::Error).size(), 1u);
  }
  DualBlurFeature::Enabled = false;
  auto blur = Blur(2);
  auto frame = Render(blur, 800, 600);
  EXPECT_TRUE(frame->renderer.queuedPasses().empty());
  // A source still equal to the default identifier shows that the disabled feature did not even
  // set its pass up, besides not queueing it.
  EXPECT_EQ(blur->scriptablePass->source, RenderTargetIdentifier{});
}

TEST_F(RenderPasses, TheRodIsDrawnOverAClearedDepthAndLeftOutOfTheCamera) {
  platform::engine::LayerMask::SetLayerName(8, "FishingRod");
  auto rod = GameObject::Create("Rod");
  platform::engine::Tags::SetTag(*rod, "FishingRod");
  auto skin = rod->AddComponent<SkinnedMeshRenderer>();
  // Three submeshes meet three materials, so the draws can be checked pair by pair: material a on
  // submesh 0, b on 1 and c on 2.
  skin->sharedMesh = std::make_shared<platform::engine::Mesh>("RodMesh", 3);
  skin->materials = {std::make_shared<platform::engine::Material>("a"), std::make_shared<platform::engine::Material>("b"),
                     std::make_shared<platform::engine::Material>("c")};
  // Carries the same tag but has no skinned mesh. The exact draw list at the end proves that such
  // an object is passed over without adding a draw.
  platform::engine::Tags::SetTag(*GameObject::Create("Rod without a skin"), "FishingRod");
  auto camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
  auto reorder = std::make_shared<ReorderFeature>();
  reorder->Create();
  auto frame = Render(reorder, 800, 600, camera.get());
  // Only the rod's layer bit may go: bit 8 is cleared from the mask, while bit 0 has to survive.
  EXPECT_EQ(camera->cullingMask & (1 << 8), 0);
  EXPECT_NE(camera->cullingMask & 1, 0);
  const auto clears = OfKind(frame->context, Kind::ClearRenderTarget);
  ASSERT_EQ(clears.size(), 1u);
  // Depth is cleared so that the scene cannot hide the rod, and colour is kept so that the scene
  // stays visible behind it.
  EXPECT_TRUE(clears[0].clearDepth);
  EXPECT_FALSE(clears[0].clearColor);
  std::vector<std::string> draws;
  for (const auto& c : OfKind(frame->context, Kind::DrawRenderer))
    draws.push_back(c.renderer + "/" + c.material->name() + "/" + std::to_string(c.subMesh));
  EXPECT_EQ(draws, (std::vector<std::string>{"Rod/a/0", "Rod/b/1", "Rod/c/2"}));
}

TEST_F(RenderPasses, TheGrabCopiesTheCameraAndDrawsTheChosenLayers) {
  auto grab = std::make_shared<GrabScreenFeature>();
  grab->settings.LayerMask = 1 << 4;
  grab->Create();
  auto frame = Render(grab, 800, 600);
  const auto blits = OfKind(frame->context, Kind::Blit);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0].material, nullptr);
  EXPECT_EQ(OfKind(frame->context, Kind::SetGlobalTexture).at(0).globalName, "_GrabPassTransparent");
  ASSERT_EQ(frame->context.culledDraws().size(), 1u);
  // The setting is a bit mask, not a layer index, and has to reach the culled draw unchanged:
  // layer 4 is the value 16.
  EXPECT_EQ(frame->context.culledDraws()[0].filtering.layerMask, 1 << 4);
}

TEST_F(RenderPasses, TheInterfaceBlurHasTheSamePixelSizeAlongBothAxes) {
  struct Row {
    int width, height;
    float x, y;
  };
  // The longer axis gets the smaller value, in the ratio of the shorter side to the longer. At
  // 2000 by 1000 an amount of 3 gives x = 3 * 1000 / 2000 = 1.5 and y = 3, so x times width equals
  // y times height.
  for (const auto& row : std::vector<Row>{{2000, 1000, 1.5f, 3}, {1000, 2000, 3, 1.5f}, {1000, 1000, 3, 3}}) {
    SCOPED_TRACE(row.width);
    platform::engine::Screen::SetResolution(row.width, row.height);
    auto object = GameObject::Create("Backdrop");
    auto image = object->AddComponent<platform::ui::Image>();
    image->material = std::make_shared<platform::engine::Material>("UiBlur");
    auto blur = object->AddComponent<PixelPerfectBlur>();
    blur->m_blurAmount = 3;
    engine.Step();
    EXPECT_FLOAT_EQ(image->material->GetFloat("BlurX"), row.x);
    EXPECT_FLOAT_EQ(image->material->GetFloat("BlurY"), row.y);
  }
  // The resolution is static, so a fixed size is set again for whatever runs next.
  platform::engine::Screen::SetResolution(1920, 1080);
}

}  // namespace
}  // namespace game::services::render_passes
