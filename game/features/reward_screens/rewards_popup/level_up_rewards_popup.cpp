/*
 * Fills and animates the level-up popup from the player's area progress, the level tables and the
 * designers' settings. Injection supplies the item sprites, then the base Init that builds the
 * card pool, then this popup's own services. ShowAdditionalInfo takes two progress snapshots and
 * writes the starting texts and slider value; Show later reads those snapshots to run the fill, so
 * the model has to be updated before the popup is shown. The icon and fill animations hold their
 * own widgets and do not refer back to the popup.
 */
#include "game/features/reward_screens/rewards_popup/level_up_rewards_popup.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "platform/di/factory.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"
#include "shared_model/storage/item_tables_2.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
namespace Grids = ::Common::Storage::GridStorageItems;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using platform::ui::Tweens;
using Quellbay::Utils::EasingFunctionsUtils;

std::shared_ptr<LevelUpRewardsPopupSettings> LevelUpRewardsPopupSettings::FromJson(const nlohmann::json& values) {
  auto settings = std::make_shared<LevelUpRewardsPopupSettings>();
  // Anything but an object, null included, yields the defaults. Inside an object, a number field
  // holding a string makes the JSON library throw.
  if (!values.is_object()) return settings;
  auto& s = *settings;
  s.XpParticlesAmount = values.value("XpParticlesAmount", s.XpParticlesAmount);
  s.StartTweenAnimationDelay = values.value("StartTweenAnimationDelay", s.StartTweenAnimationDelay);
  // Each channel falls back on its own: with only "a" given as 0.5, the colour becomes 1, 1, 1,
  // 0.5. A colour that is not an object is ignored.
  if (const auto color = values.find("InvisibleColor"); color != values.end() && color->is_object())
    s.InvisibleColor = {color->value("r", s.InvisibleColor.r), color->value("g", s.InvisibleColor.g), color->value("b", s.InvisibleColor.b),
                        color->value("a", s.InvisibleColor.a)};
  s.MoveXpParticlesDuration = values.value("MoveXpParticlesDuration", s.MoveXpParticlesDuration);
  s.FadeXpParticlesDuration = values.value("FadeXpParticlesDuration", s.FadeXpParticlesDuration);
  // The curves are stored as integers and cast unchecked, which is why both are looked up once
  // before returning.
  s.XpParticlesEaseX = static_cast<Quellbay::Utils::EasingFunctions>(values.value("XpParticlesEaseX", static_cast<int32_t>(s.XpParticlesEaseX)));
  s.XpParticlesEaseY = static_cast<Quellbay::Utils::EasingFunctions>(values.value("XpParticlesEaseY", static_cast<int32_t>(s.XpParticlesEaseY)));
  s.ProgressFillDuration = values.value("ProgressFillDuration", s.ProgressFillDuration);
  s.spawnBetweenXpParticlesDelay = values.value("spawnBetweenXpParticlesDelay", s.spawnBetweenXpParticlesDelay);
  // A curve name the table lacks is refused when the asset loads, not when the popup plays.
  EasingFunctionsUtils::GetEasingMethod(s.XpParticlesEaseX);
  EasingFunctionsUtils::GetEasingMethod(s.XpParticlesEaseY);
  return settings;
}

