#pragma once
// Where the funnel remembers its sent steps. The preference store keeps each
// one as an integer preference named exactly as the step, holding the
// step's interval; the key's presence is what counts, whatever it holds.
// The writes are the store's plain ones: the store is written out when the
// application saves it.
#include <cstdint>
#include <string>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::analytics::first_user_flow {

struct FirstUserFlowRecord {
  std::string Key;
  int32_t Value = 0;
  // Whether the store had the key.
  bool HasValue = false;
  bool operator==(const FirstUserFlowRecord&) const = default;
};

class ISaverLoader {
 public:
  virtual ~ISaverLoader() = default;
  virtual void Save(const FirstUserFlowRecord& record) = 0;
  virtual platform::async::Task<FirstUserFlowRecord> Load(const std::string& key) = 0;
};

// Over the application's preference store; a load completes at once.
class PrefsSaverLoader final : public ISaverLoader {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ISaverLoader>;

  void Save(const FirstUserFlowRecord& record) override;
  // (key, stored value, true) when the store has the key, else (key, 0, false).
  platform::async::Task<FirstUserFlowRecord> Load(const std::string& key) override;
};

}  // namespace game::analytics::first_user_flow
