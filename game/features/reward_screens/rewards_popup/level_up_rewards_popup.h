/*
 * Adds to the rewards popup base a pool made from cards placed in the editor, and on top of that
 * the level and area progress display with its animations. The template layer replaces the base's
 * pool building, while the final class supplies the model's display, the injection order and the
 * extra work in Show. Data enters through the injected services and the model's level, is kept as
 * two progress snapshots, and is then read by the animations.
 */
#pragma once
// The level-up rewards popup: the new level, the experience the next level
// needs, the next area's picture, name and unlock progress, a stream of
// experience icons, and the level's currencies and boosters on editor-set
// cards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/features/reward_screens/rewards_popup/abstract_rewards_popup.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/dynamic_assets/asset_provider_base.h"
#include "libs/game_utils/easing.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class Sprite;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Image;
class Slider;
class Text;
}  // namespace platform::ui
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class LocationsSpriteLoadDataFactory;
}  // namespace game::services::dynamic_assets

namespace game::features::reward_screens {

// Timing and look of the two animations that Show starts. The defaults apply as they stand when no
// settings are injected.
class LevelUpRewardsPopupSettings final {
 public:
  // How many icons Show starts, each as a separate clone.
  int32_t XpParticlesAmount = 5;
  // Shared by the icons and the progress fill, so changing it shifts both.
  float StartTweenAnimationDelay = 2.5f;
  // White with zero alpha: the icon's colour while it waits for its turn.
  platform::engine::Color InvisibleColor{1, 1, 1, 0};
  // Also the duration of the shrink, which runs alongside the move.
  float MoveXpParticlesDuration = 1.0f;
  float FadeXpParticlesDuration = 0.5f;
  // With different curves for x and y the icon's path bends; with equal ones it is a straight
  // line.
  Quellbay::Utils::EasingFunctions XpParticlesEaseX = Quellbay::Utils::EasingFunctions::QuadraticOut;
  Quellbay::Utils::EasingFunctions XpParticlesEaseY = Quellbay::Utils::EasingFunctions::QuadraticOut;
  float ProgressFillDuration = 1.5f;
  // Multiplied by the icon's index, so icon 2 starts 0.8 after icon 0 by default.
  float spawnBetweenXpParticlesDelay = 0.4f;

  // The designers' values; an absent field keeps its default.
  static std::shared_ptr<LevelUpRewardsPopupSettings> FromJson(const nlohmann::json& values);
};

// Carries just the level. The rewards come separately through SetRewards, and the progress is
// asked of its service.
class LevelUpRewardsPopupModel final : public BaseRewardsPopupModel {
 public:
  explicit LevelUpRewardsPopupModel(int32_t level) : level(level) {}
  // Constant, so a popup for another level needs a new model.
  const int32_t level;
};

using ItemSpriteSource = services::dynamic_assets::IAssetProvider<platform::engine::Sprite, ::Common::Base::Types::Structs::ItemTypeItemId>;

// Pairs the currencies and then the boosters of the tables with the
// editor-set cards in order, as far as both lists go, and sets each up.
RewardsPopupBase::RewardCardPool BuildLevelUpCardPool(const services::balancing::GameBalancingProvider& balancing,
                                                      const std::vector<RewardsPopupBase::CardPtr>& currencyCards,
                                                      const std::vector<RewardsPopupBase::CardPtr>& boosterCards,
                                                      ItemSpriteSource* itemSprites);

// Points each card of a cloned popup's list at the clone's own card, keeping the order.
void RemapCards(const platform::engine::CloneMap& map, std::vector<RewardsPopupBase::CardPtr>& cards);

// Swaps the base's factory-made cards for ones already placed in the popup. The model type stays a
// parameter because nothing here depends on it.
template <class T>
class LevelUpAbstractRewardsPopup : public AbstractRewardsPopup<T> {
 public:
  static constexpr const char* BoosterCountFormat = "x{0}";

  // Order matters in both lists: a card belongs to the item at the same index in the balancing
  // tables.
  std::vector<RewardsPopupBase::CardPtr> _rewardsCurrenciesList;
  std::vector<RewardsPopupBase::CardPtr> _rewardsBoostersList;

