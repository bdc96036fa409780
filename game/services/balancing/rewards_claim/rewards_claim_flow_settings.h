/*
 * Keeps the tuning of the reward claim popups in plain public fields and serves it through
 * read-only interfaces. FromJson yields the asset, the asset owns its parts through shared
 * pointers, and the provider hands each part out as a pointer to its const interface, so a
 * consumer sees the accessors but not the fields. Reward amounts become icon counts through the
 * one rule in IconCountSettings, which the booster, currency and chest parts share. Card rarities
 * become highlight materials through RarityMaterialSettings, of which the two card parts hold an
 * instance each.
 */
#pragma once
// The claim popups' settings asset: one part per flow, the dimming shadow's
// part and the two icon look-up tables, read from the designer file
// RewardsClaimFlowSettings.json; and the provider that hands the parts out,
// the balancing family of the claim-flow settings.
//
// A value with a default below may be left out of the file; every other one
// must be there. A value of the wrong kind or a missing one refuses the
// whole file with a FormatException naming the file and the value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/player_state/rewards_claim_settings.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

namespace ps = ::game::player_state;
using ItemType = ::Common::Base::Types::Enums::ItemType;

// One step of an amount-to-icons table. Because the scan starts at the end, thresholds should rise
// down the list: with {1, 1}, {10, 3}, {50, 5} an amount of 20 misses 50, reaches 10 and gives 3.
// Were {1, 1} placed last, every amount from 1 up would give 1. An entry left at its zeros matches
// any amount from 0 up and gives no icons.
struct IconCountSettings {
  int32_t Threshold = 0;
  int32_t Count = 0;
  // Scanned from the last entry: the first whose threshold the amount
  // reaches gives the count; none, the amount itself.
  static int32_t CountFor(const std::vector<IconCountSettings>& list, int32_t amount);
};

// The field ItemType has the same name as the alias above, so its type is written out in full:
// using the short alias here and then declaring a member of that name would change the name's
// meaning inside the class, which C++ does not allow.
struct CardViewConfig {
  ::Common::Base::Types::Enums::ItemType ItemType = ::Common::Base::Types::Enums::ItemType::None;
  float Scale = 0;
  float Delay = 0;
};

// Entry type of two separate lists, one in CurrenciesFlowSettings and one in
// CurrenciesIconSettings, so an icon changed in one is not changed in the other. The type starts
// as Soft, not as an empty value: an entry whose type is never set counts as a Soft entry.
struct CurrencyIcon {
  ps::CurrencyItemType ItemType = ps::CurrencyItemType::Soft;
  ps::SpritePtr Icon;
};

// Unlike CurrencyIcon, an entry whose type is never set stays at None and does not pass for a real
// booster.
struct BoosterIcon {
  ps::BoosterTypeEnum type = ps::BoosterTypeEnum::None;
  ps::MaterialPtr material;
};

struct RarityMaterials {
  ps::ItemRarity Rarity = ps::ItemRarity::None;
  ps::MaterialPtr HighlightMaterial;
};

// Looks materials up by rarity in list order, so with two entries for one rarity the later one is
// never returned. A rarity missing from the list is a normal case, and callers must be ready for
// an empty material.
class RarityMaterialSettings final {
 public:
  std::vector<RarityMaterials> _materials;
  // The first entry of the rarity; none without one.
  ps::MaterialPtr GetMaterial(ps::ItemRarity rarity) const;
};

// The initial values also serve a part that was built without the file: it reports 0.6, 0.5 and
// black.
class CommonFlowSettings final : public ps::ICommonFlowSettings {
 public:
  float _targetAlpha = 0.6f;
  float _fadeDuration = 0.5f;
  platform::engine::Color _backgroundColor = platform::engine::Color::black();

  float TargetAlpha() const override { return _targetAlpha; }
  float FadeDuration() const override { return _fadeDuration; }
  platform::engine::Color BackgroundColor() const override { return _backgroundColor; }
};

