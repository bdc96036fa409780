#pragma once
// What the round end's tests share: the fixture over the player state with a
// coroutine host and the engine's log, and small stand-ins several use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {

namespace ps = game::player_state;

class RoundEndTest : public ps::testing::PlayerStateTest {
 protected:
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::vector<std::string> Errors() const { return log->Texts(platform::engine::LogType::Error); }
};

// The screen's input lock, off, on an object of its own.
inline std::shared_ptr<ui::InputLockController> MakeInputLock() {
  auto object = platform::engine::GameObject::Create("InputLock");
  object->AddComponent<platform::engine::RectTransform>();
  auto lock = object->AddComponent<ui::InputLockController>();
  object->SetActive(false);
  return lock;
}

class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// A component on an object of its own.
template <class T>
std::shared_ptr<T> On(const char* name) {
  return platform::engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace game::fishing::testing