  // Before the framework's Init, which builds the pool.
  void ConstructCards(std::shared_ptr<ItemSpriteSource> itemSpriteProvider) { _itemSpriteProvider = std::move(itemSpriteProvider); }

 protected:
  // Called from the base Init once the balancing provider is stored. Assigning the whole pool
  // drops the previous pairing, so a repeated Init does not add cards twice.
  void InitItemPool() override {
    // The base depends on T, so its members are found only through this->.
    this->_rewardCardPool = BuildLevelUpCardPool(*this->_gameBalancingProvider, _rewardsCurrenciesList, _rewardsBoostersList,
                                                 _itemSpriteProvider.get());
  }
  // The lists are remapped but not the pool, which is empty in a copy until its Init runs.
  void OnCloned(const platform::engine::CloneMap& map) override {
    AbstractRewardsPopup<T>::OnCloned(map);
    RemapCards(map, _rewardsCurrenciesList);
    RemapCards(map, _rewardsBoostersList);
  }

  // May be null as long as no card gets paired; the first pairing without it throws.
  std::shared_ptr<ItemSpriteSource> _itemSpriteProvider;
};

// Expected order of use: Inject, UpdateModel, Show, then SetRewards.
class LevelUpRewardsPopup final : public LevelUpAbstractRewardsPopup<LevelUpRewardsPopupModel> {
 public:
  using AreaUnlockProgressModel = services::area_progression::AreaUnlockProgressModel;

  std::shared_ptr<platform::ui::Text> _levelValue;
  // Given the same text as _levelValue, so the two must be updated together.
  std::shared_ptr<platform::ui::Text> _levelShadowValue;
  std::shared_ptr<platform::ui::Text> _locationNameText;
  std::shared_ptr<platform::ui::Text> _locationProgressText;
  std::shared_ptr<platform::ui::Text> _xpText;
  std::shared_ptr<platform::ui::Image> _locationImage;
  // The template of the flying experience icons.
  std::shared_ptr<platform::ui::Image> _xpIcon;
  std::shared_ptr<platform::ui::Slider> _locationProgressSlider;
  std::shared_ptr<platform::engine::GameObject> _progressBarRoot;
  // Where the icons fly to; without it they stay at their starting point.
  std::shared_ptr<platform::engine::Transform> _targetTransform;
  // Parent for the cloned icons, handed over as a plain pointer that may be null.
  std::shared_ptr<platform::engine::Transform> _xpIconsParent;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  using RewardsPopupBase::Init;
  // Stores the services only; the pool comes from the inherited Init, which is why both overloads
  // are kept visible.
  void Init(std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
            std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
            std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory> newAreaSpriteKeys,
            std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
            std::shared_ptr<LevelUpRewardsPopupSettings> levelUpRewardsSettings);

  void Show() override;

  const AreaUnlockProgressModel& PreviousAreaUnlockProgress() const { return _previousAreaUnlockProgressModel; }
  const AreaUnlockProgressModel& AreaUnlockProgress() const { return _areaUnlockProgressModel; }

 protected:
  // Runs before the base hides the old cards and takes the snapshots that Show depends on.
  void ShowAdditionalInfo(const LevelUpRewardsPopupModel& model) override;
  // A list with a chest shows no cards here.
  void SetSpecialRewards(const RewardItems&) override {}
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // The index only sets the delay; the icons are otherwise alike.
  void StartXpParticle(int32_t index);
  void StartProgressFill();
  std::shared_ptr<platform::engine::Sprite> NewAreaPicture(int32_t areaId) const;

  // Start and end of the fill, held as separate values so that the end can be adjusted for the
  // last area without touching the start.
  AreaUnlockProgressModel _previousAreaUnlockProgressModel;
  AreaUnlockProgressModel _areaUnlockProgressModel;
  std::shared_ptr<services::area_progression::IAreaUnlockProgressService> _areaUnlockProgressService;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory> _newAreaSpriteKeys;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  // Never null: it starts with the defaults, and Init replaces it only with a non-null object.
  std::shared_ptr<LevelUpRewardsPopupSettings> _levelUpRewardsSettings = std::make_shared<LevelUpRewardsPopupSettings>();
};

}  // namespace game::features::reward_screens
