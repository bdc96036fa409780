/*
 * Builds renderer features from a JSON asset and records their drawing work for each frame. A
 * feature's settings are filled first, then Create makes its passes, which the feature hands to
 * the renderer every frame. Each pass records into a pooled command buffer, submits it to the
 * context and returns it. Textures that later draws may sample stay allocated after Execute and
 * are released in FrameCleanup. Separately, a UI component scales its blur material to the
 * screen's shape.
 */
#include "game/services/render_passes/render_features.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log_console.h"
#include "platform/engine/screen.h"
#include "platform/engine/tags_and_layers.h"
#include "platform/ui/render_quality.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::services::render_passes {

using platform::engine::Material;

// The settings are copied, so editing them on the feature has no effect on this pass until Create
// runs again.
DualBlurPass::DualBlurPass(std::string profilerTag, const DualBlurSettings& settings)
    : blurMaterial(settings.blurMaterial),
      downsample(settings.downsample),
      copyToFramebuffer(settings.copyToFramebuffer),
      targetName(settings.targetName),
      profilerTag(std::move(profilerTag)) {
  renderPassEvent = settings.renderPassEvent;
  for (int i = 0; i < MaxSteps; ++i) {
    _blurBuffer1[static_cast<size_t>(i)] = Shader::PropertyToID("_BlurBuffer1_" + std::to_string(i));
    _blurBuffer2[static_cast<size_t>(i)] = Shader::PropertyToID("_BlurBuffer2_" + std::to_string(i));
  }
}

// For a 1920x1080 camera and downsample 2, the half texture is 960x540, the down steps give
// 480x270 and 240x135, and the up steps return to 480x270 and 960x540. The result is thus about
// half the camera's size. Halving drops remainders: with 3 steps 135 becomes 67, and the way up
// ends at 536 rows, not 540.
void DualBlurPass::Execute(ScriptableRenderContext& context, RenderingData& renderingData) {
  auto cmd = CommandBufferPool::Get(profilerTag);
  const auto& descriptor = renderingData.cameraData.cameraTargetDescriptor;
  const int half = Shader::PropertyToID("_DualBlurHalf");
  int width = descriptor.width / 2;
  int height = descriptor.height / 2;
  cmd->GetTemporaryRT(half, width, height, 0, FilterMode::Bilinear);
  cmd->Blit(source, RenderTargetIdentifier::Temporary(half), blurMaterial, 0);
  int current = half;
  for (int i = 0; i < downsample; ++i) {
    width /= 2;
    height /= 2;
    const int target = _blurBuffer1[static_cast<size_t>(i)];
    cmd->GetTemporaryRT(target, width, height, 0, FilterMode::Bilinear);
    // Marks the slot as taken, so FrameCleanup releases only what this pass really allocated.
    _held1[static_cast<size_t>(i)] = true;
    cmd->Blit(RenderTargetIdentifier::Temporary(current), RenderTargetIdentifier::Temporary(target), blurMaterial, 0);
    current = target;
  }
  // Starts from the smallest texture and counts down, so the final and largest result lands in
  // slot 0 of the second set.
  for (int i = downsample - 1; i >= 0; --i) {
    width *= 2;
    height *= 2;
    const int target = _blurBuffer2[static_cast<size_t>(i)];
    cmd->GetTemporaryRT(target, width, height, 0, FilterMode::Bilinear);
    _held2[static_cast<size_t>(i)] = true;
    cmd->Blit(RenderTargetIdentifier::Temporary(current), RenderTargetIdentifier::Temporary(target), blurMaterial, 1);
    current = target;
  }
  // The result either overwrites the camera image or is published under targetName. A published
  // texture is sampled after this method returns, so it is not released here.
  if (copyToFramebuffer)
    cmd->Blit(RenderTargetIdentifier::Temporary(current), source, blurMaterial, -1);
  else
    cmd->SetGlobalTexture(targetName, RenderTargetIdentifier::Temporary(current));
  // Only the first down step reads the half texture. With at least one step, which Create ensures,
  // current refers to another texture by now.
  cmd->ReleaseTemporaryRT(half);
  context.ExecuteCommandBuffer(*cmd);
  cmd->Clear();
  CommandBufferPool::Release(cmd);
}

void DualBlurPass::FrameCleanup(CommandBuffer& cmd) {
  for (int i = 0; i < downsample; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (_held1[slot]) cmd.ReleaseTemporaryRT(_blurBuffer1[slot]);
    if (_held2[slot]) cmd.ReleaseTemporaryRT(_blurBuffer2[slot]);
    // Resetting the flags keeps a frame in which Execute did not run from releasing the same
    // textures again.
    _held1[slot] = _held2[slot] = false;
  }
}

