#pragma once
// The ceremony of a won rod the player already owns: its card glides to the
// centre of an overlay, the part cards it turns into take their places
// around it, the animation plays and the overlay hides. Main thread.
#include <memory>
#include <vector>

#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/cards/card_controller.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class Animator;
}

namespace game::features::chests {

class TurnRodIntoPartsView final : public ui::BaseViewController {
 public:
  static constexpr const char* PlayTrigger = "Play";

  TurnRodIntoPartsView() = default;
  TurnRodIntoPartsView(const TurnRodIntoPartsView& other)
      : BaseViewController(other), _rodCardTransform(other._rodCardTransform), _partCards(other._partCards), _animator(other._animator) {}

  // Editor-set.
  std::shared_ptr<platform::engine::Transform> _rodCardTransform;
  std::vector<std::shared_ptr<platform::engine::Transform>> _partCards;
  std::shared_ptr<platform::ui::Animator> _animator;

  // From the scene: the application's lifetime and the claim settings.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(platform::async::CancellationToken globalToken, const player_state::IRewardsClaimViewSettingsProvider& provider);
  // Completes when the overlay has hidden; a cancelled token ends it before
  // the overlay hides. Part cards past the places stay where they are, with
  // a warning.
  platform::async::Task<> PlayCeremonyAsync(std::shared_ptr<ui::RodCardView> rodCardView,
                                            std::vector<std::shared_ptr<ui::ICardController>> parts);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::async::CancellationToken _globalToken;
  std::shared_ptr<const player_state::IChestFlowSettings> _chestFlowSettings;
};

}  // namespace game::features::chests
