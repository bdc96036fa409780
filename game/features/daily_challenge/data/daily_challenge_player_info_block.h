/*
 * Exposes the local player's UserInfoBlock as one reactive property that readers can observe but
 * not write. The class is built from the user data, the inventory reader and the best rod data,
 * and keeps the views and handles it needs for following them as its own members.
 */
#pragma once
// The local player's public face in the leaderboards, kept current with the
// name, the avatar and country items and the best rod.
#include <memory>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "game/player_state/user_inventory.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::networking {
class LocalUserData;
}
namespace game::features::cards {
class BestRodCardsData;
}

namespace game::features::daily_challenge {

class IDailyChallengePlayerInfoBlock {
 public:
  virtual ~IDailyChallengePlayerInfoBlock() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const = 0;
};

class DailyChallengePlayerInfoBlock final : public IDailyChallengePlayerInfoBlock, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<networking::LocalUserData, player_state::IUserInventoryReader, cards::BestRodCardsData>;
  using Interfaces = platform::di::Contracts<IDailyChallengePlayerInfoBlock, platform::IDisposable>;
  DailyChallengePlayerInfoBlock(std::shared_ptr<networking::LocalUserData> userData,
                                std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                std::shared_ptr<cards::BestRodCardsData> bestRod);
  ~DailyChallengePlayerInfoBlock() override;

  // Hands out a reference to a member, so a reader must not keep it beyond the life of this block.
  const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const override { return _playerInfo; }
  void Dispose() override;

 private:
  // Declared without a body, so it can be instantiated only where the definition is visible too.
  template <class Change>
  void Update(Change change);

  const std::shared_ptr<networking::LocalUserData> _userData;
  platform::reactive::ReactiveProperty<UserInfoBlock> _playerInfo;
  // Owned as a member because an inventory view ends its subscription when it is destroyed; a
  // local one would fall silent at the end of its scope.
  std::shared_ptr<player_state::ItemValueView> _avatar;
  std::shared_ptr<player_state::ItemValueView> _flag;
  platform::DisposablePtr _nameHandler;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::features::daily_challenge
