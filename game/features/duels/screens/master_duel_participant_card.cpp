/*
 * Writes a finished duel's data for one participant onto the result card and rolls the rank from
 * its old value to the new one. Assigning the model fills the card with the rank held back by
 * RankDelta; OnDeltaEnabled then counts up the change and OnDeltaApplied the rank. Links to
 * widgets may be unset, in which case their part is skipped. The best fish of the first and the
 * last slot go on to nested controllers.
 */
#include "game/features/duels/screens/master_duel_participant_card.h"

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/features/duels/points/master_points_processor.h"
#include "game/features/duels/screens/flag_controller.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fish_config.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/simple_rod_card_view.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/ui_utils.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/animator.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;

namespace {

void SetText(const std::shared_ptr<platform::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Weight 1 on the layer hides the bonus and 0 shows it. Called before the component has an owner,
// it does nothing; the stored flag is applied by a later call, such as the one from OnEnable.
void BonusCardAnimationToggle::Setup() {
  if (!HasOwner()) return;
  auto animator = GetComponent<platform::ui::Animator>();
  if (!animator) return;
  animator->SetLayerWeight(HideBonusLayer, _bonusEnabled ? 0.0f : 1.0f);
}

void FlipTextController::OnCloned(const engine::CloneMap& map) {
  for (auto& text : _originTexts) map.Remap(text);
  for (auto& text : _targetTexts) map.Remap(text);
}

void FlipTextController::UpdateModel(FlipTextModel model) {
  for (const auto& text : _originTexts) SetText(text, model.Origin);
  for (const auto& text : _targetTexts) SetText(text, model.Target);
}

void MasterDuelResultBestFishController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &MasterDuelResultBestFishController::Construct, container, arguments);
}

// Only widget links are remapped; the injected services are not copied at all, so a clone shows no
// fish until it is injected itself.
void MasterDuelResultBestFishController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_points);
  map.Remap(_fishImage);
  map.Remap(_fishName);
  map.Remap(_rarityIcon);
}

void MasterDuelResultBestFishController::Construct(
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> lureLoadDataProvider,
    std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
    std::shared_ptr<services::dynamic_assets::AddressableSimpleLureCardsRarityMaterialFactory> rarityMaterials,
    std::shared_ptr<services::balancing::IFishBalancingProvider> fishBalancing) {
  _localisation = std::move(localisation);
  _spriteFactory = std::move(spriteFactory);
  _lureLoadDataProvider = std::move(lureLoadDataProvider);
  _playerStateModel = std::move(playerStateModel);
  _rarityMaterials = std::move(rarityMaterials);
  _fishBalancing = std::move(fishBalancing);
}

void MasterDuelResultBestFishController::UpdateModel(PointsEntry entry) {
  // Points are written even for an empty slot; the return below then leaves name, picture and
  // rarity as they were.
  if (_localisation) SetText(_points, _localisation->GetLocalisedPointsWithIcon(entry.Points));
  // A slot without a catch has no fish to show.
  if (entry.FishId == 0) return;
  if (_localisation) SetText(_fishName, _localisation->GetFishLocalisationData(entry.FishId).Name());
  if (_fishImage && _spriteFactory && _lureLoadDataProvider && _playerStateModel)
    _fishImage->SetSprite(
        _spriteFactory->Create(_lureLoadDataProvider->GetData(_playerStateModel->CurrentLocation(), entry.FishId, true)));
  // A fish the balancing has no entry for keeps the icon's present material.
  if (_rarityIcon && _rarityMaterials && _fishBalancing)
    if (const auto fish = _fishBalancing->GetFishBalancing(entry.FishId)) _rarityIcon->material = _rarityMaterials->Create(fish->Rarity());
}

// RankDelta, the services and both tweens are not copied. A shared tween would let the clone's
// KillTweens stop the count on the source's card.
MasterDuelResultParticipantController::MasterDuelResultParticipantController(const MasterDuelResultParticipantController& other)
    : ModelViewController(other),
      _avatar(other._avatar),
      _winningObject(other._winningObject),
      _rank(other._rank),
      _rankDelta(other._rankDelta),
      _name(other._name),
      _bonusAmount(other._bonusAmount),
      _bonusScore(other._bonusScore),
      _bonusPercent(other._bonusPercent),
      _totalScore(other._totalScore),
      _flagController(other._flagController),
      _firstBestFish(other._firstBestFish),
      _secondBestFish(other._secondBestFish),
      _firstRod(other._firstRod),
      _secondtRod(other._secondtRod),
      _rankAnimationDuration(other._rankAnimationDuration),
      _bonusToggle(other._bonusToggle) {}

void MasterDuelResultParticipantController::OnCloned(const engine::CloneMap& map) {
  ModelViewController::OnCloned(map);
  // Pointers to the members, not the members themselves: a braced list of shared pointers would
  // hold copies, and the remap would never reach the fields.
  for (auto* text : {&_rank, &_rankDelta, &_name, &_bonusAmount, &_bonusScore, &_bonusPercent, &_totalScore}) map.Remap(*text);
  map.Remap(_avatar);
  map.Remap(_winningObject);
  map.Remap(_flagController);
  map.Remap(_firstBestFish);
  map.Remap(_secondBestFish);
  map.Remap(_firstRod);
  map.Remap(_secondtRod);
  map.Remap(_bonusToggle);
}

void MasterDuelResultParticipantController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // The null pointer carries no object, just the list of types, given in the order of Construct's
  // parameters.
  engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &MasterDuelResultParticipantController::Construct, container,
                           arguments);
}

