#pragma once
// A developer aid for the badge and the list: in a test scene, the I key adds
// 100 points to the player's own entry of the current challenge and the K key
// takes 100 away, published as a fresh challenge. Development builds only;
// no installer binds it.
#if ORV_DEVELOPER_TOOLS
#include <cstdint>
#include <memory>

#include "platform/engine/game_object.h"

namespace game::features::daily_challenge {

class IDailyChallengeDataWriter;
class IDailyChallengePlayerStats;

class DailyChallengeViewMockDataTester final : public platform::engine::Component {
 public:
  static constexpr int32_t PointsStep = 100;

  void Init(std::shared_ptr<IDailyChallengeDataWriter> writer, std::shared_ptr<IDailyChallengePlayerStats> playerStats);
  void UpdateUserPoints(int32_t delta);

 protected:
  void Update() override;

 private:
  std::shared_ptr<IDailyChallengeDataWriter> _writer;
  std::shared_ptr<IDailyChallengePlayerStats> _playerStats;
};

}  // namespace game::features::daily_challenge
#endif
