/*
 * Plays the effects on and around the water. Splashes and ripples switch their objects on, start
 * particles and hide the objects again, at once or through a timed routine. The waves spawner
 * picks animators and particles by index and resets an animator before triggering it. The seashore
 * forwards its splash and foam calls to that spawner and, while its flag is set, copies its fields
 * into the material and the wave edge on each update.
 */
#include "game/fishing/scene/water_effects.h"

#include <cmath>

#include "platform/engine/transform.h"
#include "platform/ui/render_pipeline.h"

namespace game::fishing {

using platform::engine::Quaternion;

Vector3 SplashController::Position() const { return transform().position(); }
void SplashController::SetPosition(Vector3 position) { transform().SetPosition(position); }

void SplashController::Splash() {
  // The object is switched on before the routine starts, since the routine belongs to this object
  // and ends by hiding it.
  gameObject().SetActive(true);
  StartRoutine(SplashRoutine());
}

platform::engine::Routine SplashController::SplashRoutine() {
  for (const auto& particle : _particles) {
    if (!particle) continue;
    // Particles left from an earlier splash are removed first, so each play begins empty.
    particle->Clear(true);
    particle->Play(true);
  }
  // The duration has to outlast the particles, as hiding the object cuts off whatever still plays.
  co_yield platform::engine::WaitForSeconds{_duration};
  gameObject().SetActive(false);
}

void SplashController::OnCloned(const platform::engine::CloneMap& map) {
  // Taken by reference, so that the remapped pointer lands in the list itself and not in a copy.
  for (auto& particle : _particles) map.Remap(particle);
}

// Centres the ripple half its length from the hook toward the rod, keeps its own height and points
// its forward axis from rod to hook. With the hook at x 0, z 0, the rod at x 3, z 4 and
// rippleLength 5, the direction is (0.6, 0.8) and the centre x 1.5, z 2.
void WaterCirclesController::PlayLongRipple(Vector3 hookPosition, Vector3 rodPosition, float rippleLength) {
  EnableLongRipple();
  StopPointRipple();
  Vector3 d{rodPosition.x - hookPosition.x, 0, rodPosition.z - hookPosition.z};
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  // A hook almost straight below the rod has no usable direction; the zero vector avoids dividing
  // by nearly nothing and leaves the ripple centred on the hook.
  d = length < 1e-5f ? Vector3{} : Vector3{d.x / length, 0, d.z / length};
  // Checked only after the switch, so the point ripple stops even when there is no long one.
  if (!_longRipple) return;
  auto& ripple = _longRipple->transform();
  ripple.SetPosition({hookPosition.x + d.x * rippleLength / 2, ripple.position().y, hookPosition.z + d.z * rippleLength / 2});
  ripple.SetRotation(Quaternion::LookRotation(Vector3{-d.x, 0, -d.z}));
}

void WaterCirclesController::PlayPointRipple() {
  EnablePointRipple();
  StopLongRipple();
}

// Only moves the ripple and does not start it. It keeps its own height and sits _zOffset nearer in
// z: hook z 8 and offset 0.5 give 7.5.
void WaterCirclesController::UpdatePointRipple(Vector3 hookPosition) {
  if (!_pointRipple) return;
  auto& ripple = _pointRipple->transform();
  ripple.SetPosition({hookPosition.x, ripple.position().y, hookPosition.z - _zOffset});
}

void WaterCirclesController::Stop(float disableInSeconds) {
  StopPointRipple();
  StopLongRipple();
  // A delay keeps the stopped ripples' objects on for that long; zero hides them within this call.
  if (disableInSeconds == 0)
    DisableRipples();
  else
    StartRoutine(DisableAfter(disableInSeconds));
}

platform::engine::Routine WaterCirclesController::DisableAfter(float seconds) {
  co_yield platform::engine::WaitForSeconds{seconds};
  DisableRipples();
}

void WaterCirclesController::DisableRipples() {
  if (_pointRipple) _pointRipple->gameObject().SetActive(false);
  if (_longRipple) _longRipple->gameObject().SetActive(false);
}

void WaterCirclesController::EnablePointRipple() {
  if (!_pointRipple) return;
  _pointRipple->gameObject().SetActive(true);
  _pointRipple->Play(true);
}

void WaterCirclesController::EnableLongRipple() {
  if (!_longRipple) return;
  _longRipple->gameObject().SetActive(true);
  _longRipple->Play(true);
}

void WaterCirclesController::StopPointRipple() {
  if (_pointRipple) _pointRipple->Stop(true);
}

void WaterCirclesController::StopLongRipple() {
  if (_longRipple) _longRipple->Stop(true);
}

void WaterCirclesController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_pointRipple);
  map.Remap(_longRipple);
}

