// 10,000 small POST exchanges against a loopback server, through the whole
// request stack (networking module, task runner, engine transport polled by
// the frame loop) and through a bare libcurl easy loop, in one run. Prints
// the stack's overhead ratio and the main thread's time per exchange.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/networking_module.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/protocol_client/testing/loopback_server.h"
#include "libs/protocol_client/testing/test_protocol.h"
#include "platform/engine/frame_driver.h"

namespace {

using namespace TestProtocol;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using OperationClient = Orvendal::Protocol::Http::Client::BaseHttpOperationClient<Delta, TestSession, CustomHttpOperationResponse>;
using Info = RR::Models::RequestInfo<TestSession>;

constexpr int kExchanges = 10000;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Setup {
  TestNet::LoopbackServer server{std::make_unique<httplib::Server>(), true};
  std::string body;
  Setup() {
    BuyResponse buy;
    buy.Price = 3;
    const auto frame = Frame(4, 0, Bytes(buy), std::nullopt);
    body.assign(frame.begin(), frame.end());
    server.SetDefault({200, body});
  }
};
Setup& Shared() {
  static Setup setup;
  return setup;
}

double stackSeconds = 0;
double bareSeconds = 0;
double mainSeconds = 0;

void BareCurl(benchmark::State& state) {
  Setup& setup = Shared();
  const std::string url = setup.server.Url() + "api/Operations/APost/4";
  const std::string payload(12, 'x');
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CURL* easy = curl_easy_init();
    std::string sink;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, payload.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char*, size_t s, size_t n, void*) { return s * n; });
    for (int i = 0; i < kExchanges; ++i) curl_easy_perform(easy);
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["exchanges"] = kExchanges;
}

void FullStack(benchmark::State& state) {
  Setup& setup = Shared();
  platform::engine::FrameDriver engine;
  auto ops = std::make_shared<TestOperations>(std::vector<std::string>{"Accept-Language"});
  auto binding = std::make_shared<Orvendal::Protocol::Http::Client::BaseHttpOperationHandlerBinding<Delta>>();
  auto configuration = std::make_shared<TestConfiguration>();
  configuration->Url = setup.server.Url();
  auto session = std::make_shared<TestSession>();
  auto client = std::make_shared<OperationClient>(std::make_shared<BinaryProtocolSerializer>(), binding, ops, configuration);
  auto runner = std::make_shared<RR::Runner::TaskRequestRunner>(
      std::make_shared<Orvendal::Protocol::Http::Client::Transport::EngineTransportLayer>(), 30000);
  RR::NetworkingModule module(runner, std::make_shared<RR::Reachability::AlwaysReachableReachability>(),
                              RR::EmptyDiagnostics::Instance(), {}, 1);
  BuyRequest request;
  request.ItemId = 1;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double mainStart = ThreadSeconds();
    for (int i = 0; i < kExchanges; ++i) {
      auto info = std::make_shared<Info>(*ops->Buy, Orvendal::ByteParser::Object(request),
                                         Orvendal::Protocol::Http::Client::BaseHttpCallbacks(), client, session);
      auto send = module.SendRequest(info);
      while (!send.IsCompleted()) engine.Step(1, 0.0f);
      if (send.Result() != RR::SendResult::Success) state.SkipWithError("send failed");
    }
    mainSeconds = ThreadSeconds() - mainStart;
    stackSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["exchanges"] = kExchanges;
}

BENCHMARK(BareCurl)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullStack)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (bareSeconds > 0 && stackSeconds > 0)
    std::printf("overhead ratio (full stack / bare libcurl, %d POSTs): %.2f (aim: at most 1.10); main thread %.1f us per exchange\n",
                kExchanges, stackSeconds / bareSeconds, mainSeconds * 1e6 / kExchanges);
  return 0;
}
