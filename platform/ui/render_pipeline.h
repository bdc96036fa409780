#pragma once
// The render pipeline's extension points, headless: renderer features queue
// passes, and passes record commands into pooled command buffers that a
// render context executes. Nothing is drawn; the context keeps every command
// it executed, with the sizes of the temporary textures, so tests read what
// a frame would have rendered.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_types.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"

namespace platform::ui {

// Where in the frame a pass runs.
enum class RenderPassEvent {
  BeforeRendering = 0,
  BeforeRenderingOpaques = 250,
  AfterRenderingOpaques = 300,
  AfterRenderingSkybox = 400,
  BeforeRenderingTransparents = 450,
  AfterRenderingTransparents = 500,
  BeforeRenderingPostProcessing = 550,
  AfterRenderingPostProcessing = 600,
  AfterRendering = 1000,
};

enum class FilterMode { Point, Bilinear, Trilinear };

// A render target: the camera's own ("_CameraColorTexture",
// "_CameraDepthAttachment") or a texture named by a shader property id.
struct RenderTargetIdentifier {
  std::string name;
  int id = 0;
  static RenderTargetIdentifier Named(std::string name) { return {std::move(name), 0}; }
  static RenderTargetIdentifier Temporary(int id) { return {{}, id}; }
  bool operator==(const RenderTargetIdentifier&) const = default;
};

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  int depthBufferBits = 0;
};

// One recorded command; fields that a kind does not use stay empty.
struct RenderCommand {
  enum class Kind { GetTemporaryRT, ReleaseTemporaryRT, Blit, SetGlobalTexture, SetRenderTarget, ClearRenderTarget, DrawRenderer };
  Kind kind = Kind::Blit;
  RenderTargetIdentifier target;
  RenderTargetIdentifier source;
  // Temporary textures.
  int width = 0;
  int height = 0;
  int depthBufferBits = 0;
  FilterMode filter = FilterMode::Point;
  // Blits and draws: the material and pass; -1 is every pass.
  std::shared_ptr<engine::Material> material;
  int pass = -1;
  // Global textures.
  std::string globalName;
  // Clears.
  bool clearDepth = false;
  bool clearColor = false;
  engine::Color color;
  // Draws.
  std::string renderer;
  int subMesh = 0;
};

class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void GetTemporaryRT(int id, int width, int height, int depthBuffer, FilterMode filter);
  void GetTemporaryRT(int id, const RenderTextureDescriptor& descriptor, FilterMode filter);
  void ReleaseTemporaryRT(int id);
  // Without a material: a plain copy.
  void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
            std::shared_ptr<engine::Material> material = nullptr, int pass = -1);
  void SetGlobalTexture(const std::string& name, const RenderTargetIdentifier& texture);
  void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
  void ClearRenderTarget(bool clearDepth, bool clearColor, engine::Color backgroundColor);
  void DrawRenderer(const engine::Component& renderer, std::shared_ptr<engine::Material> material, int subMeshIndex,
                    int shaderPass);
  void Clear() { commands_.clear(); }
  const std::vector<RenderCommand>& commands() const { return commands_; }

 private:
  std::string name_;
  std::vector<RenderCommand> commands_;
};

class CommandBufferPool {
 public:
  static std::shared_ptr<CommandBuffer> Get(const std::string& name = {});
  static void Release(const std::shared_ptr<CommandBuffer>& buffer);
};

enum class SortingCriteria { CommonOpaque, CommonTransparent };

struct DrawingSettings {
  std::vector<std::string> shaderTags;
  SortingCriteria sorting = SortingCriteria::CommonOpaque;
};

struct FilteringSettings {
  // Every render queue and rendering layer unless narrowed.
  bool allRenderQueues = true;
  int layerMask = -1;
  unsigned renderingLayerMask = 0xffffffffu;
};

// What a draw overrides of the render state: nothing by default.
struct RenderStateBlock {
  bool overridesNothing = true;
};

