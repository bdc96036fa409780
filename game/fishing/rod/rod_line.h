/*
 * The component asks one provider for the current location's config; that provider reads the
 * location from the inventory and passes its id to a second one, which looks it up in the designer
 * data. The component keeps the answer from Initialize on, so the water tests and the drawing
 * share one water height. End points and stretch are set from outside and read when the line is
 * drawn.
 */
#pragma once
// The fishing line from the rod tip to the hook: per-location water heights,
// the providers that pick the current location's, and the component that
// draws the line late in every frame as a catenary whose slack follows
// Stretch, lying on the water when slack and bulging upward in the air.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/rod/catenary_line.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/rod_line_config.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
class LineRenderer;
}
namespace game::player_state {
class UserInventory;
}

namespace game::fishing {

using services::balancing::IRodLineConfig;

// Plain values for one location, handed out as a const interface so that users of the providers
// can't change them.
class RodLineConfig final : public IRodLineConfig {
 public:
  float WaterY() const override { return waterY; }
  float HookWaterOffset() const override { return hookWaterOffset; }
  // Height of the water surface in world space, compared directly with transform positions.
  float waterY = -3.6f;
  // How far the end of the curve is lifted above the water while part of the line lies flat.
  float hookWaterOffset = 0.1f;
};

class RodLineLocationConfigs final {
 public:
  // The pairs in file order, as FromJson read them. Fill this before the first call to Configs.
  std::vector<std::pair<int16_t, std::shared_ptr<RodLineConfig>>> configs;
  // Built from the pairs on first use.
  const std::map<int16_t, std::shared_ptr<RodLineConfig>>& Configs() const;
  // Designer JSON: {"_configs": [{"Key": id, "Value": {"_waterY": .., "_hookWaterOffset": ..}}]};
  // FormatException naming the asset for a value of the wrong kind.
  static std::shared_ptr<RodLineLocationConfigs> FromJson(const nlohmann::json& values);

 private:
  mutable std::map<int16_t, std::shared_ptr<RodLineConfig>> _configs;
  // Separate from the map's emptiness, so an empty list is also indexed just once.
  mutable bool _built = false;
};

class RodLineConfigProvider final : public services::balancing::IRodLineConfigProvider {
 public:
  using Dependencies = platform::di::Deps<RodLineLocationConfigs>;
  using Interfaces = platform::di::Contracts<services::balancing::IRodLineConfigProvider>;
  explicit RodLineConfigProvider(std::shared_ptr<RodLineLocationConfigs> configs) : _configs(std::move(configs)) {}
  // InvalidOperationException without any config; location 1 with a warning
  // for a location without one.
  std::shared_ptr<const IRodLineConfig> GetRodLineConfig(int16_t locationId) const override;

 private:
  std::shared_ptr<RodLineLocationConfigs> _configs;
};

class RodLineBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Hides where the location comes from, so the line controller needs no inventory.
class ICurrentLocationRodLineConfigProvider {
 public:
  virtual ~ICurrentLocationRodLineConfigProvider() = default;
  virtual std::shared_ptr<const IRodLineConfig> GetRodLineConfigForCurrentLocation() const = 0;
};

// Holds no config itself: each call reads the location from the inventory again and forwards it.
class CurrentLocationRodLineConfigProvider final : public ICurrentLocationRodLineConfigProvider {
 public:
  using Dependencies = platform::di::Deps<services::balancing::IRodLineConfigProvider, player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<ICurrentLocationRodLineConfigProvider>;
  CurrentLocationRodLineConfigProvider(std::shared_ptr<services::balancing::IRodLineConfigProvider> provider,
                                       std::shared_ptr<player_state::UserInventory> inventory)
      : _provider(std::move(provider)), _inventory(std::move(inventory)) {}
  std::shared_ptr<const IRodLineConfig> GetRodLineConfigForCurrentLocation() const override;

