// Below the request pipeline's chains: the send-error handler that owns the
// transport failures and the popup slot that orders the callers, each a
// table of scripted answers against the ordered log of what followed.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/networking/tests/pipeline_fixture.h"
#include "platform/net/http2_client.h"
#include "platform/net/http_client.h"

namespace game::networking {
namespace {

using Kind = NetworkingErrorHandlingService::ErrorPopupKind;
using platform::async::Task;

// A call through the facade itself: the send-error handler below it decides
// popups and resends; the caller gets the last container or the error.
Task<std::string> Send(PipelineTest& t) {
  // An exception from the facade is not caught here; it passes through the task and is logged as
  // an "error" line, while a failed container becomes "failed" and its code.
  const auto container = co_await t.scripted.Network()->SendRequestAsync(RodThrow, std::optional<RodThrowRequest>(RodThrowRequest{}));
  co_return t.OutcomeText(container);
}

// A question put to the handler directly; its answer as text.
Call Ask(std::function<Task<CustomNetworkErrorHandler::ErrorHandleResult>(PipelineTest&)> question) {
  // The lambda is a coroutine, and its capture lives in the lambda object and not in the
  // coroutine's frame. The object must therefore outlive the task; the rows array keeps it until
  // the test ends.
  return [question](PipelineTest& t) -> Task<std::string> { co_return Orvendal::EnumToString(co_await question(t)); };
}

// One failure and what becomes of it. An empty answers list suits rows that question the handler
// directly, since they send nothing, and check may be left empty.
struct TransportRow {
  const char* name;
  Call call;
  std::vector<Answer> answers;
  Strings expected;
  // Runs after the log has been compared but before the view is emptied, so it can still look at
  // the popups the row left behind.
  std::function<void(PipelineTest&)> check;
};

// The rows fall into two groups. In the first the handler shows a popup and asks for a resend, so
// the caller sees just the final answer; in the second the failure goes straight to the caller
// after one send and without a popup.
TEST_F(PipelineTest, TheSendErrorHandlerShowsItsPopupAndResendsOnlyForTheFailuresItOwns) {
  const Answer ok = ScriptedNetwork::Ok(Caught(7));
  const std::string lostPopup = "popup Error RodThrow | Bad Connection, please fix your network and try again | Retry";
  const std::string versionPopup = "popup Version is deprecated | Ooops, your app version is old,\nplease update. | Go to the Market";
  const std::string maintenance =
      "maintenance MAINTENANCE BRAKE | Hi, Angler, the new version of the game is ready\r\nGo to shop for the update";
  // The member is copied out because the shared pointer to the Operations object is a temporary
  // that is gone at the end of this statement, while the rows below still use the operation.
  const auto operation = std::make_shared<::Common::Protocol::CustomOperations::Operations>()->RodThrowOp;
  const TransportRow rows[] = {
      {"a lost connection: the bad-connection popup, and the resend after Retry",
       &Send,
       {ScriptedNetwork::ConnectionLost(), ScriptedNetwork::ConnectionLost(), ok},
       {"send <no connection>", lostPopup, "press Retry", "send <no connection>", lostPopup, "press Retry", "send RodThrow", "item 7"},
       {}},
      {"the code ConnectionLost: the same popup",
       &Send,
       {ScriptedNetwork::Code(Code::ConnectionLost, "gone"), ok},
       {"send RodThrow", lostPopup, "press Retry", "send RodThrow", "item 7"},
       {}},
      {"a server error while sending: the generic popup",
       Ask([operation](PipelineTest& t) { return t.transport->Handle(*operation, RodThrowRequest{}, CustomNetworkErrorHandler::SendResult::ServerError); }),
       {},
       {"popup Error RodThrow | Error Occured\r\nInternalServerError: Server error while sending | Retry", "press Retry", "NeedResend"},
       {}},
      {"a failed exchange of the HTTP client: the fatal popup, and the resend after Retry",
       &Send,
       {ScriptedNetwork::Throw(std::make_exception_ptr(platform::net::HttpRequestException(platform::net::HttpRequestError::ConnectionError, "refused"))), ok},
       {"send RodThrow", "popup Error Fatal | Error Occured\r\nOk: RodThrow - HttpRequestException: refused | Retry", "press Retry",
        "send RodThrow", "item 7"},
       {}},
      {"a failed exchange of the HTTP/2 client: the same",
       &Send,
       {ScriptedNetwork::Throw(std::make_exception_ptr(platform::net::Http2ClientException(56, "reset"))), ok},
       {"send RodThrow", "popup Error Fatal | Error Occured\r\nOk: RodThrow - Http2ClientException: reset | Retry", "press Retry",
        "send RodThrow", "item 7"},
       {}},
      {"AppVersionFail twice: the store page opened from each popup, each followed by a resend",
       &Send,
       {ScriptedNetwork::Code(Code::AppVersionFail, "old"), ScriptedNetwork::Code(Code::AppVersionFail, "old"), ok},
       {"send RodThrow", versionPopup, "press Go to the Market", "send RodThrow", versionPopup, "press Go to the Market", "send RodThrow",
        "item 7"},
       [](PipelineTest& t) {
         // Built once and compared twice: each of the two presses must have opened the page, so
         // the list has two equal entries.
         const std::string store(NetworkingErrorHandlingService::StorePageUrl());
         EXPECT_EQ(t.opener->Opened(), (Strings{store, store}));
         // The generic popup has left the view after the last press, in contrast to the
         // maintenance popup of the next row.
         EXPECT_EQ(t.view.Generic(), nullptr);
       }},
      {"Maintenance three times: each resent at once, the caller resuming the same frame",
       &Send,
       {ScriptedNetwork::Code(Code::Maintenance), ScriptedNetwork::Code(Code::Maintenance), ScriptedNetwork::Code(Code::Maintenance), ok},
       {"send RodThrow", maintenance, "send RodThrow", maintenance, "send RodThrow", maintenance, "send RodThrow", "item 7"},
       [](PipelineTest& t) {
         // Three resends within a single frame: the handler waits neither for a press nor for the
         // next frame when the code is Maintenance.
         EXPECT_EQ(t.frames, 1);
         // The popup stays in the view although the last send succeeded, while the kind below is
         // back to None. The two are tracked separately, and the kind is what callers wait on.
         EXPECT_NE(t.view.Maintenance(), nullptr);
         EXPECT_EQ(t.popups->ShownPopupKind().Value(), Kind::None);
       }},
      {"a time-out goes to the caller", &Send, {ScriptedNetwork::Timeout()},
       {"send RodThrow", "error RequestSendUnsuccessfulException: Request send failed with result: Timeout"}, {}},
      {"InternalServerError goes to the caller", &Send, {ScriptedNetwork::Code(Code::InternalServerError)},
       {"send RodThrow", "failed InternalServerError"}, {}},
      {"InvalidAuthentication goes to the caller", &Send, {ScriptedNetwork::Code(Code::InvalidAuthentication)},
       {"send RodThrow", "failed InvalidAuthentication"}, {}},
      {"an operation's failure code goes to the caller", &Send, {ScriptedNetwork::Code(Code::RodThrowFailed)},
       {"send RodThrow", "failed RodThrowFailed"}, {}},
      {"another error, such as a serialisation error, passes through", &Send,
       {ScriptedNetwork::Throw(std::make_exception_ptr(platform::InvalidCastException()))},
       {"send RodThrow", "error InvalidCastException: Specified cast is not valid."}, {}},
      {"no operation: the title Unknown and an empty code name in the log line",
       Ask([](PipelineTest& t) { return t.transport->HandleErrorCode(nullptr, nullptr, ErrorContainer(Code::ConnectionLost, "x")); }),
       {},
       {"popup Error Unknown | Bad Connection, please fix your network and try again | Retry", "press Retry", "NeedResend"},
       [](PipelineTest& t) {
         // The two spaces are expected: the operation's name between them is empty.
         EXPECT_EQ(t.logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning), Strings{"HandleErrorCode  ConnectionLost: x"});
       }},
  };
  // Lets the fixture press the button of each generic popup, which produces the "press" lines.
  // Callers here wait for the press, so without it the first popup would hold up its row.
  autoPress = true;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    log->clear();
    // The checks compare the complete list of warnings, so those of earlier rows must be gone.
    logWriter->Clear();
    scripted.Push(row.answers);
    Drive<std::string>(row.call(*this), [](const std::string& s) { return s; });
    EXPECT_EQ(*log, row.expected);
    EXPECT_EQ(scripted.Left(), 0u);
    if (row.check) row.check(*this);
    // Comes after check, which reads the popups that this line removes.
    viewData->WriteState().SetValue({});
  }
}

