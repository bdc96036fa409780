// The request pipeline as features meet it: the provider's chains, each a
// table of scripted answers against the ordered log of what followed (the
// builders: request_pipeline_builder_test.cpp; the send-error handler and the
// popup slot below them: request_pipeline_popup_test.cpp).
#include <gtest/gtest.h>

#include "game/networking/tests/pipeline_fixture.h"
#include "shared_model/protocol/operations/fishing_operations.h"

namespace game::networking {
namespace {

using Kind = NetworkingErrorHandlingService::ErrorPopupKind;
using platform::async::Task;


// Builds the data chain with no action map, so `codes` alone decides which failures are sent
// again. The send starts inside this call, before the task is driven, and the reset-in-flight row
// depends on that. ItemOf makes the string from the response, and the last lambda hands it to the
// log unchanged.
Task<std::string> Data(PipelineTest& t, ErrorCodes codes) {
  return Await<std::string>(t.provider->DataRequestHandler<RodThrowRequest, RodThrowResponse, std::string>(RodThrow, &ItemOf, codes),
                          [](const std::string& s) { return s; });
}

// An action that writes "action <name>" and completes.
AsyncAction Act(PipelineTest& t, std::string name) {
  // The log pointer and the name are captured by value, because the action is stored in a map and
  // runs after this function has returned. The completed task means a chain that awaits the action
  // goes on at once.
  return [log = t.log, name] {
    log->push_back("action " + name);
    return Task<void>::CompletedTask();
  };
}


// Each row holds a name, the call, the answers the network gives in turn and the exact log
// expected. The shared log mixes sends, popups, actions, white states and the final result, so a
// row checks their order as well as their presence.
TEST_F(PipelineTest, ProviderChainsTurnEveryOutcomeIntoDataAPopupAndResendAnActionOrTheWhiteState) {
  // The code and the message both matter: the message comes back in the popup, in the white-state
  // line or in the thrown error, which is how a row shows which answer ended its chain.
  const Answer noBait = ScriptedNetwork::Code(Code::RodThrowFailed, "no bait");
  const Answer poor = ScriptedNetwork::Code(Code::NotEnoughCurrency, "poor");
  const Answer ok = ScriptedNetwork::Ok(Caught(7));
  // An empty map picks the overload that takes no map at all, so one helper covers both forms. The
  // default is the text "default", which the log can tell from a real item such as "item 7".
  const auto defaulted = [](PipelineTest& t, const ActionMap& actions, ErrorCodes codes) {
    auto handler = actions.empty() ? t.provider->DataOrDefaultRequestHandler<RodThrowRequest, RodThrowResponse, std::string>(
                                         RodThrow, &ItemOf, "default", codes)
                                   : t.provider->DataOrDefaultRequestHandler<RodThrowRequest, RodThrowResponse, std::string>(
                                         RodThrow, &ItemOf, "default", actions, codes);
    return Await<std::string>(handler, [](const std::string& s) { return s; });
  };
  // A row needs one answer for each send it expects. With RodThrowFailed as a retry code and four
  // noBait answers, the log has four sends and four popups: three popups lead to another send, and
  // the fourth is followed by the white state and the cancellation.
  const ChainRow rows[] = {
      {"success", [](PipelineTest& t) { return Data(t, {}); }, {ok}, {"send RodThrow", "item 7"}},
      {"void success",
       [](PipelineTest& t) {
         // VoidResult carries nothing to print, so the lambda supplies a fixed word that marks
         // success in the log.
         return Await<VoidResult>(t.provider->VoidRequestHandler<RodThrowRequest, RodThrowResponse>(RodThrow, {}),
                                [](const VoidResult&) { return std::string("void"); });
       },
       {ok},
       {"send RodThrow", "void"}},
      {"empty codes: one popup, then the white state",
       [](PipelineTest& t) { return Data(t, {}); },
       {noBait},
       {"send RodThrow", kNoBaitPopup, kNoBaitWhite, kCancelled}},
      {"a retry code failing four times: a popup before each of three resends and a last one",
       [](PipelineTest& t) { return Data(t, {Code::RodThrowFailed}); },
       {noBait, noBait, noBait, noBait},
       {"send RodThrow", kNoBaitPopup, "send RodThrow", kNoBaitPopup, "send RodThrow", kNoBaitPopup, "send RodThrow", kNoBaitPopup,
        kNoBaitWhite, kCancelled}},
      {"a failure, then a success",
       [](PipelineTest& t) { return Data(t, {Code::RodThrowFailed}); },
       {noBait, ok},
       {"send RodThrow", kNoBaitPopup, "send RodThrow", "item 7"}},
      {"a code both retried and in the map: the action, no retry",
       [](PipelineTest& t) {
         // The same code sits in the map and in the retry list. One answer is scripted and one
         // send expected: the map wins, and the caller gets the error with no popup and no white
         // state.
         auto actions = std::make_shared<AsyncActionMap>(AsyncActionMap{{Code::RodThrowFailed, Act(t, "bait")}});
         return Await<std::string>(t.provider->DataRequestHandler<RodThrowRequest, RodThrowResponse, std::string>(
                                     RodThrow, &ItemOf, actions, {Code::RodThrowFailed}),
                                 [](const std::string& s) { return s; });
       },
       {noBait},
       {"send RodThrow", "action bait", "error OperationException: no bait"}},
      {"a retry code, then a map code: the data chain throws and the action does not run",
       [](PipelineTest& t) {
         // The first answer is in the retry list and brings a popup and a second send. The second
         // answer is in the map, so its error goes to the caller without a popup. The next row
         // feeds the same two answers to the data-or-default chain, which returns the default
         // instead.
         return Await<std::string>(t.provider->DataRequestHandler<RodThrowRequest, RodThrowResponse, std::string>(
                                     RodThrow, &ItemOf, ActionMap{{Code::NotEnoughCurrency, [] {}}}, {Code::RodThrowFailed}),
                                 [](const std::string& s) { return s; });
       },
       {noBait, poor},
       {"send RodThrow", kNoBaitPopup, "send RodThrow", "error OperationException: poor"}},
      {"a retry code, then a map code: the data-or-default chain gives the default",
       [defaulted](PipelineTest& t) { return defaulted(t, {{Code::NotEnoughCurrency, [] {}}}, {Code::RodThrowFailed}); },
       {noBait, poor},
       {"send RodThrow", kNoBaitPopup, "send RodThrow", "default"}},
      {"a map code on the first answer: the plain action runs and the default comes back",
       [defaulted](PipelineTest& t) {
         return defaulted(t, {{Code::NotEnoughCurrency, [log = t.log] { log->push_back("action poor"); }}}, {});
       },
       {poor},
       {"send RodThrow", "action poor", "default"}},
      {"data-or-default over codes only never gives the default",
       [defaulted](PipelineTest& t) { return defaulted(t, {}, {}); },
       {noBait},
       {"send RodThrow", kNoBaitPopup, kNoBaitWhite, kCancelled}},
      {"a code added to the map after the chain was built: its action, then the popup and the white state",
       [](PipelineTest& t) {
         auto actions = std::make_shared<AsyncActionMap>();
         // The chain keeps the shared map, not a copy, so the entry added after this line is still
         // found when the answer arrives. Unlike a code that was in the map at build time, it does
         // not stop there: the popup and the white state follow its action.
         auto handler = t.provider->VoidRequestHandler<RodThrowRequest, RodThrowResponse>(RodThrow, actions, {});
         actions->emplace(Code::NotEnoughCurrency, Act(t, "late"));
         return Await<VoidResult>(handler, [](const VoidResult&) { return std::string("void"); });
       },
       {poor},
       {"send RodThrow", "action late", "popup Error Operation | Error Occured\r\nNotEnoughCurrency: poor | Retry",
        "white state OperationException: poor", kCancelled}},
      {"a failed send: the fatal popup, then the white state",
       [](PipelineTest& t) { return Data(t, {Code::RodThrowFailed}); },
       {ScriptedNetwork::Throw(std::make_exception_ptr(platform::FormatException("broken frame")))},
       {"send RodThrow", "popup Error Fatal | Error Occured\r\nOk: broken frame | Retry", "white state FormatException: broken frame",
        kCancelled}},
      {"a time-out is the caller's: the fatal popup, then the white state",
       [](PipelineTest& t) { return Data(t, {}); },
       {ScriptedNetwork::Timeout()},
       {"send RodThrow", "popup Error Fatal | Error Occured\r\nOk: Request send failed with result: Timeout | Retry",
        "white state RequestSendUnsuccessfulException: Request send failed with result: Timeout", kCancelled}},
      {"reset twice before the call: the operation-cancelled error, nothing sent",
       [](PipelineTest& t) {
         // The handler is built before the resets, which shows that a reset also reaches chains
         // already handed out. The second reset must add nothing to the log.
         auto handler = t.provider->DataRequestHandler<RodThrowRequest, RodThrowResponse, std::string>(RodThrow, &ItemOf, {});
         t.provider->ResetToWhiteState();
         t.provider->ResetToWhiteState();
         return Await<std::string>(handler, [](const std::string& s) { return s; });
       },
       {},
       {"error OperationCanceledException: The operation was canceled."}},
      {"reset while the answer is on its way: the fatal popup shown and hidden, no second white state",
       [](PipelineTest& t) {
         // The order matters: this starts the send, and the reset comes before the answer has been
         // delivered. Swapping the two would give the previous row's case, in which nothing is
         // sent.
         auto call = Data(t, {});
         t.provider->ResetToWhiteState();
         return call;
       },
       {ok},
       {"send RodThrow", "popup Error Fatal | Error Occured\r\nOk: The operation was canceled. | Retry",
        "error TaskCanceledException: A task was canceled."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    PipelineTest& t = *this;
    // The log is emptied rather than replaced, because the actions and the session made for each
    // row hold this same shared object. A new one would leave earlier holders writing elsewhere.
    log->clear();
    // The answers must be queued before the call starts, since the send happens as soon as the
    // row's function runs.
    scripted.Push(row.answers);
    // A fresh provider per row: a reset one stays cancelled.
    provider = std::make_shared<CustomRequestResultHandlerProvider>(scripted.Network(), popups, std::make_shared<testing::LoggingGameSession>(log));
    // Runs the started call to its end and logs the outcome, so the last expected entry of a row
    // is the result or the error the caller sees.
    Drive<std::string>(row.call(t), [](const std::string& s) { return s; });
    EXPECT_EQ(*log, row.expected);
    // No answer may be left over. A leftover would be served to the next row and make that one
    // fail for the wrong reason.
    EXPECT_EQ(scripted.Left(), 0u);
    EXPECT_EQ(popups->ShownPopupKind().Value(), Kind::None);
    // Puts the shared view state back to its default value, since the view data, unlike the
    // provider, lives on from row to row.
    viewData->WriteState().SetValue({});
  }
  // The reset one's popup was hidden at once.
  EXPECT_EQ(view.Generic(), nullptr);
}

// The function is static and takes the session as an argument, so no provider or scripted answer
// is needed. A null exception pointer is valid input: the session is still invalidated, and only
// the logged text differs.
TEST_F(PipelineTest, TheWhiteStateRequestLogsTheErrorOrItsAbsenceAndInvalidatesTheSession) {
  testing::LoggingGameSession sessions(log);
  CustomRequestResultHandlerProvider::RequestWhiteState(sessions, nullptr);
  CustomRequestResultHandlerProvider::RequestWhiteState(sessions, std::make_exception_ptr(platform::FormatException("bad")));
  EXPECT_EQ(*log, (Strings{"white state <none>", "white state FormatException: bad"}));
  EXPECT_EQ(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error),
            (Strings{"White-State requested without reaching an exception",
                     "White-State requested upon reaching an exception: FormatException: bad"}));
}

}  // namespace
}  // namespace game::networking
