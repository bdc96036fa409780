/*
 * Plays the card's progress effect as one coroutine and builds the objects it works on.
 * PlaySequence replaces a running sequence with a new one, which sets the label for a new card,
 * fades the fill in at the old share, then moves the bar and the glow together to the new share.
 * The bar's width is derived from its parent's, so the layout's stretched anchors and SetProgress
 * depend on each other. OnDisable puts opacity and glow back in their resting state, wherever the
 * sequence stopped.
 */
#include "game/ui/main_screen/lure_card_vfx_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/networking/localisation_data_provider.h"
#include "libs/game_utils/coroutine_utils.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;
using Quellbay::Utils::CoroutineUtils;

// _progressBarParent and _sequence are left out: the copy finds the parent of its own bar and
// starts with nothing playing. The localisation provider is shared.
LureCardVFXController::LureCardVFXController(const LureCardVFXController& other)
    : Component(other),
      _progressBar(other._progressBar),
      _progressFill(other._progressFill),
      _progressBarGlow(other._progressBarGlow),
      _newCardText(other._newCardText),
      _cardAnimator(other._cardAnimator),
      _showDuration(other._showDuration),
      _progressAnimDuration(other._progressAnimDuration),
      _maxProgressBarGlowAlpha(other._maxProgressBarGlowAlpha),
      _progressBarGlowAlphaAnimationCurve(other._progressBarGlowAlphaAnimationCurve),
      _localisation(other._localisation) {}

void LureCardVFXController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_progressBar);
  map.Remap(_progressFill);
  map.Remap(_progressBarGlow);
  map.Remap(_newCardText);
  map.Remap(_cardAnimator);
}

void LureCardVFXController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // The label's texts are shown as written: a container without the
  // localisation still builds the card.
  using Deps = platform::di::Deps<platform::di::Optional<networking::ILocalisationDataProvider>>;
  // The null Deps pointer only carries the list of types to resolve.
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &LureCardVFXController::Construct, container, arguments);
}

void LureCardVFXController::Start() {
  // A parent that is not a RectTransform leaves the pointer null, and SetProgress then counts with
  // a width of 0.
  if (_progressBar && _progressBar->parent())
    _progressBarParent = std::dynamic_pointer_cast<engine::RectTransform>(engine::SharedOf(*_progressBar->parent()));
}

void LureCardVFXController::PlaySequence(bool isRod, bool isNew, float prevProgress, float newProgress) {
  if (!HasOwner() || !gameObject().activeInHierarchy()) return;
  // Two sequences at once would both write the bar's width and opacity, so the earlier one has to
  // end first.
  StopRoutine(_sequence);
  _sequence = StartRoutine(Sequence(isRod, isNew, prevProgress, newProgress));
}

engine::Routine LureCardVFXController::Sequence(bool isRod, bool isNew, float prevProgress, float newProgress) {
  if (isNew) {
    const char* text = isRod ? NewRodText : NewLureText;
    if (_newCardText) _newCardText->SetText(_localisation ? _localisation->GetLocalisedKey(text) : std::string(text));
    if (_cardAnimator) _cardAnimator->SetTrigger(NewLureTriggerHash);
  }
  // The old share is set before the fade begins, so the bar does not appear at the width left by
  // an earlier play.
  SetProgress(prevProgress);
  auto fadeIn = CoroutineUtils::CoroutineTween([this](float t) { SetFillAlpha(t); }, _showDuration);
  co_yield std::move(fadeIn);
  SetGlowActive(true);
  co_yield nullptr;
  auto fill = CoroutineUtils::CoroutineTween(
      [this, prevProgress, newProgress](float t) {
        // From 0.4 to 0.9, t = 0.5 gives 0.4 + 0.5 * 0.5 = 0.65. A new share above 1 fills the bar
        // early: from 0.5 to 1.5 it is full at t = 0.5 and stays so, because SetProgress clamps.
        SetProgress(prevProgress + std::clamp(t, 0.0f, 1.0f) * (newProgress - prevProgress));
        SetGlowAlpha(_progressBarGlowAlphaAnimationCurve.Evaluate(t) * _maxProgressBarGlowAlpha);
      },
      _progressAnimDuration);
  co_yield std::move(fill);
  SetGlowActive(false);
  // Tested against the unclamped share, so 1.2 counts as full too. The old share plays no part: a
  // card that was already full gets the trigger again.
  if (newProgress >= 1 && _cardAnimator) _cardAnimator->SetTrigger(LureUpgradeTriggerHash);
}

void LureCardVFXController::HideProgressBar() { SetFillAlpha(0); }

// A sequence cut off in the fade leaves the fill half transparent, and one cut off later leaves
// the glow on; HideProgressBar leaves the fill invisible. All of this is undone here, while the
// bar keeps its width until the next SetProgress.
void LureCardVFXController::OnDisable() {
  SetFillAlpha(1);
  SetGlowActive(false);
}

void LureCardVFXController::SetProgress(float progress) {
  if (!_progressBar) return;
  // Before the component has started, the parent is read here.
  if (!_progressBarParent) Start();
  const float width = _progressBarParent ? _progressBarParent->rect().width : 0;
  // With anchors at both ends of the parent, the size delta is the difference from the parent's
  // size. In a parent 200 wide, 0.25 gives 200 * 0.25 - 200 = -150, so the bar is 50 wide; the 0
  // keeps the full height.
  _progressBar->SetSizeDelta({width * std::clamp(progress, 0.0f, 1.0f) - width, 0});
}

void LureCardVFXController::SetFillAlpha(float alpha) {
  if (_progressFill) _progressFill->SetAlpha(alpha);
}

void LureCardVFXController::SetGlowAlpha(float alpha) {
  if (_progressBarGlow) _progressBarGlow->SetAlpha(alpha);
}

void LureCardVFXController::SetGlowActive(bool active) {
  if (_progressBarGlow) _progressBarGlow->gameObject().SetActive(active);
}

namespace {

std::shared_ptr<engine::GameObject> LureCardVfxPart(const std::string& name, engine::Transform& parent) {
  auto object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

}  // namespace

std::shared_ptr<LureCardVFXController> BuildLureCardVFXLayout(engine::Transform& card, engine::Vector2 barSize) {
  auto root = LureCardVfxPart("LureCardVFX", card);
  auto& at = root->transform();
  auto animator = root->AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  auto vfx = root->AddComponent<LureCardVFXController>();
  vfx->_cardAnimator = animator;
  auto bar = LureCardVfxPart("ProgressBar", at);
  bar->GetComponent<engine::RectTransform>()->SetSizeDelta(barSize);
  auto fillArea = LureCardVfxPart("FillArea", bar->transform());
  vfx->_progressBar = fillArea->GetComponent<engine::RectTransform>();
  // SetProgress needs these anchors, from 0 to 1 on both axes: its size deltas are meant relative
  // to the whole ProgressBar.
  vfx->_progressBar->SetAnchorMin({0, 0});
  vfx->_progressBar->SetAnchorMax({1, 1});
  vfx->_progressBar->SetSizeDelta({0, 0});
  vfx->_progressFill = LureCardVfxPart("Fill", fillArea->transform())->AddComponent<platform::ui::Image>();
  // A child of the bar and not of FillArea, so the changing width of the fill area does not resize
  // the glow.
  auto glow = LureCardVfxPart("Glow", bar->transform());
  vfx->_progressBarGlow = glow->AddComponent<platform::ui::Image>();
  glow->SetActive(false);
  vfx->_newCardText = LureCardVfxPart("NewCardText", at)->AddComponent<platform::ui::Text>();
  return vfx;
}

}  // namespace game::ui