RewardsPopupBase::RewardCardPool BuildLevelUpCardPool(const services::balancing::GameBalancingProvider& balancing,
                                                      const std::vector<RewardsPopupBase::CardPtr>& currencyCards,
                                                      const std::vector<RewardsPopupBase::CardPtr>& boosterCards,
                                                      ItemSpriteSource* itemSprites) {
  const auto currencies = balancing.GetItems(ItemType::Currency);
  const auto boosters = balancing.GetItems(ItemType::Boosters);
  RewardsPopupBase::RewardCardPool pool;
  // Room for every item, although the pool ends up shorter when there are fewer cards than items.
  pool.reserve(currencies.size() + boosters.size());
  const auto sprite = [itemSprites](const RewardsPopupBase::ItemTypeItemId& item) {
    // Thrown only when a card is actually paired with an item; with no cards set, a null source
    // does no harm.
    if (!itemSprites) throw platform::InvalidOperationException("The level-up popup has no item sprites");
    return itemSprites->GetAssetAsync(item);
  };
  // Item and card share an index. With three currencies and two cards the third currency gets no
  // card, so FindCard returns null for it and its reward is not shown.
  for (size_t i = 0; i < currencies.size() && i < currencyCards.size(); ++i) {
    // An empty slot uses up its item as well: with slot 1 empty, items 0 and 2 keep cards 0 and 2,
    // and item 1 has none.
    if (!currencyCards[i]) continue;
    pool.emplace_back(currencies[i], currencyCards[i]);
    // Currencies are set up without a name; boosters below get theirs from the balancing data.
    currencyCards[i]->Setup(sprite(currencies[i]), std::nullopt);
  }
  for (size_t i = 0; i < boosters.size() && i < boosterCards.size(); ++i) {
    if (!boosterCards[i]) continue;
    pool.emplace_back(boosters[i], boosterCards[i]);
    boosterCards[i]->Setup(sprite(boosters[i]), balancing.GetBoosterName(boosters[i].ItemId));
    // The count is given a multiplier look, so 3 reads as x3.
    boosterCards[i]->SetCountTextFormat(LevelUpAbstractRewardsPopup<LevelUpRewardsPopupModel>::BoosterCountFormat);
  }
  return pool;
}

void RemapCards(const engine::CloneMap& map, std::vector<RewardsPopupBase::CardPtr>& cards) {
  // Remaps the elements in place, so the pairing of items and cards by index survives cloning.
  for (auto& card : cards) map.Remap(card);
}

void LevelUpRewardsPopup::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // Must precede the base Init, which builds the pool at once and needs the sprite source for each
  // paired card.
  engine::InjectMethod(static_cast<LevelUpAbstractRewardsPopup&>(*this), &LevelUpAbstractRewardsPopup::ConstructCards, container,
                       arguments);
  engine::InjectMethod(static_cast<RewardsPopupBase&>(*this), &RewardsPopupBase::Init, container, arguments);
  // This popup's Init beside the framework's one of the same name.
  void (LevelUpRewardsPopup::*init)(std::shared_ptr<services::area_progression::IAreaUnlockProgressService>,
                                    std::shared_ptr<services::localisation::LocalisationDataProvider>,
                                    std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory>,
                                    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory>,
                                    std::shared_ptr<LevelUpRewardsPopupSettings>) = &LevelUpRewardsPopup::Init;
  // The typed member pointer above picks the overload; the bare name would be ambiguous between
  // the two Inits.
  engine::InjectMethod(*this, init, container, arguments);
}

void LevelUpRewardsPopup::Init(std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                               std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                               std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory> newAreaSpriteKeys,
                               std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                               std::shared_ptr<LevelUpRewardsPopupSettings> levelUpRewardsSettings) {
  _areaUnlockProgressService = std::move(areaUnlockProgressService);
  _localisationDataProvider = std::move(localisationDataProvider);
  _newAreaSpriteKeys = std::move(newAreaSpriteKeys);
  _spriteFactory = std::move(spriteFactory);
  // A null argument leaves the default settings in place, so Show and the animations can
  // dereference them unchecked.
  if (levelUpRewardsSettings) _levelUpRewardsSettings = std::move(levelUpRewardsSettings);
}

std::shared_ptr<engine::Sprite> LevelUpRewardsPopup::NewAreaPicture(int32_t areaId) const {
  // Without either sprite service the result is null, and the caller passes that null on to the
  // image.
  if (!_spriteFactory || !_newAreaSpriteKeys) return nullptr;
  return _spriteFactory->Create(_newAreaSpriteKeys->GetData(areaId));
}

