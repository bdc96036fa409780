/*
 * Builds the search screen's object tree in code and registers the builder with the asset
 * catalogue. Designer values replace the defaults for durations, event times and the number of
 * avatar images. The parts are wired through the components' public fields, so the screen, its two
 * cards and the animator refer to each other directly. The hide duration is read first because
 * both the screen and the hide clip use it.
 */
#include "game/features/duels/screens/matchmaking_screen_layout.h"

#include <nlohmann/json.hpp>

#include "game/features/duels/screens/layout_parts.h"
#include "game/features/duels/screens/matchmaking_screen.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::features::duels::screens {

namespace {

using parts::UiObject;
using parts::PartOn;
using parts::Tuned;
using parts::Section;

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

constexpr int32_t DefaultAvatarImages = 6;
constexpr float DefaultFoundLength = 2.0f;
constexpr float DefaultRanksAppeared = 0.6f;
constexpr float DefaultOpponentsComeTogether = 0.9f;
constexpr float DefaultRanksApplied = 1.2f;

// Makes one card with avatar, name, rank and flag as children. Both sides use it, so their
// structure differs only in the root's name.
std::shared_ptr<MatchmakingParticipantView> ParticipantCard(const std::string& name, Transform* parent, float rankDuration) {
  auto view = PartOn<MatchmakingParticipantView>(name, parent);
  auto* at = &view->transform();
  view->_avatar = PartOn<widgets::Image>("Avatar", at);
  view->_name = PartOn<widgets::Text>("Name", at);
  view->_rank = PartOn<widgets::Text>("Rank", at);
  auto flag = UiObject("Flag", at);
  auto flagController = flag->AddComponent<FlagController>();
  // The controller and the mesh it works on sit on the same "Flag" object.
  flagController->_flagMesh = flag->AddComponent<widgets::MeshRenderer>();
  view->_flagController = flagController;
  view->_rankAnimationDuration = rankDuration;
  return view;
}

// Searching until "Found" plays the cards' meeting with its events; "Hide"
// leaves from either.
void LayOutAnimator(widgets::Animator& animator, const nlohmann::json& found, float hideDuration) {
  animator.AddState("Searching");
  widgets::Animator::Clip clip;
  clip.length = Tuned(found, "length", DefaultFoundLength);
  // The tuned times are taken as they are. The designer file has to keep "ranksAppeared" before
  // "ranksApplied", or the roll-up would start before the rank is set to 0.
  const float appeared = Tuned(found, "ranksAppeared", DefaultRanksAppeared);
  const float together = Tuned(found, "opponentsComeTogether", DefaultOpponentsComeTogether);
  const float applied = Tuned(found, "ranksApplied", DefaultRanksApplied);
  // Each rank moment is listed twice with one time, once for each card, so both cards change
  // together.
  clip.events = {{appeared, "OnPlayerRankValueAppeared"},
                 {appeared, "OnOpponentRankValueAppeared"},
                 {together, "OnOpponentsComeTogether"},
                 {applied, "OnPlayerRankValueApplied"},
                 {applied, "OnOpponentRankValueApplied"}};
  // Held on its last frame until "Hide": the meeting plays once.
  animator.SetClip(MatchmakingScreenController::FoundTrigger, clip);
  widgets::Animator::Clip hide;
  // The same number that the screen reports as its hide duration; a separate value would let the
  // wait and the clip drift apart.
  hide.length = hideDuration;
  animator.SetClip(MatchmakingScreenController::HideTrigger, hide);
  // The trigger and the target state share a name, hence the repeated argument. No transition set
  // up here leads back to "Searching" or out of "Hide".
  animator.AddTransition("Searching", MatchmakingScreenController::FoundTrigger, MatchmakingScreenController::FoundTrigger);
  for (const char* from : {"Searching", MatchmakingScreenController::FoundTrigger})
    animator.AddTransition(from, MatchmakingScreenController::HideTrigger, MatchmakingScreenController::HideTrigger);
}

}  // namespace

std::shared_ptr<GameObject> MakeMatchmakingScreenTemplate(const nlohmann::json& values) {
  auto root = GameObject::CreateTemplate("MatchmakingScreen");
  root->AddComponent<engine::RectTransform>();
  auto* at = &root->transform();
  auto screen = root->AddComponent<MatchmakingScreenController>();
  screen->_hideDuration = Tuned(values, "_hideDuration", MatchmakingScreenController::DefaultHideDuration);
  screen->_animator = root->AddComponent<widgets::Animator>();
  LayOutAnimator(*screen->_animator, Section(values, "_foundClip"), screen->_hideDuration);

  auto avatars = root->AddComponent<EmptyLayoutAnimationController>();
  auto* empty = &UiObject("EmptyLayout", at)->transform();
  // Without the key there are six places. A count of 0 or less makes none, since the loop below
  // then never runs.
  const int32_t images = values.is_object() && values.contains("_avatarImages")
                             ? platform::assets::DesignerValue<int32_t>(values, "_avatarImages")
                             : DefaultAvatarImages;
  // The names count from 0, so the default six are "Avatar0" to "Avatar5".
  for (int32_t i = 0; i < images; ++i) avatars->_images.push_back(PartOn<widgets::Image>("Avatar" + std::to_string(i), empty));

  const float rankDuration = Tuned(values, "_rankAnimationDuration", MatchmakingParticipantView::DefaultRankAnimationDuration);
  screen->_playerView = ParticipantCard("Player", at, rankDuration);
  screen->_opponentView = ParticipantCard("Opponent", at, rankDuration);
  screen->_searchingText = PartOn<widgets::Text>("SearchingText", at);
  screen->_foundText = PartOn<widgets::Text>("FoundText", at, false);
  screen->_backButton = PartOn<widgets::Button>("BackButton", at);
  screen->_backButton->gameObject().AddComponent<widgets::Image>();
  root->SetActive(false);
  return root;
}

// Hands over the builder and not a finished object, so the catalogue can call it with the designer
// values. This has to happen before the installer first loads the address.
void RegisterMatchmakingScreenTemplate() {
  platform::assets::Addressables::RegisterTemplate(MatchmakingScreenLayoutAddress, MakeMatchmakingScreenTemplate);
}

}  // namespace game::features::duels::screens
