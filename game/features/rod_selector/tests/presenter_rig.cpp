/*
 * Turns what the presenter asks of its wheel and of the rods system into short lines of text,
 * which tests compare in order, and builds and tears down the fixture around that presenter. The
 * fakes answer at once unless a test holds a task or gives a turn its number of frames. Make hands
 * the presenter the fixture's shared objects; after that Open and Close change the entry state and
 * step frames so that it can react. Errors that no task carries to a test are gathered through a
 * sink set for the fixture's lifetime.
 */
#include "game/features/rod_selector/tests/presenter_rig.h"

#include <string>
#include <utility>

#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "platform/async/error_sink.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"

namespace game::features::rod_selector::testing {

namespace async = platform::async;

namespace {
// Writes a rod as "#4" and a null one as "none", so null rods can be logged as well.
std::string Named(const RodCardPtr& rod) { return rod ? platform::FormatText("#{0}", rod->ItemId) : std::string("none"); }
}  // namespace

FakeWheel::FakeWheel() : _rodsButton(platform::engine::GameObject::Create("RodsButton")) {
  _rodsButton->AddComponent<platform::engine::RectTransform>();
}

// The pointer belongs to the button object the fake holds, so it is valid only as long as the
// wheel is.
platform::engine::RectTransform* FakeWheel::RedDotTarget() const {
  return _rodsButton->GetComponent<platform::engine::RectTransform>().get();
}

void FakeWheel::SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) {
  pointOfInterest = std::move(rodPointOfInterest);
}

void FakeWheel::SetState(bool isOpened, bool isAnimated) {
  opened = isOpened;
  calls.push_back(std::string(isOpened ? "Open" : "Close") + (isAnimated ? " animated" : " at once"));
}

// The line is written before the wait, so a test can see a draw that is still pending. Taking
// heldList out makes just one draw wait; the test must keep its own handle to the source to
// complete it, as the wheel no longer has it.
async::Task<> FakeWheel::SetRodsAsync(std::vector<RodCardPtr> rods, async::CancellationToken) {
  std::string line = "Rods";
  for (const auto& rod : rods) line += " " + Named(rod);
  calls.push_back(line);
  if (heldList) {
    auto held = std::exchange(heldList, std::nullopt);
    return held->Task();
  }
  return async::Task<>::CompletedTask();
}

// A null rod is accepted: it is logged as "Details none" and empties shown.
async::Task<> FakeWheel::SetSelectedRodAsync(RodCardPtr rod, async::CancellationToken) {
  calls.push_back("Details " + Named(rod) + (rod && rod->Favorite ? " favourite" : ""));
  shown = rod;
  return async::Task<>::CompletedTask();
}

// The rod must not be null here, as its id picks the number of frames. Zero frames completes
// without waiting, and the token is passed to each frame's wait.
async::Task<> FakeWheel::MoveToRodAsync(RodCardPtr rod, async::CancellationToken token) {
  calls.push_back("Turn " + Named(rod));
  const auto found = turnFrames.find(rod->ItemId);
  const int frames = found == turnFrames.end() ? 1 : found->second;
  for (int frame = 0; frame < frames; ++frame) co_await async::NextFrame(async::FramePhase::Update, token);
}

// Unlike the wheel's held list, heldEquip stays set, so each further request waits on the same
// source until the test resets it.
async::Task<> FakeRodRequests::EquipRodAsync(int16_t rodId) {
  sent.push_back(platform::FormatText("RodSelect #{0}", rodId));
  if (heldEquip) return heldEquip->Task();
  return async::Task<>::CompletedTask();
}

async::Task<> FakeRodRequests::SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) {
  sent.push_back(platform::FormatText("FavoriteRodDeclare #{0} {1}", rodId, isFavorite ? "on" : "off"));
  return async::Task<>::CompletedTask();
}

// The centre is a child of the rod's object, so moving the rod moves its point of interest.
SceneRod::SceneRod() : object(platform::engine::GameObject::Create("Rod")) {
  centre = platform::engine::GameObject::Create("Centre", &object->transform());
}

// The line is this same object seen through another interface, and the returned pointer shares the
// rod's ownership. It is null when self was not set, which is why rods are made with MakeSceneRod.
std::shared_ptr<fishing::IRodLine> SceneRod::RodLine() const {
  const auto held = self.lock();
  return held ? std::shared_ptr<fishing::IRodLine>(held, static_cast<fishing::IRodLine*>(held.get())) : nullptr;
}

std::shared_ptr<fishing::IGameRodPointOfInterest> SceneRod::PointOfInterest() const {
  const auto held = self.lock();
  return held ? std::shared_ptr<fishing::IGameRodPointOfInterest>(held, static_cast<fishing::IGameRodPointOfInterest*>(held.get()))
              : nullptr;
}

platform::engine::Transform* SceneRod::CenterPointOfInterest() const { return &centre->transform(); }

std::shared_ptr<SceneRod> MakeSceneRod() {
  auto rod = std::make_shared<SceneRod>();
  // A weak reference, as a shared one would keep the rod alive for good.
  rod->self = rod;
  return rod;
}

// The sink captures this fixture, so it must not outlive it; the destructor clears it.
SelectorPresenter::SelectorPresenter()
    : duel(std::make_shared<player_state::DuelStateModel>(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
                                                          std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
                                                          std::make_shared<player_state::testing::FakeGameRulesBalancing>())),
      areaRods(std::make_shared<cards::LocationRodCardsData>(rodCards, std::make_shared<AreaOne>())) {
  async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
}

// The order matters: the presenter is disposed and released, one frame lets what it left pending
// finish while errors are still gathered, and only then are the sink and the logger removed.
SelectorPresenter::~SelectorPresenter() {
  if (presenter) presenter->Dispose();
  presenter.reset();
  engine.Step();
  async::SetErrorSink(nullptr);
  Orvendal::Logger::Log::SetLogger(nullptr);
}

void SelectorPresenter::Make() {
  presenter = std::make_shared<RodSelectorPresenter>(wheel, sceneRods, preview, entry, entrySystem,
                                                     std::make_shared<ui::RodsMenuViewEntrySystem>(rodsMenu), duel, requested, pages,
                                                     requests, areaRods, redDots, dots, lifetime);
}

// The old rods go first, so that the set holds nothing from an earlier call.
void SelectorPresenter::SetRods(const std::vector<RodCardPtr>& rods) {
  for (const auto& [id, rod] : rodCards->Rods().ToVector()) rodCards->RemoveRod(id);
  for (const auto& rod : rods) rodCards->AddOrUpdateRod(rod);
}

void SelectorPresenter::Open() {
  entrySystem->ShowRodSelector();
  // Five frames leave room for the draws and a turn of the default one frame. A turn given more
  // than five is still running when this returns.
  Frames(5);
}

void SelectorPresenter::Close() {
  entrySystem->HideRodSelector();
  Frames();
}

// Looks at the first dot only, and is also false when no dot was made.
bool SelectorPresenter::RedDotOn() const {
  return !dots->dots.empty() && dots->dots.front()->Active;
}

}  // namespace game::features::rod_selector::testing
