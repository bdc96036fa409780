// One operation through the game's whole client stack (the operation
// client's request data and signature, the send cycle, the task runner, the
// engine transport polled by the frame loop, the dispatch of the answer)
// against the same request bytes sent with one reused libcurl easy handle
// in a blocking loop, both to the local server program on 127.0.0.1, in one
// run. The operation is a signed duel cancel, answered from a fixed reply
// that changes nothing on the server. Prints the stack's overhead ratio, the
// main thread's time per exchange, and where an exchange's time goes: from
// the send to the request built (the runner's hand-off to a worker and the
// build's to another), the transport (its hand-off to the main thread, the
// request on the frame loop's poll, the completion's hand-off to a worker)
// and from the answer to the result on the main thread (the response action
// on the worker, the hand-off back).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/local_preferences.h"
#include "game/networking/protocol_session.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_driver.h"
#include "platform/net/http_headers.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/all_operations.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/test_stores.h"

namespace {

namespace CO = ::Common::Protocol::CustomOperations;
namespace RAR = ::Common::Protocol::RequestAndResponse;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using Orvendal::Exapmle::Networking::CustomNetwork;
using Orvendal::Protocol::Http::Operations::RequestData;
using Clock = std::chrono::steady_clock;

constexpr int kExchanges = 2000;
constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Keeps the last request the stack sent, as the transport got it, and when
// the runner reported it and its answer.
class LastRequest final : public RR::IDiagnostics {
 public:
  void OnRequest(RR::Models::RequestInfo<>&, const RequestData& data, int64_t) override {
    std::lock_guard lock(mutex_);
    last_.emplace(data);
    requested_ = Clock::now();
  }
  void OnResponse(RR::Models::RequestInfo<>&, const RR::Models::ResponseData&, int64_t) override {
    std::lock_guard lock(mutex_);
    answered_ = Clock::now();
  }
  void OnError(RR::Models::RequestInfo<>&, const RR::Models::Errors::ErrorBase&, int64_t) override {}
  std::optional<RequestData> Get() {
    std::lock_guard lock(mutex_);
    return last_;
  }
  std::pair<Clock::time_point, Clock::time_point> Times() {
    std::lock_guard lock(mutex_);
    return {requested_, answered_};
  }

 private:
  std::mutex mutex_;
  std::optional<RequestData> last_;
  Clock::time_point requested_;
  Clock::time_point answered_;
};

// Seconds summed over the measured exchanges, per part of an exchange.
struct Stages {
  double toRequest = 0;
  double transport = 0;
  double toResult = 0;
  int exchanges = 0;
};

// The local server with a small store, and the client's stack composed as
// the game composes it, signed in.
struct Setup {
  LocalServerTesting::TempFolder folder{"protocol_bench"};
  std::unique_ptr<LocalServer::LocalServerProcess> server;
  platform::engine::FrameDriver engine;
  std::shared_ptr<LastRequest> lastRequest = std::make_shared<LastRequest>();
  std::shared_ptr<CustomNetwork> network;
  bool ready = false;

  Setup() {
    Common::Logic::ByteParser::CustomLibrary::Init();
    platform::engine::Application::SetVersion("1.0.0");
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
    const auto resources = folder.Path() / "client_resources";
    std::filesystem::create_directories(resources / "ActiveConfig");
    LocalServerTesting::WriteStore(folder.Path() / "server_resources", LocalServerTesting::StoreDescription(3));
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--resources", (folder.Path() / "server_resources").string(), "--data-dir",
                         (folder.Path() / "server_data").string(), "--min-version", "1.0.0"};
    server = LocalServer::LocalServerProcess::Launch(options);