namespace {
// Back to the default state with the parameters cleared, as an animator does
// when it is switched off; a recording's playback is not modelled, so there
// is none to stop first.
void Rebind(platform::ui::Animator& animator) {
  // With the keep flag on, switching off would preserve the state and nothing would be reset, so
  // it is lowered for the toggle and put back afterwards.
  const bool keep = animator.keepAnimatorStateOnDisable;
  animator.keepAnimatorStateOnDisable = false;
  const bool enabled = animator.enabled();
  animator.SetEnabled(false);
  // Returns to the earlier setting, so an animator that was off stays off.
  animator.SetEnabled(enabled);
  animator.keepAnimatorStateOnDisable = keep;
}
}  // namespace

// An index outside the list or an empty slot is ignored: with three waves, 0 to 2 can play.
void WavesSpawner::spawnWave(int waveID) {
  if (waveID < 0 || static_cast<size_t>(waveID) >= waves.size() || !waves[waveID]) return;
  // The reset comes before the trigger; the other way round it would clear the trigger along with
  // the other parameters.
  Rebind(*waves[waveID]);
  waves[waveID]->SetTrigger("waveStart");
}

void WavesSpawner::spawnSplash(int splashID) {
  if (splashID < 0 || static_cast<size_t>(splashID) >= splashes.size() || !splashes[splashID]) return;
  splashes[splashID]->Play(true);
}

void WavesSpawner::spawnFoamAfterWave(int FoamWaveID) {
  if (FoamWaveID < 0 || static_cast<size_t>(FoamWaveID) >= foamAfterWaves.size() || !foamAfterWaves[FoamWaveID]) return;
  auto& foam = *foamAfterWaves[FoamWaveID];
  Rebind(foam);
  foam.SetTrigger("startAnimation");
}

void WavesSpawner::OnCloned(const platform::engine::CloneMap& map) {
  for (auto& wave : waves) map.Remap(wave);
  for (auto& splash : splashes) map.Remap(splash);
  for (auto& foam : foamAfterWaves) map.Remap(foam);
}

// Looked up anew on each call, so the result follows the object now assigned; it is null without
// an object or without the component on it.
std::shared_ptr<WavesSpawner> Seashore::Spawner() const { return wavesSpawner ? wavesSpawner->GetComponent<WavesSpawner>() : nullptr; }

void Seashore::spawnWave(int) {}

void Seashore::spawnSplash(int ID) {
  if (auto spawner = Spawner()) spawner->spawnSplash(ID);
}

void Seashore::spawnFoamAfterWave(int ID) {
  if (auto spawner = Spawner()) spawner->spawnFoamAfterWave(ID);
}

// Only 1 shows the object; any other value hides it, 2 as well as 0.
void Seashore::setActive(int flag) { gameObject().SetActive(flag == 1); }

// 0 stops the effect, 1 restarts it, and other values leave it as it is.
void Seashore::spawnWaveEdge(int state) {
  if (!waveEdge) return;
  auto effect = waveEdge->GetComponent<platform::ui::ParticleSystem>();
  if (!effect) return;
  if (state == 0) {
    effect->Stop(true);
  } else if (state == 1) {
    // Time is rewound and the effect stopped before playing, so one that is already running starts
    // over.
    effect->time = 0;
    effect->Stop(true);
    effect->Play(true);
  }
}

void Seashore::Start() {
  // The renderer's material wins over objectMat; with neither, material keeps the value it had.
  if (auto renderer = gameObject().GetComponent<platform::ui::MeshRenderer>(); renderer && renderer->sharedMaterial())
    material = renderer->sharedMaterial();
  else if (objectMat)
    material = objectMat;
  if (startDelay != 0) StartRoutine(StartDelay());
}

platform::engine::Routine Seashore::StartDelay() { co_yield platform::engine::WaitForSeconds{startDelay}; }

void Seashore::Update() {
  // The flag gates the whole update, wherever it runs: while it is off, changed fields reach
  // neither the material nor the wave edge.
  if (!ExecuteInEditorFlag) return;
  if (material) {
    // Offsets are the moving value plus a fixed start: xOffset 0.2 with startXOffset 0.5 is
    // written as 0.7.
    material->SetVector("_Offset", {xOffset + startXOffset, yOffset + startYOffset, 0, 0});
    material->SetFloat("_Alpha", Alpha);
    material->SetVector("_Offset2", {xOffset2 + startXOffset2, yOffset2 + startYOffset2, 0, 0});
    material->SetFloat("_Alpha2", Alpha2);
    material->SetVector("_Tiling", {xTiling, yTiling, 0, 0});
    material->SetVector("_Tiling2", {xTiling2, yTiling2, 0, 0});
    material->SetFloat("_WaveSpeed", waveSpeed);
    material->SetFloat("_WaveHeight", waveHeight);
  }
  if (waveEdge) {
    // The clips' Z fields carry the height and the Y fields the depth.
    waveEdge->transform().SetPosition({waveEdgesXOffset + waveEdgesStartXOffset, waveEdgesZOffset + waveEdgesStartZOffset,
                                       waveEdgesYOffset + waveEdgesStartYOffset});
    // The scale fields go straight to x, y and z, unlike the position, where Y and Z trade places.
    waveEdge->transform().SetLocalScale({waveEdgesXScale, waveEdgesYScale, waveEdgesZScale});
  }
}

}  // namespace game::fishing
