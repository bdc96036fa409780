// The request pipeline's builders and the sample chains of the features, each
// a table of scripted answers against the ordered log of what followed.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/networking/custom_request_handling_test.h"
#include "game/networking/tests/pipeline_fixture.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace game::networking {
namespace {

using platform::async::Task;

using PopupBuilder = CustomRequestPopupByCodeBuilder<RodThrowRequest, RodThrowResponse>;
using ActionBuilder = CustomRequestActionByCodeBuilder<RodThrowRequest, RodThrowResponse>;
using Handler = RequestHandlerPtr<RodThrowRequest, RodThrowResponse>;

// A send through `handler` alone; its container (or error) as text.
Task<std::string> Through(PipelineTest& t, Handler handler) {
  // A failure that comes back as a container is turned into text such as "failed RodThrowFailed".
  // An exception is not caught here; it leaves through the task and ends up in the log as an
  // "error" line.
  co_return t.OutcomeText(co_await handler->SendRequestAsync(RodThrowRequest{}));
}

// Through, with a build that may fail.
Task<std::string> Built(PipelineTest& t, std::function<Handler()> build) { co_return co_await Through(t, build()); }

// Frames of 0.1 s: two pauses of half a second take at least ten.
std::string WithFrames(const std::string& outcome, int64_t frames) { return outcome + (frames >= 10 ? " after the pauses" : " too soon"); }

// Through, with the frames it took.
Task<std::string> Timed(PipelineTest& t, Handler handler) {
  // Taken before the request starts, so frames spent on the first send count as well; the
  // difference can be larger than the pauses but not smaller.
  const int64_t start = t.engine.FrameCount();
  const std::string outcome = co_await Through(t, std::move(handler));
  co_return WithFrames(outcome, t.engine.FrameCount() - start);
}

// The default popup builder retries every code without limit, half a second
// apart, until its token is cancelled; the pause itself runs to its end.
Task<std::string> UntilCancelled(PipelineTest& t) {
  // Lives in the coroutine's frame, so it outlasts the call that holds its token until co_return
  // is done.
  platform::async::CancellationTokenSource source;
  // The call is started but not awaited yet. It makes progress on its own while the next statement
  // watches the log; awaiting it first would leave nobody to cancel it.
  auto call = Through(t, PopupBuilder::DefaultSettings(t.scripted.Network(), t.popups, RodThrow).WithCancellationToken(source.Token()).Build());
  // Counts lines in the shared log, so it depends on the loop below clearing the log before each
  // row: sends left over from earlier rows would carry the count past 3 and the wait would not
  // end.
  co_await platform::async::WaitUntil([&t] { return std::count(t.log->begin(), t.log->end(), "send RodThrow") == 3; });
  // The script for this row has exactly three answers, so the cancellation must take effect before
  // a fourth send.
  source.Cancel();
  // Awaiting the cancelled call throws OperationCanceledException out of this coroutine, which
  // gives the row its last log line.
  co_return co_await call;
}

// Sets the required parts but neither the codes to retry nor the limit, so each row states its own
// choice. The row with MaxRetries(3) alone depends on this: a limit without codes retries nothing.
PopupBuilder Popup(PipelineTest& t) {
  PopupBuilder builder;
  builder.WithCustomNetwork(t.scripted.Network()).WithErrorHandler(t.popups).WithOperation(RodThrow).WithCancellationToken(
      t.provider->PipelineParts().Token);
  return builder;
}

// The rows run one after the other on the same fixture. The log is compared as a whole and in
// order, so an additional send, popup or action fails a row just as a missing one does.
TEST_F(PipelineTest, BuildersCopyTheirSettingsIntoTheHandlersAndSequencesStopOnlyAtTheWhiteState) {
  const Answer noBait = ScriptedNetwork::Code(Code::RodThrowFailed, "no bait");
  const Answer poor = ScriptedNetwork::Code(Code::NotEnoughCurrency, "poor");
  const Answer ok = ScriptedNetwork::Ok(Caught(7));
  // The popup's line in the log has the form header, text with code and message, then button. It
  // must match to the character, including the \r\n.
  const std::string poorPopup = "popup Error Operation | Error Occured\r\nNotEnoughCurrency: poor | Retry";
  // A row holds its name, the call to run, the answers handed out one per send and the expected
  // log, whose last entry is normally the outcome of the call.
  const ChainRow rows[] = {
      {"NoRetries: one send, the failure without a popup",
       [](PipelineTest& t) { return Through(t, Popup(t).RetryOnAllCodes().MaxRetries(5).NoRetries().Build()); },
       {noBait},
       {"send RodThrow", "failed RodThrowFailed"}},
      {"MaxRetries(0): the same", [](PipelineTest& t) { return Through(t, Popup(t).RetryOnAllCodes().MaxRetries(0).Build()); }, {noBait},
       {"send RodThrow", "failed RodThrowFailed"}},
      {"neither RetryOnCodes nor RetryOnAllCodes: no code is retried",
       [](PipelineTest& t) { return Through(t, Popup(t).MaxRetries(3).Build()); },
       {noBait},
       {"send RodThrow", "failed RodThrowFailed"}},
      {"RetryOnCodes after RetryOnAllCodes: only the listed codes",
       [](PipelineTest& t) { return Through(t, Popup(t).RetryOnAllCodes().RetryOnCodes({Code::NotEnoughCurrency}).MaxRetries(3).Build()); },
       {poor, noBait},
       {"send RodThrow", poorPopup, "send RodThrow", "failed RodThrowFailed"}},
      {"RetryOnAllCodes after RetryOnCodes forgets the list",
       [](PipelineTest& t) { return Through(t, Popup(t).RetryOnCodes({Code::NotEnoughCurrency}).RetryOnAllCodes().MaxRetries(1).Build()); },
       {noBait, ok},
       {"send RodThrow", kNoBaitPopup, "send RodThrow", "item 7"}},
      {"codes added after Build leave the built handler alone",
       [](PipelineTest& t) {
         PopupBuilder builder = Popup(t);
         // Build takes the codes as they are now. The answer is RodThrowFailed, which is added on
         // the next line, so a handler sharing the builder's list would show a popup and send
         // again.
         auto handler = builder.RetryOnCodes({Code::NotEnoughCurrency}).MaxRetries(3).Build();
         builder.RetryOnCodes({Code::RodThrowFailed});
         return Through(t, handler);
       },
       {noBait},
       {"send RodThrow", "failed RodThrowFailed"}},
      {"a repeated plain action code fails the call and keeps the entries added before",
       [](PipelineTest& t) {
         ActionBuilder builder;
         builder.WithCustomNetwork(t.scripted.Network()).WithErrorHandler(t.popups).WithOperation(RodThrow).WithCancellationToken(
             t.provider->PipelineParts().Token);
         // The inner lambda copies the log pointer and the name, because the action runs during
         // the send, long after act has returned.
         const auto act = [log = t.log](std::string name) { return [log, name] { log->push_back("action " + name); }; };
         // Takes the key RodThrowFailed, so the second map collides with it on its second entry.
         builder.ActionsOnCodes(ActionMap{{Code::RodThrowFailed, act("first")}});
         try {
           // Codes in ascending order: NotEnoughCurrency (32383) is added before the repeat.
           builder.ActionsOnCodes(ActionMap{{Code::NotEnoughCurrency, act("poor")}, {Code::RodThrowFailed, act("again")}});
         } catch (...) {
           // The exception is written to the log before the request goes out, which is why the
           // ArgumentException line comes ahead of "send RodThrow".
           t.log->push_back(Text(std::current_exception()));
         }
         // The builder stays usable after the failure. The answer NotEnoughCurrency runs "action
         // poor" from the map that failed halfway, and the failed container still reaches the
         // caller: a plain action neither retries nor hides the failure.
         return Through(t, builder.Build());
       },
       {poor},
       {"ArgumentException: An item with the same key has already been added. Key: RodThrowFailed", "send RodThrow", "action poor",
        "failed NotEnoughCurrency"}},
      {"an invalid builder",
       [](PipelineTest& t) { return Built(t, [&t] { return PopupBuilder().WithCustomNetwork(t.scripted.Network()).Build(); }); },
       {},
       {"error InvalidOperationException: Builder configuration is invalid"}},
      {"an empty sequence fails at once with an empty aggregate",
       [](PipelineTest& t) { return Through(t, t.provider->RequestSequence<RodThrowRequest, RodThrowResponse>(RodThrow, {})); },
       {},
       {"error AggregateException: One or more errors occurred."}},
      {"a member that went to the white state ends the sequence",
       [](PipelineTest& t) {
         // The same request is used twice, inside the wrapper and as the second member. Had the
         // sequence gone on after the white state, a second "send RodThrow" would appear and the
         // script would have no answer for it.
         auto once = t.provider->RequestOnce<RodThrowRequest, RodThrowResponse>(RodThrow);
         auto safe = t.provider->WrapSafe<RodThrowRequest, RodThrowResponse>(RodThrow, once);
         return Through(t, t.provider->RequestSequence<RodThrowRequest, RodThrowResponse>(RodThrow, {safe, once}));
       },
       {noBait},
       {"send RodThrow", kNoBaitPopup, kNoBaitWhite, kCancelled}},
      {"any other error is collected and the next member sends again",
       [](PipelineTest& t) {
         // The predicate accepts just NotEnoughCurrency, so the scripted RodThrowFailed makes this
         // member throw. The sequence keeps that error and lets the second member send, which uses
         // up the second answer.
         auto strict = std::make_shared<CustomRequestIgnoreByCode<RodThrowRequest, RodThrowResponse>>(
             t.scripted.Network(), RodThrow, [](Code code) { return code == Code::NotEnoughCurrency; }, t.provider->PipelineParts().Token);
         auto once = t.provider->RequestOnce<RodThrowRequest, RodThrowResponse>(RodThrow);
         // The second member returns its failure as a container and does not throw, so the
         // sequence hands it to the caller and no aggregate is raised.
         return Through(t, t.provider->RequestSequence<RodThrowRequest, RodThrowResponse>(RodThrow, {strict, once}));
       },
       {noBait, noBait},
       {"send RodThrow", "send RodThrow", "failed RodThrowFailed"}},
      {"the ignore wrapper lets its codes through and catches the rest",
       [](PipelineTest& t) {
         // The list of codes is empty, so this handler has no reason to retry NotEnoughCurrency;
         // what happens to the failure is left to the wrapper around it.
         auto popup = t.provider->RequestCodePopup<RodThrowRequest, RodThrowResponse>(RodThrow, {});
         // NotEnoughCurrency is on the list, so the caller gets the failed container with no popup
         // and no white state. For a code off the list the wrapper would step in.
         return Through(t, t.provider->WrapSafeOrIgnore<RodThrowRequest, RodThrowResponse>({Code::NotEnoughCurrency}, RodThrow, popup));
       },
       {poor},
       {"send RodThrow", "failed NotEnoughCurrency"}},
      {"a failed action under a catch-unhandled wrapper: a code-less OperationException shows Ok",
       [](PipelineTest& t) {
         // The action throws after the answer has arrived, so what is handled from here on is the
         // action's error and not the code NotEnoughCurrency. With no code in the exception, the
         // popup prints Ok in its place.
         auto actions = std::make_shared<AsyncActionMap>(AsyncActionMap{{Code::NotEnoughCurrency, []() -> Task<void> {
           throw Orvendal::Protocol::CustomOperations::OperationException<>("no code", std::nullopt);
         }}});
         auto action = ActionBuilder().WithCustomNetwork(t.scripted.Network()).WithErrorHandler(t.popups).WithOperation(RodThrow)
                           .WithCancellationToken(t.provider->PipelineParts().Token).ActionsOnCodes(actions).Build();
         // The wrapper is what turns the action's exception into a popup, the white state and a
         // cancelled outcome.
         return Through(t, t.provider->WrapSafe<RodThrowRequest, RodThrowResponse>(RodThrow, action));
       },
       {poor},
       {"send RodThrow", "popup Error Operation | Error Occured\r\nOk: no code | Retry", "white state OperationException: no code",
        kCancelled}},
      {"a failed action of another kind: the fatal popup",
       [](PipelineTest& t) {
         // An exception that is not an OperationException gets the header "Error Fatal" where the
         // row before had "Error Operation". The code is again printed as Ok.
         auto actions = std::make_shared<AsyncActionMap>(
             AsyncActionMap{{Code::NotEnoughCurrency, []() -> Task<void> { throw platform::FormatException("bad action"); }}});
         auto action = ActionBuilder().WithCustomNetwork(t.scripted.Network()).WithErrorHandler(t.popups).WithOperation(RodThrow)
                           .WithCancellationToken(t.provider->PipelineParts().Token).ActionsOnCodes(actions).Build();
         return Through(t, t.provider->WrapSafe<RodThrowRequest, RodThrowResponse>(RodThrow, action));
       },
       {poor},
       {"send RodThrow", "popup Error Fatal | Error Occured\r\nOk: bad action | Retry", "white state FormatException: bad action",
        kCancelled}},
      {"a result sequence of a throwing and a defaulting member: the default on failure",
       [](PipelineTest& t) {
         // Two members are built on this request, yet one send is logged: both read the same
         // answer. The first throws on the failure and the second turns it into "default".
         auto once = t.provider->RequestOnce<RodThrowRequest, RodThrowResponse>(RodThrow);
         auto sequence = t.provider->ResultSequence<RodThrowRequest, RodThrowResponse, std::string>(
             once, nullptr,
             {t.provider->DataOrThrow<RodThrowRequest, RodThrowResponse, std::string>(once, &ItemOf),
              t.provider->DataOrDefault<RodThrowRequest, RodThrowResponse, std::string>(once, &ItemOf, "default")});
         // The result is already a string, so it goes to the log unchanged.
         return Await<std::string>(sequence, [](const std::string& s) { return s; });
       },
       {noBait},
       {"send RodThrow", "default"}},
      {"an empty result sequence fails with an empty aggregate",
       [](PipelineTest& t) {
         // The request is sent even though there are no members, and its answer is a success. The
         // reader passed to the sequence is no fallback, so the call still fails with the
         // aggregate.
         auto once = t.provider->RequestOnce<RodThrowRequest, RodThrowResponse>(RodThrow);
         return Await<std::string>(t.provider->ResultSequence<RodThrowRequest, RodThrowResponse, std::string>(once, &ItemOf, {}),
                                   [](const std::string& s) { return s; });
       },
       {ok},
       {"send RodThrow", "error AggregateException: One or more errors occurred."}},
      {"InfiniteRetries from DefaultSettings: popups and sends until the token is cancelled", &UntilCancelled, {noBait, noBait, noBait},
       {"send RodThrow", kNoBaitPopup, "send RodThrow", kNoBaitPopup, "send RodThrow", kNoBaitPopup,
        "error OperationCanceledException: The operation was canceled."}},
      {"silent retries wait half a second of game time before each resend",
       [](PipelineTest& t) { return Timed(t, t.provider->RequestCodeRetry<RodThrowRequest, RodThrowResponse>(RodThrow, {Code::RodThrowFailed})); },
       {noBait, noBait, ok},
       {"send RodThrow", "send RodThrow", "send RodThrow", "item 7 after the pauses"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Needed before the call starts, both for the comparison below and for rows that count lines
    // in the log.
    log->clear();
    scripted.Push(row.answers);
    Drive<std::string>(row.call(*this), [](const std::string& s) { return s; });
    EXPECT_EQ(*log, row.expected);
    // Catches a handler that gave up early: an answer left in the script would otherwise be handed
    // to the next row's first send.
    EXPECT_EQ(scripted.Left(), 0u);
    // Empties the view, since a popup or white state left by this row would still be there when
    // the next one starts.
    viewData->WriteState().SetValue({});
  }
}

TEST_F(PipelineTest, TheThreeSampleChainsReadTheOffersAndOnlyTheSilentOneRetriesWithoutAPopup) {
  using Samples = CustomRequestHandlingTest;
  ::Common::Protocol::RequestAndResponse::UserOffersListGetResponse offers;
  // Creates the list with two default entries; the lure list below gets three. The different sizes
  // show in the log which chain's answer was read.
  offers.Offers.emplace(2);
  ::Common::Protocol::RequestAndResponse::UserShopLureOffersListGetResponse lures;
  lures.LureOffers.emplace(3);
  Samples samples(scripted.Network(), popups, provider);
  const auto count = [](const auto& list) { return std::to_string(list.size()) + " offers"; };

  // One failure and one success: the chain sends twice and the log shows no popup between the
  // sends.
  scripted.Push({ScriptedNetwork::Code(Code::UserOffersListGetFailed), ScriptedNetwork::Ok(offers)});
  Drive<Samples::UserOffers>(samples.GetOffersTest(), count);
  // Two different codes, each followed by its own popup and another send, so this chain's retries
  // are not tied to a single code.
  scripted.Push({ScriptedNetwork::Code(Code::OfferNotFound), ScriptedNetwork::Code(Code::InternalServerError), ScriptedNetwork::Ok(lures)});
  Drive<Samples::LureOffers>(samples.GetLureOffersTest(), count);
  // A single answer: after its popup this chain goes to the white state and does not send again.
  scripted.Push({ScriptedNetwork::Code(Code::UserOffersListGetFailed, "none")});
  Drive<Samples::UserOffers>(samples.GetOffersTest2(), count);
  // The log is not cleared between the chains, so this one list also fixes their order. Codes
  // scripted without a message leave two spaces before the bar.
  EXPECT_EQ(*log, (Strings{"send UserOffersListGet", "send UserOffersListGet", "2 offers",
                           "send UserShopLureOffersListGet",
                           "popup Error Operation | Error Occured\r\nOfferNotFound:  | Retry", "send UserShopLureOffersListGet",
                           "popup Error Operation | Error Occured\r\nInternalServerError:  | Retry", "send UserShopLureOffersListGet",
                           "3 offers", "send UserOffersListGet",
                           "popup Error Operation | Error Occured\r\nUserOffersListGetFailed: none | Retry",
                           "white state OperationException: none", kCancelled}));
}

}  // namespace
}  // namespace game::networking
