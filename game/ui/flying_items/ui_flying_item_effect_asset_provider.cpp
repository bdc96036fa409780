/*
 * Turns the designer's JSON into flight configs and serves them by effect variant. FromJson reads
 * three lists of variant and config pairs through ReadBinds, refusing malformed values with the
 * path of the field. Setup must run next: it sorts each list and keeps only the configs, so that a
 * variant's number becomes its index. The getters pass those sorted lists to Lookup, which falls
 * back to the first record for a number out of range.
 */
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace {

using nlohmann::json;
using Quellbay::Utils::EasingFunctions;
using services::balancing::AssetReader;

// Strips the variants off after sorting, so from here on only a config's position tells which
// variant it serves. An empty list throws, since Lookup would have no record to fall back on.
template <class TBind>
std::vector<decltype(TBind::Config)> Sorted(const std::vector<TBind>& binds, const char* kind) {
  if (binds.empty())
    throw platform::InvalidOperationException(std::string(UiFlyingItemEffectAssetProvider::AssetName) + ": " + kind +
                                              " lists no config; no variant could be served");
  auto sorted = binds;
  // Stable, so records with the same variant keep the order of the designer's list.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TBind& a, const TBind& b) { return static_cast<int32_t>(a.Variant) < static_cast<int32_t>(b.Variant); });
  std::vector<decltype(TBind::Config)> configs;
  bool contiguous = true;
  for (size_t i = 0; i < sorted.size(); ++i) {
    // Holds only while each variant equals its index. With variants 0 and 2, index 1 holds the
    // record of 2: a request for 1 gets that record, and a request for 2 is out of range and gets
    // record 0. A duplicate shifts records the other way: with 0, 0, 1, a request for 1 gets the
    // second 0. Either case is logged, not refused.
    contiguous = contiguous && static_cast<int32_t>(sorted[i].Variant) == static_cast<int32_t>(i);
    configs.push_back(sorted[i].Config);
  }
  if (!contiguous)
    Orvendal::Logger::Log::Error("{0}: the variants of {1} are not exactly 0 to {2}; later variants are served the "
                                 "next record",
                                 UiFlyingItemEffectAssetProvider::AssetName, kind, sorted.size() - 1);
  return configs;
}

// Returns a fresh copy of the record, so a config a caller holds stays valid and unchanged when
// Setup rebuilds the lists.
template <class TConfig, class TVariant>
std::shared_ptr<const TConfig> Lookup(const std::vector<TConfig>& configs, TVariant variant) {
  const auto index = static_cast<int32_t>(variant);
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (index >= 0 && static_cast<size_t>(index) < configs.size()) return std::make_shared<TConfig>(configs[index]);
  Orvendal::Logger::Log::Error("Cant find requested flying items config variant {0}. A default value will be returned",
                               index);
  // Setup refuses empty lists, so index 0 exists once it has run.
  if (configs.empty()) throw platform::InvalidOperationException("The flying-item effect asset has not been set up");
  return std::make_shared<TConfig>(configs[0]);
}

void ReadEasing(const AssetReader& reader, const json& parent, const char* name, const std::string& at,
                EasingFunctions& value) {
  // Seeded with the field's current value, so an absent entry casts back to the same default.
  int32_t number = static_cast<int32_t>(value);
  reader.Integer(parent, name, at, number);
  // The number is checked before the cast, so the field takes only values from 0 to CustomOne's
  // number.
  if (number < 0 || number > static_cast<int32_t>(EasingFunctions::CustomOne)) reader.Refuse(at + "." + name, "an easing number");
  value = static_cast<EasingFunctions>(number);
}

// Reads one named list; `readConfig` fills each config in place over its defaults. `at` carries
// the path for error messages, so the third entry's config is reported as name[2].Config.
template <class TBind, class ReadConfig>
std::vector<TBind> ReadBinds(const AssetReader& reader, const json& values, const char* name, int32_t variantCount,
                             ReadConfig readConfig) {
  std::vector<TBind> binds;
  const auto found = values.find(name);
  // A missing list is not an error here; it comes back empty, and Setup is what refuses it.
  if (found == values.end()) return binds;
  if (!found->is_array()) reader.Refuse(name, "an array");
  for (size_t i = 0; i < found->size(); ++i) {
    const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
    const json& entry = (*found)[i];
    if (!entry.is_object()) reader.Refuse(at, "an object");
    TBind bind;
    int32_t variant = 0;
    reader.Integer(entry, "Variant", at, variant);
    // `variantCount` is exclusive: a count of 5 admits 0 to 4. Duplicates pass this check and
    // surface only in Setup.
    if (variant < 0 || variant >= variantCount) reader.Refuse(at + ".Variant", "a variant of its kind");
    bind.Variant = static_cast<decltype(bind.Variant)>(variant);
    readConfig(reader.Object(entry, "Config", at), at + ".Config", bind.Config);
    binds.push_back(std::move(bind));
  }
  return binds;
}

}  // namespace

