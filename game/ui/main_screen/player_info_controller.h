#pragma once
// The player-info widget: avatar, name, rank and the level bar of the
// experience within the current level. The resources bar holds one per
// avatar variant and drives them all through the fan-out controller; the
// duel's lure selection fills one with another participant's avatar and
// name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/main_screen/level_progress_bar.h"
#include "game/ui/main_screen/player_info_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace game::ui {

class IAvatarProvider;
class PlayerExperienceConverter;

class PlayerInfoController final : public BaseViewController, public IPlayerInfoController {
 public:
  PlayerInfoController();
  // A copy (Instantiate) starts with no listeners and the same services.
  PlayerInfoController(const PlayerInfoController& other);
  ~PlayerInfoController() override;

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _rankText;
  std::shared_ptr<platform::engine::Transform> _rankIcon;
  std::shared_ptr<LevelProgressBar> _progressBar;
  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<platform::ui::Button> _avatarButton;
  std::shared_ptr<platform::ui::Text> _nameText;

  platform::Event<> AvatarClicked;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<IAvatarProvider> avatarProvider,
                 std::shared_ptr<PlayerExperienceConverter> playerExperienceConverter);

  // The level bar's progress.
  int32_t Xp() const;
  // The experience within the bar's level, drawn unless the bar is manual.
  void SetXp(int32_t value);
  int32_t Level() const;
  // The bar's maximum becomes the level's span first (a redraw, still at
  // the old level, unless manual), then the bar takes the level.
  void SetLevel(int32_t value);
  void SetRank(int32_t value);
  void SetAvatarId(int32_t value);
  // The player's name (not the scene object's).
  void SetUserName(std::string value);
  int32_t Rank() const { return _rank; }
  int32_t AvatarId() const { return _avatarId; }
  const std::string& UserName() const { return _name; }
  // In this order: level, experience, rank, avatar, name.
  void SetData(int32_t xp, int32_t level, int32_t rank, int32_t avatarId, const std::string& userName);
  // Avatar and name only.
  void SetEssentialData(int32_t avatarId, const std::string& userName);

  const std::shared_ptr<LevelProgressBar>& ProgressBar() const { return _progressBar; }
  const std::shared_ptr<platform::engine::Transform>& RankIcon() const { return _rankIcon; }
  const std::shared_ptr<platform::ui::Button>& AvatarButton() const { return _avatarButton; }

  platform::DisposablePtr AddAvatarClicked(platform::Action handler) override { return AvatarClicked.Add(std::move(handler)); }
  void RemoveAvatarClicked(const platform::Action& handler) override { AvatarClicked.Remove(handler); }
  platform::DisposablePtr AvatarClickSubscribe(platform::Action action) { return AddAvatarClicked(std::move(action)); }
  void AvatarClickUnsubscribe(const platform::Action& action) { RemoveAvatarClicked(action); }
  ILevelProgressBar* GetProgressBar() override { return _progressBar.get(); }
  // Its own rectangle; none for a widget on a plain transform.
  platform::engine::RectTransform* GetRectTransform() override;
  platform::engine::Transform* GetTransform() override { return HasOwner() ? &transform() : nullptr; }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnAvatarButtonClicked() { AvatarClicked(); }

  std::shared_ptr<IAvatarProvider> _avatarProvider;
  std::shared_ptr<PlayerExperienceConverter> _playerExperienceConverter;
  int32_t _rank = 0;
  int32_t _avatarId = 0;
  std::string _name;
};

// The widgets of every avatar variant as one: handlers and bar operations
// reach all of them; the transforms are the first widget's that has them.
class MultiplyPlayerInfoController final : public IPlayerInfoController {
 public:
  explicit MultiplyPlayerInfoController(std::vector<std::shared_ptr<PlayerInfoController>> playerInfoControllers);

  platform::DisposablePtr AddAvatarClicked(platform::Action handler) override;
  void RemoveAvatarClicked(const platform::Action& handler) override;
  platform::DisposablePtr AvatarClickSubscribe(platform::Action action) { return AddAvatarClicked(std::move(action)); }
  void AvatarClickUnsubscribe(const platform::Action& action) { RemoveAvatarClicked(action); }
  ILevelProgressBar* GetProgressBar() override { return _multiplyLevelProgressBar.get(); }
  platform::engine::RectTransform* GetRectTransform() override { return _rectTransform.get(); }
  platform::engine::Transform* GetTransform() override { return _transform.get(); }

 private:
  std::vector<std::shared_ptr<PlayerInfoController>> _playerInfoControllers;
  std::shared_ptr<MultiplyLevelProgressBar> _multiplyLevelProgressBar;
  std::shared_ptr<platform::engine::Transform> _transform;
  std::shared_ptr<platform::engine::RectTransform> _rectTransform;
};

// The last level key of the level table, in table order; 0 for an empty table.
int32_t LastLevelOfTable();

}  // namespace game::ui
