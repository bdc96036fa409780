/*
 * Fits layouts to the screen by comparing its aspect ratio with a reference and copying the
 * position, size or scale of the chosen reference point onto the content. Most components do this
 * once at Start and leave the content alone when a reference is missing. ScalableLayout instead
 * stays subscribed to its canvas scaler and recomputes on each change. The switchable layouts wait
 * for a signal: the controller at the end receives it and calls its layout, which may pass the
 * call on to children.
 */
#include "game/ui/toolkit/screen_adaptation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/services/performance/quality_switchers.h"
#include "platform/engine/screen.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::Vector2;
using RT = engine::RectTransform;

// A screen of 2048 by 1536 gives the same float as 4:3, so the "at most" test counts it as
// compact. A height of zero gives 0, which is compact for any reference that is not negative.
float ScreenAspect::Current() {
  const float h = static_cast<float>(engine::Screen::height());
  return h != 0 ? static_cast<float>(engine::Screen::width()) / h : 0.0f;
}

namespace {
// A maximum of zero means no limit: 0.05 with a maximum of 0.03 gives 0.03, but with a maximum of
// 0 it stays 0.05.
float Limit(float v, float max) {
  if (v <= max || std::fabs(max) <= std::numeric_limits<float>::denorm_min()) return v;
  return max;
}
}  // namespace

void SafeAreaContainerFixer::Fix() {
  auto* rect = dynamic_cast<RT*>(&transform());
  if (!rect) return;
  const engine::Rect safe = engine::Screen::safeArea();
  const auto res = engine::Screen::currentResolution();
  const float w = static_cast<float>(res.width);
  const float h = static_cast<float>(res.height);
  if (w <= 0 || h <= 0) return;
  // The horizontal anchors follow the safe area in every case; the vertical ones do so only when
  // their flag is set and otherwise span the full height. A safe area starting at 96 on a width of
  // 1920 gives a left anchor of 0.05, before the limit.
  rect->SetAnchorMin({Limit(safe.x / w, _maxAnchorMin), _fixAnchorMin ? Limit(safe.y / h, _maxAnchorMin) : 0.0f});
  rect->SetAnchorMax({Limit((safe.x + safe.width) / w, _maxAnchorMax),
                      _fixAnchorMax ? Limit((safe.y + safe.height) / h, _maxAnchorMax) : 1.0f});
  // Offsets: with the pivot's share of each, the size delta and anchored
  // position carry offset min (left, 0) and offset max (0, 0).
  const Vector2 offsetMin{safe.x / w > 0 ? _LeftCornerOffset : 0.0f, 0};
  const Vector2 offsetMax{0, 0};
  const Vector2 pivot = rect->pivot();
  // The size goes first because the position reads it back. With a left offset of 40 and pivot x
  // 0.5, the size delta is -40 and the anchored position 40 - 20 = 20: the left edge moves in by
  // 40 and the right edge stays.
  rect->SetSizeDelta(offsetMax - offsetMin);
  rect->SetAnchoredPosition(offsetMin + Vector2::Scale(rect->sizeDelta(), pivot));
}

void CanvasScaleOnTablets::Adapt() {
  if (!_canvasScaler) return;
  _canvasScaler->screenMatchMode = platform::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  _canvasScaler->matchWidthOrHeight = MatchValue();
}

void ChangeLayoutOnTablets::Adapt() {
  const bool compact = ScreenAspect::IsCompact(_minAspectRatioForCompact.Value());
  std::shared_ptr<platform::ui::LayoutGroup> host = _horizontalLayout;
  // A compact screen without a grid falls back to the horizontal layout. The grid is only ever
  // switched on here, so its inactive state on wide screens has to come from the scene.
  if (compact && _gridLayout) {
    _gridLayout->gameObject().SetActive(true);
    host = _gridLayout;
  }
  if (!host) return;
  // Passing false keeps each item's local layout instead of its world place, so the new host can
  // arrange it. Items are moved in list order.
  for (const auto& content : _contents)
    if (content) content->SetParent(&host->transform(), false);
}

void FishRescaleOnTablets::Adapt() {
  // The threshold is a plain number, not a pair: with the default 1.523 a 3:2 screen (1.5) is
  // compact and a 16:10 one (1.6) is regular.
  const auto& reference =
      ScreenAspect::IsCompact(_minAspectRatioForCompact) ? _tabletsGameReferencePoint : _regularGameReferencePoint;
  if (!reference || !_content) return;
  _content->SetLocalPosition(reference->localPosition());
  _content->SetLocalScale(reference->localScale());
}

void RescaleOnTablets::Adapt() {
  const auto& reference =
      ScreenAspect::IsCompact(_minAspectRatioForCompact) ? _tabletsGameReferencePoint : _regularGameReferencePoint;
  if (!reference || !_content) return;
  // Anchors and pivot are not copied, so content and reference need matching ones for these values
  // to describe the same place.
  _content->SetAnchoredPosition(reference->anchoredPosition());
  _content->SetSizeDelta(reference->sizeDelta());
  _content->SetLocalScale(reference->localScale());
}

void FontSizeOnTablets::Adapt() {
  if (!_contentText) return;
  _contentText->fontSize =
      ScreenAspect::IsCompact(_minAspectRatioForCompact.Value()) ? _tabletGameFontSize : _regularGameFontSize;
}

void ParticleLayerScaleOnTablets::Adapt() {
  if (!_particleLayer) return;
  _particleLayer->scale = MatchValue();
}

