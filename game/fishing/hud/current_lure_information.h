#pragma once
// The lure information panel that accompanies the cast: the area bonus, the
// weight booster's bonus the catch will get, the boosters active for the
// cast and, while the sonar has found a fish, the sonar area with the fish's
// picture, name and an estimated points range, and the next-fish and
// cancel buttons. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/radar/view_steps.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/ui/booster_slot_views.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace Quellbay::Utils {
class AnimationEvents;
}
namespace game::player_state {
class FishingStateModel;
class ICardsSystem;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::area_progression {
class IAreaUnlockProgressService;
}
namespace game::player_state {
class IRodBoostersService;
}

namespace game::fishing {
class FishPrefabManager;
}
namespace game::fishing::hud {

using BoosterData = player_state::BoosterData;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;

// The sonar's points range: the accuracy and the bounds of its random share.
class RadarFishSettings {
 public:
  float MinPointsValue = 0.2f;
  float MaxPointsValue = 0.99f;
  float AccuracyCoeficient = 0.3f;
  // Missing values keep their defaults; a value of the wrong kind is FormatException.
  static std::shared_ptr<RadarFishSettings> FromJson(const nlohmann::json& values);
};

// What the panel reads of the boosters: every booster's record and whether
// one is on.
class ILureInformationBoosters {
 public:
  virtual ~ILureInformationBoosters() = default;
  // The five records, in type order.
  virtual std::vector<BoosterData> Boosters() const = 0;
  virtual bool CheckBoosterActivated(BoosterType type) const = 0;
  bool AnyActivated() const;
};

// A slot of the panel: drawn as the base slot, shown only while its booster is on.
class CurrentLureInformationBoosterSlotViewController final : public ui::BaseBoosterSlotViewController {
 public:
  void UpdateVisuals(const BoosterData& data) override;
};

class CurrentLureInformationBoostersSlotViewController final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::GameObject> _boostersRoot, _noBoostersMessage;
  std::shared_ptr<CurrentLureInformationBoosterSlotViewController> _weight, _chance, _speed, _sonar, _luck;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Maps the five types to their slots; the container calls it.
  void Construct();
  // An unmapped type only logs.
  void UpdateBoosterData(const BoosterData& data);
  void ToggleBoosters(bool value);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::map<BoosterType, std::shared_ptr<CurrentLureInformationBoosterSlotViewController>> _boosters;
};

class SonarLureInfoViewController final : public ui::BaseViewController {
 public:
  std::shared_ptr<platform::ui::Button> _nextButton;
  std::shared_ptr<platform::engine::GameObject> _nextButtonText, _loadingIndicator;
  void ToggleNextButton(bool value);
  void ShowNextButton() { ToggleNextButton(true); }
  void HideNextButton() { ToggleNextButton(false); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class CurrentLureInformationController : public ui::BaseViewController {
 public:
  static constexpr const char* BoostersKey = "Boosters";
  static constexpr const char* ResetKey = "Reset";

  radar::ViewEvent<> OnNextFishButtonClick, OnCancelFishingButtonClick;
  std::shared_ptr<platform::engine::GameObject> _resultGroup, _boostersGroup, _areaBonusGroup;
  std::shared_ptr<SonarLureInfoViewController> _sonarArea;
  std::shared_ptr<platform::ui::Image> _fishImage;
  std::shared_ptr<platform::ui::Text> _fishName, _fishPoints;
  std::shared_ptr<platform::ui::Button> _nextFishButton, _cancelFishingButton;
  std::shared_ptr<platform::engine::GameObject> _cancelButtonText, _loadingIndicator;
  std::shared_ptr<CurrentLureInformationBoostersSlotViewController> _boostersSlotViewController;
  std::shared_ptr<platform::ui::Animator> _fishScoreBoosterPanelAnimator;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _fishScoreBoosterPanelAnimationEvents;
  std::shared_ptr<platform::ui::Text> _areaExplore, _minigameResult;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Wires the buttons and computes the weight booster's bonus once.
  void Construct(std::shared_ptr<ILureInformationBoosters> boostersService,
                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                 std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                 std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                 std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                 std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> loadDataProvider,
                 std::shared_ptr<FishPrefabManager> fishPrefabManager,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<RadarFishSettings> radarFishSettings,
                 std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                 std::shared_ptr<player_state::IRodBoostersService> rodBoostersService);

  void Show() override;
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;
  virtual void UpdateMinigameResult(bool isGameEnded);
  virtual void UpdateBoosters();
  virtual void CheckForSonar();
  virtual void SetSonarAreaActive(bool active);
  virtual void HideNextFishButton();
  void ToggleBoostersGroup(bool value) { _boostersGroup->SetActive(value); }
  void ToggleResultGroup(bool value) { _resultGroup->SetActive(value); }
  void ToggleAreaBonusGroup(bool value) { _areaBonusGroup->SetActive(value); }
  // Integer bonus of a type: 0 for the sonar, the percent gain rounded
  // halves to even, plus 100 for the chance.
  int32_t GetBoosterBonusValue(BoosterType type) const;
  int32_t WeightBoosterEffectValue() const { return _weightBoosterEffectValue; }

 protected:
  void Start() override { SetSonarAreaActive(false); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> UpdateSonarFishAsync(std::shared_ptr<CurrentLureInformationController> self);
  void OnNextFish();
  void OnCancelFishing();
  void DetachScorePanel();

  std::shared_ptr<ILureInformationBoosters> _boostersService;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _loadDataProvider;
  std::shared_ptr<FishPrefabManager> _fishPrefabManager;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<RadarFishSettings> _radarFishSettings;
  std::shared_ptr<services::area_progression::IAreaUnlockProgressService> _areaUnlockProgressService;
  std::shared_ptr<player_state::IRodBoostersService> _rodBoostersService;
  int32_t _weightBoosterEffectValue = 0;
  platform::DisposablePtr _nextClick, _cancelClick, _scorePanelComplete;
};

class CurrentLureInformationInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing::hud