    std::ofstream(resources / "ActiveConfig" / "net.json")
        << R"({"_environment": "test", "_serverUrl": ")" << server->Url()
        << R"({version}/", "_transport": "EngineTransport", "_runner": "TaskRunner", "_reachability": "None",
              "_diagnostics": "None", "_contentType": "application/octet-stream", "_defaultTimeout": 20000,
              "_defaultRetryCount": 1})";
    platform::engine::ApplicationPaths::SetResourcesPath(resources);
    platform::engine::ApplicationPaths::SetPersistentDataPath(folder.Path() / "client_data");
    const auto config = CustomNetwork::GetNetworkingConfigFromEnvironment("test");
    auto builder = RR::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config);
    builder.AddDiagnostic([diagnostics = lastRequest](const auto&) { return diagnostics; });
    auto operations = std::make_shared<CO::Operations>();
    auto client = std::make_shared<game::networking::ApiOperationClient>(
        std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), std::make_shared<game::networking::ApiOperationHandlerBinding>(),
        operations, config);
    auto session = std::make_shared<game::networking::ProtocolSession>(
        "en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
        std::make_shared<game::networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                             std::make_shared<platform::storage::MemoryProtectedStore>()));
    network = std::make_shared<CustomNetwork>(session, operations, std::make_shared<Orvendal::Exapmle::Networking::Events>(),
                                              builder.BuildListener(), std::make_shared<game::networking::ApiEventsHandlerBinding>(),
                                              client);
    auto signIn = network->SendRequestAsync([](const CO::Operations& o) { return o.AuthenticateOp; },
                                            RAR::AuthenticateRequest(Common::Base::Types::Enums::LoginProvider::Guest, kDevice,
                                                                     kDevice, kDevice, std::string("1.0.0.0")));
    while (!signIn.IsCompleted()) engine.Step(1, 0.0f);
    ready = signIn.Result().Success() && Cancel();
  }
  ~Setup() { platform::storage::PreferencesHolder::Install(nullptr); }

  // One duel cancel through the stack, frames stepped back to back.
  bool Cancel(Stages* stages = nullptr) {
    RAR::DuelCancelRequest request;
    request.DuelId = 1;
    const auto start = Clock::now();
    auto send = network->SendRequestAsync([](const CO::Operations& o) { return o.DuelCancelOp; }, request);
    while (!send.IsCompleted()) engine.Step(1, 0.0f);
    const auto end = Clock::now();
    if (stages) {
      const auto [requested, answered] = lastRequest->Times();
      stages->toRequest += std::chrono::duration<double>(requested - start).count();
      stages->transport += std::chrono::duration<double>(answered - requested).count();
      stages->toResult += std::chrono::duration<double>(end - answered).count();
      ++stages->exchanges;
    }
    return send.IsCompletedSuccessfully() && send.Result().Success();
  }
};
Setup& Shared() {
  static Setup setup;
  return setup;
}

double stackSeconds = 0;
double bareSeconds = 0;
double mainSeconds = 0;
Stages stages;

size_t Collect(char* data, size_t size, size_t count, void* sink) {
  static_cast<std::string*>(sink)->append(data, size * count);
  return size * count;
}

// The request the stack sent last, as the engine's web request puts it on
// the wire: its content type first, then the operation's headers, no
// "Expect", HTTP/1.1.
void BareCurl(benchmark::State& state) {
  Setup& setup = Shared();
  const auto request = setup.lastRequest->Get();
  if (!setup.ready || !request) return state.SkipWithError("the stack's warm-up exchange failed");
  platform::net::HeaderList lines{{"Content-Type", "application/octet-stream"}};
  for (const auto& [name, value] : request->Headers) platform::net::SetHeader(lines, name, value);
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : lines) headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
  headers = curl_slist_append(headers, "Expect:");
  CURL* easy = curl_easy_init();
  std::string answer;
  curl_easy_setopt(easy, CURLOPT_URL, request->Url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->DataBytes.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(request->DataBytes.data()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
  int failed = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kExchanges; ++i) {
      answer.clear();
      long status = 0;
      if (curl_easy_perform(easy) != CURLE_OK || curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK ||
          status != 200)
        ++failed;
    }
    bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  if (failed) state.SkipWithError("a bare exchange failed");
  state.counters["exchanges"] = kExchanges;
}

void FullStack(benchmark::State& state) {
  Setup& setup = Shared();
  if (!setup.ready) return state.SkipWithError("the stack's warm-up exchange failed");
  int failed = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double mainStart = ThreadSeconds();
    stages = {};
    for (int i = 0; i < kExchanges; ++i) failed += !setup.Cancel(&stages);
    mainSeconds = ThreadSeconds() - mainStart;
    stackSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (failed) state.SkipWithError("an exchange through the stack failed");
  state.counters["exchanges"] = kExchanges;
}

BENCHMARK(BareCurl)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullStack)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (bareSeconds > 0 && stackSeconds > 0) {
    std::printf("overhead ratio (full stack / bare libcurl, %d signed POSTs to the local server): %.2f (aim: at most 1.10); "
                "main thread %.1f us per exchange\n",
                kExchanges, stackSeconds / bareSeconds, mainSeconds * 1e6 / kExchanges);
    const double perExchange = 1e6 / stages.exchanges;
    std::printf("per exchange: send to request built %.1f us, transport %.1f us (bare libcurl: %.1f us), answer to result %.1f us\n",
                stages.toRequest * perExchange, stages.transport * perExchange, bareSeconds * 1e6 / kExchanges,
                stages.toResult * perExchange);
  }
  return 0;
}
