#pragma once
// The designer's timings, easings, sizes and tails of the three kinds of
// flight, one record per effect variant. Setup sorts each list by variant;
// a lookup then takes the record at the variant's number, so the lists are
// expected to hold every variant from 0 upward.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/ui_flying_item_effect_configs.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/animation_curve.h"

namespace game::ui {

namespace sb = ::game::services::balancing;

class IconFlyToResourceGroupConfig final : public sb::ITailedElementFlyMechanicsBalancingConfig {
 public:
  float _duration = 0;
  Quellbay::Utils::EasingFunctions _easing = Quellbay::Utils::EasingFunctions::Linear;
  platform::engine::AnimationCurve _customEasing;
  Quellbay::Utils::EasingFunctions _tailDistanceEasing = Quellbay::Utils::EasingFunctions::Linear;
  platform::engine::AnimationCurve _customTailDistanceEasing;
  Quellbay::Utils::EasingFunctions _scaleMultiplierEasing = Quellbay::Utils::EasingFunctions::CustomOne;
  platform::engine::AnimationCurve _customScaleMultiplierEasing;
  int32_t _iconsTailSize = 1;
  float _delay = 0;
  float _finalScale = 1;
  float _audioTime = 0;

  float Duration() const override { return _duration; }
  sb::FlyEasingFunction Easing() const override { return SelectDelegate(_easing, _customEasing); }
  sb::FlyEasingFunction TailDistanceEasing() const override {
    return SelectDelegate(_tailDistanceEasing, _customTailDistanceEasing);
  }
  sb::FlyEasingFunction ScaleMultiplierEasing() const override {
    return SelectDelegate(_scaleMultiplierEasing, _customScaleMultiplierEasing);
  }
  int32_t IconsTailSize() const override { return _iconsTailSize; }
  float Delay() const override { return _delay; }
  float FinalScale() const override { return _finalScale; }
  float AudioTime() const override { return _audioTime; }

  // The curve for CustomAnimationCurve, else the named easing.
  static sb::FlyEasingFunction SelectDelegate(Quellbay::Utils::EasingFunctions function,
                                              const platform::engine::AnimationCurve& curve);
};

class ChestFlyToChestSlotConfig final : public sb::IChestToChestSlotFlyMechanicsBalancingConfig {
 public:
  float _duration = 0;
  float _verticalOffset = 0;
  float _delay = 0;
  Quellbay::Utils::EasingFunctions _easing = Quellbay::Utils::EasingFunctions::Linear;

  float Duration() const override { return _duration; }
  float VerticalOffset() const override { return _verticalOffset; }
  float Delay() const override { return _delay; }
  Quellbay::Utils::EasingFunctions Easing() const override { return _easing; }
};

class LureCardFlyToLureButtonConfig final : public sb::ILureCardToLureButtonFlyMechanicsBalancingConfig {
 public:
  float _duration = 0;
  float _additionalDuration = 0;
  float _delay = 0;
  Quellbay::Utils::EasingFunctions _easings = Quellbay::Utils::EasingFunctions::Linear;
  float _finalScale = 1;
  float _startScale = 0;

  float Duration() const override { return _duration; }
  float AdditionalDuration() const override { return _additionalDuration; }
  float Delay() const override { return _delay; }
  Quellbay::Utils::EasingFunctions Easings() const override { return _easings; }
  float FinalScale() const override { return _finalScale; }
  float StartScale() const override { return _startScale; }
};

template <class TVariant, class TConfig>
struct FlyEffectBind {
  TVariant Variant{};
  TConfig Config;
};
using IconFlyToResourceGroupBind = FlyEffectBind<sb::FlyToResourceGroupEffectVariant, IconFlyToResourceGroupConfig>;
using ChestFlyToChestSlotBind = FlyEffectBind<sb::ChestFlyToChestSlotEffectVariant, ChestFlyToChestSlotConfig>;
using LureCardFlyToLureButtonBind = FlyEffectBind<sb::LureCardFlyToLureButtonEffectVariant, LureCardFlyToLureButtonConfig>;

class UiFlyingItemEffectAssetProvider final : public sb::IUiFlyingItemEffectProvider {
 public:
  static constexpr const char* AssetName = "UiFlyingItemEffectAsset";

  std::vector<IconFlyToResourceGroupBind> _flyToResourceGroupConfigs;
  std::vector<ChestFlyToChestSlotBind> _chestFlyToChestSlotBind;
  std::vector<LureCardFlyToLureButtonBind> _lureCardFlyToLureButtonBind;

  // The designer's JSON; a value of the wrong kind is refused with a
  // FormatException naming the asset and the field, an absent one keeps its
  // default.
  static std::shared_ptr<UiFlyingItemEffectAssetProvider> FromJson(const nlohmann::json& values,
                                                                   const std::string& source = AssetName);

  // Builds the lookup lists. An empty list of any kind is refused
  // (InvalidOperationException naming the kind): no variant could be served.
  // A list whose variants are not exactly 0 to n - 1 is logged as an error.
  void Setup();

  std::shared_ptr<const sb::ITailedElementFlyMechanicsBalancingConfig> GetTailedElementFlyConfig(
      sb::FlyToResourceGroupEffectVariant variant) const override;
  std::shared_ptr<const sb::IChestToChestSlotFlyMechanicsBalancingConfig> GetChestFlyToChestSlotConfig(
      sb::ChestFlyToChestSlotEffectVariant variant) const override;
  std::shared_ptr<const sb::ILureCardToLureButtonFlyMechanicsBalancingConfig> GetLureCardFlyToLureButtonConfig(
      sb::LureCardFlyToLureButtonEffectVariant variant) const override;

 private:
  std::vector<IconFlyToResourceGroupConfig> _sortedFlyToResourceGroupConfigs;
  std::vector<ChestFlyToChestSlotConfig> _sortedChestFlyToChestSlotBind;
  std::vector<LureCardFlyToLureButtonConfig> _sortedLureCardFlyToLureButtonBind;
};

// Serves the balancing facade's flying-item queries from the asset the
// project settings bound.
class UiFlyingItemsBalancingProviderInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::ui
