#pragma once
// What the ads tests share: a frame loop whose main thread takes the posts
// of the thread pool, a log that keeps its lines, and a scripted adapter and
// limit service.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/services/ads/ads_service.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/main_thread.h"
#include "platform/async/outside_work.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/device_clock.h"

namespace game::services::ads::testing {

using Orvendal::Logger::CapturingLogWriter;
using platform::async::TaskCompletionSource;

// Posts to the main thread the way the application's routine host does.
class PostingRunner final : public platform::engine::IMainThreadRunner {
 public:
  void RunInMainThread(std::function<void()> action) override { platform::async::RunInMainThread(std::move(action)); }
};

class ScriptedLimits final : public IAdsLimitService {
 public:
  int32_t GetAvailableLimit(const AdPlacement& placement) override {
    const auto found = left.find(placement.Id);
    return found == left.end() ? Unlimited : found->second;
  }
  const std::map<int32_t, ShopItemsLimits>& GetLimits() override { return shopItems; }
  const std::function<void()>& ShopItemsLimitsUpdated() const override { return updated; }
  void SetShopItemsLimitsUpdated(std::function<void()> callback) override { updated = std::move(callback); }
  std::map<std::string, int32_t> left;
  std::map<int32_t, ShopItemsLimits> shopItems;
  std::function<void()> updated;
};

// Supports the placements it is given; each show and availability question
// waits for the test to answer it.
class ScriptedAdapter final : public IAdsAdapter {
 public:
  Task<> Initialise() override {
    ++initialised;
    return Task<>::CompletedTask();
  }
  AdSupportState CheckSupported(const AdPlacement& placement) override {
    return supported.contains(placement.Id) ? AdSupportState::Supported : AdSupportState::Unsupported;
  }
  Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement&, CancellationToken) override {
    ++checks;
    check = TaskCompletionSource<AdAvailabilityState>();
    return check.Task();
  }
  Task<AdShowResult> ShowAsync(const AdPlacement&, CancellationToken) override {
    ++shows;
    if (throwOnShow) throw std::runtime_error("the adapter broke before it showed");
    show = TaskCompletionSource<AdShowResult>();
    return show.Task();
  }
  std::set<std::string> supported;
  bool throwOnShow = false;
  int initialised = 0, checks = 0, shows = 0;
  TaskCompletionSource<AdAvailabilityState> check;
  TaskCompletionSource<AdShowResult> show;
};

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() { platform::async::RecordMainThread(); }

  // Steps frames until `done`. Before each frame the thread pool's work ends,
  // so what it posts back is handled in that frame, however busy the machine.
  bool StepUntil(const std::function<bool()>& done, float dt = platform::engine::kDefaultFrameDelta) {
    for (int frame = 0; frame < 2000; ++frame) {
      platform::async::OutsideWork::Settle();
      engine.Step(1, dt);
      if (done()) return true;
    }
    return false;
  }
  std::vector<std::string> Errors() const { return log->Texts(CapturingLogWriter::Op::Error); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal();
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 14, 12, 0, 0, 0, platform::DateTimeKind::Utc));
  platform::ScopedDeviceClock clockScope{clock};
};

}  // namespace game::services::ads::testing
