#pragma once
// The networking log settings panel: one toggle per switch of the network
// operation logging, each showing and writing the switch on the settings
// object. The settings object sits in a process-wide slot that every new
// panel fills.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/scene_cheats/cheats_window.h"
#include "platform/di/factory.h"

namespace game::networking {
class INetworkingLogBalancingProvider;
class INetworkingLogConfig;
}  // namespace game::networking

namespace game::dev_tools {

class LogSettingsGui final : public CheatsWindow {
 public:
  static constexpr const char* WindowName = "LogsSettingsGui";
  class Factory : public platform::di::PlaceholderFactory<LogSettingsGui> {};

  // One switch of the settings object, by its name.
  struct Property {
    std::string Name;
    std::function<bool(const networking::INetworkingLogConfig&)> Get;
    std::function<void(networking::INetworkingLogConfig&, bool)> Set;
  };

  LogSettingsGui();
  // Puts the provider's settings object in the slot.
  void Construct(std::shared_ptr<CheatsRectManager> rectManager,
                 std::shared_ptr<networking::INetworkingLogBalancingProvider> networkingLogBalancing);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  // The slot, shared by every panel; Reset empties it (tests).
  static std::shared_ptr<networking::INetworkingLogConfig> Settings();
  static void ResetSettings();
  const std::vector<Property>& Properties() const { return _properties; }
  float ItemWidth() const { return _itemWidth; }

 protected:
  void MeasureContent() override;
  void DrawWindow(int id) override;

 private:
  std::vector<Property> _properties;
  float _itemWidth = 0;
};

}  // namespace game::dev_tools