// Executes command buffers and draws culled renderers, keeping both.
class ScriptableRenderContext {
 public:
  struct CulledDraw {
    DrawingSettings drawing;
    FilteringSettings filtering;
    RenderStateBlock state;
  };

  // Copies the buffer's commands; the buffer keeps them until cleared.
  void ExecuteCommandBuffer(const CommandBuffer& buffer);
  void DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filtering, const RenderStateBlock& state);

  const std::vector<RenderCommand>& executed() const { return executed_; }
  const std::vector<CulledDraw>& culledDraws() const { return culledDraws_; }
  // The command buffers executed, by name, in order (empty ones too).
  const std::vector<std::string>& executedBuffers() const { return buffers_; }

 private:
  std::vector<RenderCommand> executed_;
  std::vector<CulledDraw> culledDraws_;
  std::vector<std::string> buffers_;
};

struct CameraData {
  engine::Camera* camera = nullptr;
  RenderTextureDescriptor cameraTargetDescriptor;
};

struct RenderingData {
  CameraData cameraData;
};

class ScriptableRenderPass {
 public:
  virtual ~ScriptableRenderPass() = default;
  RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

  virtual void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& cameraTextureDescriptor) {
    (void)cmd;
    (void)cameraTextureDescriptor;
  }
  virtual void OnCameraSetup(CommandBuffer& cmd, RenderingData& renderingData) {
    (void)cmd;
    (void)renderingData;
  }
  virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
  virtual void OnCameraCleanup(CommandBuffer& cmd) { (void)cmd; }
  virtual void FrameCleanup(CommandBuffer& cmd) { (void)cmd; }
};

class ScriptableRenderer;

class ScriptableRendererFeature {
 public:
  virtual ~ScriptableRendererFeature() = default;
  // Builds the passes, once.
  virtual void Create() = 0;
  // Per camera and frame.
  virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
  // Per camera and frame, once the camera targets are known.
  virtual void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) {
    (void)renderer;
    (void)renderingData;
  }
};

// Renders a camera's frame with the features of its renderer data: each
// feature queues its passes, the passes run in event order (queue order
// among equals) through configuration, camera set-up and execution, and
// the frame ends with their clean-ups.
class ScriptableRenderer {
 public:
  static constexpr const char* CameraColorTexture = "_CameraColorTexture";
  static constexpr const char* CameraDepthAttachment = "_CameraDepthAttachment";

  RenderTargetIdentifier cameraColorTarget() const { return RenderTargetIdentifier::Named(CameraColorTexture); }
  RenderTargetIdentifier cameraDepthTarget() const { return RenderTargetIdentifier::Named(CameraDepthAttachment); }
  void EnqueuePass(std::shared_ptr<ScriptableRenderPass> pass) { queued_.push_back(std::move(pass)); }
  const std::vector<std::shared_ptr<ScriptableRenderPass>>& queuedPasses() const { return queued_; }

  void RenderFrame(const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features,
                   ScriptableRenderContext& context, RenderingData& renderingData);

 private:
  std::vector<std::shared_ptr<ScriptableRenderPass>> queued_;
};

// A renderer of a scene object: its material instances.
class Renderer : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Material>> materials;
  // The first material instance; null without one.
  std::shared_ptr<engine::Material> material() const { return materials.empty() ? nullptr : materials.front(); }
  // The materials as assets, shared with every renderer that uses them:
  // writing one changes them all.
  std::vector<std::shared_ptr<engine::Material>> sharedMaterials;
  std::shared_ptr<engine::Material> sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
  }
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {
 public:
  std::shared_ptr<engine::Mesh> sharedMesh;
  // The bone objects, in the order of the mesh's bind poses; an entry may be
  // null when a bone is missing.
  std::vector<engine::Transform*> bones;
  void OnCloned(const engine::CloneMap& map) override {
    for (auto& bone : bones) map.Remap(bone);
  }
};

}  // namespace platform::ui
