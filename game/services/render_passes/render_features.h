#pragma once
// Renderer features the game adds to the pipeline:
// - dual blur: the camera image blurred by down- and up-sampling, published
//   as a global texture or copied back, only while Enabled;
// - grab screen: the camera image after the transparent objects copied to
//   a global texture, then the transparent objects of chosen layers drawn;
// - reorder: the fishing rod drawn after the opaque objects over a cleared
//   depth, the camera's own passes no longer drawing its layer.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/render_pipeline.h"

namespace game::services::render_passes {

using namespace platform::ui;

struct DualBlurSettings {
  RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
  // Pass 0 filters while down-sampling, pass 1 while up-sampling.
  std::shared_ptr<platform::engine::Material> blurMaterial;
  // Steps per direction, 1 to 5.
  int downsample = 1;
  bool copyToFramebuffer = false;
  std::string targetName = "_blurTexture";
};

class DualBlurPass final : public ScriptableRenderPass {
 public:
  static constexpr int MaxSteps = 5;

  DualBlurPass(std::string profilerTag, const DualBlurSettings& settings);
  void Setup(const RenderTargetIdentifier& source) { this->source = source; }
  void Execute(ScriptableRenderContext& context, RenderingData& renderingData) override;
  void FrameCleanup(CommandBuffer& cmd) override;

  std::shared_ptr<platform::engine::Material> blurMaterial;
  int downsample;
  bool copyToFramebuffer;
  std::string targetName;
  std::string profilerTag;
  RenderTargetIdentifier source;

 private:
  std::array<int, MaxSteps> _blurBuffer1{};
  std::array<int, MaxSteps> _blurBuffer2{};
  std::array<bool, MaxSteps> _held1{};
  std::array<bool, MaxSteps> _held2{};
};

class DualBlurFeature final : public ScriptableRendererFeature {
 public:
  // Set by the fishing scene's blur controller while the background blurs.
  static inline bool Enabled = false;

  DualBlurSettings settings;
  std::shared_ptr<DualBlurPass> scriptablePass;

  // A step count outside 1 to 5 gives one error line and no pass: the
  // buffers have five slots, and with no step the result would be the
  // texture the pass releases.
  void Create() override;
  void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
  void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) override;
};

class GrabScreenFeature final : public ScriptableRendererFeature {
 public:
  struct Settings {
    std::string TextureName = "_GrabPassTransparent";
    int LayerMask = 0;
  };

  class GrabPass final : public ScriptableRenderPass {
   public:
    explicit GrabPass(Settings settings);
    void Setup(const RenderTargetIdentifier& cameraTarget) { this->cameraTarget = cameraTarget; }
    void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& cameraTextureDescriptor) override;
    void Execute(ScriptableRenderContext& context, RenderingData& renderingData) override;
    void FrameCleanup(CommandBuffer& cmd) override;

    Settings settings;
    int tempColorTarget;
    RenderTargetIdentifier cameraTarget;
  };

  class RenderPass final : public ScriptableRenderPass {
   public:
    explicit RenderPass(Settings settings);
    void Execute(ScriptableRenderContext& context, RenderingData& renderingData) override;

    Settings settings;
    std::vector<std::string> m_ShaderTagIdList{"SRPDefaultUnlit", "UniversalForward", "LightweightForward"};
    FilteringSettings m_FilteringSettings;
    RenderStateBlock m_RenderStateBlock;
  };

  Settings settings;
  std::shared_ptr<GrabPass> grabPass;
  std::shared_ptr<RenderPass> renderPass;

  void Create() override;
  void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
};

class ReorderFeature final : public ScriptableRendererFeature {
 public:
  static constexpr const char* FishingRod = "FishingRod";

  struct Setting {
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    std::string Layer = FishingRod;
  };

  class ReorderPass final : public ScriptableRenderPass {
   public:
    void OnCameraSetup(CommandBuffer& cmd, RenderingData& renderingData) override;
    void Execute(ScriptableRenderContext& context, RenderingData& renderingData) override;
    int mask = 0;
  };

  Setting setting;
  std::shared_ptr<ReorderPass> pass;

  void Create() override;
  void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
};

// Sets a UI blur material's amounts from the screen's aspect ratio when it
// starts, so the blur spans the same pixels along both axes.
class PixelPerfectBlur final : public platform::engine::Component {
 public:
  float m_blurAmount = 0;
  void SetPixelSize();

 protected:
  void Start() override { SetPixelSize(); }
};

// The renderer's features, in order, as its data asset lists them.
class RendererData {
 public:
  static constexpr const char* AssetName = "RendererData.json";
  std::vector<std::shared_ptr<ScriptableRendererFeature>> rendererFeatures;

  // { "rendererFeatures": [ { "feature": "DualBlurFeature" | "GrabScreenFeature"
  // | "ReorderFeature", and the feature's settings } ] }, each feature created;
  // FormatException naming `assetName` for a malformed entry or an unknown feature.
  static std::shared_ptr<RendererData> FromDesignerValues(const std::string& json, const std::string& assetName);
};

}  // namespace game::services::render_passes
