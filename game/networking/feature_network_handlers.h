/*
 * Puts small feature classes in front of one shared network facade. Duel control, matchmaking,
 * duel lures and tutorial progress each have an abstract interface with a final implementation, so
 * callers can depend on the interface alone; locations, lure upgrades and feedback are concrete
 * classes. A handler's only member is its pointer to the facade, so calls leave no state behind in
 * it and their order is up to the caller. Results and errors both arrive through the returned
 * task, which the caller has to await to learn the outcome.
 */
#pragma once
// The features' thin handlers for duels, matchmaking, locations, lure
// upgrades, tutorial progress and user feedback: each method sends one
// operation and returns its reply, or fails with the coded exception of
// the reply's error; the callers decide what a code means.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"
#include "platform/system/exceptions.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/tutorial_configs.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::networking {

namespace RAR = ::Common::Protocol::RequestAndResponse;
namespace Enums = ::Common::Base::Types::Enums;

// The interface has no notion of a current duel: the caller keeps the id and passes the same one
// to start, finish or cancel.
class IDuelControlNetworkHandler {
 public:
  // Virtual, so an implementation can be destroyed through a pointer to the interface.
  virtual ~IDuelControlNetworkHandler() = default;
  virtual platform::async::Task<RAR::DuelStartResponse> DuelStartAsync(int64_t duelId) = 0;
  virtual platform::async::Task<RAR::DuelFinishResponse> DuelFinishAsync(int64_t duelId) = 0;
  virtual platform::async::Task<RAR::DuelCancelResponse> DuelCancelAsync(int64_t duelId) = 0;
  virtual platform::async::Task<RAR::LastDuelInfoGetResponse> LastDuelInfoAsync() = 0;
};

