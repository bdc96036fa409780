#pragma once
// The lure and rod card views until the cards menu brings its own: each keeps
// the default layout of its rectangle (captured on first use) to go back to,
// and the card it was last given. Their templates are registered by address,
// a rectangle and the view on an inactive object.
#include <memory>
#include <optional>

#include "game/features/cards/default_card_layout.h"
#include "game/player_state/cards/base_card_data.h"
#include "game/ui/hub_faces.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::startup {

class BaseCardView : public platform::engine::Component {
 public:
  // The view's layout rectangle; the first call keeps its layout as the default.
  std::shared_ptr<platform::engine::RectTransform> RectTransform() { return _defaultLayout.Capture(*this); }
  // The captured default layout back; nothing before the first capture.
  void ResetToDefault() { _defaultLayout.Restore(); }
  virtual void SetData(std::shared_ptr<const player_state::BaseCardData> data) { Data = std::move(data); }
  const std::shared_ptr<const player_state::BaseCardData>& BaseCardData() const { return Data; }

  std::shared_ptr<const player_state::BaseCardData> Data;

 private:
  features::cards::DefaultCardLayout _defaultLayout;
};

class LureCardView final : public BaseCardView, public ui::ILureCardView {
 public:
  using BaseCardView::SetData;
  void SetData(std::shared_ptr<const player_state::LureCardData> card) override;
};
class RodCardView final : public BaseCardView {};
class RodCardCompactView final : public BaseCardView {};

// "LureCard.prefab", "RodCard.prefab" and "CompactRodCard.prefab", and the
// reward cards' templates.
void RegisterCardViewTemplates();

}  // namespace game::startup
