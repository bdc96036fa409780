#pragma once
// The drawing of one rod in a sector of the wheel: its picture, the sector's
// rarity background, the equipped and lock marks and the favourite star
// (shown only, nothing listens to it here).
#include <memory>

#include "game/features/rod_selector/views/rod_selector_providers.h"
#include "game/player_state/cards/rod_card_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
class Button;
class Graphic;
class Image;
class Toggle;
}  // namespace platform::ui

namespace game::features::rod_selector {

struct RodSelectorItemViewParts {
  std::shared_ptr<platform::ui::Image> _rodImage;
  std::shared_ptr<platform::ui::Graphic> _sectorBackground;
  std::shared_ptr<platform::ui::Button> _selectButton;
  std::shared_ptr<platform::engine::GameObject> _equippedIcon;
  std::shared_ptr<platform::engine::GameObject> _lockIcon;
  std::shared_ptr<platform::ui::Toggle> _favoriteToggle;
};

class RodSelectorItemView final : public platform::engine::Component, public RodSelectorItemViewParts, public RodSelectorProviders {
 public:
  // Presses on the sector picture's parts fainter than this are not the sector's.
  static constexpr float SelectHitAlpha = 0.1f;

  RodSelectorItemView() = default;
  // A copy (a template's instance) waits for its own injection.
  RodSelectorItemView(const RodSelectorItemView& other) : Component(other), RodSelectorItemViewParts(other) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::RodSpriteProvider> rodSpriteProvider,
                 std::shared_ptr<services::dynamic_assets::RodSelectorMaterialsProvider> rodSelectorMaterialsProvider);

  // An empty sector: locked, no picture.
  void Clear();
  // The token is not looked at.
  platform::async::Task<> SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::rod_selector
