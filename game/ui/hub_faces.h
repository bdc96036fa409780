#pragma once
// What the fishing screen's hub holds of subsystems above the fishing round:
// the menus' installers, the championship banner, the daily-challenge badge
// and the lure card. The features implement these faces and the scene
// builder sets the concrete ones, so the hub includes no feature.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
class Transform;
}
namespace platform::ui {
class Animator;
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

enum class ViewVariant : int32_t;
class IDailyChallengeViewPlaceTween;

// The daily-challenge badge placed in the hub and on the duel result
// screens, which count the player's new score and place into it.
class DailyChallengeBadgeViewBase : public platform::engine::Component {
 public:
  // The variant is the forced one when given, else Long at place 1 and
  // Medium below; the place is set without a roll.
  virtual void UpdateData(int32_t place, int32_t score, int32_t streak, int64_t rushStartTime,
                          std::optional<ViewVariant> forcedVariant) = 0;
  virtual void UpdateScore(int32_t score, bool withCounter) = 0;
  // The score shown before the new one counts in.
  virtual void UpdateCachedScore(int32_t score) = 0;
  virtual ViewVariant ViewVariantType() const = 0;
  // Where flying points land: the current place view's score.
  virtual std::shared_ptr<platform::engine::Transform> ScorePoint() const = 0;
  virtual std::shared_ptr<platform::ui::Animator> Animator() const = 0;
  virtual IDailyChallengeViewPlaceTween& DailyChallengeViewPlaceTween() = 0;
};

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
