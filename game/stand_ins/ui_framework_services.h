#pragma once
// Stand-ins for the UI framework subsystem (screens, views, presenters and
// popups), which replaces them with its page and view-entry systems and
// interface services. Pages and view entries hold no state
// here beyond the entries start-up drives (screen_entries.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/stand_ins/area_reward_view_entry_system.h"
#include "game/stand_ins/bad_connection_view_entry.h"
#include "game/stand_ins/rewards_claim_view_entries.h"
#include "game/stand_ins/screen_entries.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class IUiRootUiCarcaseModelProvider {
 public:
  virtual ~IUiRootUiCarcaseModelProvider() = default;
  virtual const std::shared_ptr<platform::engine::GameObject>& Root() const = 0;
};
class UiRootUiCarcaseModelProvider final : public IUiRootUiCarcaseModelProvider {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<platform::engine::GameObject>>>;
  using Interfaces = platform::di::Contracts<IUiRootUiCarcaseModelProvider>;
  explicit UiRootUiCarcaseModelProvider(std::shared_ptr<platform::engine::GameObject> root) : root_(std::move(root)) {}
  const std::shared_ptr<platform::engine::GameObject>& Root() const override { return root_; }

 private:
  std::shared_ptr<platform::engine::GameObject> root_;
};

// Pages.
class IScreenPageData {
 public:
  virtual ~IScreenPageData() = default;
};
#define ORV_STAND_IN_PAGE(System, Data)       \
  class Data final : public IScreenPageData { \
  };                                          \
  class System final {};
ORV_STAND_IN_PAGE(StartupScreenPageSystem, StartupScreenPageData)
ORV_STAND_IN_PAGE(GeneralPageSystem, GeneralScreenPageData)
ORV_STAND_IN_PAGE(MainGameScreenPageSystem, MainGameScreenPageData)
ORV_STAND_IN_PAGE(FishCollectionsPageSystem, FishCollectionsPageData)
#undef ORV_STAND_IN_PAGE
// The location scene's pages, whose systems go with the scene's container.
#define ORV_STAND_IN_DISPOSABLE_PAGE(System, Data)                \
  class Data final : public IScreenPageData {                    \
  };                                                             \
  class System final : public platform::IDisposable {            \
   public:                                                       \
    using Interfaces = platform::di::Contracts<platform::IDisposable>; \
    void Dispose() override { Disposed = true; }                 \
    bool Disposed = false;                                       \
  };
ORV_STAND_IN_DISPOSABLE_PAGE(ShopMenuPageSystem, ShopMenuPageData)
ORV_STAND_IN_DISPOSABLE_PAGE(QuestEventsPageSystem, QuestEventsPageData)
ORV_STAND_IN_DISPOSABLE_PAGE(ChampionshipsPageSystem, ChampionshipsPageData)
#undef ORV_STAND_IN_DISPOSABLE_PAGE

// View entries that start-up does not drive.
class BoostersRewardsClaimViewEntryData final {};
class MultipleCardsRewardsClaimViewEntryData final {};
class ChestRewardsClaimViewEntryData final {};
class CurrenciesRewardsClaimViewEntryData final {};
class RewardsClaimViewEntryData final {};
class SingleCardRewardsClaimViewEntryData final {};
class AreaRewardViewEntryData final {};
class AreaSelectorViewEntryData final {};
class ChestSlotsViewEntryData final {};
class DailyChallengeViewEntryData final {};
class FishAlbumViewEntryData final {};
class FishDemonstrationViewEntryData final {};
class RodSelectorViewEntryData final {};
class PlayerSettingsViewEntryData final {};
class StarProgressViewEntryData final {};
class RateUsViewEntryData final {};
class LuresMenuViewEntryData final {};
class RodsMenuViewEntryData final {};
class QuestEventsViewEntryData final {};
class QuestEventsRewardsViewEntryData final {};
class AreaSelectorViewEntrySystem final {};
class ChestSlotsViewEntrySystem final {};
class DailyChallengeViewEntrySystem final {};
class PlayerSettingsViewEntrySystem final {};
class RodSelectorViewEntrySystem final {};
class StarProgressViewEntrySystem final {};
class RateUsViewEntrySystem final {};
class LuresMenuViewEntrySystem final {};
class RodsMenuViewEntrySystem final {};
class QuestEventsViewEntrySystem final {};
class QuestEventsRewardsViewEntrySystem final {};
class FishAlbumViewEntrySystem final {};
class FishDemonstrationViewEntrySystem final {};

