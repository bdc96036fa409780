#pragma once
// What the fishing screen's hub holds of subsystems above the fishing round:
// the menus' installers, the championship banner, the daily-challenge badge
// and the lure card. The features implement these faces and the scene
// builder sets the concrete ones, so the hub includes no feature.
#include <memory>

#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace game::player_state {
class LureCardData;
}

namespace game::ui {

// A button's installer run by the hub's installer into the scene container.
class HubButtonInstallerBase : public platform::engine::Component {
 public:
  virtual void Install(platform::di::DiContainer& container) = 0;
};

// The banner on the championships button that the championship fills.
class ChampionshipBannerViewBase : public platform::engine::Component {};

// The daily-challenge badge placed in the hub.
class DailyChallengeBadgeViewBase : public platform::engine::Component {};

// A view that draws one lure card.
class ILureCardView {
 public:
  virtual ~ILureCardView() = default;
  virtual void SetData(std::shared_ptr<const player_state::LureCardData> card) = 0;
};

// Where the hub's buttons sit, for the badges placed over them; none while
// the hub has no such button.
class IFishingHubButtonRects {
 public:
  virtual ~IFishingHubButtonRects() = default;
  virtual platform::engine::RectTransform* ShopButtonRect() const = 0;
  virtual platform::engine::RectTransform* LuresButtonRect() const = 0;
  virtual platform::engine::RectTransform* DuelsButtonRect() const = 0;
  virtual platform::engine::RectTransform* LocationButtonRect() const = 0;
};

}  // namespace game::ui
