/*
 * Fills three kinds of radar data from outside state: unlock flags from an inventory counter, the
 * Chance booster's activation from the boosters service, and the active lure from the equipped
 * lure or the duel's choice. Each constructor writes the starting state and then subscribes, so
 * readers of the data objects need no first event. From there the callbacks carry the changes,
 * except that the booster panel's visibility moves only through Show and Hide. Dispose ends the
 * subscriptions and also runs from the destructors.
 */
#include "game/fishing/radar/radar_unlocks.h"

#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/duel_participants.h"

namespace game::fishing::radar {

using ::Common::Base::Types::Enums::BoosterTypeEnum;
using ::Common::Base::Types::Enums::CounterItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemValue;

int32_t RadarSystemUnlock::UnlockValue(const services::balancing::IRadarUnlockConfig& config) {
  return config.RadarSystemUnlockValue();
}
int32_t RadarBoostersUnlock::UnlockValue(const services::balancing::IRadarUnlockConfig& config) {
  return config.RadarBoostersUnlockValue();
}

// The threshold is read from the config once, here. It must be in the data before the subscription
// below, because the callback compares each amount with the stored value.
template <class Kind>
UnlockModel<Kind>::UnlockModel(std::shared_ptr<IUnlockMutableData<Kind>> data,
                               std::shared_ptr<player_state::IUserInventoryReader> inventory,
                               std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider)
    : _data(std::move(data)) {
  _data->SetUnlockValue(Kind::UnlockValue(*radarBalancingProvider->GetRadarUnlockConfig()));
  _data->SetUnlockItem(ItemTypeItemId{ItemType::Counter, static_cast<int16_t>(CounterItemType::FishingSuccess)});
  _counter = inventory->GetReactive(_data->UnlockItem());
  // Captures the data object and not the model, so the callback never touches a destroyed model.
  // With a threshold of 3, an amount of 2 gives false and 3 gives true; a drop back to 2 would
  // lock it again.
  _subscription = _counter->Subscribe([data = _data](const ItemValue& amount) {
    data->SetUnlocked(amount.Value >= data->UnlockValue());
  });
  // A missing counter counts as 0 here: a threshold of 0 gives 0 >= 0 and unlocks, a threshold of
  // 1 stays locked.
  if (Kind::EvaluatedWithoutCounter && !_counter->HasValue()) _data->SetUnlocked(0 >= _data->UnlockValue());
}

template <class Kind>
void UnlockModel<Kind>::Dispose() {
  platform::DisposeOf(_subscription);
}

// The template's bodies live in this file and the header declares these instantiations extern, so
// another kind needs its own line here to link.
template class UnlockModel<RadarSystemUnlock>;
template class UnlockModel<RadarBoostersUnlock>;

RadarBoostersModel::RadarBoostersModel(std::shared_ptr<IRadarBoostersMutableData> data,
                                       std::shared_ptr<player_state::IBoostersService> boostersService,
                                       std::shared_ptr<IRadarBoostersUnlockData> boostersUnlock)
    : _data(std::move(data)), _boostersService(std::move(boostersService)), _boostersUnlock(std::move(boostersUnlock)) {
  // Captures the model itself, so this subscription must end before the model does; the destructor
  // sees to that through Dispose.
  _unlockSubscription = _boostersUnlock->Unlocked().Subscribe([this](bool unlocked) { _isUnlocked = unlocked; });
  _data->SetChanceBoosterActivated(_boostersService->CheckBoosterActivated(BoosterTypeEnum::Chance));
  _boosterUpdated = _boostersService->OnBoosterUpdated.Add([data = _data](const player_state::BoosterData& booster) {
    if (booster.BoosterType() == BoosterTypeEnum::Chance) data->SetChanceBoosterActivated(booster.Activated());
  });
}

// Reads the unlock as it stands at the call. A later change updates only _isUnlocked and reaches
// the panel with the next Show.
void RadarBoostersModel::Show() { _data->SetShown(_isUnlocked); }
void RadarBoostersModel::Hide() { _data->SetShown(false); }

void RadarBoostersModel::Dispose() {
  platform::DisposeOf(_unlockSubscription);
  platform::DisposeOf(_boosterUpdated);
}

RadarLuresModel::RadarLuresModel(std::shared_ptr<IRadarLuresMutableData> data,
                                 std::shared_ptr<player_state::IEquippedLureCardsData> equippedLures,
                                 std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                                 std::shared_ptr<player_state::DuelStateModel> duelStateModel)
    : _data(std::move(data)),
      _equippedLures(std::move(equippedLures)),
      _lureCardsSystem(std::move(lureCardsSystem)),
      _duelStateModel(std::move(duelStateModel)) {
  _data->SetActiveLure(_equippedLures->EquippedLure().Value());
  // Skip(1) drops the current value, which the line above has already written.
  _equippedSubscription =
      _equippedLures->EquippedLure().Skip(1).Subscribe([data = _data](const LureCard& lure) { data->SetActiveLure(lure); });
  // With its current value: a duel under way already plays with its lure.
  _duelSubscription = _duelStateModel->IsInDuel().Subscribe([this](bool inDuel) { OnDuelChanged(inDuel); });
  // Set last, so whoever waits for it finds a lure already chosen.
  _data->SetInitialized(true);
}

// The duel's subscription ends before the equipped lure is restored, so a late choice cannot
// overwrite it. On entry it ends too, so a repeated true leaves one subscription and not two.
void RadarLuresModel::OnDuelChanged(bool inDuel) {
  if (!inDuel) {
    EndDuelLure();
    _data->SetActiveLure(_equippedLures->EquippedLure().Value());
    return;
  }
  EndDuelLure();
  _duelLureSubscription = _duelStateModel->PlayerModel->SelectedLureId().Subscribe([this](int16_t lureId) {
    if (lureId == 0) return;
    // An id without a card keeps the lure before.
    if (auto card = _lureCardsSystem->GetLureCardById(lureId)) _data->SetActiveLure(std::move(card));
  });
}

void RadarLuresModel::EndDuelLure() { platform::DisposeOf(_duelLureSubscription); }

// The duel state goes before the duel's lure: no duel change can then open a new lure subscription
// after the last one is ended.
void RadarLuresModel::Dispose() {
  platform::DisposeOf(_equippedSubscription);
  platform::DisposeOf(_duelSubscription);
  EndDuelLure();
}

}  // namespace game::fishing::radar
