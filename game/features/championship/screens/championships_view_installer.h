#pragma once
// The championship popup's own installer: binds the root view, registers it
// and its sub-views for lookup by type, binds the leaderboard's row and slot
// pools, then injects the popup's views from that container.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::championship {

class ChampionshipsView;
class ChampionshipMultiTargetsView;
class ChampionshipPlayersView;
class ChampionshipTabsView;
class CompetitionTimerView;
class ChampionshipTutorialView;

class ChampionshipsViewInstaller final : public platform::engine::MonoInstaller {
 public:
  ChampionshipsViewInstaller() = default;
  ChampionshipsViewInstaller(const ChampionshipsViewInstaller&) = default;

  void InstallBindings() override;

  // Editor-set.
  std::shared_ptr<ChampionshipsView> _baseView;
  std::shared_ptr<ChampionshipMultiTargetsView> _multiTargetsView;
  std::shared_ptr<ChampionshipPlayersView> _playersView;
  std::shared_ptr<ChampionshipTabsView> _tabsView;
  std::shared_ptr<CompetitionTimerView> _competitionTimer;
  std::shared_ptr<ChampionshipTutorialView> _tutorialView;
  std::shared_ptr<platform::engine::GameObject> _playerItemPrototype;
  std::shared_ptr<platform::engine::GameObject> _placeItemPrototype;
  std::shared_ptr<platform::engine::Transform> _pool;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::championship
