#pragma once
// The rod selector's views as the scene injects them, over a catalogue of
// their own: every rod's picture (ids 1 to 20) and the selector's rarity
// materials, the scene camera, the application's lifetime source and the
// rarity tag's texts (in preferences of their own); and rods to draw, at one step per part.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/player_state/cards/rod_card_data.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"

namespace platform::engine {
class Camera;
}
namespace game::player_state::testing {
class FakeGameBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}
namespace game::services::dynamic_assets {
class RodSelectorMaterialsProvider;
class RodSpriteProvider;
}  // namespace game::services::dynamic_assets

namespace game::features::rod_selector::testing {

inline constexpr int16_t kRigRods = 20;

struct WheelRodSpec {
  int16_t id = 1;
  bool equipped = false;
  bool locked = false;
  bool favorite = false;
  ::Common::Base::Types::Enums::ItemRarity rarity = ::Common::Base::Types::Enums::ItemRarity::Common;
  // Each part's one step shows this value, a tenth of it on the bar.
  float pole = 5;
  float handle = 5;
  float reel = 5;
  float line = 5;
};
// A rod of area 1 named "Rod <id>", at level 1 of each part.
player_state::RodCardPtr WheelRod(const WheelRodSpec& spec);
inline player_state::RodCardPtr WheelRod(int16_t id, bool equipped = false) { return WheelRod(WheelRodSpec{.id = id, .equipped = equipped}); }

class RodSelectorViewServices {
 public:
  RodSelectorViewServices();
  ~RodSelectorViewServices();
  RodSelectorViewServices(const RodSelectorViewServices&) = delete;
  RodSelectorViewServices& operator=(const RodSelectorViewServices&) = delete;

  // Every component on `root`'s object and below, as the scene's container does.
  void Inject(const platform::engine::Component& root);
  // Frames of `dt` until `done`, within a wall-clock bound (pictures load on
  // the worker pool).
  static bool PumpUntil(platform::engine::FrameDriver& engine, const std::function<bool()>& done, float dt = 0.02f);

  platform::test_data::TempFolder folder{"rod_selector_views"};
  // The texts' language is read from the preferences.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<startup::AppEventsData> appEvents;
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing;
  std::shared_ptr<services::dynamic_assets::RodSpriteProvider> sprites;
  std::shared_ptr<services::dynamic_assets::RodSelectorMaterialsProvider> materials;
  std::shared_ptr<platform::engine::GameObject> cameraObject;
  std::shared_ptr<platform::engine::Camera> camera;
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
};

}  // namespace game::features::rod_selector::testing
