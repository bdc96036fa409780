#pragma once
// Rendering-quality settings as holders: headless nothing renders, so each
// keeps the value the game set for tests to read.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace platform::ui {

// A render pipeline asset: the settings one quality level renders with.
class RenderPipelineAsset final : public engine::Object {
 public:
  explicit RenderPipelineAsset(std::string name, float renderScale = 1.0f)
      : Object(std::move(name)), renderScale(renderScale) {}
  float renderScale;
};

struct QualitySettings {
  // The active pipeline asset; null until one is set.
  static inline std::shared_ptr<RenderPipelineAsset> renderPipeline;
  // Frames per vertical blank: 0 does not wait for it.
  static inline int vSyncCount = 1;
  // The names of the quality levels, by index.
  static const std::vector<std::string>& names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High"};
    return levels;
  }
};

struct Physics {
  static inline bool autoSimulation = true;
};

enum class SimulationMode2D { FixedUpdate, Update, Script };

struct Physics2D {
  static inline SimulationMode2D simulationMode = SimulationMode2D::FixedUpdate;
};

// Global shader keywords and the order in which they were switched.
class Shader {
 public:
  static void EnableKeyword(const std::string& keyword);
  static void DisableKeyword(const std::string& keyword);
  static bool IsKeywordEnabled(const std::string& keyword);
  // "+KEYWORD" for each enable and "-KEYWORD" for each disable, in order.
  static const std::vector<std::string>& KeywordHistory();
  // The same id for the same name within a process.
  static int PropertyToID(const std::string& name);
  // Back to a fresh process: no keyword, no history, and the other holders
  // of this header at their first values.
  static void ResetRenderState();
};

enum class CameraOverrideOption { Off, On, UsePipelineSettings };
enum class AntialiasingMode { None, FastApproximateAntialiasing, SubpixelMorphologicalAntiAliasing };

// The pipeline's per-camera data, a component beside the camera.
class CameraRenderData final : public engine::Component {
 public:
  bool renderShadows = true;
  CameraOverrideOption requiresColorOption = CameraOverrideOption::UsePipelineSettings;
  bool requiresDepthTexture = false;
  AntialiasingMode antialiasing = AntialiasingMode::FastApproximateAntialiasing;
  bool dithering = true;
  bool allowXRRendering = true;
};

class ParticleSystem final : public engine::Component {
 public:
  struct EmissionModule {
    bool enabled = true;
  };
  EmissionModule emission;
  // Counts the plays; with `withChildren` the systems below it play too.
  // A played system is playing until it is stopped.
  void Play(bool withChildren = true) {
    ForEach(withChildren, [](ParticleSystem& system) {
      ++system.playCount;
      system.playing_ = true;
    });
  }
  void Stop(bool withChildren = true) {
    ForEach(withChildren, [](ParticleSystem& system) {
      ++system.stopCount;
      system.playing_ = false;
    });
  }
  // Removes the live particles; with `withChildren` those below it too.
  void Clear(bool withChildren = true) {
    ForEach(withChildren, [](ParticleSystem& system) { ++system.clearCount; });
  }
  bool isPlaying() const { return playing_; }
  // Seconds into the effect; setting 0 rewinds it.
  float time = 0;
  int playCount = 0;
  int stopCount = 0;
  int clearCount = 0;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren || !HasOwner()) return;
    for (const auto& child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
      if (child.get() != this) f(*child);
  }
  bool playing_ = false;
};

// Draws the particle systems below it inside the interface, enlarged by
// `scale` so that effects keep their size against the canvas.
class ParticleLayer final : public engine::Component {
 public:
  float scale = 1;
};

}  // namespace platform::ui