// The curve is captured by value, so the returned function can outlive the config it came from.
// CustomAnimationCurve is handled here because the named easings know nothing of the config's
// curve.
sb::FlyEasingFunction IconFlyToResourceGroupConfig::SelectDelegate(EasingFunctions function,
                                                                   const platform::engine::AnimationCurve& curve) {
  if (function == EasingFunctions::CustomAnimationCurve) return [curve](float progress) { return curve.Evaluate(progress); };
  return Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(function);
}

// Fills only the unsorted lists. The getters throw on the result until Setup has run, because
// their sorted lists are still empty.
std::shared_ptr<UiFlyingItemEffectAssetProvider> UiFlyingItemEffectAssetProvider::FromJson(const json& values, const std::string& source) {
  const AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto asset = std::make_shared<UiFlyingItemEffectAssetProvider>();
  asset->_flyToResourceGroupConfigs = ReadBinds<IconFlyToResourceGroupBind>(
      reader, values, "_flyToResourceGroupConfigs", 5, [&](const json& c, const std::string& at, IconFlyToResourceGroupConfig& config) {
        reader.Float(c, "Duration", at, config._duration);
        ReadEasing(reader, c, "Easing", at, config._easing);
        config._customEasing = reader.Curve(c, "CustomEasing", at);
        ReadEasing(reader, c, "TailDistanceEasing", at, config._tailDistanceEasing);
        config._customTailDistanceEasing = reader.Curve(c, "CustomTailDistanceEasing", at);
        ReadEasing(reader, c, "ScaleMultiplierEasing", at, config._scaleMultiplierEasing);
        config._customScaleMultiplierEasing = reader.Curve(c, "CustomScaleMultiplierEasing", at);
        reader.Integer(c, "IconsTailSize", at, config._iconsTailSize);
        reader.Float(c, "Delay", at, config._delay);
        reader.Float(c, "FinalScale", at, config._finalScale);
        reader.Float(c, "AudioTime", at, config._audioTime);
      });
  asset->_chestFlyToChestSlotBind = ReadBinds<ChestFlyToChestSlotBind>(
      reader, values, "_chestFlyToChestSlotBind", 2, [&](const json& c, const std::string& at, ChestFlyToChestSlotConfig& config) {
        reader.Float(c, "Duration", at, config._duration);
        reader.Float(c, "VerticalOffset", at, config._verticalOffset);
        reader.Float(c, "Delay", at, config._delay);
        ReadEasing(reader, c, "Easing", at, config._easing);
      });
  asset->_lureCardFlyToLureButtonBind = ReadBinds<LureCardFlyToLureButtonBind>(
      reader, values, "_lureCardFlyToLureButtonBind", 2,
      [&](const json& c, const std::string& at, LureCardFlyToLureButtonConfig& config) {
        reader.Float(c, "Duration", at, config._duration);
        reader.Float(c, "AdditionalDuration", at, config._additionalDuration);
        reader.Float(c, "Delay", at, config._delay);
        ReadEasing(reader, c, "Easings", at, config._easings);
        reader.Float(c, "FinalScale", at, config._finalScale);
        reader.Float(c, "StartScale", at, config._startScale);
      });
  return asset;
}

// Works on copies, so later changes to the public lists reach the getters only through another
// Setup. A throw on one list leaves those after it as they were.
void UiFlyingItemEffectAssetProvider::Setup() {
  _sortedFlyToResourceGroupConfigs = Sorted(_flyToResourceGroupConfigs, "_flyToResourceGroupConfigs");
  _sortedChestFlyToChestSlotBind = Sorted(_chestFlyToChestSlotBind, "_chestFlyToChestSlotBind");
  _sortedLureCardFlyToLureButtonBind = Sorted(_lureCardFlyToLureButtonBind, "_lureCardFlyToLureButtonBind");
}

std::shared_ptr<const sb::ITailedElementFlyMechanicsBalancingConfig>
UiFlyingItemEffectAssetProvider::GetTailedElementFlyConfig(sb::FlyToResourceGroupEffectVariant variant) const {
  return Lookup(_sortedFlyToResourceGroupConfigs, variant);
}

std::shared_ptr<const sb::IChestToChestSlotFlyMechanicsBalancingConfig>
UiFlyingItemEffectAssetProvider::GetChestFlyToChestSlotConfig(sb::ChestFlyToChestSlotEffectVariant variant) const {
  return Lookup(_sortedChestFlyToChestSlotBind, variant);
}

std::shared_ptr<const sb::ILureCardToLureButtonFlyMechanicsBalancingConfig>
UiFlyingItemEffectAssetProvider::GetLureCardFlyToLureButtonConfig(sb::LureCardFlyToLureButtonEffectVariant variant) const {
  return Lookup(_sortedLureCardFlyToLureButtonBind, variant);
}

// FromResolve makes the interface an alias for the provider bound elsewhere in the container, so
// that binding must exist. NonLazy resolves it at startup, not at the first query. Setup is not
// called here.
void UiFlyingItemsBalancingProviderInstaller::InstallBindings() {
  Container()
      .Bind<sb::IUiFlyingItemEffectProvider>()
      .To<UiFlyingItemEffectAssetProvider>()
      .FromResolve()
      .AsSingle()
      .NonLazy();
}

}  // namespace game::ui
