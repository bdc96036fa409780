/*
 * Fills the matchmaking screen with two participants, swaps its searching and found texts, and
 * shows a shuffled set of avatars in the empty layout. The screen controller passes each
 * participant model to a view, which writes name, rank, avatar and flag. It starts animations
 * through triggers, and the animation calls back by function name through OnAnimationEvent. A rank
 * roll-up needs SetData for its end value and SetRankOverride for its start value before
 * AnimateRankToOwnValue is called.
 */
#include "game/features/duels/screens/matchmaking_screen.h"

#include <algorithm>
#include <string>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/ui_utils.h"
#include "libs/game_utils/collections_extensions.h"
#include "platform/engine/container_contexts.h"
#include "shared_model/storage/item_tables_4.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;

// The running tween is left out on purpose of ownership: if a copy held it, destroying the copy
// would kill the source's roll-up. The avatar provider and the rank numbers are not copied either,
// so a copy needs its own injection and SetData.
MatchmakingParticipantView::MatchmakingParticipantView(const MatchmakingParticipantView& other)
    : engine::Component(other),
      _avatar(other._avatar),
      _name(other._name),
      _rank(other._rank),
      _flagController(other._flagController),
      _rankAnimationDuration(other._rankAnimationDuration) {}

void MatchmakingParticipantView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_avatar);
  map.Remap(_name);
  map.Remap(_rank);
  map.Remap(_flagController);
}

// The tween works on the label passed to it by reference, so it must stop before the view goes
// away.
void MatchmakingParticipantView::OnDestroy() {
  if (_rankTween) _rankTween->Kill();
  _rankTween = nullptr;
}

void MatchmakingParticipantView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &MatchmakingParticipantView::Construct, container, arguments);
}

void MatchmakingParticipantView::SetData(const std::shared_ptr<player_state::IDuelParticipantModel>& model) {
  const auto participant = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model);
  // A null model or one of another type leaves the view as it was, still showing the previous
  // participant.
  if (!participant) return;
  if (_name) _name->SetText(participant->Name());
  // Kept even when there is no label, because it is the end value of the roll-up.
  _rankValue = participant->Rank();
  if (_rank) _rank->SetText(std::to_string(_rankValue));
  if (_avatar) _avatar->SetSprite(_avatarProvider ? _avatarProvider->GetAvatar(participant->AvatarId()) : nullptr);
  if (_flagController) _flagController->UpdateModel(participant->CountryId());
}

// Clears only the avatar. Name, rank and flag stay until the next SetData.
void MatchmakingParticipantView::ResetData() {
  if (_avatar) _avatar->SetSprite(nullptr);
}

// Changes the number shown but not the participant's own rank. With a rank of 1230 and an override
// of 1200, the label shows 1200 and the roll-up then counts to 1230.
void MatchmakingParticipantView::SetRankOverride(int32_t value) {
  _rankOverride = value;
  if (_rank) _rank->SetText(std::to_string(value));
}

void MatchmakingParticipantView::AnimateRankToOwnValue() {
  if (!_rank) return;
  // A second roll-up replaces the first rather than racing it.
  if (_rankTween) _rankTween->Kill();
  // Puts the label back to the start value, since a killed tween may have left it at a number in
  // between.
  _rank->SetText(std::to_string(_rankOverride));
  _rankTween = ui::UiUtils::DOCountText(*_rank, "{0}", _rankOverride, _rankValue, _rankAnimationDuration);
}

std::vector<uint8_t> EmptyLayoutAnimationController::DesignTableAvatarIds() {
  using ::Common::Storage::GridStorageItems::Items::AvatarConfigGSI;
  const auto& row = AvatarConfigGSI::Value();
  if (!row) return {};
  // This is a copy, so adding the guest avatar below does not alter the table's own list.
  auto ids = row->BotAvatars();
  ids.push_back(row->BotGuestAvatarId());
  return ids;
}

void EmptyLayoutAnimationController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &EmptyLayoutAnimationController::Construct, container, arguments);
}

void EmptyLayoutAnimationController::OnCloned(const engine::CloneMap& map) {
  for (auto& image : _images) map.Remap(image);
}