 private:
  std::shared_ptr<services::balancing::IRodLineConfigProvider> _provider;
  std::shared_ptr<player_state::UserInventory> _inventory;
};

// Inject, then Initialize, then one Regenerate per frame. The transforms are raw pointers that
// this component does not own, so they must outlive it or be reset through the setters.
class CatenaryLineController final : public platform::engine::Component, public IRodLine {
 public:
  // Lower end of the useful stretch range; smaller values behave like 0.5. The factor 2 in
  // (_stretch - MinStretch) * 2 maps 0.5 to 1 onto 0 to 1, so changing this constant means
  // changing that factor too.
  static constexpr float MinStretch = 0.5f;
  static constexpr float StraightLineStretch = 1;
  static constexpr float MaxStraightSectionLength = 0.4f;
  // Flat shares up to this size are dropped. The share passes 0.035 only while stretch is below
  // about 0.956, so a nearly taut line is one curve.
  static constexpr float MinStraightSectionLength = 0.035f;
  // Height above the water at which the line in the air reaches its lowest stretch; greater
  // heights change nothing more.
  static constexpr float MaxLureHeight = 5;
  // One extra point is enough, since the flat part is a single segment from the end of the curve
  // to the hook.
  static constexpr int PointsForStraightSection = 1;

  CatenaryLineController() = default;
  CatenaryLineController(const CatenaryLineController& other);

  void Construct(std::shared_ptr<ICurrentLocationRodLineConfigProvider> provider) { _provider = std::move(provider); }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  platform::engine::Transform* Endpoint() const override { return _endPoint; }
  void SetEndpoint(platform::engine::Transform* endpoint) override { _endPoint = endpoint; }
  platform::engine::Transform* StartPoint() const override { return _startPoint; }
  void SetStartPoint(platform::engine::Transform* point) override { _startPoint = point; }
  platform::engine::Transform* StomachPoint() const override { return _stomachPoint; }
  void SetStomachPoint(platform::engine::Transform* point) override { _stomachPoint = point; }
  float Stretch() const override { return _stretch; }
  // Not clamped here; the formulas clamp when they use it. The value lasts only while the hook is
  // at or below the water, because Regenerate overwrites it in the air.
  void SetStretch(float value) override { _stretch = value; }
  void Initialize() override;
  // Draws the line; the frame loop calls it late in every frame.
  void Regenerate();

  // A point exactly at the surface counts as in the water, matching Regenerate. This and the tests
  // built on the water height read _config, so call them only after Initialize.
  bool InWater(Vector3 p) const { return p.y <= _config->WaterY(); }
  bool InAir(Vector3 p) const { return _config->WaterY() < p.y; }
  bool InWaterAndRelaxed(Vector3 p) const { return InWater(p) && _stretch < 1; }
  float CalculateStraightSection() const;
  float EndPositionYOffset() const { return _endPositionYOffset; }
  const CatenaryLine& Line() const { return *_line; }

  // Copied into the curve on each draw, so a change shows at the next Regenerate.
  float resolution = 5;
  // Share of the remaining offset gap closed per second, before clamping to one whole gap per
  // frame.
  float endPointYOffsetSpeed = 2;
  std::shared_ptr<platform::ui::LineRenderer> lineRenderer;

  void OnCloned(const platform::engine::CloneMap& map) override;

 protected:
  void LateUpdate() override { Regenerate(); }

 private:
  // Starts below MinStretch, which the formulas treat as fully slack.
  float _stretch = 0;
  platform::engine::Transform* _startPoint = nullptr;
  platform::engine::Transform* _endPoint = nullptr;
  platform::engine::Transform* _stomachPoint = nullptr;
  std::shared_ptr<ICurrentLocationRodLineConfigProvider> _provider;
  std::shared_ptr<const IRodLineConfig> _config;
  // Guards Regenerate, which would otherwise dereference an empty _config.
  bool _initialized = false;
  // Its initializer reads resolution, so resolution must stay declared above it.
  std::unique_ptr<CatenaryLine> _line = std::make_unique<CatenaryLine>(resolution);
  // Carried from frame to frame, because the easing continues from the last value.
  float _endPositionYOffset = 0;
};

}  // namespace game::fishing
