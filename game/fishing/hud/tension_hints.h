#pragma once
// Tension hints and combo. A ladder of levels climbs while the tension stays
// in the next level's zone long enough and falls when it stays out too long;
// on a level the combo grows in steps, at level 0 it decays; a completed
// power move adds the rod's bonus. The combo lives in the round state;
// TensionHintsMechanics counts it and drives the hint and combo views.
//
// Balance data that is not consistent does not stop the fight: a hint
// without a text, a zone without a combo value or a praise set without rows
// writes one error line per fight naming it, and the fight goes on without
// that hint or change (an empty set has no levels, so the combo only decays).
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/fishing/radar/view_steps.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/view_controllers.h"
#include "libs/game_utils/easing.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"

namespace platform::ui {
class Text;
}
namespace game::player_state {
class FishingStateModel;
class PlayerStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class IComboConfig;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::player_state {
class IEquippedRodCardsData;
class IRodBoostersService;
}  // namespace game::player_state
namespace game::fishing::pulling {
class ReelInputController;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::fishing {

using services::balancing::TensionHintBalancingEntry;

// What the hints read of the balance and the texts.
class ITensionHintsBalancing {
 public:
  virtual ~ITensionHintsBalancing() = default;
  virtual std::shared_ptr<const services::balancing::IComboConfig> GetComboConfig(int32_t rodId, int32_t lineLevel) const = 0;
  virtual std::vector<TensionHintBalancingEntry> GetTensionHintBalancingEntries(int16_t wellDoneTextId) const = 0;
  virtual std::map<uint8_t, std::string> GetTensionHints(int16_t wellDoneTextId) const = 0;
  // The rod's PowerMoveCombo at those levels; 0 without a row.
  virtual int32_t PowerMoveCombo(int32_t rodId, int32_t reelLevel, int32_t lineLevel) const = 0;
};

// The game's balance and localisation behind ITensionHintsBalancing.
class GameTensionHintsBalancing final : public ITensionHintsBalancing {
 public:
  using Dependencies = platform::di::Deps<services::balancing::GameBalancingProvider, services::balancing::IComboBalancingProvider,
                                          services::localisation::LocalisationDataProvider>;
  using Interfaces = platform::di::Contracts<ITensionHintsBalancing>;
  GameTensionHintsBalancing(std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                            std::shared_ptr<services::balancing::IComboBalancingProvider> combo,
                            std::shared_ptr<services::localisation::LocalisationDataProvider> localisation)
      : _balancing(std::move(balancing)), _combo(std::move(combo)), _localisation(std::move(localisation)) {}
  std::shared_ptr<const services::balancing::IComboConfig> GetComboConfig(int32_t rodId, int32_t lineLevel) const override;
  std::vector<TensionHintBalancingEntry> GetTensionHintBalancingEntries(int16_t wellDoneTextId) const override;
  std::map<uint8_t, std::string> GetTensionHints(int16_t wellDoneTextId) const override;
  int32_t PowerMoveCombo(int32_t rodId, int32_t reelLevel, int32_t lineLevel) const override;

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<services::balancing::IComboBalancingProvider> _combo;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

class TensionHintsSettings final {
 public:
  // Seconds of real time the views stay after a caught fish.
  float HideDeley = 2;
};

// The hint text; a new text while one shows waits (replacing any earlier
// queued one) until the hint animation's end event ("OnTextHidden").
class TensionHintsController final : public ui::BaseViewController, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* kVisibleTrigger = "Visible";
  std::shared_ptr<platform::engine::GameObject> _parent;
  std::shared_ptr<platform::ui::Animator> _hintAnimator;
  std::shared_ptr<platform::ui::Text> _text;

  void OnCloned(const platform::engine::CloneMap& map) override;
  void Activate() override;
  void Deactivate() override;
  void ShowText(const std::string& text);
  void OnTextHidden();
  void OnAnimationEvent(std::string_view functionName) override;
  const std::string& ShownText() const { return _shownText; }
  const std::string& QueuedText() const { return _queuedText; }

 private:
  std::string _shownText;
  std::string _queuedText;
};

// The combo counter "x{0}" and the power-move bonus "+{0}"; the combo
// animation's event ("UpdateComboText") counts an announced bonus in.
class TensionComboController final : public ui::BaseViewController, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* kVisibleBool = "Visible";
  static constexpr const char* kVfxStartTrigger = "ComboTextVFXStart";
  static constexpr const char* kVfxStopTrigger = "ComboTextVFXStop";

