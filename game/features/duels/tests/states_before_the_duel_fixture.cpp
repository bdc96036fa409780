/*
 * Moves the game clock and the engine's frames in step and turns what the fakes and callbacks are
 * asked into log text. Pass is the path by which time normally advances, PassUntil repeats it
 * until a condition holds, and ClockAt sets the clock alone. SetUp builds the player's state on
 * top of the duel session's fixture, and TearDown lets go of it before that fixture ends. The
 * callback makers pair names with constructor arguments by position.
 */
#include "game/features/duels/tests/states_before_the_duel_fixture.h"

#include <algorithm>
#include <utility>

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/game_object.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::features::duels::testing {

namespace Data = ::Common::Protocol::Data;
namespace Enums = ::Common::Base::Types::Enums;

namespace {

// Joins the ids with commas, so cards 31 and 32 give "31,32"; an empty list gives an empty text
// and the log line then ends in its space.
std::string Ids(const std::vector<player_state::LureCardPtr>& cards) {
  std::string ids;
  for (const auto& card : cards) ids += (ids.empty() ? "" : ",") + std::to_string(card->ItemId);
  return ids;
}

}  // namespace

void RecordingScroller::SetCards(const std::vector<player_state::LureCardPtr>& cards) { Record("scroller SetCards " + Ids(cards)); }

void RecordingScroller::Spin(SpinDirection direction) {
  Record(std::string("Spin ") + (direction == SpinDirection::Left ? "Left" : "Right"));
}

platform::engine::Routine RecordingScroller::StopAtLure(int16_t lureId) {
  Record("StopAtLure " + std::to_string(lureId));
  co_return;
}

void RecordingMasterScreen::SetUpCards(const std::vector<player_state::LureCardPtr>& cards) { Record("SetUpCards " + Ids(cards)); }

// The card is dereferenced for its id and so must not be null. With no yield in the body, a
// strategy waiting for the presentation is not held up.
platform::engine::Routine RecordingMasterScreen::PresentSelectedCards(player_state::LureCardPtr opponentCard) {
  Record("PresentSelectedCards " + std::to_string(opponentCard->ItemId));
  co_return;
}

// Each call takes the next index before it waits: with released at 1 the first call (0) goes on
// and the second (1) stays. The wait reads this object through a plain pointer, so the fake has to
// outlive its routines.
platform::engine::Routine HeldSpritePreload::Preload() {
  Record("Preload");
  const int index = started++;
  co_yield platform::engine::WaitUntil{[this, index] { return released > index || released < 0; }};
  ++ended;
}

// Makes a new card on each call, so compare cards by id and not by pointer. Only the id and the
// name, such as "lure 31", differ between cards; the other values are fixed.
player_state::LureCardPtr CardsByLure::GetLureCardById(int16_t lureId) {
  return std::make_shared<player_state::LureCardData>(lureId, lureId, Enums::ItemRarity{}, "", "lure " + std::to_string(lureId), "", "",
                                                      false, false, 1, 2, nullptr, 1, "1", "", player_state::LureUpgradeInfo{},
                                                      player_state::LureStatsRange{}, player_state::LureHighScoresInfo{},
                                                      player_state::LureFishingZoneInfo{});
}

namespace {

// Makes one action per name in the order given. Each action shares ownership of the log, so a
// callback called late still has somewhere to write.
template <class... Names>
std::vector<platform::Action> Actions(const std::shared_ptr<Strings>& calls, Names... names) {
  return {platform::Action([calls, name = std::string(names)] { calls->push_back(name); })...};
}

}  // namespace

template <>
std::shared_ptr<PrepareStateCallbacks> RecordingCallbacks(const std::shared_ptr<Strings>& calls) {
  // The order must match the constructor's arguments: with two names swapped a test would read the
  // wrong exit from the log.
  auto a = Actions(calls, "DuelPrepared", "SkipToDuel", "SkipToResult", "SkipToLureSelection");
  return std::make_shared<PrepareStateCallbacks>(a[0], a[1], a[2], a[3]);
}

template <>
std::shared_ptr<MatchmakingStateCallbacks> RecordingCallbacks(const std::shared_ptr<Strings>& calls) {
  auto a = Actions(calls, "ExitDuel", "OpponentChosen");
  return std::make_shared<MatchmakingStateCallbacks>(a[0], a[1]);
}

template <>
std::shared_ptr<LureSelectionStateCallbacks> RecordingCallbacks(const std::shared_ptr<Strings>& calls) {
  auto a = Actions(calls, "StartDuel", "LureSelectionFailed");
  return std::make_shared<LureSelectionStateCallbacks>(a[0], a[1]);
}

StatesBeforeTheDuelTest::StatesBeforeTheDuelTest() = default;
StatesBeforeTheDuelTest::~StatesBeforeTheDuelTest() = default;

void StatesBeforeTheDuelTest::SetUp() {
  DuelSessionTest::SetUp();
  // Hands the starting time to the session's clock before a test computes anything from it.
  SetRealNow(now_);
  routines = platform::engine::GameObject::Create("Routines")->AddComponent<Quellbay::Utils::CoroutineManager>();
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, Facade());
  playerState = std::make_shared<player_state::PlayerStateModel>(realInventory, nullptr, nullptr);
}

