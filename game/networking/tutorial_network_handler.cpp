/*
 * Tells the server how far the player has got in the tutorials, one request per event. Each method
 * builds its request, names the matching operation through a small selector lambda and awaits
 * SendOrThrow over the shared network object. No reply is read and nothing is stored here, so a
 * method's only results are that it completes or that an exception from the send reaches the
 * awaiting caller.
 */
#include "game/networking/feature_network_handlers.h"

#include "game/networking/send_or_throw.h"
#include "shared_model/protocol/operations/collection_operations.h"
#include "shared_model/protocol/operations/duel_operations.h"
#include "shared_model/protocol/operations/equipment_operations.h"

namespace game::networking {

platform::async::Task<void> TutorialNetworkHandler::CompleteTutorialSteps(Enums::TutorialStepsEnum tutorialSteps) {
  RAR::TutorialStepDoneRequest request;
  // The request carries the step as a single byte, so step numbers have to stay within 0 to 255;
  // 256 would arrive as 0.
  request.StepNumber = static_cast<uint8_t>(tutorialSteps);
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.TutorialStepDoneOp; }, std::move(request));
}

platform::async::Task<void> TutorialNetworkHandler::PassTutorial(Enums::TutorialPassingType type) {
  RAR::TutorialPassRequest request;
  // Unlike the step number above, this value travels as the enum itself, with no narrowing.
  request.TutorialPassingType = type;
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.TutorialPassOp; }, std::move(request));
}

platform::async::Task<void> TutorialNetworkHandler::ForceTutorialComplete() {
  // The request has no fields to fill: sending the operation is the whole message, as in the
  // methods below that also pass an empty request.
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.GenerateCompletedTutorialOp; },
                       RAR::GenerateCompletedTutorialRequest{});
}

platform::async::Task<void> TutorialNetworkHandler::LureMenuVisit() {
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.LureMenuVisitOp; }, RAR::LureMenuVisitRequest{});
}

platform::async::Task<void> TutorialNetworkHandler::StarsTutorialCompleted() {
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.StarsTutorialPassOp; }, RAR::StarsTutorialPassRequest{});
}

platform::async::Task<void> TutorialNetworkHandler::DuelHintShown() {
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.ShowDuelHintOp; }, RAR::ShowDuelHintRequest{});
}

platform::async::Task<void> TutorialNetworkHandler::QuestTutorialPassCompleted() {
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.QuestEventTutorialPassOp; },
                       RAR::QuestEventTutorialPassRequest{});
}

platform::async::Task<void> TutorialNetworkHandler::LureUpgradeTutorialCompleted() {
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.LureUpgradeTutorialPassOp; },
                       RAR::LureUpgradeTutorialPassRequest{});
}

platform::async::Task<void> TutorialNetworkHandler::DailyChallengeTutorialSteps(
    Enums::DailyChallengeTutorialSteps dailyChallengeTutorialSteps) {
  // The step goes in the request, so one operation serves the whole daily challenge tutorial and
  // the caller reports each step with its own call.
  RAR::DailyChallengeTutorialPassRequest request;
  request.TutorialStep = dailyChallengeTutorialSteps;
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.DailyChallengeTutorialPassOp; }, std::move(request));
}

}  // namespace game::networking