void MasterDuelResultParticipantController::Construct(
    std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<player_state::DuelStateModel> duelStateModel,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<services::balancing::IRodBalancingProvider> rods,
    std::shared_ptr<platform::async::CancellationTokenSource> globalCancellation) {
  _avatarProvider = std::move(avatarProvider);
  _duelStateModel = std::move(duelStateModel);
  _localisation = std::move(localisation);
  _rods = std::move(rods);
  _globalCancellationTokenSource = std::move(globalCancellation);
}

void MasterDuelResultParticipantController::OnDestroy() {
  // The tweens write to this card's labels, so they are stopped before the base class does its own
  // cleanup.
  KillTweens();
  ModelViewController::OnDestroy();
}

void MasterDuelResultParticipantController::KillTweens() {
  // Going through pointers lets the reset reach the members, so a killed tween is not killed again
  // later.
  for (auto* tween : {&_rankTween, &_deltaTween}) {
    if (*tween) (*tween)->Kill();
    *tween = nullptr;
  }
}

// Rank after the duel; 0 when no model of the expected type is assigned.
int32_t MasterDuelResultParticipantController::ModelRank() const {
  const auto participant = std::dynamic_pointer_cast<BaseDuelParticipantModel>(Model());
  return participant ? participant->Rank() : 0;
}

// Starts the first reveal step. With rank 120 and RankDelta 8 the rank reads 112 while the change
// counts from +0 to +8. Zero and negative changes use the plain format, as a negative number
// brings its own minus sign.
void MasterDuelResultParticipantController::OnDeltaEnabled() {
  SetText(_rank, std::to_string(ModelRank() - RankDelta));
  if (!_rankDelta) return;
  if (_deltaTween) _deltaTween->Kill();
  _deltaTween = ui::UiUtils::DOCountText(*_rankDelta, RankDelta >= 1 ? "+{0}" : "{0}", 0, RankDelta, _rankAnimationDuration);
}

// Second step: in the same example the rank counts from 112 to 120. The start value is written
// first, so the label is right before the tween's first update.
void MasterDuelResultParticipantController::OnDeltaApplied() {
  const int32_t rank = ModelRank();
  SetText(_rank, std::to_string(rank - RankDelta));
  if (!_rank) return;
  if (_rankTween) _rankTween->Kill();
  _rankTween = ui::UiUtils::DOCountText(*_rank, "{0}", rank - RankDelta, rank, _rankAnimationDuration);
}

void MasterDuelResultParticipantController::OnDataAssigned() {
  // A count still running from an earlier model would write over the texts set below.
  KillTweens();
  const auto participant = std::dynamic_pointer_cast<BaseDuelParticipantModel>(Model());
  if (!participant) return;
  if (_avatar) _avatar->SetSprite(_avatarProvider ? _avatarProvider->GetAvatar(participant->AvatarId()) : nullptr);
  if (_flagController) _flagController->UpdateModel(participant->CountryId());
  if (_winningObject) _winningObject->SetActive(_duelStateModel && _duelStateModel->FinishData.WinnerId == participant->Id());
  // The rank from before this duel, so the reveal has something to count from; RankDelta must be
  // set by now.
  SetText(_rank, std::to_string(participant->Rank() - RankDelta));
  SetText(_rankDelta, "0");
  SetText(_name, participant->Name());
  const int32_t total = participant->TotalPoints();
  if (_localisation) SetText(_totalScore, _localisation->GetLocalisedPointsAsString(total));

  // Null when the participant scores with another processor: the bonus is then hidden and the
  // percent and score labels stay untouched.
  const auto points = std::dynamic_pointer_cast<MasterPointsProcessor>(participant->Points());
  if (_bonusToggle) _bonusToggle->SetBonusEnabled(points && points->VisualiseBonus());
  SetText(_bonusAmount, std::to_string(participant->FishCount()));
  if (points && _localisation) {
    SetText(_bonusPercent, _localisation->GetLocalisedKey(BonusKey) + " " +
                               _localisation->GetLocalisedBonus(points->Bonus().Value().PrettyBonus));
    // The bonus is what the total has above the raw points: 120 in all with 100 raw shows 20.
    SetText(_bonusScore, _localisation->GetLocalisedPointsWithIcon(total - points->RawTotalPoints()));
  }

  const auto& slots = participant->AvailableFishes();
  if (slots.empty()) return;
  // The card has room for two catches, taken from the first and the last slot. A single slot fills
  // both sides, and a slot in between is not shown. A slot without a best entry falls back to a
  // default one.
  const PointsEntry first = slots.front().second ? slots.front().second->Value() : PointsEntry{};
  const PointsEntry last = slots.back().second ? slots.back().second->Value() : PointsEntry{};
  if (_firstBestFish) _firstBestFish->UpdateModel(first);
  if (_secondBestFish) _secondBestFish->UpdateModel(last);
  if (!_rods) return;
  // One token for both pictures, so a single cancel reaches both loads.
  const auto token = _globalCancellationTokenSource ? _globalCancellationTokenSource->Token() : platform::async::CancellationToken{};
  // Each picture loads on its own; a failed load is the card's to report.
  if (_firstRod) _firstRod->SetData(_rods->GetRodInformation(first.RodId), token).Forget();
  if (_secondtRod) _secondtRod->SetData(_rods->GetRodInformation(last.RodId), token).Forget();
}

}  // namespace game::features::duels::screens