void EmptyLayoutAnimationController::Start() {
  const std::vector<uint8_t> ids = _avatarIds ? _avatarIds() : std::vector<uint8_t>{};
  // Limited by whichever is shorter: five ids for three images give three sprites, and two ids for
  // three images give two, with the third image switched off below.
  const size_t count = std::min(ids.size(), _images.size());
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  sprites.reserve(count);
  // Shuffles the whole list before cutting it to count, so any id can turn up and not just the
  // first few.
  for (const uint8_t id : Quellbay::Utils::CollectionsExtensions::Shuffle(ids)) {
    if (sprites.size() == count) break;
    // Without a provider a null is still added, so the same number of images stays active, only
    // without a sprite.
    sprites.push_back(_avatarProvider ? _avatarProvider->GetAvatar(id) : nullptr);
  }
  for (size_t i = 0; i < _images.size(); ++i) {
    // A missing image still uses up its index, so the sprite at that place is skipped rather than
    // moved to the next image.
    if (!_images[i]) continue;
    if (i >= sprites.size()) {
      // The images after the first empty one keep what the layout gave them.
      _images[i]->gameObject().SetActive(false);
      break;
    }
    _images[i]->gameObject().SetActive(true);
    _images[i]->SetSprite(sprites[i]);
  }
}

// The wired flag is not copied. If a clone took it over as true, Start would skip the clone's own
// back button.
MatchmakingScreenController::MatchmakingScreenController(const MatchmakingScreenController& other)
    : ui::BaseViewController(other),
      IMatchmakingScreenController(),
      platform::ui::IAnimationEventReceiver(),
      _animator(other._animator),
      _backButton(other._backButton),
      _playerView(other._playerView),
      _opponentView(other._opponentView),
      _searchingText(other._searchingText),
      _foundText(other._foundText),
      _hideDuration(other._hideDuration) {}

void MatchmakingScreenController::OnCloned(const engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_animator);
  map.Remap(_backButton);
  map.Remap(_playerView);
  map.Remap(_opponentView);
  map.Remap(_searchingText);
  map.Remap(_foundText);
}

void MatchmakingScreenController::Start() {
  // The handler is added with +=, so without the flag a second Start would make one press call
  // OnBackButtonPressed twice.
  if (_backButton && !_backButtonWired) {
    _backButtonWired = true;
    _backButton->onClick += platform::Action(this, &MatchmakingScreenController::OnBackButtonPressed);
  }
}

void MatchmakingScreenController::ShowSearchingText() {
  if (_searchingText) _searchingText->gameObject().SetActive(true);
  if (_foundText) _foundText->gameObject().SetActive(false);
}

void MatchmakingScreenController::ShowFoundText() {
  if (_foundText) _foundText->gameObject().SetActive(true);
  if (_searchingText) _searchingText->gameObject().SetActive(false);
}

void MatchmakingScreenController::ShowBackButton() {
  if (_backButton) _backButton->gameObject().SetActive(true);
}

void MatchmakingScreenController::HideBackButton() {
  if (_backButton) _backButton->gameObject().SetActive(false);
}

// The reset and set calls use the views without a null check, so both views must be assigned in
// the layout.
void MatchmakingScreenController::ResetPlayerData() { _playerView->ResetData(); }
void MatchmakingScreenController::ResetOpponentData() { _opponentView->ResetData(); }

void MatchmakingScreenController::SetPlayerData(std::shared_ptr<player_state::IDuelParticipantModel> participant) {
  _playerView->SetData(participant);
}

void MatchmakingScreenController::SetOpponentData(std::shared_ptr<player_state::IDuelParticipantModel> participant) {
  _opponentView->SetData(participant);
}

void MatchmakingScreenController::TriggerFoundAnimation() {
  if (_animator) _animator->SetTrigger(FoundTrigger);
}

void MatchmakingScreenController::TriggerHideAnimation() {
  if (_animator) _animator->SetTrigger(HideTrigger);
}

void MatchmakingScreenController::OnAnimationEvent(std::string_view functionName) {
  // These strings must match the function names in the animation clips exactly, so renaming a
  // method here must not change its string. An unknown name is ignored without notice.
  if (functionName == "OnPlayerRankValueAppeared") OnPlayerRankValueAppeared();
  else if (functionName == "OnOpponentRankValueAppeared") OnOpponentRankValueAppeared();
  else if (functionName == "OnPlayerRankValueApplied") OnPlayerRankValueApplied();
  else if (functionName == "OnOpponentRankValueApplied") OnOpponentRankValueApplied();
  else if (functionName == "OnOpponentsComeTogether") OnOpponentsComeTogether();
  else if (functionName == "OnBackButtonPressed") OnBackButtonPressed();
}

}  // namespace game::features::duels::screens