class BoostersFlowSettings final : public ps::IBoostersFlowSettings {
 public:
  // The designer's single-precision 0.1, widened.
  double _flyIconsDelay = static_cast<double>(0.1f);
  float _boostersGroupFlyToPanelDelay = 0.2f;
  ps::FlySettings _flyToPanel;
  // The big spread is a plain circle while the small one below is a random circle; the two types
  // differ, so the settings cannot be swapped for each other.
  ps::CircleSpreadSettings _bigSpreadSettings;
  // Served to consumers as SmallSpreadSettings; the field name lacks the "small".
  ps::RandomCircleSpreadSettings _spreadSettings;
  double _showPanelDelay = 0.5;
  double _highlightSlotsDelay = 1.0;
  double _hideDelay = 1.0;
  // Starts empty, and an empty list means one icon per booster: 7 boosters then give 7 icons, with
  // no upper limit.
  std::vector<IconCountSettings> _iconsCountConfig;

  double FlyIconsDelay() const override { return _flyIconsDelay; }
  float BoostersGroupFlyToPanelDelay() const override { return _boostersGroupFlyToPanelDelay; }
  // Settings structs are returned by value, here and in the other parts, so a caller that adjusts
  // its copy leaves the asset as it was.
  ps::FlySettings FlyToPanel() const override { return _flyToPanel; }
  ps::CircleSpreadSettings BigSpreadSettings() const override { return _bigSpreadSettings; }
  ps::RandomCircleSpreadSettings SmallSpreadSettings() const override { return _spreadSettings; }
  double ShowPanelDelay() const override { return _showPanelDelay; }
  double HighlightSlotsDelay() const override { return _highlightSlotsDelay; }
  double HideDelay() const override { return _hideDelay; }
  int32_t GetIconsCount(int32_t boostersCount) const override {
    return IconCountSettings::CountFor(_iconsCountConfig, boostersCount);
  }
};

class CurrenciesFlowSettings final : public ps::ICurrenciesFlowSettings {
 public:
  float _flyIconsDelay = 0;
  ps::RandomCircleSpreadSettings _spreadSettings;
  ps::FlySettings _flyToPanel;
  float _hideDelay = 0;
  std::vector<IconCountSettings> _iconsCountConfig;
  // Sprites for this flow alone; CurrenciesIconSettings keeps its own list under the same field
  // name.
  std::vector<CurrencyIcon> _iconsSpriteConfig;

  float FlyIconsDelay() const override { return _flyIconsDelay; }
  float HideDelay() const override { return _hideDelay; }
  ps::FlySettings FlyToPanel() const override { return _flyToPanel; }
  ps::RandomCircleSpreadSettings SpreadSettings() const override { return _spreadSettings; }
  int32_t GetIconsCount(int32_t rewardsCount) const override {
    return IconCountSettings::CountFor(_iconsCountConfig, rewardsCount);
  }
  ps::SpritePtr GetSprite(ps::CurrencyItemType itemType) const override;
};

class SingleCardFlowSettings final : public ps::ISingleCardFlowSettings {
 public:
  float _flyIconsDelay = 0;
  ps::FlySettings _flyToCenter;
  float _flyToPanelDelay = 0;
  ps::FlySettings _flyToPanel;
  float _highlightDuration = 0;
  float _hideDelay = 0;
  // Must stay non-null, since GetHighlightMaterial dereferences it unchecked. The initial object
  // has an empty list, so before any materials are added every rarity gets none. Copying the part
  // copies this pointer, and both copies then share one material list.
  std::shared_ptr<RarityMaterialSettings> _rarityMaterialSettings = std::make_shared<RarityMaterialSettings>();

  float HideDelay() const override { return _hideDelay; }
  ps::FlySettings FlyToPanel() const override { return _flyToPanel; }
  float FlyToPanelDelay() const override { return _flyToPanelDelay; }
  ps::FlySettings FlyToCenter() const override { return _flyToCenter; }
  float FlyIconsDelay() const override { return _flyIconsDelay; }
  float HighlightDuration() const override { return _highlightDuration; }
  ps::MaterialPtr GetHighlightMaterial(ps::ItemRarity rarity) const override {
    return _rarityMaterialSettings->GetMaterial(rarity);
  }
};

