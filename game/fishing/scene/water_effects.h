#pragma once
// The water's answer to the line: splashes where the lure lands and where
// the fish comes out, the long ripple along the line after the cast and the
// point ripple that follows the hook in the fight; and the animated shore
// of some locations, driven by its own clips' events.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"

namespace game::fishing {

using platform::engine::Vector3;

// The scene's two splash objects.
enum class SplashType : int32_t { Fish = 0, Hook = 1 };

class SplashController final : public platform::engine::Component {
 public:
  float _duration = 2;
  std::vector<std::shared_ptr<platform::ui::ParticleSystem>> _particles;

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  // Shows the object and replays the particles; the object goes after the
  // duration in scaled time. A second splash does not cancel the first's wait.
  void Splash();

  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine SplashRoutine();
};

class WaterCirclesController final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::ui::ParticleSystem> _pointRipple;
  std::shared_ptr<platform::ui::ParticleSystem> _longRipple;
  float _zOffset = 0;

  // Lays the long ripple along the line, half its length from the hook
  // towards the rod, facing away from the rod.
  void PlayLongRipple(Vector3 hookPosition, Vector3 rodPosition, float rippleLength);
  void PlayPointRipple();
  void UpdatePointRipple(Vector3 hookPosition);
  // Both stop emitting now; their objects go `disableInSeconds` of scaled
  // time later, at once for 0.
  void Stop(float disableInSeconds);

  void EnablePointRipple();
  void EnableLongRipple();
  void StopPointRipple();
  void StopLongRipple();

  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void DisableRipples();
  platform::engine::Routine DisableAfter(float seconds);
};

class WavesSpawner final : public platform::engine::Component {
 public:
  std::vector<std::shared_ptr<platform::ui::Animator>> waves;
  std::vector<std::shared_ptr<platform::ui::ParticleSystem>> splashes;
  std::vector<std::shared_ptr<platform::ui::Animator>> foamAfterWaves;

  void spawnWave(int waveID);
  void spawnSplash(int splashID);
  void spawnFoamAfterWave(int FoamWaveID);

  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The shore's offsets, tilings, alphas and wave values are written by its
// animation clips; the shore hands them on to its material and wave edge.
class Seashore final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::Material> material;
  float scrollSpeed = 0.1f;
  float yOffset = 0, xOffset = 0, yOffset2 = 0, xOffset2 = 0;
  float yTiling = 0, xTiling = 0, yTiling2 = 0, xTiling2 = 0;
  float startXOffset = 0, startYOffset = 0, startXOffset2 = 0, startYOffset2 = 0;
  std::shared_ptr<platform::engine::Material> objectMat;
  std::shared_ptr<platform::engine::GameObject> wavesSpawner;
  std::shared_ptr<platform::engine::GameObject> waveEdge;
  float waveEdgesXOffset = 0, waveEdgesYOffset = 0, waveEdgesZOffset = 0;
  float waveEdgesXScale = 0, waveEdgesYScale = 0, waveEdgesZScale = 0;
  float waveEdgesStartXOffset = 0, waveEdgesStartYOffset = 0, waveEdgesStartZOffset = 0;
  float Alpha = 0, Alpha2 = 0;
  float startDelay = 0;
  float waveSpeed = 0, waveHeight = 0;
  // The shader and the wave edge follow the animated values only while set.
  bool ExecuteInEditorFlag = false;

  void spawnWave(int ID);
  void spawnSplash(int ID);
  void spawnFoamAfterWave(int ID);
  void setScrollSpeed(float speed) { scrollSpeed = speed; }
  void changeMoveDirection() { scrollSpeed = -scrollSpeed; }
  void setActive(int flag);
  void spawnWaveEdge(int state);

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<WavesSpawner> Spawner() const;
  platform::engine::Routine StartDelay();
};

}  // namespace game::fishing
