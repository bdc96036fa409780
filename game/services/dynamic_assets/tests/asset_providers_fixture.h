#pragma once
// The scripted test catalogue of the asset providers, with the tables their
// items read, and the frames a test pumps while files load on the workers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/assets/asset_script.h"
#include "platform/system/exceptions.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace game::player_state {
class ItemConsts;
}

namespace game::services::dynamic_assets::testing {

// The lure atlas of the fish's area, as the composition root's adapter builds it.
class LureCards final : public ILureCardAddressablesLoadDataProvider {
 public:
  explicit LureCards(std::shared_ptr<player_state::ItemConsts> items);
  BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool isLure) const override;

 private:
  std::shared_ptr<player_state::ItemConsts> items_;
};

class ProvidersTest : public balancing::testing::BalancingTest {
 protected:
  ProvidersTest();
  ~ProvidersTest() override;
  void SetUp() override;
  void TearDown() override;

  // Files are read on the worker pool: frames until the task is done, however
  // many a loaded machine takes, within a wall-clock bound.
  template <class T>
  void Pump(const Task<T>& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
      engine.StepUntil([&] { return task.IsCompleted(); }, 1000);
  }
  template <class T>
  T Wait(const Task<T>& task) {
    Pump(task);
    EXPECT_TRUE(task.IsCompleted());
    if constexpr (std::is_void_v<T>)
      task.Result();
    else
      return task.Result();
  }
  // The failure's type name and message.
  template <class T>
  std::pair<std::string, std::string> Failure(const Task<T>& task) {
    Pump(task);
    if (!task.IsFaulted() && !task.IsCanceled()) return {"none", ""};
    try {
      std::rethrow_exception(task.Exception());
    } catch (const platform::Exception& e) {
      return {std::string(e.name()), e.Message()};
    }
  }
  std::vector<std::string> Warnings() const;

  template <class P>
  std::shared_ptr<P> Items() {
    return std::make_shared<P>(atlases, std::make_shared<LureCards>(items), std::make_shared<RodCardAddressablesLoadDataProvider>(), items);
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  platform::assets::ScopedAssetScript script;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> warnings_;
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing_;
  std::shared_ptr<player_state::ItemConsts> items;
  std::shared_ptr<LowercaseSpriteAtlasRepositoryLoader> atlases;
};

}  // namespace game::services::dynamic_assets::testing