class DuelControlNetworkHandler final : public IDuelControlNetworkHandler {
 public:
  // The pointer is taken by value and moved, so a caller that gives up its own pointer transfers
  // its share without an extra reference count change.
  explicit DuelControlNetworkHandler(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  platform::async::Task<RAR::DuelStartResponse> DuelStartAsync(int64_t duelId) override;
  platform::async::Task<RAR::DuelFinishResponse> DuelFinishAsync(int64_t duelId) override;
  platform::async::Task<RAR::DuelCancelResponse> DuelCancelAsync(int64_t duelId) override;
  platform::async::Task<RAR::LastDuelInfoGetResponse> LastDuelInfoAsync() override;

 private:
  // Set once and shared, so the facade lives at least as long as the handler. It must not be null,
  // because the methods dereference it without a check. GameNetwork is only forward-declared here,
  // which is enough for a shared_ptr; sources that send need the full type.
  const std::shared_ptr<GameNetwork> _customNetwork;
};

// Kept apart from IDuelControlNetworkHandler, so code that only looks for an opponent has no
// access to starting, finishing or cancelling a duel.
class IMatchmakingNetworkHandler {
 public:
  virtual ~IMatchmakingNetworkHandler() = default;
  virtual platform::async::Task<RAR::DuelOpponentFindResponse> DuelFindOpponentAsync(Enums::DuelType duelType) = 0;
};

class MatchmakingNetworkHandler final : public IMatchmakingNetworkHandler {
 public:
  explicit MatchmakingNetworkHandler(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  platform::async::Task<RAR::DuelOpponentFindResponse> DuelFindOpponentAsync(Enums::DuelType duelType) override;

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

// Both calls name their duel. DuelSelectLure(7, 12), for example, sends DuelId 7 and PlayerLureId
// 12.
class IDuelLureNetworkHandler {
 public:
  virtual ~IDuelLureNetworkHandler() = default;
  virtual platform::async::Task<RAR::UserDuelLuresGetResponse> GetLuresForSelection(int64_t duelId) = 0;
  // The lure goes on the wire in 16 bits.
  virtual platform::async::Task<RAR::DuelLureSelectResponse> DuelSelectLure(int64_t duelId, int32_t playerLureId) = 0;
};

class DuelLureNetworkHandler final : public IDuelLureNetworkHandler {
 public:
  explicit DuelLureNetworkHandler(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  platform::async::Task<RAR::UserDuelLuresGetResponse> GetLuresForSelection(int64_t duelId) override;
  platform::async::Task<RAR::DuelLureSelectResponse> DuelSelectLure(int64_t duelId, int32_t playerLureId) override;

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

// Both methods take an int16_t locationID but fill different request fields: ChangeLocation sets
// LocationStorageId and ForceUnlockLocation sets LocationId. Keep that difference when editing
// either one.
class LocationNetworkOperations final {
 public:
  explicit LocationNetworkOperations(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  platform::async::Task<void> ChangeLocation(int16_t locationID);
  platform::async::Task<void> ForceUnlockLocation(int16_t locationID);

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

// Unlike the other handlers, this one gives callers an exception type of its own to catch, next to
// the coded exceptions.
class LureMenuNetworkOperations final {
 public:
  static constexpr const char* LogPrefix = "[LureMenu]";

  // Derives from platform::Exception, so a catch for this type must stand before one for the base,
  // or the base handler takes it first. It holds no error code; a caller that needs one has to
  // rely on the type.
  class CantSpendItemException final : public platform::Exception {
   public:
    CantSpendItemException() : Exception("Exception of type 'CantSpendItemException' was thrown.") {}
    // The view points to a string literal, so it stays valid after the exception object is gone.
    std::string_view name() const noexcept override { return "CantSpendItemException"; }
  };

  explicit LureMenuNetworkOperations(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  // CantSpendItem is logged and fails with CantSpendItemException; every
  // other code with the coded exception.
  platform::async::Task<void> UpgradeLure(int16_t itemID);
  // Always fails, unsent: "Rods are not upgradeable".
  platform::async::Task<void> UpgradeRod(int16_t itemID);

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

// Progress is only reported here: each method returns Task<void>, so a caller learns whether the
// call succeeded but gets no data back.
class ITutorialNetworkHandler {
 public:
  virtual ~ITutorialNetworkHandler() = default;
  virtual platform::async::Task<void> CompleteTutorialSteps(Enums::TutorialStepsEnum tutorialSteps) = 0;
  virtual platform::async::Task<void> PassTutorial(Enums::TutorialPassingType type) = 0;
  virtual platform::async::Task<void> ForceTutorialComplete() = 0;
  virtual platform::async::Task<void> LureMenuVisit() = 0;
  virtual platform::async::Task<void> StarsTutorialCompleted() = 0;
  virtual platform::async::Task<void> DuelHintShown() = 0;
  virtual platform::async::Task<void> QuestTutorialPassCompleted() = 0;
  virtual platform::async::Task<void> LureUpgradeTutorialCompleted() = 0;
  // The method has the same name as the enum it takes; the Enums:: qualifier keeps the two apart.
  virtual platform::async::Task<void> DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps dailyChallengeTutorialSteps) = 0;
};

class TutorialNetworkHandler final : public ITutorialNetworkHandler {
 public:
  explicit TutorialNetworkHandler(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  platform::async::Task<void> CompleteTutorialSteps(Enums::TutorialStepsEnum tutorialSteps) override;
  platform::async::Task<void> PassTutorial(Enums::TutorialPassingType type) override;
  platform::async::Task<void> ForceTutorialComplete() override;
  platform::async::Task<void> LureMenuVisit() override;
  platform::async::Task<void> StarsTutorialCompleted() override;
  platform::async::Task<void> DuelHintShown() override;
  platform::async::Task<void> QuestTutorialPassCompleted() override;
  platform::async::Task<void> LureUpgradeTutorialCompleted() override;
  platform::async::Task<void> DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps dailyChallengeTutorialSteps) override;

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

class UserInteractionNetworkOperations final {
 public:
  explicit UserInteractionNetworkOperations(std::shared_ptr<GameNetwork> customNetwork) : _customNetwork(std::move(customNetwork)) {}
  // The arguments are taken by value, so the pending call owns its text and log bytes and the
  // caller's buffers may go away at once. Callers with a large log can move it in and avoid a
  // copy.
  platform::async::Task<void> SendUserFeedback(std::string name, std::string email, std::string message, std::vector<uint8_t> log);

 private:
  const std::shared_ptr<GameNetwork> _customNetwork;
};

}  // namespace game::networking
