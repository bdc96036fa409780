/*
 * Turns booster records into the look of five slots and turns taps into events. Each slot forwards
 * its button's clicks to its own event. The panel subscribes to those events in Construct, where
 * it also fills the type-to-slot map that updates and slot lookups depend on. The installer ties
 * this together: it injects the slots first, then the panel, on the panel's first resolve. Glow
 * state is kept in the slot, so it can be replayed whenever the slot becomes active.
 */
#include "game/features/cards/boosters/boosters_slots_view_controller.h"

#include <string>

#include "game/player_state/cards/boosters_faces.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::features::cards {

namespace engine = platform::engine;
using player_state::BoosterData;

void BoosterSlotViewController::Inject(platform::di::DiContainer& container,
                                       platform::di::detail::Arguments& arguments) {
  BaseBoosterSlotViewController::Inject(container, arguments);
  ListenToButton();
}

// Reached from both Inject and Awake, in whichever order they come. The check on _click keeps it
// to one subscription, so a tap isn't reported twice, and a slot without a button simply stays
// silent.
void BoosterSlotViewController::ListenToButton() {
  if (_click || !_button) return;
  _click = _button->onClick.Add([this] { OnClick(); });
}

void BoosterSlotViewController::UpdateVisuals(const BoosterData& data) {
  BaseBoosterSlotViewController::UpdateVisuals(data);
  _activated = data.Activated();
  PlayGlow();
  // The number and the plus sign exclude each other: an amount of 3 shows "3" and hides the plus,
  // while 0 hides the number and shows the plus.
  if (_amountText) {
    _amountText->SetText(std::to_string(data.Amount()));
    _amountText->gameObject().SetActive(data.Amount() > 0);
  }
  if (_plus) _plus->SetActive(data.Amount() == 0);
}

// Changes the glow alone and leaves amount and plus as they are. The next UpdateVisuals overwrites
// this state with the record's own mark.
void BoosterSlotViewController::SetVisibleStatus(bool active) {
  _activated = active;
  PlayGlow();
}

void BoosterSlotViewController::PlayGlow() {
  // A trigger is sent only while the glow is active in the hierarchy. The state skipped here isn't
  // lost, since _activated keeps it and OnEnable calls this again.
  if (!_glow || !_glow->gameObject().activeInHierarchy()) return;
  _glow->SetTrigger(_activated ? GlowShow : GlowHide);
}

void BoosterSlotViewController::OnDestroy() {
  // The field is emptied before the subscription is disposed, so a repeated call finds null and
  // does nothing.
  if (auto click = std::exchange(_click, nullptr)) click->Dispose();
}

void BoosterSlotViewController::OnCloned(const engine::CloneMap& map) {
  BaseBoosterSlotViewController::OnCloned(map);
  map.Remap(_glow);
  map.Remap(_button);
  map.Remap(_amountText);
  map.Remap(_plus);
  // The clone must hold no subscription of its original: a non-null _click would make
  // ListenToButton return early and leave the clone's own button unheard.
  _click = nullptr;
}

void BoostersSlotsViewController::Inject(platform::di::DiContainer& container,
                                         platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &BoostersSlotsViewController::Construct, container, arguments);
}

void BoostersSlotsViewController::Construct(std::shared_ptr<player_state::IBoostersService> boosterService) {
  _boostersService = std::move(boosterService);
  _boosters = {{BoosterTypeEnum::Weight, _weight},
               {BoosterTypeEnum::Chance, _chance},
               {BoosterTypeEnum::Speed, _speed},
               {BoosterTypeEnum::Sonar, _sonar},
               {BoosterTypeEnum::Luck, _luck}};
  // Drops the subscriptions of an earlier call, so that running Construct again doesn't raise
  // OnBoosterButtonPressed twice for one tap.
  for (auto& click : _slotClicks) click->Dispose();
  _slotClicks.clear();
  _boostersById.clear();
  const auto& records = _boostersService->Boosters();
  for (const auto& [type, slot] : _boosters) {
    if (!slot) continue;
    // The lambda captures the type, not an id: the storage id is asked of the service at the
    // moment of the tap.
    const BoosterTypeEnum slotType = type;
    _slotClicks.push_back(slot->OnClick.Add(
        [this, slotType] { OnBoosterButtonPressed(_boostersService->GetBoosterIdByType(slotType)); }));
    // A type the booster table has no row of has no record: its slot stays
    // hidden, and the panel is built all the same.
    if (const auto record = records.find(type); record != records.end()) _boostersById[record->second->BoosterStorageId()] = slot;
  }
}

void BoostersSlotsViewController::UpdateBoosterData(const BoosterData& data) {
  const auto slot = _boosters.find(data.BoosterType());
  // Both an unmapped type and a mapped but unset slot end here. Before Construct has run the map
  // is empty, so every update is logged and dropped.
  if (slot == _boosters.end() || !slot->second) {
    engine::EngineLog::LogError(platform::FormatText("[{0}] Attempt to update unsupported booster type {1}", Name,
                                                     Orvendal::EnumToString(data.BoosterType())));
    return;
  }
  slot->second->SetData(data);
}

void BoostersSlotsViewController::LockInput() {
  if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

void BoostersSlotsViewController::UnLockInput() {
  if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void BoostersSlotsViewController::OnPlusButtonClicked() {
  PlusButtonClicked(::Common::Base::Types::Enums::ShopItemType::Boosters);
}

std::shared_ptr<BoosterSlotViewController> BoostersSlotsViewController::GetSlotController(BoosterTypeEnum type) const {
  const auto slot = _boosters.find(type);
  return slot == _boosters.end() ? nullptr : slot->second;
}

// The returned pointer is raw and gives the caller no ownership, so it must not be kept beyond the
// slot's life.
engine::RectTransform* BoostersSlotsViewController::GetSlotRect(BoosterTypeEnum booster) const {
  const auto slot = GetSlotController(booster);
  return slot ? slot->gameObject().GetComponent<engine::RectTransform>().get() : nullptr;
}

void BoostersSlotsViewController::OnDestroy() {
  for (auto& click : _slotClicks) click->Dispose();
  _slotClicks.clear();
}

void BoostersSlotsViewController::OnCloned(const engine::CloneMap& map) {
  for (auto* slot : {&_weight, &_chance, &_speed, &_sonar, &_luck}) map.Remap(*slot);
  map.Remap(_canvasGroup);
}

void BoostersSlotsViewInstaller::InstallBindings() {
  auto& container = Container();
  if (!_boostersSlotsViewController)
    throw platform::InvalidOperationException("BoostersSlotsViewInstaller: '_boostersSlotsViewController' is not set.");
  const auto panel = _boostersSlotsViewController;
  // Injected when first resolved, so whoever reads it first (the scene
  // mechanics among them) finds its slots mapped.
  container.Bind<BoostersSlotsViewController, fishing::IBoostersSlotsViewController, ui::IBoosterSlotFlyTargets>()
      .To<BoostersSlotsViewController>()
      .FromMethod([panel](platform::di::InjectContext& context) {
        platform::di::detail::Arguments none;
        // Slots the layout leaves unset are skipped, matching the null checks in Construct and
        // UpdateBoosterData.
        for (const auto& slot : {panel->_weight, panel->_chance, panel->_speed, panel->_sonar, panel->_luck})
          if (slot) slot->Inject(*context.Container, none);
        panel->Inject(*context.Container, none);
        return panel;
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::features::cards
