/*
 * Records rendering work as plain command data and runs a frame over it. Passes write commands
 * into buffers, the context appends copies of them to its log, and the renderer drives features
 * and passes through a fixed sequence. Released buffers wait in a process-wide pool for reuse.
 */
#include "platform/ui/render_pipeline.h"

#include <algorithm>

namespace platform::ui {

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBuffer, FilterMode filter) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::GetTemporaryRT;
  c.target = RenderTargetIdentifier::Temporary(id);
  c.width = width;
  c.height = height;
  c.depthBufferBits = depthBuffer;
  c.filter = filter;
  commands_.push_back(std::move(c));
}

void CommandBuffer::GetTemporaryRT(int id, const RenderTextureDescriptor& descriptor, FilterMode filter) {
  GetTemporaryRT(id, descriptor.width, descriptor.height, descriptor.depthBufferBits, filter);
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::ReleaseTemporaryRT;
  c.target = RenderTargetIdentifier::Temporary(id);
  commands_.push_back(std::move(c));
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         std::shared_ptr<engine::Material> material, int pass) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::Blit;
  c.source = source;
  c.target = destination;
  c.material = std::move(material);
  c.pass = pass;
  commands_.push_back(std::move(c));
}

void CommandBuffer::SetGlobalTexture(const std::string& name, const RenderTargetIdentifier& texture) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::SetGlobalTexture;
  c.globalName = name;
  c.target = texture;
  commands_.push_back(std::move(c));
}

// The command has no depth field: the colour target goes in `target` and the depth target in
// `source`, so whoever reads this kind must take `source` as depth.
void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::SetRenderTarget;
  c.target = color;
  c.source = depth;
  commands_.push_back(std::move(c));
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, engine::Color backgroundColor) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::ClearRenderTarget;
  c.clearDepth = clearDepth;
  c.clearColor = clearColor;
  c.color = backgroundColor;
  commands_.push_back(std::move(c));
}

void CommandBuffer::DrawRenderer(const engine::Component& renderer, std::shared_ptr<engine::Material> material,
                                 int subMeshIndex, int shaderPass) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::DrawRenderer;
  // Kept as a string, so the log does not depend on the renderer's lifetime; a component without
  // an owner gives its own name.
  c.renderer = renderer.HasOwner() ? renderer.gameObject().name() : renderer.name();
  c.material = std::move(material);
  c.subMesh = subMeshIndex;
  c.pass = shaderPass;
  commands_.push_back(std::move(c));
}

namespace {
std::vector<std::shared_ptr<CommandBuffer>>& Pool() {
  static std::vector<std::shared_ptr<CommandBuffer>> pool;
  return pool;
}
}  // namespace

std::shared_ptr<CommandBuffer> CommandBufferPool::Get(const std::string& name) {
  auto& pool = Pool();
  if (pool.empty()) return std::make_shared<CommandBuffer>(name);
  auto buffer = std::move(pool.back());
  pool.pop_back();
  // Emptied on reuse, not on release, so a released buffer keeps its commands until it is handed
  // out again.
  buffer->Clear();
  buffer->SetName(name);
  return buffer;
}

void CommandBufferPool::Release(const std::shared_ptr<CommandBuffer>& buffer) {
  // Null is ignored. Duplicates are not looked for, so release a buffer once per Get, or two
  // callers would share it.
  if (buffer) Pool().push_back(buffer);
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  buffers_.push_back(buffer.name());
  // Appends copies, which lets RenderFrame clear and refill its set-up buffer between passes.
  executed_.insert(executed_.end(), buffer.commands().begin(), buffer.commands().end());
}

void ScriptableRenderContext::DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filtering,
                                            const RenderStateBlock& state) {
  culledDraws_.push_back({drawing, filtering, state});
}

void ScriptableRenderer::RenderFrame(const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features,
                                     ScriptableRenderContext& context, RenderingData& renderingData) {
  // Cleared at the start, so queuedPasses() still shows the last frame's queue after it ends.
  queued_.clear();
  for (const auto& feature : features) feature->AddRenderPasses(*this, renderingData);
  // A second loop, so that every feature has queued its passes before the first one is set up.
  for (const auto& feature : features) feature->SetupRenderPasses(*this, renderingData);
  // Sorting a copy leaves the queue in its own order, and a pass that enqueues another while
  // running does not disturb the loops below; the newcomer is not run this frame.
  auto passes = queued_;
  // Stable: events 550, 300, 550 run as 300, then the two 550s in the order they were queued.
  std::stable_sort(passes.begin(), passes.end(),
                   [](const auto& a, const auto& b) { return a->renderPassEvent < b->renderPassEvent; });
  CommandBuffer setup("Setup");
  for (const auto& pass : passes) {
    pass->Configure(setup, renderingData.cameraData.cameraTargetDescriptor);
    pass->OnCameraSetup(setup, renderingData);
    // Runs before the pass executes, so the targets it asked for come first in the log. A pass
    // that records nothing still logs a "Setup" entry.
    context.ExecuteCommandBuffer(setup);
    setup.Clear();
    pass->Execute(context, renderingData);
  }
  // Clean-up waits until all passes have executed, so a temporary texture released there remains
  // usable by later passes. One buffer serves them all, giving one "Cleanup" entry per frame, even
  // without passes.
  CommandBuffer cleanup("Cleanup");
  for (const auto& pass : passes) {
    pass->OnCameraCleanup(cleanup);
    pass->FrameCleanup(cleanup);
  }
  context.ExecuteCommandBuffer(cleanup);
}

}  // namespace platform::ui
