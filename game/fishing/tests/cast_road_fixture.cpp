#include "game/fishing/tests/cast_road_fixture.h"

#include <cmath>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/bait_throwing_game_strategy.h"
#include "game/fishing/casting_state_strategy.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/developer_tools_services.h"
#include "game/stand_ins/duel_participants.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/time.h"

namespace game::fishing::testing::cast_road {

namespace si = game::stand_ins;

std::string Text(Vector3 v) {
  auto f = [](float x) { return std::to_string(std::lround(x * 100)); };
  return "(" + f(v.x) + "," + f(v.y) + "," + f(v.z) + ")";
}

class HeadlessAnimator final : public NullRodAnimator {
 public:
  explicit HeadlessAnimator(Log& log) : log_(log) {}
  void SetActiveness(bool active) override { log_.push_back(std::string("Rod.SetActiveness ") + (active ? "1" : "0")); }
  void IdleRod(bool force) override { log_.push_back(std::string("Rod.IdleRod ") + (force ? "1" : "0")); }
  void PrepareRod(bool force) override { log_.push_back(std::string("Rod.PrepareRod ") + (force ? "1" : "0")); }
  void CastRod(float speed) override {
    log_.push_back("Rod.CastRod " + std::to_string(static_cast<int>(speed * 10)));
    castAt_ = platform::engine::Time::frameCount();
  }
  void ContinueCastRod() override { log_.push_back("Rod.ContinueCastRod"); }
  bool RodHalfCast() const override { return castAt_ && platform::engine::Time::frameCount() >= *castAt_ + 3; }
  bool HookFlyStarted() const override { return castAt_ && platform::engine::Time::frameCount() >= *castAt_ + 6; }

 private:
  Log& log_;
  std::optional<int64_t> castAt_;
};
class HeadlessHook final : public NullHook {
 public:
  explicit HeadlessHook(Log& log) : log_(log) {}
  void Cast(Vector3 end) override {
    log_.push_back("Hook.Cast " + Text(end));
    flewAt_ = platform::engine::Time::frameCount();
  }
  void SetLureVisibility(bool visible) override { log_.push_back(std::string("Hook.Lure ") + (visible ? "1" : "0")); }
  bool IsCastCompleted() const override { return flewAt_ && platform::engine::Time::frameCount() >= *flewAt_ + 20; }

 private:
  Log& log_;
  std::optional<int64_t> flewAt_;
};

Rod::Rod(Log& log)
    : animator(std::make_shared<HeadlessAnimator>(log)),
      hook(std::make_shared<HeadlessHook>(log)),
      line(std::make_shared<NullRodLine>()),
      rotator(std::make_shared<NullRodRotator>()),
      deformer(std::make_shared<NullRodDeformer>()),
      tracker(std::make_shared<NullLureCameraTracker>()) {}
std::shared_ptr<IGameHook> Rod::GameHook() const { return hook; }
std::shared_ptr<IGameRodAnimator> Rod::RodAnimator() const { return animator; }

Task<ps::FishRadarStats> FakeFishingModel::CastSonarAsync(bool isNextFish, float probability, bool throwException) {
  log_.push_back("CastSonarAsync " + std::to_string(isNextFish) + " " + std::to_string(static_cast<int>(probability * 100)) +
                 " " + std::to_string(throwException));
  co_await Gate("CastSonarAsync");
  co_return ps::FishRadarStats{9, 40};
}
Task<ps::FishStats> FakeFishingModel::CastRodAsync(bool resetSonar, bool throwException) {
  log_.push_back("CastRodAsync " + std::to_string(resetSonar) + " " + std::to_string(throwException));
  co_await Gate("CastRodAsync");
  co_return ps::FishStats{};
}
Task<> FakeFishingModel::CastRodRetryAsync(bool) {
  log_.push_back("CastRodRetryAsync");
  co_return;
}
Task<ps::FishRewards> FakeFishingModel::PullRodAsync(bool, bool) {
  log_.push_back("PullRodAsync");
  co_return ps::FishRewards{};
}
void FakeFishingModel::Hold(const std::string& call) { held[call] = platform::async::TaskCompletionSource<>(); }
void FakeFishingModel::Release(const std::string& call) {
  auto source = held.at(call);
  held.erase(call);
  source.TrySetResult();
}
Task<> FakeFishingModel::Gate(const std::string& call) {
  if (auto it = held.find(call); it != held.end()) co_await it->second.Task();
  if (auto it = failures.find(call); it != failures.end()) std::rethrow_exception(it->second);
}

int32_t SonarBoosters::GetBoosterIdByType(BoosterType type) const { return ps::BoostersExtensions::ParseAsId(type); }

std::shared_ptr<LurePanel> LurePanel::Make(Log& log) {
  auto panel = platform::engine::GameObject::Create("LurePanel")->AddComponent<LurePanel>();
  panel->log_ = &log;
  return panel;
}

Task<radar::MinigameResult> Radar::PlayMinigameAsync(platform::async::CancellationToken token) {
  ++games;
  shot_.emplace();
  auto shot = *shot_;
  token.Register([shot] { shot.TrySetCanceled(); });
  co_return co_await shot.Task();
}
void Radar::Shoot() {
  if (shot_) shot_->TrySetResult(result);
  shot_.reset();
}

class Audio final : public fishing::FishingGameAudioSystem {
 public:
  explicit Audio(Log& log) : FishingGameAudioSystem(std::make_shared<RecordingAudioPlayer>()), log_(log) {}
  void PlayPrecast() override { log_.push_back("Audio.Precast"); }
  void PlayBulp() override { log_.push_back("Audio.Bulp"); }
  void PlayFishBite() override { log_.push_back("Audio.FishBite"); }

