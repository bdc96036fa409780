#pragma once
// Counts start-ups and location loads across application runs in the
// preference store.
#include <cstdint>
#include <string_view>

#include "platform/di/dependencies.h"

namespace game::startup {

class ReloadCounter {
 public:
  using Dependencies = platform::di::Deps<>;

  static constexpr std::string_view PrefsCounterEntryName = "ReloadCount";
  static constexpr int32_t UnsetCounter = -2;
  static constexpr int32_t DefaultCounter = -1;

  // Read from the store on first use; absent (or not a number) reads as -1.
  int32_t ReloadCount();
  // One more, stored and flushed at once.
  void ReloadHappen();

 private:
  int32_t reloadCount_ = UnsetCounter;
};

}  // namespace game::startup