void DualBlurFeature::Create() {
  // Dropped before the check, so rejected settings do not leave an earlier pass running. The two
  // methods below treat a null pass as nothing to do.
  scriptablePass = nullptr;
  if (settings.downsample < 1 || settings.downsample > DualBlurPass::MaxSteps) {
    platform::engine::EngineLog::LogError("[DualBlurFeature] downsample " + std::to_string(settings.downsample) +
                                          " is outside 1 to 5; the blur pass is not queued.");
    return;
  }
  scriptablePass = std::make_shared<DualBlurPass>("DualBlur", settings);
}

void DualBlurFeature::AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) {
  // Enabled is static, so one switch governs all dual blur features.
  if (Enabled && scriptablePass) renderer.EnqueuePass(scriptablePass);
}

void DualBlurFeature::SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData&) {
  if (Enabled && scriptablePass) scriptablePass->Setup(renderer.cameraColorTarget());
}

// The id is read through this->settings because the parameter of that name has already been moved
// from. It relies on settings being declared before tempColorTarget, as members are initialised in
// declaration order.
GrabScreenFeature::GrabPass::GrabPass(Settings settings)
    : settings(std::move(settings)), tempColorTarget(Shader::PropertyToID(this->settings.TextureName)) {
  renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
}

void GrabScreenFeature::GrabPass::Configure(CommandBuffer& cmd, const RenderTextureDescriptor& cameraTextureDescriptor) {
  cmd.GetTemporaryRT(tempColorTarget, cameraTextureDescriptor, FilterMode::Point);
  // The name is bound to the texture, not to its present contents, so binding before Execute has
  // filled it is enough for later draws.
  cmd.SetGlobalTexture(settings.TextureName, RenderTargetIdentifier::Temporary(tempColorTarget));
}

void GrabScreenFeature::GrabPass::Execute(ScriptableRenderContext& context, RenderingData&) {
  auto cmd = CommandBufferPool::Get();
  context.ExecuteCommandBuffer(*cmd);
  cmd->Clear();
  cmd->Blit(cameraTarget, RenderTargetIdentifier::Temporary(tempColorTarget));
  context.ExecuteCommandBuffer(*cmd);
  CommandBufferPool::Release(cmd);
}

// Held until the end of the frame because the draws of RenderPass, which come after the copy, may
// sample it.
void GrabScreenFeature::GrabPass::FrameCleanup(CommandBuffer& cmd) { cmd.ReleaseTemporaryRT(tempColorTarget); }

GrabScreenFeature::RenderPass::RenderPass(Settings settings) : settings(std::move(settings)) {
  // One step after the grab pass's event, so the copy is complete before these objects are drawn.
  renderPassEvent = static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRenderingTransparents) + 1);
  m_FilteringSettings.layerMask = this->settings.LayerMask;
}

void GrabScreenFeature::RenderPass::Execute(ScriptableRenderContext& context, RenderingData&) {
  auto cmd = CommandBufferPool::Get();
  context.ExecuteCommandBuffer(*cmd);
  cmd->Clear();
  // Goes straight to the context rather than through cmd. Only renderers in the chosen layers
  // whose shader has one of the listed tags are drawn, in the sorting order for transparent
  // objects.
  context.DrawRenderers({m_ShaderTagIdList, SortingCriteria::CommonTransparent}, m_FilteringSettings, m_RenderStateBlock);
  context.ExecuteCommandBuffer(*cmd);
  CommandBufferPool::Release(cmd);
}

void GrabScreenFeature::Create() {
  grabPass = std::make_shared<GrabPass>(settings);
  renderPass = std::make_shared<RenderPass>(settings);
}

void GrabScreenFeature::AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) {
  // The camera target is taken anew each frame, before the pass is queued, since Execute copies
  // from whatever was last set.
  grabPass->Setup(renderer.cameraColorTarget());
  renderer.EnqueuePass(grabPass);
  renderer.EnqueuePass(renderPass);
}

void ReorderFeature::Create() {
  pass = std::make_shared<ReorderPass>();
  pass->renderPassEvent = setting.renderPassEvent;
  // The same name is used as a layer here and as a tag in Execute, so a rod object needs both: the
  // layer hides it from the camera, the tag gets it drawn again.
  pass->mask = platform::engine::LayerMask::GetMask({FishingRod});
}

void ReorderFeature::AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) { renderer.EnqueuePass(pass); }