class MultipleCardFlowSettings final : public ps::IMultipleCardFlowSettings {
 public:
  float _flyIconsDelay = 0;
  ps::DiagonalSpreadSettings _diagonalSpread;
  float _startScale = 0;
  ps::FlySettings _flyToCenter;
  float _flyToGridDelay = 0;
  ps::FlySettings _flyToPanel;
  float _hideDelay = 0;
  std::shared_ptr<RarityMaterialSettings> _rarityMaterialSettings = std::make_shared<RarityMaterialSettings>();
  std::vector<CardViewConfig> _cardViewConfigs;

  float HideDelay() const override { return _hideDelay; }
  ps::FlySettings FlyToPanel() const override { return _flyToPanel; }
  ps::FlySettings FlyToCenter() const override { return _flyToCenter; }
  float FlyIconsDelay() const override { return _flyIconsDelay; }
  ps::DiagonalSpreadSettings DiagonalSpread() const override { return _diagonalSpread; }
  float StartScale() const override { return _startScale; }
  // Widens the stored float to the interface's double, which keeps the single-precision rounding:
  // a stored 0.1 comes out as about 0.1000000015, so do not compare it for equality with a double
  // literal.
  double FlyToGridDelay() const override { return _flyToGridDelay; }
  float GetScale(ItemType itemType) const override;
  float GetDelay(ItemType itemType) const override;
  // Not part of the face: the card-pack flow reads it through the class.
  ps::MaterialPtr GetHighlightMaterial(ps::ItemRarity rarity) const { return _rarityMaterialSettings->GetMaterial(rarity); }
};

class ChestFlowSettings final : public ps::IChestFlowSettings {
 public:
  float _flyIconsDelay = 0;
  float _showPanelDuration = 0;
  float _flyToGridDelay = 0;
  // A diagonal spread, not a FlySettings like _flyToPanel, although both are named as flights.
  ps::DiagonalSpreadSettings _flyToGrid;
  float _flyToPanelDelay = 0;
  ps::FlySettings _flyToPanel;
  float _backgroundFadeDuration = 0;
  float _hideDelay = 0;
  std::vector<IconCountSettings> _currenciesCountConfig;
  std::vector<IconCountSettings> _boostersCountConfig;
  // This and the next two start at 1 where the chest's other numbers start at 0, so a chest part
  // built without the file still has these three pauses.
  float _rodCardMovingToCenterDuration = 1;
  float _delayBeforeCardsDisappear = 1;
  float _delayAfterCardsDisappear = 1;

  float HideDelay() const override { return _hideDelay; }
  ps::FlySettings FlyToPanel() const override { return _flyToPanel; }
  float FlyIconsDelay() const override { return _flyIconsDelay; }
  float FlyToPanelDelay() const override { return _flyToPanelDelay; }
  double ShowPanelDuration() const override { return _showPanelDuration; }
  float BackgroundFadeDuration() const override { return _backgroundFadeDuration; }
  ps::DiagonalSpreadSettings FlyToGrid() const override { return _flyToGrid; }
  float FlyToGridDelay() const override { return _flyToGridDelay; }
  // The two lists are crossed, as the designers' data expects: currencies
  // are counted by the boosters' list and boosters by the currencies'.
  int32_t GetCurrenciesIconsCount(int32_t rewardsCount) const override {
    // With {10, 3} in _currenciesCountConfig and {10, 5} in _boostersCountConfig, 12 currencies
    // give 5 icons and 12 boosters give 3. Check both getters before editing either list.
    return IconCountSettings::CountFor(_boostersCountConfig, rewardsCount);
  }
  int32_t GetBoostersIconsCount(int32_t rewardsCount) const override {
    return IconCountSettings::CountFor(_currenciesCountConfig, rewardsCount);
  }
  float RodCardMovingToCenterDuration() const override { return _rodCardMovingToCenterDuration; }
  float DelayBeforeCardsDisappear() const override { return _delayBeforeCardsDisappear; }
  float DelayAfterCardsDisappear() const override { return _delayAfterCardsDisappear; }
};

class BoosterIconSettings final : public ps::IBoosterIconSettings {
 public:
  std::vector<BoosterIcon> _boosterIcons;
  ps::MaterialPtr GetHighlightMaterial(ps::BoosterTypeEnum type) const override;
};

