#pragma once
// The designer's tuning of the reward claim popups, as their views and the
// chest opening read it: timings, flights, icon counts by amount, sprites
// and glow materials. The balancing serves them from one settings asset.
// Times are in seconds.
#include <cstdint>
#include <memory>

#include "libs/game_utils/easing.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/value_types.h"
#include "shared_model/enums/item_type.h"

namespace game::player_state {

using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;
using SpritePtr = std::shared_ptr<platform::engine::Sprite>;
using MaterialPtr = std::shared_ptr<platform::engine::Material>;

// One flight of icons: each icon flies and changes scale over Duration, icon
// i starting i * DelayBetweenIcons after the first, and reaches EndScale in
// x and y.
struct FlySettings {
  float Duration = 0;
  Quellbay::Utils::EasingFunctions Ease = Quellbay::Utils::EasingFunctions::Linear;
  float DelayBetweenIcons = 0;
  float EndScale = 1;
  bool operator==(const FlySettings&) const = default;
};

// Points of a circle Angle degrees apart.
struct CircleSpreadSettings {
  float Radius = 0;
  float Angle = 0;
  ::game::player_state::FlySettings FlySettings;
  bool operator==(const CircleSpreadSettings&) const = default;
};

struct RandomCircleSpreadSettings {
  float Radius = 0;
  ::game::player_state::FlySettings FlySettings;
  bool operator==(const RandomCircleSpreadSettings&) const = default;
};

// Icon i moves by i times Offset.
struct DiagonalSpreadSettings {
  platform::engine::Vector2 Offset;
  ::game::player_state::FlySettings FlySettings;
  bool operator==(const DiagonalSpreadSettings&) const = default;
};

// The dimming shadow behind the claim popups.
class ICommonFlowSettings {
 public:
  virtual ~ICommonFlowSettings() = default;
  virtual float TargetAlpha() const = 0;
  virtual float FadeDuration() const = 0;
  virtual platform::engine::Color BackgroundColor() const = 0;
};

class IBoostersFlowSettings {
 public:
  virtual ~IBoostersFlowSettings() = default;
  virtual double FlyIconsDelay() const = 0;
  virtual float BoostersGroupFlyToPanelDelay() const = 0;
  virtual FlySettings FlyToPanel() const = 0;
  virtual CircleSpreadSettings BigSpreadSettings() const = 0;
  virtual RandomCircleSpreadSettings SmallSpreadSettings() const = 0;
  virtual double ShowPanelDelay() const = 0;
  virtual double HighlightSlotsDelay() const = 0;
  virtual double HideDelay() const = 0;
  virtual int32_t GetIconsCount(int32_t boostersCount) const = 0;
};

class ICurrenciesFlowSettings {
 public:
  virtual ~ICurrenciesFlowSettings() = default;
  virtual float FlyIconsDelay() const = 0;
  virtual float HideDelay() const = 0;
  virtual FlySettings FlyToPanel() const = 0;
  virtual RandomCircleSpreadSettings SpreadSettings() const = 0;
  virtual int32_t GetIconsCount(int32_t rewardsCount) const = 0;
  // None for a currency without an entry.
  virtual SpritePtr GetSprite(CurrencyItemType itemType) const = 0;
};

class ISingleCardFlowSettings {
 public:
  virtual ~ISingleCardFlowSettings() = default;
  virtual float HideDelay() const = 0;
  virtual FlySettings FlyToPanel() const = 0;
  virtual float FlyToPanelDelay() const = 0;
  virtual FlySettings FlyToCenter() const = 0;
  virtual float FlyIconsDelay() const = 0;
  virtual float HighlightDuration() const = 0;
  // None for a rarity without an entry.
  virtual MaterialPtr GetHighlightMaterial(ItemRarity rarity) const = 0;
};

class IMultipleCardFlowSettings {
 public:
  virtual ~IMultipleCardFlowSettings() = default;
  virtual float HideDelay() const = 0;
  virtual FlySettings FlyToPanel() const = 0;
  virtual FlySettings FlyToCenter() const = 0;
  virtual float FlyIconsDelay() const = 0;
  virtual DiagonalSpreadSettings DiagonalSpread() const = 0;
  virtual float StartScale() const = 0;
  virtual double FlyToGridDelay() const = 0;
  // 0 for a card kind without an entry.
  virtual float GetScale(::Common::Base::Types::Enums::ItemType itemType) const = 0;
  virtual float GetDelay(::Common::Base::Types::Enums::ItemType itemType) const = 0;
};

class IChestFlowSettings {
 public:
  virtual ~IChestFlowSettings() = default;
  virtual float HideDelay() const = 0;
  virtual FlySettings FlyToPanel() const = 0;
  virtual float FlyIconsDelay() const = 0;
  virtual float FlyToPanelDelay() const = 0;
  virtual double ShowPanelDuration() const = 0;
  virtual float BackgroundFadeDuration() const = 0;
  virtual DiagonalSpreadSettings FlyToGrid() const = 0;
  virtual float FlyToGridDelay() const = 0;
  virtual int32_t GetCurrenciesIconsCount(int32_t rewardsCount) const = 0;
  virtual int32_t GetBoostersIconsCount(int32_t rewardsCount) const = 0;
  virtual float RodCardMovingToCenterDuration() const = 0;
  virtual float DelayBeforeCardsDisappear() const = 0;
  virtual float DelayAfterCardsDisappear() const = 0;
};

class IBoosterIconSettings {
 public:
  virtual ~IBoosterIconSettings() = default;
  // None for a booster without an entry.
  virtual MaterialPtr GetHighlightMaterial(BoosterTypeEnum type) const = 0;
};

class ICurrenciesIconSettings {
 public:
  virtual ~ICurrenciesIconSettings() = default;
  virtual SpritePtr GetCurrenciesSprite(CurrencyItemType itemType) const = 0;
};

// Hands out the parts of the one claim-flow settings asset; each call gives
// the same object.
class IRewardsClaimViewSettingsProvider {
 public:
  virtual ~IRewardsClaimViewSettingsProvider() = default;
  virtual std::shared_ptr<const ICommonFlowSettings> GetCommonFlowSettings() const = 0;
  virtual std::shared_ptr<const IBoostersFlowSettings> GetBoostersFlowSettings() const = 0;
  virtual std::shared_ptr<const ICurrenciesFlowSettings> GetCurrenciesFlowSettings() const = 0;
  virtual std::shared_ptr<const ISingleCardFlowSettings> GetLureCardFlowSettings() const = 0;
  virtual std::shared_ptr<const IMultipleCardFlowSettings> GetMultipleCardFlowSettings() const = 0;
  virtual std::shared_ptr<const IChestFlowSettings> GetChestFlowSettings() const = 0;
  virtual std::shared_ptr<const IBoosterIconSettings> GetBoosterIconSettings() const = 0;
  virtual std::shared_ptr<const ICurrenciesIconSettings> GetCurrenciesIconSettings() const = 0;
};

}  // namespace game::player_state
