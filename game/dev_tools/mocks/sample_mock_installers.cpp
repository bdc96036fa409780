/*
 * Binds mock scripts in the container and builds each one up through static builder calls on the
 * script that the bind returned. The order of the calls is the script's timeline: a delay added
 * before the server step holds the request, one added after it holds the answer, and a repeat
 * covers what was set up ahead of it. Delays are in milliseconds. One shared condition, the number
 * of requests a script has processed, decides when a repeated block ends.
 */
#include "game/dev_tools/mocks/sample_mock_installers.h"

#include "game/dev_tools/mocks/mock_errors.h"
#include "game/dev_tools/mocks/request_mock_builder.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"

namespace game::dev_tools {

namespace {

using SampleBuilder = RequestMockBuilderStatic;
using SampleScripts = RequestMockBuilderContainerExtensions;
using ::Common::Protocol::CustomErrorCode;
namespace SampleRecords = ::Common::Protocol::RequestAndResponse;

// The count is captured by value, because the condition runs long after the installer has
// returned. The comparison is strict: with 3 it holds at 0, 1 and 2 processed requests and fails
// from 3 on.
MockActionConditionFunc SampleProcessedFewerThan(int32_t count) {
  return [count](const RequestMockScriptData& script) { return script.RequestsProcessed < count; };
}

}  // namespace

void GlobalRequestsDelayInstaller::InstallBindings() {
  const auto script = SampleScripts::BindMockScriptForAllRequests(Container());
  SampleBuilder::AddDelay(script, 5000);
  // This step divides the two delays: 5000 before it and 3000 after it add 8 s to the server's own
  // time.
  SampleBuilder::SendRequestToServerAndUseResponse(script);
  SampleBuilder::AddDelay(script, 3000);
  SampleBuilder::RepeatScriptUntil(script, SampleProcessedFewerThan(3));
}

void GlobalMockInstaller::InstallBindings() { Container().Install<GlobalRequestsDelayInstaller>(); }

void QuestsEventsMockInstaller::InstallBindings() {
  const auto script = SampleScripts::BindMockScriptForRequest<SampleRecords::QuestCompletedRewardsReceiveRequest>(Container());
  SampleBuilder::AddDelay(script, 1000);
  // Nothing is thrown during installation; the exception is only wrapped, so that the script can
  // carry it until a request comes.
  SampleBuilder::AddExceptionOnRequest(script, std::make_exception_ptr(TimeoutException("timeout")));
}

void DailyChallengePointsUpdateMockInstaller::InstallBindings() {
  const auto script = SampleScripts::BindMockScriptForRequest<SampleRecords::DailyChallengePointsUpdateRequest>(Container());
  // No simulation is set yet, so this first block lets requests 1 and 2 through as they are.
  SampleBuilder::RepeatScriptUntil(script, SampleProcessedFewerThan(2));
  SampleBuilder::RemoveAllSimulations(script);
  SampleBuilder::AddDelay(script, 5000);
  SampleBuilder::ReturnCustomError(script, CustomErrorCode::ConnectionLost, "mock");
  // The processed count runs on from the first block and does not start again: the limit of 5 less
  // the 2 already passed leaves three failing requests, not five.
  SampleBuilder::RepeatScriptUntil(script, SampleProcessedFewerThan(5));
  SampleBuilder::RemoveAllSimulations(script);
}

void DailyChallengeServerErrorsMockInstaller::InstallBindings() {
  const auto script = SampleScripts::BindMockScriptForRequest<SampleRecords::DailyChallengeGetRequest>(Container());
  SampleBuilder::AddDelay(script, 1000);
  SampleBuilder::ReturnCustomError(script, CustomErrorCode::DailyChallengeNotFound, "mock");
  SampleBuilder::RepeatScriptUntil(script, SampleProcessedFewerThan(3));
  // Ends the failing block; without it the delay and the error would still be set for the fourth
  // fetch.
  SampleBuilder::RemoveAllSimulations(script);
}

void MockScriptsCheatSheet::InstallBindings() {
  auto& container = Container();
  SampleScripts::BindMockScriptForRequest<SampleRecords::AuthenticateRequest>(container);
  SampleScripts::BindMockScriptForAllRequests(container);
  SampleScripts::BindMockScriptForRequests(container, {typeid(SampleRecords::AuthenticateRequest), typeid(SampleRecords::SyncStorageRequest)});

  // The scripts bound above show the three ways to choose requests, and their results are dropped;
  // the calls below work on this one alone.
  const auto script = SampleScripts::BindMockScriptForRequest<SampleRecords::AuthenticateRequest>(container);
  SampleBuilder::AddDelay(script, 10000);
  SampleBuilder::RemoveDelay(script);
  SampleBuilder::ReturnCustomError(script, CustomErrorCode::AuthenticateFailed, "Mock error");
  SampleBuilder::RemoveCustomError(script);
  SampleBuilder::AddExceptionOnRequest(script, std::make_exception_ptr(NetworkInformationException(0)));
  SampleBuilder::RemoveException(script);
  SampleBuilder::SendRequestToServerAndUseResponse(script);
  SampleBuilder::RemoveRequestToServerAndUseResponse(script);
  // The callback shows the signature only: it throws if it is ever run, so the removal after it
  // must stay.
  SampleBuilder::ModifyResponse(script, [](const MockRequestInvokeData&, const RequestMockScriptData&) -> MockRequestInvokeData {
    throw platform::NotImplementedException();
  });
  SampleBuilder::RemoveModifyResponse(script);
  SampleBuilder::RepeatScriptUntil(script, SampleProcessedFewerThan(3));
  SampleBuilder::RepeatAlways(script);
  SampleBuilder::RemoveAllSimulations(script);
}

}  // namespace game::dev_tools
