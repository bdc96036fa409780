#pragma once
// The parts of a claim popup's panels that a flow reaches: each sits on an
// object of the popup's layout, and which concrete one sits where is the
// layout's choice. A shower shows and hides the panel, a highlighter lights
// the part for a reward, a target holder gives the point icons fly to, an
// updater fills the panel.
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "shared_model/structs/item_keys.h"

namespace game::ui {

using RewardValue = ::Common::Base::Types::Structs::ItemValue;

class BasePanelShower : public platform::engine::Component {
 public:
  virtual void HidePanel() = 0;

 protected:
  BasePanelShower() = default;
  BasePanelShower(const BasePanelShower&) = default;
};

class ParameterlessPanelShower : public BasePanelShower {
 public:
  virtual void ShowPanel() = 0;

 protected:
  ParameterlessPanelShower() = default;
  ParameterlessPanelShower(const ParameterlessPanelShower&) = default;
};

class PanelShower : public BasePanelShower {
 public:
  // Laid out for these rewards.
  virtual void ShowPanelFor(const std::vector<RewardValue>& rewards) = 0;

 protected:
  PanelShower() = default;
  PanelShower(const PanelShower&) = default;
};

template <class T>
class PanelHighlighter : public platform::engine::Component {
 public:
  virtual void ToggleHighlight(const T& reward, bool value) = 0;

 protected:
  PanelHighlighter() = default;
  PanelHighlighter(const PanelHighlighter&) = default;
};

class SinglePanelHighlighter : public PanelHighlighter<RewardValue> {
 protected:
  SinglePanelHighlighter() = default;
  SinglePanelHighlighter(const SinglePanelHighlighter&) = default;
};

class MultiplePanelHighlighter : public PanelHighlighter<std::vector<RewardValue>> {
 protected:
  MultiplePanelHighlighter() = default;
  MultiplePanelHighlighter(const MultiplePanelHighlighter&) = default;
};

class ParameterlessPanelHighlighter : public platform::engine::Component {
 public:
  virtual void ToggleHighlight(bool value) = 0;

 protected:
  ParameterlessPanelHighlighter() = default;
  ParameterlessPanelHighlighter(const ParameterlessPanelHighlighter&) = default;
};

template <class TKey>
class PanelTargetHolder : public platform::engine::Component {
 public:
  virtual std::shared_ptr<platform::engine::GameObject> GetTarget(TKey key) const = 0;

 protected:
  PanelTargetHolder() = default;
  PanelTargetHolder(const PanelTargetHolder&) = default;
};

template <class TData>
class PanelUpdater : public platform::engine::Component {
 public:
  virtual void UpdateData(const TData& data) = 0;

 protected:
  PanelUpdater() = default;
  PanelUpdater(const PanelUpdater&) = default;
};

}  // namespace game::ui
