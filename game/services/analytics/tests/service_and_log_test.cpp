#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_constants.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/tests/sdk_parameter_printing.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::services::analytics {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::di::SignalBus;

// A minimal event whose value shows which instance arrived and in what order.
struct Numbered {
  int value = 0;
};
struct NeverDeclared {};

// The preferences are installed for the length of a test with a reload count of 4, the number
// expected in the logged models. They are declared before the scoped holder that is built from
// them.
class ServiceAndLogTest : public ::testing::Test {
 protected:
  ServiceAndLogTest()
      : preferences(std::make_shared<platform::storage::MemoryPreferences>(
            platform::storage::PreferenceMap{{"ReloadCount", 4}})),
        installed(preferences),
        log(CapturingLogWriter::InstallGlobal()) {}
  ~ServiceAndLogTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& e : log->Entries())
      if (e.op == CapturingLogWriter::Op::Warning) out.push_back(e.text);
    return out;
  }

  // One application container's worth: its bus, service and log factory.
  struct App {
    // The subscription is declared last and so is released first, before the list its callback
    // writes to. The callback captures this, so an App must stay where it was constructed.
    std::shared_ptr<SignalBus> bus = std::make_shared<SignalBus>();
    std::shared_ptr<AnalyticsService> service = std::make_shared<AnalyticsService>(bus);
    std::vector<std::pair<std::string, int32_t>> logs;
    platform::DisposablePtr subscription;
    App() {
      bus->DeclareSignal<DevelopmentLogAnalyticModel>();
      subscription = bus->Subscribe<DevelopmentLogAnalyticModel>(
          [this](const DevelopmentLogAnalyticModel& m) { logs.emplace_back(m.Message, m.ReloadCount); });
    }
    // The App does not keep the logger. The caller owns it and decides when it goes away, which
    // the container tests below depend on.
    std::shared_ptr<DTDLogger> MakeLogger() {
      auto factory = std::make_shared<DevelopmentLogAnalyticModel::Factory>(std::make_shared<startup::ReloadCounter>());
      return std::make_shared<DTDLogger>(service, factory);
    }
  };

  std::shared_ptr<platform::storage::MemoryPreferences> preferences;
  platform::storage::ScopedPreferences installed;
  std::shared_ptr<CapturingLogWriter> log;
};

TEST_F(ServiceAndLogTest, FireReachesOnlyItsTypeAndAnUndeclaredTypeIsAnAssertError) {
  auto bus = std::make_shared<SignalBus>();
  bus->DeclareSignal<Numbered>();
  AnalyticsService service(bus);
  // A declared type without subscribers is fine, whereas the undeclared one on the next line
  // throws.
  EXPECT_NO_THROW(service.FireEvent(Numbered{1}));  // nobody subscribed
  EXPECT_THROW(service.FireEvent(NeverDeclared{}), platform::di::AssertException);
}

TEST_F(ServiceAndLogTest, MultipleEventsInOrderAndAThrowStopsTheRest) {
  auto bus = std::make_shared<SignalBus>();
  bus->DeclareSignal<Numbered>();
  AnalyticsService service(bus);
  std::vector<int> seen;
  // The value is recorded before the throw, so the failing event itself still shows up in seen.
  auto subscription = bus->Subscribe<Numbered>([&](const Numbered& n) {
    seen.push_back(n.value);
    if (n.value == -2) throw std::runtime_error("subscriber failed");
  });
  service.FireMultipleEvents<Numbered>(std::vector<Numbered>{{1}, {2}, {3}});
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  seen.clear();
  service.FireMultipleEvents<Numbered>(std::vector<Numbered>{});
  EXPECT_TRUE(seen.empty());
  // Shared pointers are accepted as well as plain values, and the subscriber gets the model itself
  // either way.
  std::vector<std::shared_ptr<Numbered>> failing{std::make_shared<Numbered>(Numbered{-1}),
                                                 std::make_shared<Numbered>(Numbered{-2}),
                                                 std::make_shared<Numbered>(Numbered{-3})};
  EXPECT_THROW(service.FireMultipleEvents<Numbered>(failing), std::runtime_error);
  // -3 is missing because the exception left the loop at -2. Events sent before the failure are
  // not taken back.
  EXPECT_EQ(seen, (std::vector<int>{-1, -2}));
}