void StatesBeforeTheDuelTest::TearDown() {
  // The sprite preloads waiting for a test end with it.
  sprites->released = -1;
  // One frame lets the held preloads see the negative count and end while the fake they point to
  // still exists.
  engine.Step();
  // Released before the base tears down, because both objects were built on its inventory, events
  // and facade.
  playerState.reset();
  itemConsts.reset();
  DuelSessionTest::TearDown();
}

// Time moves in whole frames, so 0.25 s takes three frames of 0.1 s and zero takes none. The small
// slack keeps a rounded sum from adding a frame. The clock is set before the step, so code running
// in the frame reads that frame's time.
void StatesBeforeTheDuelTest::Pass(double seconds, float frame) {
  for (double passed = 0; passed + 1e-9 < seconds; passed += frame) {
    now_ += frame;
    SetRealNow(now_);
    engine.Step(1, frame);
  }
}

// Runs no frame, so waiting routines notice the jump only at the next step.
void StatesBeforeTheDuelTest::ClockAt(double now) {
  now_ = now;
  SetRealNow(now_);
}

// A condition that already holds costs no frame; it is checked once more after the last one.
bool StatesBeforeTheDuelTest::PassUntil(const std::function<bool()>& done, double seconds) {
  for (double passed = 0; passed < seconds; passed += 0.1) {
    if (done()) return true;
    Pass(0.1);
  }
  return done();
}

// The start must not lie beyond the end of the log; the current length gives an empty list.
Strings StatesBeforeTheDuelTest::CallsSince(size_t from) const { return Strings(calls->begin() + static_cast<std::ptrdiff_t>(from), calls->end()); }

bool StatesBeforeTheDuelTest::Called(const std::string& call) const { return Count(call) > 0; }

// Matches the whole text, so a call logged with a value has to be given with it, as in
// "OnDuelFinished 2".
int StatesBeforeTheDuelTest::Count(const std::string& call) const { return static_cast<int>(std::count(calls->begin(), calls->end(), call)); }

void StatesBeforeTheDuelTest::InLocation(std::vector<int16_t> fish) {
  // The fish are listed before the location changes, so whatever reacts to the change already
  // finds them.
  itemConsts->FishIdByLocation[2] = std::move(fish);
  Data::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::vector<Data::ResourcesItemDTO>{
      {Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::CurrentLocation), 2}};
  const ::Common::Protocol::CustomOperations::Operations operations;
  const auto& action = *operations.RodThrowOp;
  // The same action and delta go through the handler before and the handler after processing, in
  // that order. The action is a reference reached through the local operations object, which
  // therefore stays in scope for both calls.
  binding->PreProcessHandler()(action, delta);
  binding->PostProcessHandler()(action, delta);
}

}  // namespace game::features::duels::testing
