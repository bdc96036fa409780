/*
 * Turns designer water heights into the drawn fishing line. FromJson fills a list of pairs,
 * Configs indexes it once, the providers pick the entry for the player's location, and Initialize
 * keeps that entry in the controller. After that, Regenerate rebuilds the curve on each run from
 * the two end transforms and the current stretch. Construct has to supply the provider before
 * Initialize, and Regenerate returns without drawing until Initialize has run.
 */
#include "game/fishing/rod/rod_line.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/player_state/user_inventory.h"
#include "game/services/balancing/designer_values_reader.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

const std::map<int16_t, std::shared_ptr<RodLineConfig>>& RodLineLocationConfigs::Configs() const {
  if (!_built) {
    // A key that occurs twice keeps its last config. Pairs added to the list after the first call
    // do not reach the map.
    for (const auto& [id, config] : configs) _configs[id] = config;
    _built = true;
  }
  return _configs;
}

std::shared_ptr<RodLineLocationConfigs> RodLineLocationConfigs::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("RodLineLocationConfigs");
  auto result = std::make_shared<RodLineLocationConfigs>();
  const auto found = values.find("_configs");
  // A missing list is not an error here. It surfaces later, when GetRodLineConfig throws on the
  // empty map.
  if (found == values.end()) return result;
  if (!found->is_array()) throw platform::FormatException("RodLineLocationConfigs: _configs is not an array");
  for (size_t i = 0; i < found->size(); ++i) {
    // Path of the entry inside the asset, such as _configs[2], handed to the reader with each
    // field.
    const std::string at = "_configs[" + std::to_string(i) + "]";
    const auto& entry = (*found)[i];
    int16_t key = 0;
    reader.Integer(entry, "Key", at, key);
    auto config = std::make_shared<RodLineConfig>();
    const auto& value = reader.Object(entry, "Value", at);
    reader.Float(value, "_waterY", at + ".Value", config->waterY);
    reader.Float(value, "_hookWaterOffset", at + ".Value", config->hookWaterOffset);
    result->configs.emplace_back(key, std::move(config));
  }
  return result;
}

std::shared_ptr<const IRodLineConfig> RodLineConfigProvider::GetRodLineConfig(int16_t locationId) const {
  const auto& configs = _configs->Configs();
  if (configs.empty()) throw platform::InvalidOperationException("There are no rod line configs set up");
  if (const auto found = configs.find(locationId); found != configs.end()) return found->second;
  Orvendal::Logger::Log::Warn(
      "No rod line configs found for the location with id {0}. Returning a config for the first location", locationId);
  return configs.at(1);
}

void RodLineBalancingInstaller::InstallBindings() {
  Container().Bind<services::balancing::IRodLineConfigProvider>().To<RodLineConfigProvider>().AsSingle();
}

std::shared_ptr<const IRodLineConfig> CurrentLocationRodLineConfigProvider::GetRodLineConfigForCurrentLocation() const {
  return _provider->GetRodLineConfig(static_cast<int16_t>(_inventory->GetCurrentLocation()));
}

// The copy gets its own CatenaryLine, because the curve's points are rewritten on each draw.
// Provider, config, the initialized flag and the eased offset are not copied, so a clone draws
// nothing until it is injected and initialized itself.
CatenaryLineController::CatenaryLineController(const CatenaryLineController& other)
    : Component(other),
      resolution(other.resolution),
      endPointYOffsetSpeed(other.endPointYOffsetSpeed),
      lineRenderer(other.lineRenderer),
      _stretch(other._stretch),
      _startPoint(other._startPoint),
      _endPoint(other._endPoint),
      _stomachPoint(other._stomachPoint),
      _line(std::make_unique<CatenaryLine>(other.resolution)) {}

void CatenaryLineController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &CatenaryLineController::Construct, container, arguments);
}

void CatenaryLineController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(lineRenderer);
  map.Remap(_startPoint);
  map.Remap(_endPoint);
  map.Remap(_stomachPoint);
}

void CatenaryLineController::Initialize() {
  // Fetched once and kept, so a later change of location has no effect until Initialize runs
  // again.
  _config = _provider->GetRodLineConfigForCurrentLocation();
  _initialized = true;
}

float CatenaryLineController::CalculateStraightSection() const {
  // The share of the horizontal distance that lies flat on the water. It falls from 0.4 at stretch
  // 0.5 to 0 at stretch 1; stretch 0.75 gives 0.4 - 0.4 * 0.5 = 0.2.
  return MaxStraightSectionLength - MaxStraightSectionLength * Clamp01((_stretch - MinStretch) * 2);
}

void CatenaryLineController::Regenerate() {
  if (!_initialized || !_startPoint || !_endPoint || !lineRenderer || !_line) return;
  const float waterY = _config->WaterY();
  const Vector3 start = _startPoint->position();
  const Vector3 hook = _endPoint->position();
  Vector3 end = hook;
  // A submerged hook is drawn at the surface, so from here on end.y equals waterY exactly or lies
  // above it.
  if (end.y <= waterY) end.y = waterY;
  if (end.y > waterY) {
    // In the air the height replaces whatever SetStretch stored: 2.5 above the water gives 1 - 0.5
    // * 0.5 = 0.75, and 5 or more gives 0.5.
    _stretch = 1 - 0.5f * std::min(std::fabs(end.y - waterY) / MaxLureHeight, 1.0f);
    _line->Sag = SagDirection::Up;
  } else {
    _line->Sag = SagDirection::Down;
  }
  bool straightSection = false;
  if (end.y <= waterY) {
    const float s = CalculateStraightSection();
    if (s > MinStraightSectionLength && _stretch < 1) {
      // Pulls the end of the curve back towards the rod to make room for the flat part. With start
      // x 0, hook x 10 and s 0.2 the curve ends at x 8.
      end.x -= (end.x - start.x) * s;
      end.z -= (end.z - start.z) * s;
      straightSection = true;
    }
  }
  const float target = straightSection ? _config->HookWaterOffset() : 0;
  // Eases the offset towards its target instead of jumping. At speed 2 and a frame of 0.02 s it
  // covers 4% of the gap, and the clamp prevents overshoot in a long frame.
  _endPositionYOffset += (target - _endPositionYOffset) * Clamp01(endPointYOffsetSpeed * platform::engine::Time::deltaTime());
  end.y += _endPositionYOffset;
  const float t = Clamp01((_stretch - MinStretch) * 2);
  const float base = t == 1 ? 1.0f : _line->ApproximateNonSaggingLength(start, end, 1.01f, 1);
  // Blends from the approximated non-sagging length at t 0 to exactly 1 at t 1; base 1.2 and t 0.5
  // give 1.1.
  const float percentage = base + t * (1 - base);
  _line->Resolution = resolution;
  _line->Regenerate(start, end, percentage, true);
  // Written one place past the curve's own points, so Points must have room for PointsCount + 1
  // entries. The renderer receives this point only when there is a straight section, where it
  // joins the shortened curve to the hook.
  _line->Points[static_cast<size_t>(_line->PointsCount)] = {hook.x, waterY, hook.z};
  lineRenderer->SetPositionCount(_line->PointsCount + (straightSection ? PointsForStraightSection : 0));
  lineRenderer->SetPositions(_line->Points.data(), lineRenderer->positionCount());
}

}  // namespace game::fishing