// The claim popups' entries: shown or not.
class ShownState {
 public:
  void Show() { Shown = true; }
  void Hide() { Shown = false; }
  bool Shown = false;
};
class RewardsClaimViewEntrySystem final : public IRewardsClaimViewEntrySystem, ShownState {
 public:
  using Interfaces = platform::di::Contracts<IRewardsClaimViewEntrySystem>;
  void Show() override { ShownState::Show(); }
  void Hide() override { ShownState::Hide(); }
};
#define ORV_STAND_IN_CLAIM_ENTRY(System)                                  \
  class System final : public IRewardsClaimFlowViewEntrySystem, ShownState { \
   public:                                                                \
    void Show() override { ShownState::Show(); }                          \
    void Hide() override { ShownState::Hide(); }                          \
  };
ORV_STAND_IN_CLAIM_ENTRY(BoostersRewardsClaimViewEntrySystem)
ORV_STAND_IN_CLAIM_ENTRY(MultipleCardsRewardsClaimViewEntrySystem)
ORV_STAND_IN_CLAIM_ENTRY(ChestRewardsClaimViewEntrySystem)
ORV_STAND_IN_CLAIM_ENTRY(CurrenciesRewardsClaimFlowViewEntrySystem)
ORV_STAND_IN_CLAIM_ENTRY(SingleCardRewardsClaimViewEntrySystem)
#undef ORV_STAND_IN_CLAIM_ENTRY
class AreaRewardViewEntrySystem final : public IAreaRewardViewEntrySystem {
 public:
  using Interfaces = platform::di::Contracts<IAreaRewardViewEntrySystem>;
  void RewardsAvailable() override { HasRewards = true; }
  void RewardsUnavailable() override { HasRewards = false; }
  bool HasRewards = false;
};

class IUiElementTransformProvider {
 public:
  virtual ~IUiElementTransformProvider() = default;
};
class UiElementTransformProvider final : public IUiElementTransformProvider {};
class IUiMutabilitySettingsSetup {
 public:
  virtual ~IUiMutabilitySettingsSetup() = default;
};
class InjectUiMutabilitySettingsSetup final : public IUiMutabilitySettingsSetup {};

struct MvpdStaticExtensions {
  // Page data under the page contract and its own (and the disposable one
  // when asked); the page system under its own class, or its interfaces and
  // itself when disposable; cached and eager.
  template <class TSystem, class TData>
  static void BindPageDataAndSystemFromFactory(platform::di::DiContainer& container, bool disposableSystem,
                                               bool disposableData) {
    if (disposableData)
      container.Bind<IScreenPageData, TData, platform::IDisposable>().template To<TData>().AsCached().NonLazy();
    else
      container.Bind<IScreenPageData, TData>().template To<TData>().AsCached().NonLazy();
    if (disposableSystem)
      container.BindInterfacesAndSelfTo<TSystem>().AsCached().NonLazy();
    else
      container.Bind<TSystem>().AsCached().NonLazy();
  }
  template <class T>
  static void BindViewEntryData(platform::di::DiContainer& container, bool /*bindAsDisposable*/) {
    container.Bind<T>().AsSingle();
  }
  template <class T>
  static void BindViewEntrySystem(platform::di::DiContainer& container, bool /*bindAsDisposable*/) {
    container.BindInterfacesAndSelfTo<T>().AsSingle();
  }
};

// The screens service: the page switch start-up drives.
class ScreensServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    Container().Bind<ScreensModel>().AsSingle();
    Container().Bind<ScreenDataLayer>().AsSingle();
  }
};
class UiBuilderServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class ResourcesGroupGenericInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