// A scenario for several callers of the popup service. Unlike TransportRow it has no network
// answers: start makes the calls and presses the button itself when the scenario needs it.
struct SlotRow {
  const char* name;
  // Starts the calls; each writes "done <name>" or "error <name> <text>".
  std::function<void(PipelineTest&)> start;
  // Compared after start and one more frame, so it also covers callers that resume in the frame
  // after the press.
  Strings expected;
  std::function<void(PipelineTest&)> check;
};

// A call of the popup service that writes how it ended.
void Show(PipelineTest& t, const std::string& name, Code code, platform::async::CancellationToken token = {},
          std::optional<std::string> message = "m") {
  // Starts the call and returns without waiting, which lets a row place a second caller while the
  // first is still pending. With an absent message the popup text ends after the code's colon.
  auto task = t.popups->ShowErrorAsync(ErrorPopupContent(name, ErrorContainer(code, std::move(message))), std::move(token));
  // The callback holds its own copies of the log pointer, the name and the task, since Show has
  // returned by the time a waiting call ends.
  task.OnCompleted([log = t.log, name, task] {
    // A cancelled call is not a successful completion either, so it is logged as "error" with the
    // text of TaskCanceledException.
    log->push_back(task.IsCompletedSuccessfully() ? "done " + name : "error " + name + " " + Text(task.Exception()));
  });
}