void LevelUpRewardsPopup::ShowAdditionalInfo(const LevelUpRewardsPopupModel& model) {
  // The widgets below are optional and checked one by one, but the progress service is
  // dereferenced directly and has to be injected before this runs.
  const int32_t level = model.level;
  if (_levelValue) _levelValue->SetText(std::to_string(level));
  if (_levelShadowValue) _levelShadowValue->SetText(std::to_string(level));

  // The level-up grants no stars, so both ends of the fill are the player's
  // current progress.
  _previousAreaUnlockProgressModel = _areaUnlockProgressService->GetAreaUnlockProgress();
  _areaUnlockProgressModel = _areaUnlockProgressService->GetAreaUnlockProgress();
  auto& after = _areaUnlockProgressModel;
  const auto& before = _previousAreaUnlockProgressModel;
  // Only the last area, which has no next threshold, reads as complete; an
  // area barely begun keeps its 0 %.
  if (after.ProgressPercents() == 0 && after.IsLastArea) {
    // Only the later snapshot changes. The earlier one keeps its value, so in this case the fill
    // has a distance to run up to 1.
    after.Progress = 1;
    // The name and picture below are taken from the next area, so the last area stands in as its
    // own successor.
    after.NextAreaInfol = after.CurrentAreaInfol;
  }

  if (_progressBarRoot) _progressBarRoot->SetActive(!after.IsLastArea || after.NextAreaInfol.UnlockStars == level);
  // The slider and the text start from the earlier snapshot; StartProgressFill moves them on to
  // the later one.
  if (_locationProgressSlider) _locationProgressSlider->SetValue(before.Progress);
  if (_locationProgressText) _locationProgressText->SetText(platform::FormatText("{0}%", before.ProgressPercents()));
  if (_locationNameText && _localisationDataProvider)
    _locationNameText->SetText(_localisationDataProvider->GetLocationLocalisationData(after.NextAreaInfol.AreaId).Name());
  if (_xpText) {
    // The table is read by the new level itself, and a level without a row shows 0.
    const auto& row = Grids::UserLevelProgressionGSI::Instance()->Get(static_cast<int16_t>(level));
    _xpText->SetText(std::to_string(row ? row->ExperienceForNextLevel() : 0));
  }
  if (_locationImage) _locationImage->SetSprite(NewAreaPicture(after.NextAreaInfol.AreaId));
}

void LevelUpRewardsPopup::Show() {
  // The base comes first, so the popup is open with its loader up before the animations are
  // created.
  RewardsPopupBase::Show();
  // With an amount of 5 the indices run from 0 to 4, and each sets how long its icon waits. Zero
  // or a negative amount starts none.
  for (int32_t i = 0; i < _levelUpRewardsSettings->XpParticlesAmount; ++i) StartXpParticle(i);
  StartProgressFill();
}

