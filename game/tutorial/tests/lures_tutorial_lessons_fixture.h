#pragma once
// The hub's lure and shop lessons in a tutorial test scene: the lure upgrade
// lesson at 3 catches, the lures button from 2, the shop from 4; the switch
// hint while fewer than 2 Master duels are won. A lesson's override is bound
// as the installer binds it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "platform/engine/transform.h"

namespace game::tutorial::testing {

class LureLessons : public LessonTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An override as the installer binds it; the scene's end removes and
  // disposes it.
  template <class TActivation, class TConfigurator, class TCompanion, class... Before>
  std::shared_ptr<TActivation> Bind(std::shared_ptr<TCompanion> companion, Before... before) {
    auto factory = std::make_shared<MakingFactory<TConfigurator>>(
        [this, companion] { return std::make_shared<TConfigurator>(scene.machine, companion); });
    auto activation = std::make_shared<TActivation>(before..., Model(), factory, balancing);
    activation->Init();
    drops.push_back([activation] {
      activation->RemoveOverride();
      activation->Dispose();
    });
    return activation;
  }

  void TapOutside();
  std::string GuideText() const;
  // No lesson overlay is left on screen.
  void ExpectClear(const platform::engine::RectTransform& target);

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  GuideOverlays overlays;
  std::vector<std::function<void()>> drops;
};

}  // namespace game::tutorial::testing
