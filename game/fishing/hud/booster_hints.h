#pragma once
// Two small views of the bait-throwing (radar) screen. The interface holds
// the back button that cancels the mini-game and the duel lure card
// selector; the booster hints are two cards that slide in when a booster is
// switched on during the mini-game, stay a while and slide out, a new
// activation refilling the card in use. Main thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/radar/view_steps.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/item_type.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::dynamic_assets {
class BoosterSpriteProvider;
}
namespace game::fishing {
struct BaitThrowingGameSettings;
}

namespace game::fishing::hud {

using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;

struct BoosterHintData {
  BoosterHintData() = default;
  // The texts of the type's mini-game booster row; empty without one.
  explicit BoosterHintData(BoosterTypeEnum boosterType);
  BoosterTypeEnum BoosterType = BoosterTypeEnum::None;
  std::string Title;
  std::string Description;
};

class BoosterHint final : public ui::SimpleModelViewController<BoosterHintData> {
 public:
  std::shared_ptr<platform::engine::RectTransform> _root;
  std::shared_ptr<platform::ui::Text> _title, _description;
  std::shared_ptr<platform::ui::Image> _icon;
  float _shownPivotX = 0, _hiddenPivotX = 1;
  std::shared_ptr<BaitThrowingGameSettings> _settings;
  std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> _boosterSpriteProvider;

  // Texts at once, the slide-in once the booster's picture is there.
  void UpdateModel(BoosterHintData model) override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<BaitThrowingGameSettings> settings,
                 std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> boosterSpriteProvider) {
    _settings = std::move(settings);
    _boosterSpriteProvider = std::move(boosterSpriteProvider);
  }

 protected:
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> SlideInAsync(std::shared_ptr<BoosterHint> self, BoosterTypeEnum type);
  // From `start` unless a slide is running, which is killed without completing.
  void Animate(float start, float target, std::function<void()> onComplete);
};

class BoosterHintController : public ui::SimpleModelViewController<BoosterHintData> {
 public:
  std::shared_ptr<BoosterHint> _firstHint, _secondHint;
  std::shared_ptr<BaitThrowingGameSettings> _settings;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;

  void UpdateModel(BoosterHintData model) override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<BaitThrowingGameSettings> settings,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager) {
    _settings = std::move(settings);
    _coroutineManager = std::move(coroutineManager);
  }
  // Hides the card in use, if any.
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;
  // Shows the controller and fills the next card with the type's hint.
  virtual void ShowUpdated(BoosterTypeEnum boosterType);
  // The card the next activation fills.
  const std::shared_ptr<BoosterHint>& Head() const { return _hintsQueue.front(); }

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void HideShown();
  void OnHintHidden();

  std::deque<std::shared_ptr<BoosterHint>> _hintsQueue;
  platform::engine::RoutineHandle _hintShownCoroutine;
  platform::DisposablePtr _hiddenSubscription;
};

// What the bait-throwing state asks of the duel lure card selector.
class ISimpleDuelLureCardController {
 public:
  virtual ~ISimpleDuelLureCardController() = default;
  virtual void ShowLures(std::vector<int16_t> lureIds) = 0;
  virtual void HideAndClear() = 0;
};

class BaitThrowingInterfaceController : public ui::BaseViewController {
 public:
  radar::ViewEvent<> BackButtonClicked;
  std::shared_ptr<platform::ui::Button> _backButton;
  std::shared_ptr<ISimpleDuelLureCardController> _lureCardSelector;
  const std::shared_ptr<ISimpleDuelLureCardController>& LureCardSelector() const { return _lureCardSelector; }
  // The lure card selector's upgrade button, where the lure upgrade lesson
  // points.
  std::shared_ptr<platform::ui::Button> _lureCardUpgradeButton;
  const std::shared_ptr<platform::ui::Button>& LureCardUpgradeButton() const { return _lureCardUpgradeButton; }

  // The base show, then the back button.
  void Show() override;
  virtual void HideBackButton();
  // Through the selector; nothing without one.
  virtual void ShowLureCardSelector(std::vector<int16_t> lureIds);
  virtual void HideLureCardSelector();

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _backClick;
};

// Binds the radar screen and its booster hints, as laid out, for the
// bait-throwing state.
class BaitThrowingGameUIInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<BaitThrowingInterfaceController> _screenUI;
  std::shared_ptr<BoosterHintController> _boosterHints;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::fishing::hud