// Each icon lives for its own timeline only; hiding the popup early does
// not stop it.
void LevelUpRewardsPopup::StartXpParticle(int32_t index) {
  // The template's game object is what gets cloned, so without an owner there is nothing to copy.
  if (!_xpIcon || !_xpIcon->HasOwner()) return;
  const auto& s = *_levelUpRewardsSettings;
  auto icon = engine::Instantiate(_xpIcon->gameObject(), _xpIconsParent.get());
  auto image = icon->GetComponent<platform::ui::Image>();
  // The icon exists from now on but has to stay unseen through its delay; a callback in the
  // sequence restores its alpha.
  if (image) image->SetColor(s.InvisibleColor);
  // Without a target the icon aims at its own position and only shrinks and fades in place.
  const auto target = _targetTransform ? _targetTransform->position() : icon->transform().position();
  // A plain pointer is enough for the tweens because the completion callback below holds the icon.
  auto* transform = &icon->transform();
  // Each axis on its own ease.
  const auto moveAxis = [&](float platform::engine::Vector3::*axis, auto ease) {
    auto tween = Tweens::To([transform, axis] { return transform->position().*axis; },
                            [transform, axis](float value) {
                              // Reads the whole position afresh and changes one axis, so the
                              // tweens for x and y can run together without overwriting each
                              // other.
                              auto p = transform->position();
                              p.*axis = value;
                              transform->SetPosition(p);
                            },
                            target.*axis, s.MoveXpParticlesDuration);
    tween->SetEase(EasingFunctionsUtils::GetEasingMethod(ease));
    return tween;
  };
  auto moveX = moveAxis(&platform::engine::Vector3::x, s.XpParticlesEaseX);
  auto moveY = moveAxis(&platform::engine::Vector3::y, s.XpParticlesEaseY);
  auto shrink = Tweens::Scale(*transform, 0.5f, s.MoveXpParticlesDuration);
  shrink->SetEase(EasingFunctionsUtils::GetEasingMethod(Quellbay::Utils::EasingFunctions::QuadraticOut));
  auto sequence = Tweens::MakeSequence();
  // The delays are staggered by index. With the defaults, icon 0 starts at 2.5 and icon 4 at 2.5 +
  // 0.4 * 4 = 4.1.
  sequence->AppendInterval(s.StartTweenAnimationDelay + s.spawnBetweenXpParticlesDelay * static_cast<float>(index));
  if (image) sequence->AppendCallback([image] { image->SetAlpha(1); });
  // Both moves and the shrink to half size run side by side for the same duration, and the fade
  // begins once they end.
  sequence->Append(moveX).Join(moveY).Join(shrink);
  if (image) sequence->Append(Tweens::Fade(*image, 0, s.FadeXpParticlesDuration));
  // The last step destroys the clone. With the defaults, icon 4 goes at 4.1 + 1.0 + 0.5 = 5.6.
  sequence->OnComplete([icon] { engine::Object::Destroy(icon); });
}

void LevelUpRewardsPopup::StartProgressFill() {
  const auto& s = *_levelUpRewardsSettings;
  // Needs the snapshots taken by ShowAdditionalInfo. When they are equal, the text simply keeps
  // its number.
  const float from = static_cast<float>(_previousAreaUnlockProgressModel.ProgressPercents());
  const float to = static_cast<float>(_areaUnlockProgressModel.ProgressPercents());
  // Captured by value instead of through the popup, so the tween keeps the text itself alive.
  auto text = _locationProgressText;
  auto count = Tweens::Float(from, to, s.ProgressFillDuration, [text](float value) {
    // Rounding down keeps a percentage from showing before it is reached: 54.9 still reads 54%.
    if (text) text->SetText(platform::FormatText("{0}%", static_cast<int32_t>(std::floor(value))));
  });
  auto sequence = Tweens::MakeSequence();
  // The same delay as the first icon's, so by default both start at 2.5 and the fill ends at 4.0.
  sequence->AppendInterval(s.StartTweenAnimationDelay);
  sequence->Append(count);
  // Joined to the count so the bar and the number move together. It starts from the slider's
  // current value, which ShowAdditionalInfo has set.
  if (auto slider = _locationProgressSlider)
    sequence->Join(Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                              _areaUnlockProgressModel.Progress, s.ProgressFillDuration));
}

void LevelUpRewardsPopup::OnCloned(const engine::CloneMap& map) {
  // Handles the shared widgets and both card lists; only this popup's own widgets are left for the
  // lines below.
  LevelUpAbstractRewardsPopup::OnCloned(map);
  // A new editor-set widget needs a line here, or a clone would go on driving the source popup's
  // widget. The services and settings are not remapped and stay shared.
  map.Remap(_levelValue);
  map.Remap(_levelShadowValue);
  map.Remap(_locationNameText);
  map.Remap(_locationProgressText);
  map.Remap(_xpText);
  map.Remap(_locationImage);
  map.Remap(_xpIcon);
  map.Remap(_locationProgressSlider);
  map.Remap(_progressBarRoot);
  map.Remap(_targetTransform);
  map.Remap(_xpIconsParent);
}

}  // namespace game::features::reward_screens
