#pragma once
// The messenger user id that an attribution link carries in its click label.
// The attribution SDK reports on its own thread; the listener hands the whole
// report to the main thread before it logs, stores or raises anything, so
// the id is read and MessengerIdReceived raised there. A later valid label
// replaces an earlier id.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/dependencies.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/sdk/attribution.h"
#include "platform/system/event.h"

namespace game::services::app_services {

class IMessengerDeepLinkListener {
 public:
  virtual ~IMessengerDeepLinkListener() = default;
  // Empty until a valid label arrives.
  virtual std::optional<int64_t> MessengerId() const = 0;
  virtual const std::map<std::string, std::string>& AdditionalData() const = 0;
  platform::Event<int64_t> MessengerIdReceived;
};

// A signed 64-bit decimal number, with blanks around it and a leading sign
// allowed, and nothing else.
std::optional<int64_t> ParseMessengerId(std::string_view text);

class AttributionDeepLinkListener final : public IMessengerDeepLinkListener,
                                          public std::enable_shared_from_this<AttributionDeepLinkListener> {
 public:
  using Dependencies = platform::di::Deps<platform::engine::IMainThreadRunner>;
  using Interfaces = platform::di::Contracts<IMessengerDeepLinkListener>;
  static constexpr std::string_view Name = "AttributionDeepLinkListener";

  explicit AttributionDeepLinkListener(std::shared_ptr<platform::engine::IMainThreadRunner> mainThread);

  std::optional<int64_t> MessengerId() const override { return _messengerId; }
  // Nothing fills it.
  const std::map<std::string, std::string>& AdditionalData() const override { return _additionalData; }

  // The SDK's callback, any thread; null: no attribution. The listener must
  // be held by a shared pointer.
  void ProcessAttribution(std::shared_ptr<const platform::sdk::AttributionRecord> attribution);
  // Main thread.
  void SetMessengerId(const std::string& value);

 private:
  void ProcessOnMainThread(const platform::sdk::AttributionRecord* attribution);

  std::optional<int64_t> _messengerId;
  const std::map<std::string, std::string> _additionalData;
  const std::shared_ptr<platform::engine::IMainThreadRunner> _mainThread;
};

}  // namespace game::services::app_services
