/*
 * Splits the boosters panel into small components that the layout wires together. BoostersPanel
 * forwards each call to one of four parts: one shows and hides, one finds fly targets, one
 * highlights and one updates the amounts. The last three reach the slots through a
 * BoostersPanelSlotsHolder, so the choice of slot for a kind is made in one place. Copies begin
 * with the pointers of their original, and OnCloned then remaps them.
 */
#pragma once
// The boosters panel of the claim popups and the chest opening: one slot per
// booster kind showing the player's amount, lit while its kind's icons come
// in, and the point those icons fly to.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/booster_slot_views.h"
#include "game/ui/rewards_claim/claim_panel_faces.h"
#include "game/ui/rewards_claim/panel_components.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

// SetData fills the slot and Highlight only sets an animator trigger, so a highlight does not wait
// for a picture that is still loading.
class BoostersSlotView final : public BaseBoosterSlotViewController {
 public:
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";

  BoostersSlotView() = default;
  BoostersSlotView(const BoostersSlotView&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _amountText;
  // May be left unset: Highlight then does nothing.
  std::shared_ptr<platform::ui::Animator> _highlight;

  // Shown only for a kind the booster table has; the small picture arrives
  // later, and the amount is written with it.
  void SetData(const player_state::BoosterData& booster);
  // True sets the "Show" trigger and false the "Hide" trigger; no state is kept here, so a
  // repeated call sets the trigger again.
  void Highlight(bool value);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    // The base class remaps its own references; without this call they would be left out of the
    // remapping.
    BaseBoosterSlotViewController::OnCloned(map);
    map.Remap(_amountText);
    map.Remap(_highlight);
  }

 private:
  // Static, with the slot as a shared pointer parameter, so the suspended coroutine owns a
  // reference to it; a member coroutine would hold only a bare this.
  static platform::async::Task<> ShowAsync(std::shared_ptr<BoostersSlotView> self, player_state::BoosterTypeEnum type,
                                           int32_t amount);
};

// The single mapping from booster kind to slot. A new kind needs a field, a Remap line and a case
// in GetSlot; without the case its rewards, amounts and targets are skipped.
class BoostersPanelSlotsHolder final : public platform::engine::Component {
 public:
  BoostersPanelSlotsHolder() = default;
  BoostersPanelSlotsHolder(const BoostersPanelSlotsHolder&) = default;

  // Editor-set.
  std::shared_ptr<BoostersSlotView> _weight;
  // Answers for BoosterTypeEnum::Chance, despite the plural.
  std::shared_ptr<BoostersSlotView> _chances;
  std::shared_ptr<BoostersSlotView> _sonar;
  std::shared_ptr<BoostersSlotView> _speed;
  std::shared_ptr<BoostersSlotView> _luck;

  // None for a value that is not one of the five kinds.
  std::shared_ptr<BoostersSlotView> GetSlot(player_state::BoosterTypeEnum type) const;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_weight);
    map.Remap(_chances);
    map.Remap(_sonar);
    map.Remap(_speed);
    map.Remap(_luck);
  }
};

// Sets a bool and not a trigger, so showing a panel that is already shown leaves the parameter as
// it was. Without an animator both calls do nothing.
class BoostersPanelShower final : public ParameterlessPanelShower {
 public:
  // Has to match the parameter name in the layout's animator.
  static constexpr const char* ShownBool = "Shown";

  BoostersPanelShower() = default;
  BoostersPanelShower(const BoostersPanelShower&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _animator;

  void ShowPanel() override;
  void HidePanel() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
};

// Passes one flag to the slot of each reward in a batch. The caller has to send the same rewards
// again with false to put the highlights out.
class BoostersPanelHighlighter final : public MultiplePanelHighlighter {
 public:
  BoostersPanelHighlighter() = default;
  BoostersPanelHighlighter(const BoostersPanelHighlighter&) = default;

  // Editor-set.
  std::shared_ptr<BoostersPanelSlotsHolder> _slotsHolder;

  void ToggleHighlight(const std::vector<RewardValue>& rewards, bool value) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_slotsHolder); }
};

// Looks the slot up at each call and keeps no target of its own, so a slot replaced in the holder
// is picked up by the next call.
class BoostersPanelTargetHolder final : public PanelTargetHolder<player_state::BoosterTypeEnum> {
 public:
  BoostersPanelTargetHolder() = default;
  BoostersPanelTargetHolder(const BoostersPanelTargetHolder&) = default;

  // Editor-set.
  std::shared_ptr<BoostersPanelSlotsHolder> _slotsHolder;

  // The slot's object; none for a kind without a slot.
  std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::BoosterTypeEnum type) const override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_slotsHolder); }
};

// Hands each booster to its slot, which decides for itself whether it is visible. Without a holder
// the whole update is dropped.
class BoostersPanelUpdater final : public PanelUpdater<std::vector<player_state::BoosterDataPtr>> {
 public:
  BoostersPanelUpdater() = default;
  BoostersPanelUpdater(const BoostersPanelUpdater&) = default;

  // Editor-set.
  std::shared_ptr<BoostersPanelSlotsHolder> _slotsHolder;

  void UpdateData(const std::vector<player_state::BoosterDataPtr>& boosters) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_slotsHolder); }
};

// Holds no panel state; every call goes straight to a part. The pointers are not checked here, so
// the layout must set a part before its call is used.
class BoostersPanel final : public platform::engine::Component, public IBoostersClaimPanel {
 public:
  BoostersPanel() = default;
  BoostersPanel(const BoostersPanel&) = default;

  // Editor-set.
  std::shared_ptr<ParameterlessPanelShower> _shower;
  // Typed by the base class, so the layout can put in another implementation without a change
  // here.
  std::shared_ptr<PanelTargetHolder<player_state::BoosterTypeEnum>> _targetHolder;
  std::shared_ptr<MultiplePanelHighlighter> _highlighter;
  std::shared_ptr<PanelUpdater<std::vector<player_state::BoosterDataPtr>>> _updater;

  void ShowPanel() override { _shower->ShowPanel(); }
  void HidePanel() override { _shower->HidePanel(); }
  void ToggleHighlight(const std::vector<RewardValue>& rewards, bool value) { _highlighter->ToggleHighlight(rewards, value); }
  void UpdateData(const std::vector<player_state::BoosterDataPtr>& boosters) override { _updater->UpdateData(boosters); }
  std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::BoosterTypeEnum type) const override {
    return _targetHolder->GetTarget(type);
  }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_shower);
    map.Remap(_targetHolder);
    map.Remap(_highlighter);
    map.Remap(_updater);
  }
};

}  // namespace game::ui