class CurrenciesIconSettings final : public ps::ICurrenciesIconSettings {
 public:
  std::vector<CurrencyIcon> _iconsSpriteConfig;
  ps::SpritePtr GetCurrenciesSprite(ps::CurrencyItemType itemType) const override;
};

// The asset: a new one holds new parts.
class RewardsClaimFlowSettings final {
 public:
  static constexpr const char* AssetName = "RewardsClaimFlowSettings";

  // The initialisers run for each newly constructed asset. Copying an asset copies only the
  // pointers, so the copy shares its parts with the source and a change to a part shows in both.
  std::shared_ptr<CommonFlowSettings> _commonFlowSettings = std::make_shared<CommonFlowSettings>();
  std::shared_ptr<BoostersFlowSettings> _boostersFlowSettings = std::make_shared<BoostersFlowSettings>();
  std::shared_ptr<CurrenciesFlowSettings> _currenciesFlowSettings = std::make_shared<CurrenciesFlowSettings>();
  std::shared_ptr<SingleCardFlowSettings> _lureCardFlowSettings = std::make_shared<SingleCardFlowSettings>();
  std::shared_ptr<MultipleCardFlowSettings> _multipleCardFlowSettings = std::make_shared<MultipleCardFlowSettings>();
  std::shared_ptr<ChestFlowSettings> _chestFlowSettings = std::make_shared<ChestFlowSettings>();
  std::shared_ptr<BoosterIconSettings> _boosterIconSettings = std::make_shared<BoosterIconSettings>();
  std::shared_ptr<CurrenciesIconSettings> _currenciesIconSettings = std::make_shared<CurrenciesIconSettings>();

  // Sprites and materials are named in the file; each name becomes an object
  // of that name.
  static std::shared_ptr<RewardsClaimFlowSettings> FromJson(const nlohmann::json& values,
                                                            const std::string& source = AssetName);
};

class RewardsClaimViewSettingsProvider final : public ps::IRewardsClaimViewSettingsProvider {
 public:
  using Dependencies = platform::di::Deps<RewardsClaimFlowSettings>;
  // The asset must not be null: it is stored unchecked and every getter dereferences it.
  explicit RewardsClaimViewSettingsProvider(std::shared_ptr<RewardsClaimFlowSettings> settings)
      : _settings(std::move(settings)) {}

  // The returned pointer shares ownership of the part, so it stays valid after the provider and
  // the asset are gone. The asset's pointer is read on each call: if a part is replaced, later
  // calls return the new one while earlier callers keep the old.
  std::shared_ptr<const ps::ICommonFlowSettings> GetCommonFlowSettings() const override {
    return _settings->_commonFlowSettings;
  }
  std::shared_ptr<const ps::IBoostersFlowSettings> GetBoostersFlowSettings() const override {
    return _settings->_boostersFlowSettings;
  }
  std::shared_ptr<const ps::ICurrenciesFlowSettings> GetCurrenciesFlowSettings() const override {
    return _settings->_currenciesFlowSettings;
  }
  std::shared_ptr<const ps::ISingleCardFlowSettings> GetLureCardFlowSettings() const override {
    return _settings->_lureCardFlowSettings;
  }
  // Callers get the interface, which has no GetHighlightMaterial; code that needs the
  // multiple-card materials has to hold the concrete class.
  std::shared_ptr<const ps::IMultipleCardFlowSettings> GetMultipleCardFlowSettings() const override {
    return _settings->_multipleCardFlowSettings;
  }
  std::shared_ptr<const ps::IChestFlowSettings> GetChestFlowSettings() const override {
    return _settings->_chestFlowSettings;
  }
  std::shared_ptr<const ps::IBoosterIconSettings> GetBoosterIconSettings() const override {
    return _settings->_boosterIconSettings;
  }
  std::shared_ptr<const ps::ICurrenciesIconSettings> GetCurrenciesIconSettings() const override {
    return _settings->_currenciesIconSettings;
  }

 private:
  // The pointee is not const, so whoever else holds the asset can change its fields, and consumers
  // of the parts see the change at their next read.
  std::shared_ptr<RewardsClaimFlowSettings> _settings;
};

// The family's own container: the provider over the asset the project binds.
class RewardsClaimViewSettingsBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