 private:
  Log& log_;
};
class Vibration final : public si::IVibrationSystem {
 public:
  explicit Vibration(Log& log) : log_(log) {}
  void Haptic(si::HapticType type) override { log_.push_back("Haptic " + std::to_string(static_cast<int>(type))); }

 private:
  Log& log_;
};

namespace {

std::shared_ptr<hud::BaitThrowingInterfaceController> MakeBaitScreen() {
  auto screen = platform::engine::GameObject::Create("BaitThrowingInterface")->AddComponent<hud::BaitThrowingInterfaceController>();
  screen->_backButton = platform::engine::GameObject::Create("BackButton", &screen->transform())->AddComponent<platform::ui::Button>();
  return screen;
}



class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

}  // namespace

CastRoad::CastRoad()
    : rules(std::make_shared<ps::testing::FakeGameRulesBalancing>()),
      weights(std::make_shared<ps::testing::FakeFishingResultBalancingProvider>()),
      rodCards(std::make_shared<ps::SettableEquippedRodCardsData>()),
      rod(std::make_shared<Rod>(log)),
      rodProvider(std::make_shared<TestRodProvider>()),
      model(std::make_shared<FakeFishingModel>(log)),
      provider(std::make_shared<FakeModelProvider>(model)),
      boosters(std::make_shared<SonarBoosters>()),
      panel(LurePanel::Make(log)),
      baitScreen(MakeBaitScreen()),
      radar(std::make_shared<Radar>()),
      audio(std::make_shared<Audio>(log)),
      vibration(std::make_shared<Vibration>(log)),
      splash(MadeSplash("HookSplash")),
      sceneMechanics(std::make_shared<IBoostersSceneMechanics>()),
      boosterSlots(std::make_shared<BoosterPanel>()),
      reelInput(std::make_shared<pulling::ReelInputController>()),
      shopModel(std::make_shared<ShopCategoryRecorder>()),
      duel(std::make_shared<ps::DuelStateModel>(std::make_shared<si::FakeDuelParticipantModel>(1),
                                                std::make_shared<si::FakeDuelParticipantModel>(2),
                                                std::make_shared<ps::testing::FakeGameRulesBalancing>())),
      global(std::make_shared<platform::async::CancellationTokenSource>()),
      host(std::make_shared<Quellbay::Utils::CoroutineManager>()),
      analytics(std::make_shared<BaitThrowingGameAnalyticStrategy>(settings.BaitThrowing)),
      machine(std::make_shared<sm::FishingGameStateMachine>()),
      readyToFishing(Make<sm::ReadyToFishingStateCallbacks>("ReadyToFishing")),
      pulling(Make<sm::PullingStateCallbacks>("Pulling")),
      initial(Make<sm::InitialStateCallbacks>("Initial")),
      preFishing(Make<sm::PreFishingCeremoniesCallbacks>("PreFishing")),
      shop(std::make_shared<RecordingShop>(strategies)) {
  inventory = MakeInventory();
  state = std::make_shared<ps::FishingStateModel>(inventory, rodCards, rules, weights, std::make_shared<ps::TensionData>(),
                                                  std::make_shared<NoBestFish>());
  rodProvider->Rod.SetValue(rod);
  settings.StartCast->StartInSecond = 0.1f;
  settings.Casting->DelaySinceHookFlightStarted = 0.05f;
  settings.Casting->LineReleasingDuration = 0.1f;
  settings.Casting->WaterRippleLength = 2;
  settings.BaitThrowing->StartInSecond = 0.1f;
  *settings.Waiting = {0.2f, 0.2f, 0.1f, 0.1f};
  *settings.Biting = {0.1f, 0.1f, 0.1f, 0.1f};
  BuildStrategies();
}

CastRoad::~CastRoad() {
  configurator->Dispose();
  casting.reset();
  baitThrowing.reset();
  waiting.reset();
  biting.reset();
  state.reset();
}

void CastRoad::StartMinigame() {
  machine->StartGame();
  initial->Last().ExitState();
  preFishing->Last().ExitState();
  states.clear();
  readyToFishing->Last().ExitState();
}

bool CastRoad::StepTo(S target, int frames) {
  return engine.StepUntil([&] { return machine->State() == target; }, frames);
}

void CastRoad::Shoot() { reelInput->PointerDown(); }

bool CastRoad::BackButtonShown() const { return baitScreen->_backButton->gameObject().activeSelf(); }

}  // namespace game::fishing::testing::cast_road
