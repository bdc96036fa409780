#pragma once
// The lure-menu records: every opening of the lures menu and of the rods
// menu, with the player's area and the screen the player came from, and a
// rod-upgrade record nothing makes yet. No analytics event exists for them:
// the listener hears the openings and drops them. One of each per
// application container.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::services::analytics {
class AnalyticsService;
}

namespace game::analytics {

struct LureMenuOpenEventData {
  const int32_t LocationID;
  // The screen before the menu's own one; none when there was none.
  const std::optional<std::string> Source;
};

struct RodMenuOpenEventData {
  const int32_t LocationID;
  const std::optional<std::string> Source;
};

struct RodUpgradeEventData {
  const int32_t LocationID;
  const int32_t RodID;
  const int32_t RodLevel;
  const int32_t RodRarity;
};

class ILureMenuEventsData {
 public:
  virtual ~ILureMenuEventsData() = default;
  virtual platform::Event<const LureMenuOpenEventData&>& OnOpenLureMenuEventTriggered() = 0;
  virtual platform::Event<const RodMenuOpenEventData&>& OnOpenRodMenuEventTriggered() = 0;
  virtual platform::Event<const RodUpgradeEventData&>& OnUpgradeRodButtonPressedEventTriggered() = 0;
};

// Keeps nothing: each add makes its record, raises it and hands it back.
class LureMenuEventsData final : public ILureMenuEventsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ILureMenuEventsData>;

  platform::Event<const LureMenuOpenEventData&>& OnOpenLureMenuEventTriggered() override { return _lureMenuOpened; }
  platform::Event<const RodMenuOpenEventData&>& OnOpenRodMenuEventTriggered() override { return _rodMenuOpened; }
  platform::Event<const RodUpgradeEventData&>& OnUpgradeRodButtonPressedEventTriggered() override {
    return _upgradeRodPressed;
  }

  LureMenuOpenEventData AddShowLureMenuOpenEventData(int32_t locationID, std::optional<std::string> source);
  RodMenuOpenEventData AddShowRodMenuOpenEventData(int32_t locationID, std::optional<std::string> source);
  RodUpgradeEventData AddUpgradeRodButtonPressedEventData(int32_t locationID, int32_t rodID, int32_t rodLevel,
                                                          int32_t rodRarity);

 private:
  platform::Event<const LureMenuOpenEventData&> _lureMenuOpened;
  platform::Event<const RodMenuOpenEventData&> _rodMenuOpened;
  platform::Event<const RodUpgradeEventData&> _upgradeRodPressed;
};

// Hears the menu openings; no event is defined for them, so it sends nothing.
class LureMenuEventsListener final {
 public:
  using Dependencies = platform::di::Deps<services::analytics::AnalyticsService, ILureMenuEventsData>;
  LureMenuEventsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                         std::shared_ptr<ILureMenuEventsData> data);
  ~LureMenuEventsListener();
  LureMenuEventsListener(const LureMenuEventsListener&) = delete;
  LureMenuEventsListener& operator=(const LureMenuEventsListener&) = delete;

 private:
  void OnLureMenuOpened(const LureMenuOpenEventData& /*record*/) {}
  void OnRodMenuOpened(const RodMenuOpenEventData& /*record*/) {}

  std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  platform::CompositeDisposable _subscriptions;
};

// The data holder as itself and its interface, and the listener, made at once.
class LureMenuEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics
