/*
 * Builds the currencies and boosters panels entirely in code: each builder makes a child object
 * under the given parent, adds its parts, gives most of the animators their states, and last
 * stores the parts in the panel's own fields. The triggers on the transitions are the constants
 * that the panel classes declare, so builder and runtime code meet by name. The currencies panel
 * uses its shower, highlighters and target holder without a null check, which is why those fields
 * are filled before it is returned.
 */
#include "game/ui/rewards_claim/claim_panel_layouts.h"

#include <tuple>

#include "platform/engine/transform.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::GameObject;

namespace {

// The RectTransform added here is the one Placed looks up afterwards.
std::shared_ptr<GameObject> UiChild(GameObject& parent, const char* name) {
  auto child = GameObject::Create(name, &parent.transform());
  child->AddComponent<engine::RectTransform>();
  return child;
}

// The object must already carry a RectTransform, since the lookup is used unchecked; objects from
// UiChild do.
void Placed(GameObject& object, engine::Vector2 at) { object.GetComponent<engine::RectTransform>()->SetAnchoredPosition(at); }

}  // namespace

// Each trigger's name serves three times: as the state, as the trigger that leads there from Idle,
// and as the key of its clip. Names in the list must therefore be distinct, and none may be
// "Idle".
std::shared_ptr<platform::ui::Animator> TriggeredAnimator(GameObject& object, std::initializer_list<const char*> triggers, float length) {
  auto animator = object.AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  for (const char* trigger : triggers) {
    animator->AddState(trigger);
    animator->AddTransition("Idle", trigger, trigger);
    // No transition leads back to Idle; the clip names it as the state that follows, so nobody has
    // to send a second trigger.
    animator->SetClip(trigger, {length, {}, {}, "Idle"});
  }
  return animator;
}

// The panel object itself gets no position here; only the two layouts are offset inside it, by
// default 160 to either side.
std::shared_ptr<CurrenciesPanel> BuildCurrenciesPanel(GameObject& parent, const CurrenciesPanelLayout& layout) {
  auto panelObject = UiChild(parent, "CurrenciesPanel");
  auto panel = panelObject->AddComponent<CurrenciesPanel>();
  auto shower = panelObject->AddComponent<CurrenciesPanelShower>();
  shower->_animator = panelObject->AddComponent<platform::ui::Animator>();
  shower->_animator->AddState("Hidden");
  shower->_animator->AddState("Shown");
  // Show leads only out of Hidden and hide only out of Shown, matching the triggers sent by
  // ShowPanelFor and HidePanel.
  shower->_animator->AddTransition("Hidden", "Shown", CurrenciesPanelShower::ShowItemTrigger);
  shower->_animator->AddTransition("Shown", "Hidden", CurrenciesPanelShower::HideItemTrigger);
  auto highlighter = panelObject->AddComponent<CurrenciesPanelHighlighter>();
  auto iconsHighlighter = panelObject->AddComponent<CurrenciesIconsHighlighter>();
  // Each layout: its group's glow, on and off, and its icon's pulse.
  const auto part = [&](const char* name, engine::Vector2 offset) {
    auto object = UiChild(*panelObject, name);
    Placed(*object, offset);
    auto group = UiChild(*object, "Group")->AddComponent<platform::ui::Animator>();
    // The glow, unlike the icon's pulse, stays on until told otherwise, so it needs a transition
    // each way and no clip that returns by itself.
    group->AddState("Idle");
    group->AddState(CurrenciesPanelHighlighter::HighlightTrigger);
    group->AddTransition("Idle", CurrenciesPanelHighlighter::HighlightTrigger, CurrenciesPanelHighlighter::HighlightTrigger);
    group->AddTransition(CurrenciesPanelHighlighter::HighlightTrigger, "Idle", CurrenciesPanelHighlighter::HideTrigger);
    auto icon = TriggeredAnimator(*UiChild(*object, "Icon"), {CurrenciesIconsHighlighter::HighlightTrigger}, layout.PulseClipLength);
    // Both layouts start switched off; ShowPanelFor turns on those whose currency is in the grant.
    object->SetActive(false);
    return std::tuple{object, group, icon};
  };
  auto [soft, softGroup, softIcon] = part("SoftCurrencyLayout", layout.SoftCurrencyLayout);
  auto [hard, hardGroup, hardIcon] = part("HardCurrencyLayout", layout.HardCurrencyLayout);
  shower->_softCurrencyLayout = soft;
  shower->_hardCurrencyLayout = hard;
  highlighter->_softCurrencyGroupAnimator = softGroup;
  highlighter->_hardCurrencyGroupAnimator = hardGroup;
  iconsHighlighter->_softCurrencyIconAnimator = softIcon;
  iconsHighlighter->_hardCurrencyIconAnimator = hardIcon;
  panel->_shower = shower;
  panel->_highlighter = highlighter;
  panel->_iconsHighlighter = iconsHighlighter;
  // Until a resources bar is set on this holder, GetTarget gives null for every currency.
  panel->_targetHolder = panelObject->AddComponent<CurrenciesPanelTargetHolder>();
  return panel;
}