TEST_F(ServiceAndLogTest, LogSendsOneModelWithTheTextAndReloadCountAndLogExceptionNothing) {
  App app;
  auto logger = app.MakeLogger();
  DTDLogger::Log("abc");
  // Both forms, an exception object and an exception pointer, are called to show that neither adds
  // a model to the one from Log.
  DTDLogger::LogException("auth", std::runtime_error("no"));
  DTDLogger::LogException("auth", std::make_exception_ptr(std::runtime_error("no")));
  EXPECT_EQ(app.logs, (std::vector<std::pair<std::string, int32_t>>{{"abc", 4}}));

  DevelopmentLogAnalyticModel model("abc", 4);
  EXPECT_EQ(model.GetName(), "Log");
  EXPECT_EQ(model.GetParameters(), (SdkParameters{TextParam("Msg", "abc"), IntParam("Reload", 4)}));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ServiceAndLogTest, LogWithoutALoggerIsDroppedWithOneWarning) {
  DTDLogger::Log("early");
  // The text is dropped and not queued, so a logger made later does not send it.
  EXPECT_EQ(Warnings().size(), 1u);
  {
    App app;
    auto logger = app.MakeLogger();
  }
  // The container, and its logger, are gone again.
  DTDLogger::Log("late");
  // The count runs over the whole test: one warning for the early call and one for the late call.
  // A logger that has been destroyed counts as no logger at all.
  EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(ServiceAndLogTest, ARebuiltContainersLoggerTakesOver) {
  // Two containers overlap, as in a reload. The newer logger takes the static calls, and
  // destroying the older one afterwards must not unregister it, so the text lands in the second
  // container alone.
  App first;
  auto firstLogger = first.MakeLogger();
  App second;
  auto secondLogger = second.MakeLogger();
  // The old container's logger goes after the new one exists.
  firstLogger.reset();
  DTDLogger::Log("after reload");
  EXPECT_TRUE(first.logs.empty());
  EXPECT_EQ(second.logs.size(), 1u);
}

TEST(DuelTypeNames, MasterShowsAsClassic) {
  using ::Common::Base::Types::Enums::DuelType;
  EXPECT_EQ(DuelTypeExtensions::GetName(DuelType::Master), "Classic");
  EXPECT_EQ(DuelTypeExtensions::GetName(DuelType::Simple), "Simple");
  EXPECT_EQ(DuelTypeExtensions::GetName(DuelType::None), "None");
  // A value outside the enum is shown as its number, so 9 gives "9" instead of an error.
  EXPECT_EQ(DuelTypeExtensions::GetName(static_cast<DuelType>(9)), "9");
}

TEST(AnalyticsCodeTables, TextsAsTheEventsCarryThem) {
  using player_state::ChestSource;
  EXPECT_EQ(AnalyticsConstants::AM_CHEST_SOURCE().at(ChestSource::CollectionsChests), "collections chests");
  // The size is pinned, so adding or removing a chest source text means changing this count too.
  EXPECT_EQ(AnalyticsConstants::AM_CHEST_SOURCE().size(), 8u);
  // None has no text. The check uses count because at would throw for a missing key, and code that
  // looks up a booster has to allow for that.
  EXPECT_EQ(AnalyticsConstants::AM_BOOSTER_TYPE().count(player_state::BoosterTypeEnum::None), 0u);
  EXPECT_EQ(AnalyticsConstants::AM_DUEL_START_TYPE().at(player_state::DuelStartSource::Unfinished), "unfinished");
  EXPECT_EQ(AnalyticsConstants::AM_ROD_PARAMETER_TYPE().at(RodParameterType::BoosterBonus), "bp");
}

}  // namespace
}  // namespace game::services::analytics
