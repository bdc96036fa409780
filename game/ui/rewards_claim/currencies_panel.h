#pragma once
// The currencies panel of the claim popups and the chest opening: the soft
// and hard layouts shown for a grant, a group glow per currency while its
// icons fly, a pulse of the bar's currency icon per landing icon, and the
// bar icon each currency flies to. Every currency but the hard one goes the
// soft way.
#include <memory>
#include <vector>

#include "game/ui/rewards_claim/claim_panel_faces.h"
#include "game/ui/rewards_claim/panel_components.h"
#include "platform/ui/animator.h"

namespace game::ui {

class ResourcesModelViewController;

// The reward's currency: the low byte of its id.
player_state::CurrencyItemType CurrencyOf(const RewardValue& reward);

class CurrenciesPanelShower final : public PanelShower {
 public:
  static constexpr const char* ShowItemTrigger = "ShowItem";
  static constexpr const char* HideItemTrigger = "HideItem";

  CurrenciesPanelShower() = default;
  CurrenciesPanelShower(const CurrenciesPanelShower&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::engine::GameObject> _softCurrencyLayout;
  std::shared_ptr<platform::engine::GameObject> _hardCurrencyLayout;

  void ShowPanelFor(const std::vector<RewardValue>& rewards) override;
  void HidePanel() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_animator);
    map.Remap(_softCurrencyLayout);
    map.Remap(_hardCurrencyLayout);
  }
};

class CurrenciesPanelHighlighter final : public SinglePanelHighlighter {
 public:
  static constexpr const char* HighlightTrigger = "Highlight";
  static constexpr const char* HideTrigger = "Hide";

  CurrenciesPanelHighlighter() = default;
  CurrenciesPanelHighlighter(const CurrenciesPanelHighlighter&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _softCurrencyGroupAnimator;
  std::shared_ptr<platform::ui::Animator> _hardCurrencyGroupAnimator;

  void ToggleHighlight(const RewardValue& reward, bool value) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_softCurrencyGroupAnimator);
    map.Remap(_hardCurrencyGroupAnimator);
  }
};

// A pulse per call; there is no "off".
class CurrenciesIconsHighlighter final : public SinglePanelHighlighter {
 public:
  static constexpr const char* HighlightTrigger = "Highlight";

  CurrenciesIconsHighlighter() = default;
  CurrenciesIconsHighlighter(const CurrenciesIconsHighlighter&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _softCurrencyIconAnimator;
  std::shared_ptr<platform::ui::Animator> _hardCurrencyIconAnimator;

  void ToggleHighlight(const RewardValue& reward, bool value) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_softCurrencyIconAnimator);
    map.Remap(_hardCurrencyIconAnimator);
  }
};

class CurrenciesPanelTargetHolder final : public PanelTargetHolder<player_state::CurrencyItemType> {
 public:
  CurrenciesPanelTargetHolder() = default;
  CurrenciesPanelTargetHolder(const CurrenciesPanelTargetHolder&) = default;

  // Editor-set: the main screen's resources bar.
  std::shared_ptr<ResourcesModelViewController> _resourcesModelViewController;

  // The bar's icon of the currency; none without a bar or icon.
  std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::CurrencyItemType currency) const override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class CurrenciesPanel final : public platform::engine::Component, public ICurrenciesClaimPanel {
 public:
  CurrenciesPanel() = default;
  CurrenciesPanel(const CurrenciesPanel&) = default;

  // Editor-set.
  std::shared_ptr<PanelShower> _shower;
  std::shared_ptr<PanelTargetHolder<player_state::CurrencyItemType>> _targetHolder;
  std::shared_ptr<SinglePanelHighlighter> _highlighter;
  std::shared_ptr<SinglePanelHighlighter> _iconsHighlighter;

  void ShowPanelFor(const std::vector<RewardValue>& rewards) override { _shower->ShowPanelFor(rewards); }
  void TogglePanelHighlight(const RewardValue& reward, bool value) { _highlighter->ToggleHighlight(reward, value); }
  void ToggleIconHighlight(const RewardValue& reward) override { _iconsHighlighter->ToggleHighlight(reward, true); }
  void HidePanel() override { _shower->HidePanel(); }
  std::shared_ptr<platform::engine::GameObject> GetTarget(player_state::CurrencyItemType currency) const override {
    return _targetHolder->GetTarget(currency);
  }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_shower);
    map.Remap(_targetHolder);
    map.Remap(_highlighter);
    map.Remap(_iconsHighlighter);
  }
};

}  // namespace game::ui