std::shared_ptr<BoostersPanel> BuildBoostersPanel(GameObject& parent, const BoostersPanelLayout& layout) {
  auto panelObject = UiChild(parent, "BoostersPanel");
  Placed(*panelObject, layout.Position);
  auto panel = panelObject->AddComponent<BoostersPanel>();
  auto shower = panelObject->AddComponent<BoostersPanelShower>();
  shower->_animator = panelObject->AddComponent<platform::ui::Animator>();
  auto slots = panelObject->AddComponent<BoostersPanelSlotsHolder>();
  // A row of slots in the panel, centred, in the table's order of kinds.
  const float spacing = layout.SlotSpacing;
  // Counts the calls of the slot lambda, so the order of those calls below decides where each slot
  // stands.
  int index = 0;
  const auto slot = [&](const char* name) {
    auto object = UiChild(*panelObject, name);
    // The 2 is the index of the middle slot of five. With a spacing of 150 the slots stand at
    // -300, -150, 0, 150 and 300; adding or removing a slot means changing this number to keep the
    // row centred.
    Placed(*object, {(static_cast<float>(index++) - 2) * spacing, 0});
    auto slotView = object->AddComponent<BoostersSlotView>();
    slotView->_icon = UiChild(*object, "Icon")->AddComponent<platform::ui::Image>();
    slotView->_amountText = UiChild(*object, "Amount")->AddComponent<platform::ui::Text>();
    auto glow = UiChild(*object, "Highlight")->AddComponent<platform::ui::Animator>();
    glow->AddState("Idle");
    glow->AddState("Lit");
    glow->AddTransition("Idle", "Lit", BoostersSlotView::ShowTrigger);
    glow->AddTransition("Lit", "Idle", BoostersSlotView::HideTrigger);
    slotView->_highlight = glow;
    return slotView;
  };
  // Left to right in this order: reordering these lines moves the slots on screen.
  slots->_weight = slot("Weight");
  slots->_chances = slot("Chance");
  slots->_speed = slot("Speed");
  slots->_sonar = slot("Sonar");
  slots->_luck = slot("Luck");
  auto highlighter = panelObject->AddComponent<BoostersPanelHighlighter>();
  // Highlighter, target holder and updater share this one slots holder, so all three work on the
  // same slot views.
  highlighter->_slotsHolder = slots;
  auto targets = panelObject->AddComponent<BoostersPanelTargetHolder>();
  targets->_slotsHolder = slots;
  auto updater = panelObject->AddComponent<BoostersPanelUpdater>();
  updater->_slotsHolder = slots;
  panel->_shower = shower;
  panel->_highlighter = highlighter;
  panel->_targetHolder = targets;
  panel->_updater = updater;
  return panel;
}

}  // namespace game::ui
