/*
 * Builds the card panels out of replaceable parts. CardsPanel forwards showing, highlighting and
 * target lookup to parts held by their base types, and LureCardPanel adds three parts for the
 * card's object, data and glow. The parts do the work by driving an animator, a card view or an
 * image. The forwarding calls do not check their pointers, so the layout must set a part before
 * its call is used.
 */
#pragma once
// The panels a flying card lands in: the lure panel (the current-lure card,
// which the popup's own copy of that card view draws) and the rod panel (the
// rod button), each with the two points cards fly to and the components the
// layout puts in its fields. The claim flows and the chest opening share them.
#include <memory>

#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/hub_faces.h"
#include "game/ui/rewards_claim/panel_components.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

// A new value needs its own case in CardPanelTargetHolder::GetTarget, which otherwise throws for
// it.
enum class PanelTargetType : int32_t { Panel = 0, Center = 1 };

// The common half of both card panels. Its constructors are protected, so it exists only as the
// base of a concrete panel.
class CardsPanel : public platform::engine::Component {
 public:
  // Editor-set.
  std::shared_ptr<ParameterlessPanelShower> _shower;
  // Reached only with true, through ToggleHighlight below.
  std::shared_ptr<ParameterlessPanelHighlighter> _highlighter;
  std::shared_ptr<PanelTargetHolder<PanelTargetType>> _targetHolder;

  void ShowPanel() { _shower->ShowPanel(); }
  void HidePanel() { _shower->HidePanel(); }
  // There is no matching call to switch the highlight off: the highlighters below set a one-time
  // trigger, and the animator has to return by itself.
  void ToggleHighlight() { _highlighter->ToggleHighlight(true); }
  std::shared_ptr<platform::engine::GameObject> GetTarget(PanelTargetType targetType) const {
    return _targetHolder->GetTarget(targetType);
  }

 protected:
  CardsPanel() = default;
  CardsPanel(const CardsPanel&) = default;
  // Virtual, so a derived panel with references of its own must override it and call this version
  // too.
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_shower);
    map.Remap(_highlighter);
    map.Remap(_targetHolder);
  }
};

// Has two ways to make the card disappear: HidePanel goes through the inherited shower, HideObject
// through a second one. With the parts below, the first is animated and the second immediate.
class LureCardPanel final : public CardsPanel {
 public:
  LureCardPanel() = default;
  LureCardPanel(const LureCardPanel&) = default;

  // Editor-set.
  std::shared_ptr<ParameterlessPanelShower> _objectShower;
  // Receives the lure card that the panel is to draw; the panel keeps no copy of it.
  std::shared_ptr<PanelUpdater<player_state::LureCardPtr>> _updater;
  std::shared_ptr<PanelHighlighter<player_state::ItemRarity>> _imageHighlighter;

  // Only the hiding half of this shower is offered here; showing goes through ShowPanel.
  void HideObject() { _objectShower->HidePanel(); }
  void UpdateData(const player_state::LureCardPtr& activeLure) { _updater->UpdateData(activeLure); }
  // Changes the glow's material only. The animated flash is the separate ToggleHighlight, so a
  // caller that wants both in the card's rarity sets the material first.
  void ToggleImageHighlight(player_state::ItemRarity rarity) { _imageHighlighter->ToggleHighlight(rarity, true); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    // Remaps the three parts of the base class; without it a copied panel's shower, highlighter
    // and target holder would be left out.
    CardsPanel::OnCloned(map);
    map.Remap(_objectShower);
    map.Remap(_updater);
    map.Remap(_imageHighlighter);
  }
};

// Adds no references, so the inherited OnCloned covers it. The separate type lets code ask for the
// rod panel without getting the lure panel.
class RodCardPanel final : public CardsPanel {
 public:
  RodCardPanel() = default;
  RodCardPanel(const RodCardPanel&) = default;
};

// An unset target is returned as null, not reported, so the caller has to expect one; only an
// unknown key throws.
class CardPanelTargetHolder final : public PanelTargetHolder<PanelTargetType> {
 public:
  CardPanelTargetHolder() = default;
  CardPanelTargetHolder(const CardPanelTargetHolder&) = default;

  // Editor-set.
  std::shared_ptr<platform::engine::GameObject> _panelTarget;
  std::shared_ptr<platform::engine::GameObject> _centerTarget;

  // ArgumentOutOfRangeException for "key" past the two.
  std::shared_ptr<platform::engine::GameObject> GetTarget(PanelTargetType key) const override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_panelTarget);
    map.Remap(_centerTarget);
  }
};

