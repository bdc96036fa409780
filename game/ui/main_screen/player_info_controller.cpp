/*
 * Fills the player-info widget from plain values and passes avatar clicks on to its listeners.
 * Experience and level are kept in the level bar itself, while rank, avatar id and name are kept
 * here, so they survive even where the matching text or image is absent. Totals go through the
 * converter using the level the bar holds at that moment, which makes the order of the setters
 * matter. The fan-out controller at the end wraps several such widgets behind the same interface.
 */
#include "game/ui/main_screen/player_info_controller.h"

#include <string>
#include <utility>

#include "game/ui/duel_faces.h"
#include "game/ui/main_screen/player_experience_converter.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "shared_model/storage/item_tables_2.h"

namespace game::ui {

int32_t LastLevelOfTable() {
  using ::Common::Storage::GridStorageItems::UserLevelProgressionGSI;
  int32_t last = 0;
  for (const auto& [level, row] : UserLevelProgressionGSI::Instance()->Values()) last = level;
  return last;
}

// The formulas hold no state: a widget that is never injected still draws.
PlayerInfoController::PlayerInfoController() : _playerExperienceConverter(std::make_shared<PlayerExperienceConverter>()) {}

// AvatarClicked is left out of the list on purpose: a copied event would call the original's
// listeners. The widget pointers copied here still refer to the original's objects until OnCloned
// remaps them.
PlayerInfoController::PlayerInfoController(const PlayerInfoController& other)
    : BaseViewController(other),
      IPlayerInfoController(other),
      _rankText(other._rankText),
      _rankIcon(other._rankIcon),
      _progressBar(other._progressBar),
      _avatar(other._avatar),
      _avatarButton(other._avatarButton),
      _nameText(other._nameText),
      _avatarProvider(other._avatarProvider),
      _playerExperienceConverter(other._playerExperienceConverter),
      _rank(other._rank),
      _avatarId(other._avatarId),
      _name(other._name) {}

PlayerInfoController::~PlayerInfoController() = default;

void PlayerInfoController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // Either may be missing from a scene: the widget then shows no avatar, or
  // uses formulas of its own.
  using Dependencies = platform::di::Deps<platform::di::Optional<IAvatarProvider>, platform::di::Optional<PlayerExperienceConverter>>;
  platform::engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &PlayerInfoController::Construct, container,
                                     arguments);
}

void PlayerInfoController::Construct(std::shared_ptr<IAvatarProvider> avatarProvider,
                                     std::shared_ptr<PlayerExperienceConverter> playerExperienceConverter) {
  _avatarProvider = std::move(avatarProvider);
  // The avatar provider may become null, and SetAvatarId checks for that. The converter is
  // replaced only by a real one, because SetXp and SetLevel use it without a check.
  if (playerExperienceConverter) _playerExperienceConverter = std::move(playerExperienceConverter);
}

void PlayerInfoController::Awake() {
  if (_progressBar) _progressBar->MaxLevel = LastLevelOfTable();
  if (_avatarButton) _avatarButton->onClick += platform::Action(this, &PlayerInfoController::OnAvatarButtonClicked);
}

// This is the progress within the level, not the total given to SetXp, so the two don't
// round-trip: with level 2 starting at 100, SetXp(180) makes this 80, and SetXp(80) would then
// give 0.
int32_t PlayerInfoController::Xp() const { return _progressBar ? _progressBar->Progress() : 0; }

void PlayerInfoController::SetXp(int32_t value) {
  if (!_progressBar) return;
  // Reads the level from the bar, so SetLevel has to come first. If level 1 spans 100 and level 2
  // spans 150, a total of 180 gives 80 at level 2, but is cut to 100 while the bar is still at
  // level 1.
  _progressBar->SetProgress(_playerExperienceConverter->ClampXpForLevel(value, _progressBar->Level));
}

int32_t PlayerInfoController::Level() const { return _progressBar ? _progressBar->Level : 0; }

void PlayerInfoController::SetLevel(int32_t value) {
  if (!_progressBar) return;
  _progressBar->SetMaxProgress(_playerExperienceConverter->GetXpForNextLevel(value));
  _progressBar->Level = value;
}

void PlayerInfoController::SetRank(int32_t value) {
  _rank = value;
  if (_rankText) _rankText->SetText(std::to_string(value));
}

void PlayerInfoController::SetAvatarId(int32_t value) {
  // The id is stored even when there is no image or provider to draw it; Construct doesn't redraw,
  // so a provider that arrives later shows up with the next call.
  _avatarId = value;
  if (_avatar && _avatarProvider) _avatar->SetSprite(_avatarProvider->GetAvatar(value));
}

void PlayerInfoController::SetUserName(std::string value) {
  _name = std::move(value);
  if (_nameText) _nameText->SetText(_name);
}

void PlayerInfoController::SetData(int32_t xp, int32_t level, int32_t rank, int32_t avatarId, const std::string& userName) {
  // Level goes before experience, since SetXp measures the total against the bar's current level.
  SetLevel(level);
  SetXp(xp);
  SetRank(rank);
  SetAvatarId(avatarId);
  SetUserName(userName);
}

void PlayerInfoController::SetEssentialData(int32_t avatarId, const std::string& userName) {
  SetAvatarId(avatarId);
  SetUserName(userName);
}

// The cast yields null for a plain transform, and the owner check comes first because transform()
// is only asked for on an attached widget.
platform::engine::RectTransform* PlayerInfoController::GetRectTransform() {
  return HasOwner() ? dynamic_cast<platform::engine::RectTransform*>(&transform()) : nullptr;
}

void PlayerInfoController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_rankText);
  map.Remap(_rankIcon);
  map.Remap(_progressBar);
  map.Remap(_avatar);
  map.Remap(_avatarButton);
  map.Remap(_nameText);
}

// Bars and transforms are collected once, here: a bar assigned to a widget afterwards is not
// reached through this controller. Null widgets are skipped here and in the handler methods.
MultiplyPlayerInfoController::MultiplyPlayerInfoController(std::vector<std::shared_ptr<PlayerInfoController>> playerInfoControllers)
    : _playerInfoControllers(std::move(playerInfoControllers)) {
  std::vector<std::shared_ptr<LevelProgressBar>> bars;
  for (const auto& widget : _playerInfoControllers) {
    if (!widget) continue;
    bars.push_back(widget->ProgressBar());
    // The two transforms are searched for separately, so they can come from different widgets.
    // SharedOf turns the raw pointer into shared ownership, which the members need as they outlive
    // this loop.
    if (!_transform && widget->GetTransform()) _transform = platform::engine::SharedOf(*widget->GetTransform());
    if (!_rectTransform && widget->GetRectTransform())
      _rectTransform = platform::engine::SharedOf(*widget->GetRectTransform());
  }
  _multiplyLevelProgressBar = std::make_shared<MultiplyLevelProgressBar>(std::move(bars));
}

// Each widget gets its own registration of the handler, and the handles are gathered into one, so
// disposing the result undoes them together.
platform::DisposablePtr MultiplyPlayerInfoController::AddAvatarClicked(platform::Action handler) {
  auto all = std::make_shared<platform::CompositeDisposable>();
  for (const auto& widget : _playerInfoControllers)
    if (widget) all->Add(widget->AddAvatarClicked(handler));
  return all;
}

void MultiplyPlayerInfoController::RemoveAvatarClicked(const platform::Action& handler) {
  for (const auto& widget : _playerInfoControllers)
    if (widget) widget->RemoveAvatarClicked(handler);
}

}  // namespace game::ui