void ReorderFeature::ReorderPass::OnCameraSetup(CommandBuffer&, RenderingData& renderingData) {
  // Clears only the rod's bit: a mask of 256 removes layer 8 and leaves the others. Repeating this
  // every frame changes nothing further.
  if (auto* camera = renderingData.cameraData.camera) camera->cullingMask &= ~mask;
}

void ReorderFeature::ReorderPass::Execute(ScriptableRenderContext& context, RenderingData&) {
  auto cmd = CommandBufferPool::Get();
  cmd->SetRenderTarget(RenderTargetIdentifier::Named(ScriptableRenderer::CameraColorTexture),
                       RenderTargetIdentifier::Named(ScriptableRenderer::CameraDepthAttachment));
  // Depth is cleared but colour is kept, so the scene stays visible while its geometry no longer
  // hides the rod. The rod's own parts can still be depth-tested against each other.
  cmd->ClearRenderTarget(true, false, platform::engine::Color{0, 0, 0, 1});
  // Looked up every frame, so rods that appear or vanish need no registration.
  for (const auto& rod : platform::engine::Tags::FindGameObjectsWithTag(FishingRod)) {
    auto renderer = rod->GetComponent<SkinnedMeshRenderer>();
    if (!renderer || !renderer->sharedMesh) continue;
    const auto& materials = renderer->materials;
    for (int i = 0; i < renderer->sharedMesh->subMeshCount(); ++i) {
      // Materials pair with submeshes by index. With 3 submeshes and 2 materials the last one gets
      // null instead of a read past the end of the list.
      const auto material = static_cast<size_t>(i) < materials.size() ? materials[static_cast<size_t>(i)] : nullptr;
      cmd->DrawRenderer(*renderer, material, i, 0);
    }
  }
  context.ExecuteCommandBuffer(*cmd);
  CommandBufferPool::Release(cmd);
}

void PixelPerfectBlur::SetPixelSize() {
  auto image = GetComponent<platform::ui::Image>();
  if (!image || !image->material) return;
  // The casts avoid integer division. At 1920x1080 the ratio is about 1.78, so an amount of 4
  // gives BlurY 4 and BlurX 2.25; at 1080x1920 the ratio is 0.5625 and the two values swap. The
  // longer side gets the smaller amount.
  const float a = static_cast<float>(platform::engine::Screen::width()) / static_cast<float>(platform::engine::Screen::height());
  image->material->SetFloat("BlurY", a > 1 ? m_blurAmount : m_blurAmount * a);
  image->material->SetFloat("BlurX", a > 1 ? m_blurAmount / a : m_blurAmount);
}

std::shared_ptr<RendererData> RendererData::FromDesignerValues(const std::string& json, const std::string& assetName) {
  auto data = std::make_shared<RendererData>();
  try {
    const auto values = nlohmann::json::parse(json);
    for (const auto& entry : values.value("rendererFeatures", nlohmann::json::array())) {
      const auto kind = entry.at("feature").get<std::string>();
      std::shared_ptr<ScriptableRendererFeature> feature;
      if (kind == "DualBlurFeature") {
        auto blur = std::make_shared<DualBlurFeature>();
        // The range is not tested here. Create logs a bad count and makes no pass, yet the feature
        // still joins the list.
        blur->settings.downsample = entry.value("downsample", blur->settings.downsample);
        blur->settings.copyToFramebuffer = entry.value("copyToFramebuffer", blur->settings.copyToFramebuffer);
        blur->settings.targetName = entry.value("targetName", blur->settings.targetName);
        blur->settings.blurMaterial = std::make_shared<Material>(entry.value("blurMaterial", std::string("DualBlur")), 2);
        feature = blur;
      } else if (kind == "GrabScreenFeature") {
        auto grab = std::make_shared<GrabScreenFeature>();
        grab->settings.TextureName = entry.value("TextureName", grab->settings.TextureName);
        grab->settings.LayerMask = platform::engine::LayerMask::GetMask(entry.value("Layers", std::vector<std::string>{}));
        feature = grab;
      } else if (kind == "ReorderFeature") {
        feature = std::make_shared<ReorderFeature>();
      } else {
        // One unknown kind rejects the whole asset, including the features already built.
        throw platform::FormatException(assetName + ": the renderer feature '" + kind + "' is unknown.");
      }
      // Must follow the settings above, because Create copies them into the passes.
      feature->Create();
      data->rendererFeatures.push_back(std::move(feature));
    }
  } catch (const nlohmann::json::exception& e) {
    throw platform::FormatException(assetName + " is malformed: " + e.what());
  }
  return data;
}

}  // namespace game::services::render_passes
