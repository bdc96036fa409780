/*
 * Holds the components of the search screen, which is driven from outside through show, set and
 * trigger calls. Participant models go to the two cards, and the found trigger starts an animation
 * whose events come back by name through OnAnimationEvent. Those events first set a card's shown
 * rank to 0 and later roll it up to the real one, so their order matters. The cards' meeting and
 * the back button leave the screen again as events for listeners.
 */
#pragma once
// The opponent search screen: the player's and the opponent's cards, the
// searching and found captions, the back button and the random bot avatars
// behind them. The matchmaking state decides all timing; the screen turns
// its animation's events into rank roll-ups and the cards' meeting.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/features/duels/screens/flag_controller.h"
#include "game/features/duels/states/matchmaking_screen_controller.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {
class IAvatarProvider;
}

namespace game::features::duels::screens {

class MatchmakingParticipantView final : public platform::engine::Component {
 public:
  // Stands when the designer file has no "_rankAnimationDuration"; the layout gives one value to
  // both cards.
  static constexpr float DefaultRankAnimationDuration = 0.5f;

  MatchmakingParticipantView() = default;
  MatchmakingParticipantView(const MatchmakingParticipantView& other);

  void SetData(const std::shared_ptr<player_state::IDuelParticipantModel>& model);
  // Only the avatar: the name, rank and flag keep what they show.
  void ResetData();
  // The screen passes 0 here when a rank appears, and the later roll-up starts from that number.
  void SetRankOverride(int32_t value);
  // From the override to the participant's own rank.
  void AnimateRankToOwnValue();

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::IAvatarProvider> avatarProvider) { _avatarProvider = std::move(avatarProvider); }

  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<platform::ui::Text> _name;
  std::shared_ptr<platform::ui::Text> _rank;
  std::shared_ptr<FlagController> _flagController;
  float _rankAnimationDuration = DefaultRankAnimationDuration;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  int32_t _rankValue = 0;
  int32_t _rankOverride = 0;
  platform::ui::TweenPtr _rankTween;
};

// Random bot avatars over the screen's empty places, drawn once when it
// first starts.
class EmptyLayoutAnimationController final : public platform::engine::Component {
 public:
  // The bot avatars and the guest bot's avatar, last; the design table's by default.
  using AvatarIdsSource = std::function<std::vector<uint8_t>()>;

  EmptyLayoutAnimationController() = default;
  // The avatar provider is left out, so a copy has none until Construct gives it one.
  EmptyLayoutAnimationController(const EmptyLayoutAnimationController& other)
      : platform::engine::Component(other), _images(other._images), _avatarIds(other._avatarIds) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::IAvatarProvider> avatarProvider) { _avatarProvider = std::move(avatarProvider); }

  static std::vector<uint8_t> DesignTableAvatarIds();

  // One image for each empty place. The layout fills the list, with six by default.
  std::vector<std::shared_ptr<platform::ui::Image>> _images;
  // A function and not a list, so another source can be put in its place and the ids are read only
  // when it is called.
  AvatarIdsSource _avatarIds = &DesignTableAvatarIds;

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
};

class MatchmakingScreenController final : public ui::BaseViewController,
                                          public IMatchmakingScreenController,
                                          public platform::ui::IAnimationEventReceiver {
 public:
  // In the layout each trigger's name also names the state it leads to and that state's clip.
  static constexpr const char* FoundTrigger = "Found";
  static constexpr const char* HideTrigger = "Hide";
  static constexpr float DefaultHideDuration = 0.8f;
  using Interfaces = platform::di::Contracts<IMatchmakingScreenController>;

  MatchmakingScreenController() = default;
  MatchmakingScreenController(const MatchmakingScreenController& other);

  using ui::BaseViewController::Hide;
  // The qualified call runs the base version; a plain Show() here would call itself without end.
  void Show() override { ui::BaseViewController::Show(); }
  // False means the animation is not skipped. The using line above keeps the base's one-argument
  // Hide callable, which this overload would otherwise conceal.
  void Hide() override { ui::BaseViewController::Hide(false); }
  void ShowSearchingText() override;
  void ShowFoundText() override;
  void ShowBackButton() override;
  void HideBackButton() override;
  void ResetPlayerData() override;
  void ResetOpponentData() override;
  void SetPlayerData(std::shared_ptr<player_state::IDuelParticipantModel> participant) override;
  void SetOpponentData(std::shared_ptr<player_state::IDuelParticipantModel> participant) override;
  void TriggerFoundAnimation() override;
  void TriggerHideAnimation() override;
  // The layout gives the hide clip this same length, so a caller that waits this long has waited
  // for the whole clip.
  float HideDuration() const override { return _hideDuration; }

  // The animation's events.
  void OnAnimationEvent(std::string_view functionName) override;
  // The found clip spells these handlers' names as strings, which the compiler does not compare
  // with the methods. Both cards must be assigned before the clip plays.
  void OnPlayerRankValueAppeared() { _playerView->SetRankOverride(0); }
  void OnOpponentRankValueAppeared() { _opponentView->SetRankOverride(0); }
  // Has to follow the matching Appeared event, which sets the starting 0. With the default times
  // the roll-up starts at 1.2, lasts 0.5 and ends at 1.7, inside the clip's length of 2.0.
  void OnPlayerRankValueApplied() { _playerView->AnimateRankToOwnValue(); }
  void OnOpponentRankValueApplied() { _opponentView->AnimateRankToOwnValue(); }
  void OnOpponentsComeTogether() { OpponentsComeTogether.Invoke(); }
  void OnBackButtonPressed() { BackButtonPressed.Invoke(); }

  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::ui::Button> _backButton;
  std::shared_ptr<MatchmakingParticipantView> _playerView;
  std::shared_ptr<MatchmakingParticipantView> _opponentView;
  std::shared_ptr<platform::ui::Text> _searchingText;
  std::shared_ptr<platform::ui::Text> _foundText;
  float _hideDuration = DefaultHideDuration;

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  bool _backButtonWired = false;
};

}  // namespace game::features::duels::screens
