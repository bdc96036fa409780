// The cast road's rod, fishing model, boosters, lure panel and radar
// stand-ins, compiled apart from the fixture that builds them.
#include "game/fishing/tests/cast_road_fixture.h"

#include <cmath>

#include "platform/engine/time.h"

namespace game::fishing::testing::cast_road {

// Scales by 100 and rounds each part to a whole number, so small float errors vanish from the
// text: (0.79999, 0, 2) becomes "(80,0,200)".
std::string Text(Vector3 v) {
  auto f = [](float x) { return std::to_string(std::lround(x * 100)); };
  return "(" + f(v.x) + "," + f(v.y) + "," + f(v.z) + ")";
}

// Logs the rod commands and fakes the swing by counting frames from the last CastRod. With a cast
// at frame 100, RodHalfCast is true from frame 103 and HookFlyStarted from 106. Before a first
// cast both are false, and a new cast starts the count again.
class HeadlessAnimator final : public NullRodAnimator {
 public:
  explicit HeadlessAnimator(Log& log) : log_(log) {}
  void SetActiveness(bool active) override { log_.push_back(std::string("Rod.SetActiveness ") + (active ? "1" : "0")); }
  void IdleRod(bool force) override { log_.push_back(std::string("Rod.IdleRod ") + (force ? "1" : "0")); }
  void PrepareRod(bool force) override { log_.push_back(std::string("Rod.PrepareRod ") + (force ? "1" : "0")); }
  void CastRod(float speed) override {
    // Tenths of the speed, cut off rather than rounded: 1.0 is logged as 10 and 1.25 as 12.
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
// This call and PullRodAsync do not pass through Gate, so entries in held or failures do not
// affect them.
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
  // The copy outlives the map entry. Erasing before completing means that code resumed by
  // TrySetResult can make the same call again without being held.
  held.erase(call);
  source.TrySetResult();
}
// Keeps the name by reference across the wait, so callers await it in the same expression that
// makes the string. Failures are looked up after the wait, so one set while a call is held still
// applies, and it stays in place for later calls.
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
  // The callback and the await use this game's own copy, since Shoot empties shot_ and a later
  // game replaces it; cancelling a token then ends no game but its own.
  auto shot = *shot_;
  token.Register([shot] { shot.TrySetCanceled(); });
  co_return co_await shot.Task();
}
// Does nothing when no game is waiting. The result is read at the shot, so a test may change it
// while the game runs.
void Radar::Shoot() {
  if (shot_) shot_->TrySetResult(result);
  shot_.reset();
}

}  // namespace game::fishing::testing::cast_road
