#pragma once
// Drives the fish card while its entry is open: each change of the card's
// fish repopulates it with ready texts; the buttons step through the area's
// fish, claim the first-catch reward (the reward flies to its counter on the
// resources bar once the server granted it), go to the fish's lure in the
// cards menu, or return to the album.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/collections/fish_card/ruler.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace platform::async {
class CancellationTokenSource;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class FishDemonstrationViewEntryData;
struct FishDemonstrationViewEntryState;
class ILuresMenuModel;
class IScreensModel;
class IUiItemsFlyMechanicsService;
class LuresMenuViewEntrySystem;
class ResourcesModelViewController;
}  // namespace game::ui

namespace game::features::collections {

class FishCollectionsPageSystem;
class IFishDemonstrationData;
class IFishDemonstrationModel;
class IFishDemonstrationView;
struct RulerPointData;

// What the card's installer binds the presenter as; nothing calls it.
class IFishDemonstrationPresenter {
 public:
  virtual ~IFishDemonstrationPresenter() = default;
};

class FishDemonstrationPresenter final : public IFishDemonstrationPresenter, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<IFishDemonstrationModel, IFishDemonstrationData, ui::IScreensModel, ui::ILuresMenuModel,
                         ui::LuresMenuViewEntrySystem, FishCollectionsPageSystem, ui::FishDemonstrationViewEntryData,
                         IFishDemonstrationView, services::localisation::LocalisationDataProvider,
                         ui::IUiItemsFlyMechanicsService, ui::ResourcesModelViewController,
                         platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<IFishDemonstrationPresenter, platform::IDisposable>;

  // `appLifetime` ends a reward's wait for its flight early.
  FishDemonstrationPresenter(std::shared_ptr<IFishDemonstrationModel> model, std::shared_ptr<IFishDemonstrationData> data,
                             std::shared_ptr<ui::IScreensModel> screensModel, std::shared_ptr<ui::ILuresMenuModel> luresMenuModel,
                             std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuViewEntrySystem,
                             std::shared_ptr<FishCollectionsPageSystem> fishCollectionsPageSystem,
                             std::shared_ptr<ui::FishDemonstrationViewEntryData> viewEntryData,
                             std::shared_ptr<IFishDemonstrationView> view,
                             std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                             std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics,
                             std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
                             std::shared_ptr<platform::async::CancellationTokenSource> appLifetime);
  ~FishDemonstrationPresenter() override;
  FishDemonstrationPresenter(const FishDemonstrationPresenter&) = delete;
  FishDemonstrationPresenter& operator=(const FishDemonstrationPresenter&) = delete;

  void Dispose() override;

  RulerPointFormattedData FormatRulerPoint(const RulerPointData& point) const;

 private:
  void OnViewEntryState(const ui::FishDemonstrationViewEntryState& state);
  bool IsOpen() const;
  void Populate();
  // None without a currency to show.
  std::optional<std::string> RewardsText() const;
  void OnClaimClicked();
  platform::async::Task<> ClaimRoutine();
  void OnGoToLureClicked();
  void ReleaseFishSubscription();

  std::shared_ptr<IFishDemonstrationModel> _model;
  std::shared_ptr<IFishDemonstrationData> _data;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<ui::ILuresMenuModel> _luresMenuModel;
  std::shared_ptr<ui::LuresMenuViewEntrySystem> _luresMenuViewEntrySystem;
  std::shared_ptr<FishCollectionsPageSystem> _fishCollectionsPageSystem;
  std::shared_ptr<ui::FishDemonstrationViewEntryData> _viewEntryData;
  std::shared_ptr<IFishDemonstrationView> _view;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _flyMechanics;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesModelViewController;
  std::shared_ptr<platform::async::CancellationTokenSource> _cancellationService;
  platform::DisposablePtr _viewEntryStateSubscription;
  platform::DisposablePtr _fishChangedSubscription;
  std::vector<platform::DisposablePtr> _viewSubscriptions;
  // Cleared on dispose: a claim that resumes afterwards touches nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::collections