// Set on every enabling, not once at Start as in the components above.
void AnimationSwitch::OnEnable() {
  if (_animator) _animator->SetBool(SwitchParameter, ScreenAspect::IsCompact(_minAspectRatioForCompact.Value()));
}

void ScalableLayout::Attach() {
  _scaler = nullptr;
  // The walk starts at this object and does not stop at the first hit, so the last scaler found,
  // the outermost, is kept.
  for (engine::Transform* t = &transform(); t; t = t->parent())
    if (auto scaler = t->gameObject().GetComponent<platform::ui::CanvasScaler>()) _scaler = scaler;
  // Dropping the old subscription first lets Attach be called again without leaving two callbacks.
  if (_subscription) _subscription->Dispose();
  _subscription = nullptr;
  if (!_scaler) return;
  // The callback holds a bare this, which is why OnDestroy has to dispose of the subscription. The
  // direct call after it does the first sizing, as the event only reports later changes.
  _subscription = _scaler->dimensionsChanged.Add([this] { ForceResize(); });
  ForceResize();
}

void ScalableLayout::OnDestroy() {
  if (_subscription) _subscription->Dispose();
  _subscription = nullptr;
}

void ScalableLayout::ForceResize() {
  if (!_scaler) return;
  float s = 1;
  if (!_useScalerReferenceResolution) {
    s = platform::ui::CanvasScaler::ScaleWithScreenSize(_fallbackReferenceResolution, _scaler->referenceResolution,
                                                        _scaler->screenMatchMode, _scaler->matchWidthOrHeight);
  }
  // With a canvas scale of 0.5 and s at 1, r is 2 and the two cancel to 1; with s at 0.75, r is
  // 1.5 and the net scale is 0.75. A zero canvas scale would divide by zero and a zero s would
  // collapse the content, so both leave the scale as it was.
  const float c = _scaler->transform().localScale().x;
  if (c == 0 || s == 0) return;
  // k / (c * (k / s)) with the physical-size factor k cancels to s / c.
  const float r = s / c;
  transform().SetLocalScale({r, r, r});
}

// Only the anchored position moves here; the advanced variant below copies the scale as well.
void SwitchableLayout::SwitchToRegularGameUI() {
  if (_content && _regularGameReferencePoint) _content->SetAnchoredPosition(_regularGameReferencePoint->anchoredPosition());
}

void SwitchableLayout::SwitchToDuelUI() {
  if (_content && _duelGameReferencePoint) _content->SetAnchoredPosition(_duelGameReferencePoint->anchoredPosition());
}

namespace {
void CopyPlace(RT& content, const RT& reference) {
  content.SetAnchoredPosition(reference.anchoredPosition());
  content.SetLocalScale(reference.localScale());
}
}  // namespace

void AdvancedSwitchableLayout::SwitchToRegularGameUI() {
  if (_content && _regularGameReferencePoint) CopyPlace(*_content, *_regularGameReferencePoint);
}

void AdvancedSwitchableLayout::SwitchToDuelUI() {
  // The compact point is used only if it is set; otherwise a compact screen shares the ordinary
  // duel point.
  const auto& reference = ScreenAspect::IsCompact(_minAspectRatioForCompact.Value()) && _compactDuelGameReferencePoint
                              ? _compactDuelGameReferencePoint
                              : _duelGameReferencePoint;
  if (_content && reference) CopyPlace(*_content, *reference);
}

void NestedSwitchableLayout::SwitchToRegularGameUI() {
  // Children may themselves be nested layouts, so one call can run down a whole tree; it must not
  // contain a cycle.
  for (const auto& child : _children)
    if (child) child->SwitchToRegularGameUI();
}

void NestedSwitchableLayout::SwitchToDuelUI() {
  for (const auto& child : _children)
    if (child) child->SwitchToDuelUI();
}

SignalBusSwitchableLayoutController::~SignalBusSwitchableLayoutController() { Teardown(); }

void SignalBusSwitchableLayoutController::Construct(
    std::shared_ptr<platform::di::SignalBus> signalBus,
    std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController) {
  // Must run before the members are replaced, since the old subscription has to be returned to the
  // bus that issued it. A copied component takes over only its layout, so it needs its own
  // Construct call before it reacts to signals.
  Teardown();
  _signalBus = std::move(signalBus);
  _sceneController = std::move(sceneController);
  if (_signalBus)
    _signal = _signalBus->Subscribe<SwitchLayoutSignal>([this](const SwitchLayoutSignal& signal) { OnSignal(signal); });
  if (_sceneController) _sceneDestroy = _sceneController->OnSceneDestroy().Add([this] { Teardown(); });
}

void SignalBusSwitchableLayoutController::OnSignal(const SwitchLayoutSignal& signal) {
  if (!_baseSwitchableLayout) return;
  switch (signal.Mode) {
    case LayoutModes::RegularGame:
      _baseSwitchableLayout->SwitchToRegularGameUI();
      break;
    case LayoutModes::Duels:
      _baseSwitchableLayout->SwitchToDuelUI();
      break;
    // The tutorial keeps whichever layout is in place.
    case LayoutModes::Tutorial:
      break;
  }
}

// Reached from Construct, OnDestroy, the destructor and the scene's destroy event. Clearing both
// handles makes repeated calls do nothing.
void SignalBusSwitchableLayoutController::Teardown() {
  if (_signal && _signalBus) _signalBus->Unsubscribe(_signal);
  _signal = nullptr;
  if (_sceneDestroy) _sceneDestroy->Dispose();
  _sceneDestroy = nullptr;
}

}  // namespace game::ui
