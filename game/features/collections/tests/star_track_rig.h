#pragma once
// The star track over its real views, made as the screen's installer makes
// them: a pool of entry copies bound in a container with the entries'
// services, the track's layout injected with it. Entries are 200 wide, the
// visible area 2000 (ten entries); area 1 is "Lake", area 2 "River". Star
// reward pictures wait until the test hands them out, in the order asked.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/collections/star_progress/star_progress_step_data.h"
#include "game/features/collections/star_progress/star_progress_track_layout.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "shared_model/structs/item_keys.h"

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class GameObject;
class Sprite;
}  // namespace platform::engine
namespace game::ui::testing {
class CardViewServices;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::player_state::testing {
class FakeGameRulesBalancing;
}

namespace game::features::collections::star_progress {
class StarProgressStepView;
class StarProgressStepsView;
class StarRewardView;
}  // namespace game::features::collections::star_progress

namespace game::features::collections::testing {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

class HeldStarSprites;
class CountingLureCards;
class CountingRodCards;

class StarTrackTest : public services::balancing::testing::BalancingTest {
 protected:
  StarTrackTest();
  ~StarTrackTest() override;
  void SetUp() override;
  void TearDown() override;

  // The pool (of `poolSize` copies made at once) and the track, not built yet.
  void MakeTrack(std::size_t poolSize = 8);
  // A reward view on its own, with the same services.
  std::shared_ptr<star_progress::StarRewardView> MakeRewardView();
  star_progress::StarProgressStepView& Step(std::size_t index) const;
  // Entries whose content is on, in track order.
  std::vector<int32_t> VisibleSteps() const;
  // Moves the scroll content as a drag would; the track sees it at the frame's end.
  void Drag(float contentX);
  // Steps frames until `done` holds: the visibility waits resume through the
  // worker pool, so the hand-off is spun for.
  bool Settle(const std::function<bool()>& done);

  // Picture requests answered so far or waiting, in the order asked.
  std::vector<ItemTypeItemId> Asked() const;
  std::size_t Waiting() const;
  // Answers the oldest waiting request (with a failure when `fail`).
  void AnswerOldest(bool fail = false);

  platform::engine::FrameDriver frames;
  platform::engine::ScopedLogCapture engineLog;
  std::vector<std::exception_ptr> unhandled;
  star_progress::StarTrackLayout layout;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<HeldStarSprites> sprites;
  std::shared_ptr<CountingLureCards> lureCards;
  std::shared_ptr<CountingRodCards> rodCards;
  std::shared_ptr<player_state::testing::FakeGameRulesBalancing> rules;
  std::shared_ptr<ui::testing::CardViewServices> cardServices;
  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<platform::engine::GameObject> screen;
  std::shared_ptr<platform::engine::GameObject> templates;
  std::shared_ptr<star_progress::StarProgressStepView> stepTemplate;
  std::shared_ptr<star_progress::StarProgressStepsView> track;
};

// Lure and rod cards asked for, counted.
int LureCardsAsked(const CountingLureCards& cards);
int RodCardsAsked(const CountingRodCards& cards);

}  // namespace game::features::collections::testing