  // A copy starts without listeners.
  radar::ViewEvent<> OnUpdateComboText;
  std::shared_ptr<platform::ui::Animator> _comboVfxAnimator;
  std::shared_ptr<platform::ui::Animator> _comboAnimator;
  std::shared_ptr<platform::ui::Text> _comboText;
  std::shared_ptr<platform::ui::Text> _comboTextShadow;
  std::shared_ptr<platform::ui::Text> _masterBonusText;
  float _bonusAnimScale = 1.3f;
  Quellbay::Utils::EasingFunctions _bonusAnimEase = Quellbay::Utils::EasingFunctions::CubicOut;
  float _bonusAnimDuration = 1;
  Quellbay::Utils::EasingFunctions _bonusAnimOutEase = Quellbay::Utils::EasingFunctions::CubicOut;
  float _bonusAnimOutDuration = 1;
  platform::engine::Color _comboIncreaseTextColor{1, 1, 1, 1};
  platform::engine::Color _comboDecreaseTextColor{1, 0, 0, 1};
  platform::engine::Color _comboIncreaseTextOutlineColor{1, 1, 1, 1};
  platform::engine::Color _comboDecreaseTextOutlineColor{1, 0, 0, 1};
  platform::engine::Color _comboIncreaseTextShadowColor{1, 1, 1, 1};
  platform::engine::Color _comboDecreaseTextShadowColor{1, 0, 0, 1};

  void ShowValue(int32_t value, bool isIncrease, bool applyBonus);
  void HideValue(int32_t value);
  void ShowText(const std::string& text, bool isIncrease);
  void HideText(const std::string& text);
  void ShowBonus(int32_t value);
  int32_t GetCurrentBonus(bool applyBonus);
  void UpdateComboText() { OnUpdateComboText(); }
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Deactivate() override;
  void OnAnimationEvent(std::string_view functionName) override;
  // The pulse runs (it restarts from the rest scale on a new text).
  bool Pulsing() const { return _bonusAnimTween && _bonusAnimTween->IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RestartPulse();
  void StopPulse();
  int32_t _shownBonus = 0;
  bool _haveShadow = false;
  platform::ui::TweenPtr _bonusAnimTween;
  platform::engine::Vector3 _originalBonusScale{1, 1, 1};
};

class ITensionHintsMechanics {
 public:
  virtual ~ITensionHintsMechanics() = default;
  virtual void Start() = 0;
  virtual void Update() = 0;
  virtual void Stop(bool isWithDalay) = 0;
};

class TensionHintsMechanics final : public ITensionHintsMechanics, public std::enable_shared_from_this<TensionHintsMechanics> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, TensionHintsController, TensionComboController, ITensionHintsBalancing,
                         player_state::IEquippedRodCardsData, player_state::IRodBoostersService, pulling::ReelInputController,
                         player_state::PlayerStateModel, TensionHintsSettings, Quellbay::Utils::CoroutineManager>;
  using Interfaces = platform::di::Contracts<ITensionHintsMechanics>;

  TensionHintsMechanics(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                        std::shared_ptr<TensionHintsController> tensionHintsController,
                        std::shared_ptr<TensionComboController> tensionComboController,
                        std::shared_ptr<ITensionHintsBalancing> balancing,
                        std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                        std::shared_ptr<player_state::IRodBoostersService> rodBoostersService,
                        std::shared_ptr<pulling::ReelInputController> reelInputController,
                        std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                        std::shared_ptr<TensionHintsSettings> tensionHintsSettings,
                        std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~TensionHintsMechanics() override;

  void Start() override;
  void Update() override;
  void Stop(bool isWithDalay) override;

  int32_t Priority() const { return _priority; }
  int32_t PriorityMax() const { return _priorityMax; }

 private:
  const TensionHintBalancingEntry* EntryOfPriority(int32_t priority) const;
  void UpdateHint();
  // The combo change when its step is due; `hintId` set for an increase.
  void ChangeCombo(float dt, std::optional<uint8_t> hintId);
  void IncreaseCombo(float dt, uint8_t hintId);
  void DecreaseCombo(float dt);
  void UpdateCombo(bool isIncrease, bool applyBonus);
  void OnPowerMove();
  void OnComboTextUpdated();
  // One error line per fight for each missing piece of data.
  void ReportOnce(const std::string& key, const std::string& line);

  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<TensionHintsController> _tensionHintsController;
  std::shared_ptr<TensionComboController> _tensionComboController;
  std::shared_ptr<ITensionHintsBalancing> _balancing;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRodCardsData;
  std::shared_ptr<player_state::IRodBoostersService> _rodBoostersService;
  std::shared_ptr<pulling::ReelInputController> _reelInputController;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<TensionHintsSettings> _tensionHintsSettings;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;

  std::vector<TensionHintBalancingEntry> _tensionHintBalancing;
  std::map<uint8_t, std::string> _tensionHints;
  std::shared_ptr<const services::balancing::IComboConfig> _comboConfig;
  float _comboStep = 0;
  float _comboTime = 0;
  int32_t _priority = 0;
  int32_t _priorityMax = 0;
  float _timeInZone = 0;
  float _timeOutZone = 0;
  platform::DisposablePtr _comboTextSubscription;
  platform::DisposablePtr _powerMoveSubscription;
  std::set<std::string> _reported;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The layout's installer: one mechanics in a child container, the two
// views and the mechanics in the layout's container.
class TensionHintsMechanicsInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<TensionHintsController> _hintScontroller;
  std::shared_ptr<TensionHintsSettings> _settings;
  std::shared_ptr<TensionComboController> _tensionComboController;
  void InstallBindings() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_hintScontroller);
    map.Remap(_tensionComboController);
  }
};

}  // namespace game::fishing