// Shows the current-lure card with its show animation; hides it animated.
class LureCardPanelShower final : public ParameterlessPanelShower {
 public:
  LureCardPanelShower() = default;
  LureCardPanelShower(const LureCardPanelShower&) = default;
  std::shared_ptr<BaseViewController> _currentLureCardView;
  void ShowPanel() override { _currentLureCardView->Show(); }
  // False asks for the animated hide, since the parameter means skipping the animation.
  void HidePanel() override { _currentLureCardView->Hide(false); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_currentLureCardView); }
};

// Switches the current-lure card's object on and off, without animation.
class LureCardPanelObjectShower final : public ParameterlessPanelShower {
 public:
  // Works on the same kind of view as LureCardPanelShower, but through Activate and Deactivate in
  // place of Show and Hide.
  LureCardPanelObjectShower() = default;
  LureCardPanelObjectShower(const LureCardPanelObjectShower&) = default;
  std::shared_ptr<BaseViewController> _currentLureCardView;
  void ShowPanel() override { _currentLureCardView->Activate(); }
  void HidePanel() override { _currentLureCardView->Deactivate(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_currentLureCardView); }
};

// Sets a trigger, so each call with true asks for one more flash and nothing has to be reset here.
class LureCardPanelHighlighter final : public ParameterlessPanelHighlighter {
 public:
  // Must match the trigger name in the layout's animator, as must the other trigger names below.
  static constexpr const char* HighlightTrigger = "Highlight";
  LureCardPanelHighlighter() = default;
  LureCardPanelHighlighter(const LureCardPanelHighlighter&) = default;
  std::shared_ptr<platform::ui::Animator> _highlightAnimator;
  // False does nothing.
  void ToggleHighlight(bool value) override {
    if (value) _highlightAnimator->SetTrigger(HighlightTrigger);
  }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_highlightAnimator); }
};

// Passes the card on unchanged and unchecked, so whatever the view's SetData makes of a null card
// applies here too.
class LureCardPanelUpdater final : public PanelUpdater<player_state::LureCardPtr> {
 public:
  LureCardPanelUpdater() = default;
  LureCardPanelUpdater(const LureCardPanelUpdater&) = default;
  // The current-lure card seen as the lure card it draws.
  std::shared_ptr<ILureCardView> _currentLureCardView;
  void UpdateData(const player_state::LureCardPtr& activeLure) override { _currentLureCardView->SetData(activeLure); }

 protected:
  // Known by its face; a scene component is remapped.
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.RemapFace(_currentLureCardView);
  }
};

// Gives the panel's glow picture the material of a rarity, whatever the flag.
class LureCardImageHighlighter final : public PanelHighlighter<player_state::ItemRarity> {
 public:
  LureCardImageHighlighter() = default;
  // Leaves _settings out on purpose of the copy: a cloned highlighter starts with none and throws
  // from ToggleHighlight until its own injection has run Construct.
  LureCardImageHighlighter(const LureCardImageHighlighter& other) : PanelHighlighter(other), _highlightImage(other._highlightImage) {}
  std::shared_ptr<platform::ui::Image> _highlightImage;

  // Runs Construct with the provider resolved from the container.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::IRewardsClaimViewSettingsProvider> settingsProvider);
  // The flag is ignored, so passing false still applies the rarity's material and does not clear
  // the glow.
  void ToggleHighlight(const player_state::ItemRarity& rarity, bool value) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_highlightImage); }

 private:
  // Null until Construct has run; ToggleHighlight uses that to detect a missing injection.
  std::shared_ptr<const player_state::ISingleCardFlowSettings> _settings;
};

// The rod button's animator: "Show" and "Hide".
class RodCardPanelShower final : public ParameterlessPanelShower {
 public:
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";
  RodCardPanelShower() = default;
  RodCardPanelShower(const RodCardPanelShower&) = default;
  std::shared_ptr<platform::ui::Animator> _rodButton;
  // Show and hide are separate triggers and no state is kept, so a second ShowPanel sets "Show"
  // again.
  void ShowPanel() override { _rodButton->SetTrigger(ShowTrigger); }
  void HidePanel() override { _rodButton->SetTrigger(HideTrigger); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_rodButton); }
};

// Takes an animator field of the same name as RodCardPanelShower. When the layout gives both the
// same animator, its controller has to handle all three triggers.
class RodCardPanelHighlighter final : public ParameterlessPanelHighlighter {
 public:
  static constexpr const char* HighlightTrigger = "Highlight";
  RodCardPanelHighlighter() = default;
  RodCardPanelHighlighter(const RodCardPanelHighlighter&) = default;
  std::shared_ptr<platform::ui::Animator> _rodButton;
  // False does nothing.
  void ToggleHighlight(bool value) override {
    if (value) _rodButton->SetTrigger(HighlightTrigger);
  }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_rodButton); }
};

}  // namespace game::ui
