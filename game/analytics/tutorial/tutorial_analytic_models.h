#pragma once
// The tutorial's event models. They carry no player-state set and no
// provider forwards them: published on the bus, they stay in the game.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/dependencies.h"

namespace game::player_state {
class TutorialStateModel;
}

namespace game::analytics {

class TutorialCastButtonTracker;

class TutorialAnalyticModel {
 public:
  virtual ~TutorialAnalyticModel() = default;
  const std::shared_ptr<player_state::TutorialStateModel> TutorialState;

 protected:
  explicit TutorialAnalyticModel(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : TutorialState(std::move(tutorialStateModel)) {}
};

// The reel work of the last pull of a tutorial round.
class TutorialFishingAnalyticModel final : public TutorialAnalyticModel {
 public:
  TutorialFishingAnalyticModel(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, int32_t tapsCount,
                               int32_t holdsCount, int32_t powerMovesCount)
      : TutorialAnalyticModel(std::move(tutorialStateModel)),
        TapsCount(tapsCount),
        HoldsCount(holdsCount),
        PowerMovesCount(powerMovesCount) {}
  std::string GetEventName() const { return "tutorial_fishing"; }

  const int32_t TapsCount;
  const int32_t HoldsCount;
  const int32_t PowerMovesCount;

  // Copies the tracker's counts as they are when it is called.
  class Factory final {
   public:
    using Dependencies = platform::di::Deps<player_state::TutorialStateModel, TutorialCastButtonTracker>;
    Factory(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
            std::shared_ptr<TutorialCastButtonTracker> tracker)
        : _tutorialStateModel(std::move(tutorialStateModel)), _tracker(std::move(tracker)) {}
    std::shared_ptr<TutorialFishingAnalyticModel> Create() const;

   private:
    std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
    std::shared_ptr<TutorialCastButtonTracker> _tracker;
  };
};

}  // namespace game::analytics