// The kind of popup the service holds is what callers wait on. A caller with an empty token stays
// until the kind returns to None; one with a real token resumes at once and leaves its popup in
// the view.
TEST_F(PipelineTest, ThePopupSlotOrdersCallersAndTheTokenDecidesWhetherACallerWaitsForThePress) {
  const std::string lost = " | Bad Connection, please fix your network and try again | Retry";
  const SlotRow rows[] = {
      {"two empty-token callers with a lost connection: one popup on screen, one press releases both in slot order",
       [](PipelineTest& t) {
         Show(t, "A", Code::ConnectionLost);
         Show(t, "B", Code::ConnectionLost);
         // Gives both calls a frame before the state is read, while nobody has pressed yet.
         t.engine.Step();
         EXPECT_EQ(t.popups->IsPopupShown().Value(), true);
         // B's popup has replaced A's in the view, so there is one button to press, and that press
         // ends both calls, A first.
         EXPECT_EQ(t.view.Generic()->Header, "Error B");
         t.view.Press();
       },
       {"popup Error A" + lost, "popup Error B" + lost, "press Retry", "done A", "done B"},
       {}},
      {"a cancellable caller resumes at once, and its popup stays until pressed",
       [](PipelineTest& t) {
         platform::async::CancellationTokenSource source;
         // The source is not cancelled in this row: having a real token is enough to keep the
         // caller from waiting.
         Show(t, "A", Code::RodThrowFailed, source.Token(), std::nullopt);
         t.engine.Step(3);
         // False while the popup is still in the view, as the next line shows: the flag follows
         // the service's kind and not what is on screen.
         EXPECT_EQ(t.popups->IsPopupShown().Value(), false);
         EXPECT_NE(t.view.Generic(), nullptr);
         // Pressing still removes the popup although no caller waits for it any more; "done A"
         // stands before the press in the log.
         t.view.Press();
       },
       {"popup Error A | Error Occured\r\nRodThrowFailed:  | Retry", "done A", "press Retry"},
       [](PipelineTest& t) { EXPECT_EQ(t.view.Generic(), nullptr); }},
      {"cancelled while waiting for the slot: the task-cancelled error, and the kind back to None",
       [](PipelineTest& t) {
         platform::async::CancellationTokenSource source;
         Show(t, "A", Code::ConnectionLost);
         Show(t, "B", Code::ConnectionLost, source.Token());
         // Ends B with an error and returns the kind to None. That also releases A, which is why
         // "done A" appears without any press in this row.
         source.Cancel();
       },
       {"popup Error A" + lost, "popup Error B" + lost, "error B TaskCanceledException: A task was canceled.", "done A"},
       [](PipelineTest& t) {
         // The service itself logs the cancellation, once, in addition to passing it to the
         // caller.
         EXPECT_EQ(t.logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
                   Strings{"[NetworkingErrorHandlingService] TaskCanceledException: A task was canceled."});
       }},
      {"Maintenance: an empty-token caller resumes at once and the popup stays",
       [](PipelineTest& t) { Show(t, "A", Code::Maintenance); },
       {"maintenance MAINTENANCE BRAKE | Hi, Angler, the new version of the game is ready\r\nGo to shop for the update", "done A"},
       [](PipelineTest& t) {
         // One frame more than the loop gives, to show that the popup does not disappear shortly
         // after its caller has resumed.
         t.engine.Step();
         EXPECT_NE(t.view.Maintenance(), nullptr);
         EXPECT_EQ(t.popups->IsPopupShown().Value(), false);
       }},
      {"a fatal error and a code outside the enumeration",
       [](PipelineTest& t) {
         platform::async::CancellationTokenSource source;
         // The result is dropped, so this call leaves a popup line but no "done" line.
         t.popups->ShowFatalErrorAsync("boom", source.Token()).Forget();
         // 12345 names no enumerator, so the popup shows the number itself. B gets its popup
         // without a press on the fatal one, because that caller did not hold the slot.
         Show(t, "B", static_cast<Code>(12345), source.Token());
       },
       {"popup Error Fatal | Error Occured\r\nOk: boom | Retry", "popup Error B | Error Occured\r\n12345: m | Retry", "done B"},
       {}},
      {"missing text keys fall back to the English texts; known ones are looked up",
       [](PipelineTest& t) {
         // Replaces the fixture's service by one that knows the single key Retry, so the button
         // reads "Again" while the other texts fall back. The replacement stays for the rest of
         // the test, so a row added after this one would run on it.
         t.popups = t.Service({{"Retry", "Again"}});
         // The source is a temporary, but its token still counts as a real one and not as the
         // empty token, so A resumes without a press.
         Show(t, "A", Code::ConnectionLost, platform::async::CancellationTokenSource().Token());
       },
       {"popup Error A | Bad Connection, please fix your network and try again | Again", "done A"},
       [](PipelineTest& t) { EXPECT_EQ(t.console->Texts(platform::engine::LogType::Error), Strings{"Backup localisation used"}); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    log->clear();
    logWriter->Clear();
    // The last row expects exactly one error line on the console, so lines from earlier rows must
    // not remain.
    console->Clear();
    row.start(*this);
    // Lets callers released at the end of start resume and write their line before the log is
    // compared.
    engine.Step();
    EXPECT_EQ(*log, row.expected);
    // Holds for each row, however its callers ended: a kind left standing would make the next
    // row's callers wait for a popup that is no longer there.
    EXPECT_EQ(popups->ShownPopupKind().Value(), Kind::None);
    if (row.check) row.check(*this);
    viewData->WriteState().SetValue({});
  }
}

// A popup still up when its service goes, as when the container is torn
// down before anyone answered it: its wait ends, so neither it nor the
// popup's button (which completes it) is left holding the other, and a caller
// still waiting for the press learns that none will come.
TEST_F(PipelineTest, APopupStillUpWhenItsServiceGoesEndsItsWait) {
  struct Row {
    const char* name;
    bool cancellable;
  };
  const Row rows[] = {{"an empty-token caller", false}, {"a caller whose token is never cancelled", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Stays alive and uncancelled for the whole row, so the end of the wait cannot come from this
    // token.
    platform::async::CancellationTokenSource source;
    // The row has its own data and service and does not use the fixture's, because the test must
    // be able to drop the last references to them.
    auto data = std::make_shared<networking::BadConnectionViewEntryData>();
    auto service = std::make_shared<NetworkingErrorHandlingService>(std::make_shared<testing::FixedLocalisation>(std::map<std::string, std::string>{}),
                                                                    std::make_shared<networking::BadConnectionViewEntrySystem>(data), data);
    const auto shown = service->ShowErrorAsync(ErrorPopupContent("A", ErrorContainer(Code::ConnectionLost, "lost")),
                                               row.cancellable ? source.Token() : platform::async::CancellationToken());
    engine.Step();
    // Stops the test if no popup came up, since the next line dereferences the model.
    ASSERT_NE(data->State().Value().GenericPopupModel, nullptr);
    // A weak pointer observes the button without keeping it alive; a shared one would itself
    // prevent the release that is tested below.
    const std::weak_ptr<GenericButtonModel> retry = data->State().Value().GenericPopupModel->ButtonModels.front();
    // The caller with a real token has already finished while its popup is up. The one with the
    // empty token is still waiting, which is the case that needs an end when the service goes.
    EXPECT_EQ(shown.IsCompleted(), row.cancellable);
    // The service goes first and the view data second, so at first the popup's model is still held
    // by the data after the service that waited on it has gone.
    service.reset();
    data.reset();
    // Gives whatever the ended wait has to resume a frame to run before the button and the task
    // are checked.
    engine.Step();
    // Expired means that nothing owns the button any more: the pending wait and the button that
    // completes it no longer keep each other alive.
    EXPECT_TRUE(retry.expired());
    EXPECT_TRUE(shown.IsCompleted());
    if (!row.cancellable) {
      // The waiting caller ends as cancelled and not as successful, so it cannot mistake the
      // teardown for a press. The other caller had completed before the reset, so this does not
      // apply to it.
      EXPECT_TRUE(shown.IsCanceled());
    }
  }
}

}  // namespace
}  // namespace game::networking
