#pragma once
// The horizontal card carousel of the cards menu: a row of pooled card views,
// each bound to one card record, laid out along two curves around a
// fractional scroll position. The player drags the row; the speed at release
// throws it on by whole cards, and a snap settles on one card and names it.
// Single cards are added, removed and rebound while the menu is open.
//
// Positions: s = scroll offset / card width is the card in front; higher
// positions lie to the left, so dragging right brings them forward.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/features/cards_menu/cards_fader.h"
#include "game/player_state/cards/base_card_data.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/cards/card_list_faces.h"
#include "game/ui/view_controllers.h"
#include "libs/foundation/log.h"
#include "platform/async/task.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

// One drag step: the pointer's horizontal movement and the unscaled frame time.
struct ScrollDeltaInfo {
  float DeltaX = 0;
  float DeltaTime = 0;
};

namespace detail {
// The sum of the per-step speeds of the newest samples that fit in `period`
// seconds; the samples are used up. A step without time has no speed.
float CalculateScrollVelocity(std::deque<ScrollDeltaInfo>& samples, float period);
// Cards nearer `activeId` go over farther ones; of two at one distance the
// higher position goes over.
void SetActiveCardToFront(const std::vector<platform::engine::Transform*>& views, int32_t activeId);
// The position in front for the fractional position `s`: clamped to the row,
// halves to even.
int32_t FrontPosition(float s, int32_t count);
std::string UnqualifiedTypeName(const std::type_info& type);
[[noreturn]] void ThrowInvalidListClick(const ui::BaseCardView* view, const std::string& expected);
}  // namespace detail

template <class TView, class TData>
class CardListController : public ui::BaseAsyncView, public ui::ICardListViews {
  static_assert(std::is_base_of_v<ui::BaseCardView, TView>);
  static_assert(std::is_base_of_v<player_state::BaseCardData, TData>);

 public:
  using DataPtr = std::shared_ptr<const TData>;
  using ViewPtr = std::shared_ptr<TView>;
  using Pool = platform::di::MemoryPool<TView>;
  // Which view shows which record, in the row's order.
  using Binder = std::vector<std::pair<DataPtr, ViewPtr>>;

  CardListController() = default;
  // A copy (Instantiate) keeps the editor values; its row starts empty.
  CardListController(const CardListController& other)
      : BaseAsyncView(other),
        ICardListViews(other),
        _cardsRoot(other._cardsRoot),
        _cardsEventTrigger(other._cardsEventTrigger),
        _cardsPositionScaleCurve(other._cardsPositionScaleCurve),
        _cardsSizeScaleCurve(other._cardsSizeScaleCurve),
        _minPostScrollDuration(other._minPostScrollDuration),
        _postScrollCardDurationDelta(other._postScrollCardDurationDelta),
        _maxPostScrollDurationDelta(other._maxPostScrollDurationDelta),
        _scrollBufferingPeriod(other._scrollBufferingPeriod),
        _cardWidthMultiplierForScrollOffset(other._cardWidthMultiplierForScrollOffset),
        _immediateScrollDuration(other._immediateScrollDuration) {}

  platform::Event<> OnDragBegin;
  platform::Event<> OnDragEnd;
  // A card became the selected one: its position and its record.
  platform::Event<int32_t, const DataPtr&> OnIdxChanged;
  // The row was laid out anew after a full rebuild.
  platform::Event<> OnCardListUpdated;

  // While set, drags and taps on cards do nothing.
  bool LockMoveInput = false;
  int32_t ActiveId = 0;

  // Editor-set.
  std::shared_ptr<platform::engine::RectTransform> _cardsRoot;
  std::shared_ptr<platform::ui::EventTrigger> _cardsEventTrigger;
  // P(d): how far a card d card widths away is pulled towards the front.
  platform::engine::AnimationCurve _cardsPositionScaleCurve;
  // S(d): the scale of a card d card widths away.
  platform::engine::AnimationCurve _cardsSizeScaleCurve;
  float _minPostScrollDuration = 0.1f;
  float _postScrollCardDurationDelta = 0.1f;
  float _maxPostScrollDurationDelta = 0.1f;
  float _scrollBufferingPeriod = 0.05f;
  float _cardWidthMultiplierForScrollOffset = 30;
  float _immediateScrollDuration = 0.1f;

  // Once. A carousel that is not scrollable never moves by input.
  virtual void Construct(std::shared_ptr<ICardsFader> cardsFader, std::shared_ptr<Pool> memoryPool, bool scrollable = true,
                         bool fadeable = true) {
    _cardsFader = std::move(cardsFader);
    _cardFactory = std::move(memoryPool);
    _scrollable = scrollable;
    _fadeable = fadeable;
    if (!_scrollable || !_cardsEventTrigger) return;
    using Type = platform::ui::EventTriggerType;
    using Data = platform::ui::PointerEventData;
    _cardsEventTrigger->triggers.push_back({Type::BeginDrag, [this](Data& data) { OnBeginDragHandler(data); }});
    _cardsEventTrigger->triggers.push_back({Type::Drag, [this](Data& data) { OnDragHandler(data); }});
    _cardsEventTrigger->triggers.push_back({Type::EndDrag, [this](Data& data) { OnEndDragHandler(data); }});
  }

  // Rebuilds the row for `models` with `activeId` in front; raises no
  // OnIdxChanged. With no records the row is emptied.
  virtual platform::async::Task<> SetCardsAsync(std::vector<DataPtr> models, int32_t activeId) {
    auto self = platform::engine::SharedOf(*this);
    _models = models;
    _modelViewBinder.clear();
    SetCardsAmount(static_cast<int32_t>(models.size()));
    for (size_t i = 0; i < models.size(); ++i) {
      _modelViewBinder.emplace_back(models[i], _cardsPool[i]);
      co_await BindCardAsync(_cardsPool[i], models[i]);
    }
    ResetRotations();
    ActiveId = activeId;
    InitialCardsSetup();
    OnOnCardListViewsUpdated();
  }

  // An error line, and nothing else, when a card of that item is shown already.
  platform::async::Task<> AddCardAsync(DataPtr model) {
    auto self = platform::engine::SharedOf(*this);
    if (FindEquivalent(model) != _modelViewBinder.end()) {
      Orvendal::Logger::Log::Error("Can not add card {0}, equivalent model is bound already", model->ToString());
      co_return;
    }
    _models.push_back(model);
    auto view = AddCardView();
    _modelViewBinder.emplace_back(model, view);
    co_await BindCardAsync(view, model);
    OnOnCardListViewsUpdated();
  }
  // An error line, and nothing else, when no card of that item is shown.
  platform::async::Task<> RemoveCardAsync(DataPtr model) {
    const auto bound = FindEquivalent(model);
    if (bound == _modelViewBinder.end()) {
      Orvendal::Logger::Log::Error("Can not remove card {0}, no equivalent model is bound yet", model->ToString());
      return platform::async::Task<>::CompletedTask();
    }
    const DataPtr record = bound->first;
    const ViewPtr view = bound->second;
    _modelViewBinder.erase(bound);
    EraseModel(record);
    RemoveCardView(view);
    return platform::async::Task<>::CompletedTask();
  }
  // An error line, and nothing else, when no card of that item is shown.
  platform::async::Task<> UpdateCardAsync(DataPtr model) {
    auto self = platform::engine::SharedOf(*this);
    const auto bound = FindEquivalent(model);
    if (bound == _modelViewBinder.end()) {
      Orvendal::Logger::Log::Error("Can not update card {0}, no equivalent model is bound yet", model->ToString());
      co_return;
    }
    const DataPtr previous = bound->first;
    const ViewPtr view = bound->second;
    bound->first = model;
    for (auto& record : _models)
      if (player_state::SameCard(record, previous)) {
        record = model;
        break;
      }
    co_await BindCardAsync(view, model);
    OnOnCardListViewsUpdated();
  }

  // Lets the card show its equipped glow, take taps and its record; done at once.
  virtual platform::async::Task<> BindCardAsync(ViewPtr cardView, DataPtr cardData) {
    cardView->AllowEquipIndicator();
    cardView->AllowClickable();
    cardView->SetData(std::move(cardData));
    return platform::async::Task<>::CompletedTask();
  }

  // Every view back to the pool; the records stay until the next rebuild.
  void FreeCards() {
    for (const auto& view : std::exchange(_cardsPool, {})) ReturnView(view);
    _modelViewBinder.clear();
    UpdateMaxScrollOffset();
  }

  // None outside the row.
  std::shared_ptr<ui::BaseCardView> GetCardController(int32_t localCardId) const {
    if (localCardId < 0 || static_cast<size_t>(localCardId) >= _cardsPool.size()) return nullptr;
    return _cardsPool[static_cast<size_t>(localCardId)];
  }
  // The view bound to the record at `localId`; none when there is none.
  ViewPtr GetCardByLocalId(int32_t localId) const {
    if (localId < 0 || static_cast<size_t>(localId) >= _models.size()) return nullptr;
    const auto bound = FindEquivalent(_models[static_cast<size_t>(localId)]);
    return bound == _modelViewBinder.end() ? nullptr : bound->second;
  }

  // Card `id` in front at once, without an event.
  void JumpToCard(int32_t id) {
    SetScrollListOffset(CardWidth() * static_cast<float>(id));
    SetActiveCardToFront(id);
    UpdatePositions();
    ResetRotations();
  }
  void JumpToId(int32_t id) { SetScrollListOffset(CardWidth() * static_cast<float>(id)); }
  // Scrolls smoothly to card `id`, then snaps there (which names it).
  void ScrollToCard(int32_t id) {
    _dragDeltaBuffer.clear();
    _scrollVelocity = detail::CalculateScrollVelocity(_dragDeltaBuffer, _scrollBufferingPeriod);
    StopRoutine(_postScrollRoutine);
    StopRoutine(_tapScrollRoutine);
    _tapScrollRoutine = StartRoutine(TapScroll(id));
  }

  virtual void InitialCardsSetup() {
    _cachedCardWidth = GetCardWidth();
    JumpToCard(ActiveId);
    OnCardListUpdated();
  }
  virtual void SetCardsAmount(int32_t amount) {
    while (static_cast<int32_t>(_cardsPool.size()) < amount) AddCard();
    while (static_cast<int32_t>(_cardsPool.size()) > std::max(amount, 0)) {
      auto view = _cardsPool.back();
      _cardsPool.pop_back();
      ReturnView(view);
    }
    UpdateMaxScrollOffset();
  }
  void AddCardsToPool(int32_t amount) {
    for (int32_t i = 0; i < amount; ++i) AddCard();
  }

  // Lays the row out for the current scroll position.
  virtual void UpdatePositions() {
    const float w = CardWidth();
    if (_cardsPool.empty() || w <= 0) return;
    const float s = _listScrollOffset / w;
    for (size_t i = 0; i < _cardsPool.size(); ++i) {
      auto rect = _cardsPool[i]->RectTransform();
      const float d = static_cast<float>(i) - s;
      const float distance = std::abs(d);
      const float scale = _cardsSizeScaleCurve.Evaluate(distance);
      rect->SetLocalScale({scale, scale, scale});
      const float sign = d >= 0 ? 1.0f : -1.0f;
      const float x = w * _cardsPositionScaleCurve.Evaluate(distance) * sign - w * d;
      const float y = scale * (-0.5f * rect->rect().height);
      rect->SetAnchoredPosition({x, y});
    }
    const int32_t count = static_cast<int32_t>(_cardsPool.size());
    const float clamped = std::clamp(s, 0.0f, static_cast<float>(count - 1));
    SetActiveCardToFront(detail::FrontPosition(s, count));
    if (_fadeable && _cardsFader) _cardsFader->Fade(RightToLeft(), clamped);
  }

  virtual void OnOnCardListViewsUpdated() { OnCardListViewsUpdated(Binding()); }

  void SetScrollListOffset(float value) { _listScrollOffset = ClampScrollListOffset(value); }
  float ClampScrollListOffset(float position) const { return std::clamp(position, 0.0f, std::max(_maxScrollOffset, 0.0f)); }
  int32_t ClampCardIdToListBounds(int32_t cardId) const {
    if (_cardsPool.empty()) return 0;
    return std::clamp(cardId, 0, static_cast<int32_t>(_cardsPool.size()) - 1);
  }

  const Binder& DataToViewBinder() const { return _modelViewBinder; }
  const std::shared_ptr<platform::engine::RectTransform>& CardsRoot() const { return _cardsRoot; }
  ui::CardViewBinding Binding() const override {
    ui::CardViewBinding binding;
    binding.reserve(_modelViewBinder.size());
    for (const auto& [record, view] : _modelViewBinder) binding.emplace_back(record, view);
    return binding;
  }

  // The row as it stands.
  const std::vector<ViewPtr>& Views() const { return _cardsPool; }
  const std::vector<DataPtr>& Models() const { return _models; }
  float ScrollOffset() const { return _listScrollOffset; }
  float MaxScrollOffset() const { return _maxScrollOffset; }
  float CachedCardWidth() const { return _cachedCardWidth; }
  bool IsScrolling() const { return _isScrolling; }
  bool IsSnapping() const { return _postScrollRoutine.IsRunning(); }
  bool IsTapScrolling() const { return _tapScrollRoutine.IsRunning(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseAsyncView::OnCloned(map);
    map.Remap(_cardsRoot);
    map.Remap(_cardsEventTrigger);
  }
  void OnDestroy() override {
    BaseAsyncView::OnDestroy();
    for (auto& [view, subscription] : _clickSubscriptions) subscription->Dispose();
    _clickSubscriptions.clear();
  }

  std::shared_ptr<ICardsFader> _cardsFader;
  std::shared_ptr<Pool> _cardFactory;

 private:
  void OnBeginDragHandler(platform::ui::PointerEventData&) { OnDragBegin(); }
  void OnDragHandler(platform::ui::PointerEventData& data) {
    if (LockMoveInput) return;
    SetScrollListOffset(_listScrollOffset + data.delta.x);
    _dragDeltaBuffer.push_back({data.delta.x, platform::engine::Time::unscaledDeltaTime()});
    UpdatePositions();
    StopRoutine(_postScrollRoutine);
    _isScrolling = true;
  }
  void OnEndDragHandler(platform::ui::PointerEventData& data) {
    if (LockMoveInput) return;
    OnDragEnd();
    _dragDeltaBuffer.push_back({data.delta.x, platform::engine::Time::unscaledDeltaTime()});
    _scrollVelocity = detail::CalculateScrollVelocity(_dragDeltaBuffer, _scrollBufferingPeriod);
    StartSnap();
    _isScrolling = false;
  }

  void OnCardClicked(ui::BaseCardView* view) {
    if (!dynamic_cast<TView*>(view)) detail::ThrowInvalidListClick(view, detail::UnqualifiedTypeName(typeid(TView)));
    if (_isScrolling || LockMoveInput) return;
    const auto found = std::find_if(_cardsPool.begin(), _cardsPool.end(), [view](const ViewPtr& v) { return v.get() == view; });
    if (found == _cardsPool.end()) return;
    const auto id = static_cast<int32_t>(found - _cardsPool.begin());
    if (_scrollable) {
      ScrollToCard(id);
      return;
    }
    ActiveId = id;
    RaiseIdxChanged();
  }

  void RaiseIdxChanged() {
    if (ActiveId < 0 || static_cast<size_t>(ActiveId) >= _models.size()) return;
    const DataPtr record = _models[static_cast<size_t>(ActiveId)];
    OnIdxChanged(ActiveId, record);
  }

  void StartSnap() {
    StopRoutine(_postScrollRoutine);
    _postScrollRoutine = StartRoutine(PostScroll());
  }

  // Settles on one card: the nearest, thrown on by the release speed.
  platform::engine::Routine PostScroll() {
    const float w = CardWidth();
    if (_cardsPool.empty() || w <= 0) co_return;
    int32_t base = ClampCardIdToListBounds(static_cast<int32_t>(_listScrollOffset / w));
    if (std::fmod(_listScrollOffset, w) / w >= 0.5f) ++base;
    const auto thrown = static_cast<int32_t>(_scrollVelocity / (w * _cardWidthMultiplierForScrollOffset));
    ActiveId = ClampCardIdToListBounds(base + thrown);
    RaiseIdxChanged();
    const float duration = std::clamp(
        _minPostScrollDuration + _postScrollCardDurationDelta * static_cast<float>(std::abs(ActiveId - base)), 0.0f,
        _maxPostScrollDurationDelta);
    const float start = _listScrollOffset;
    const float distance = w * static_cast<float>(ActiveId) - start;
    float timeLeft = duration;
    while (timeLeft > 0) {
      timeLeft -= platform::engine::Time::deltaTime();
      SetScrollListOffset(start + distance * (1 - timeLeft / duration));
      UpdatePositions();
      co_yield nullptr;
    }
    SetActiveCardToFront(ActiveId);
    SetScrollListOffset(w * static_cast<float>(ActiveId));
    UpdatePositions();
  }

  // Moves to card `id` over the tap-scroll duration, then snaps.
  platform::engine::Routine TapScroll(int32_t id) {
    const float target = CardWidth() * static_cast<float>(id);
    const float duration = _immediateScrollDuration;
    float timeLeft = duration;
    while (timeLeft > 0) {
      const float dt = platform::engine::Time::deltaTime();
      timeLeft -= dt;
      SetScrollListOffset(_listScrollOffset + (target - _listScrollOffset) / duration * dt);
      UpdatePositions();
      co_yield nullptr;
    }
    SetScrollListOffset(target);
    StartSnap();
    _tapScrollRoutine = {};
  }

  void SetActiveCardToFront(int32_t activeId) {
    if (!_scrollable || _cardsPool.empty()) return;
    std::vector<platform::engine::Transform*> views;
    views.reserve(_cardsPool.size());
    for (const auto& view : _cardsPool) views.push_back(&view->transform());
    detail::SetActiveCardToFront(views, activeId);
  }

  // The views by their world position, right to left; ties keep the row's order.
  std::vector<std::shared_ptr<ui::BaseCardView>> RightToLeft() const {
    std::vector<std::shared_ptr<ui::BaseCardView>> views(_cardsPool.begin(), _cardsPool.end());
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
      return a->transform().position().x > b->transform().position().x;
    });
    return views;
  }

  typename Binder::iterator FindEquivalent(const DataPtr& model) {
    if (!model) throw platform::ArgumentNullException("model");
    return std::find_if(_modelViewBinder.begin(), _modelViewBinder.end(),
                        [&](const auto& bound) { return bound.first->ItemId == model->ItemId; });
  }
  typename Binder::const_iterator FindEquivalent(const DataPtr& model) const {
    return const_cast<CardListController*>(this)->FindEquivalent(model);
  }
  void EraseModel(const DataPtr& record) {
    const auto found = std::find_if(_models.begin(), _models.end(),
                                    [&](const DataPtr& candidate) { return player_state::SameCard(candidate, record); });
    if (found != _models.end()) _models.erase(found);
  }

  // One view from the pool at the end of the row, anchored at its bottom centre.
  ViewPtr AddCard() {
    auto view = _cardFactory->Spawn();
    view->transform().SetParent(_cardsRoot.get(), false);
    view->gameObject().SetActive(true);
    _clickSubscriptions[view.get()] = view->Clicked.Add([this](ui::BaseCardView* clicked) { OnCardClicked(clicked); });
    _cardsPool.push_back(view);
    auto rect = view->RectTransform();
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    return view;
  }
  ViewPtr AddCardView() {
    auto view = AddCard();
    UpdateMaxScrollOffset();
    return view;
  }
  void RemoveCardView(const ViewPtr& view) {
    const auto found = std::find(_cardsPool.begin(), _cardsPool.end(), view);
    if (found != _cardsPool.end()) _cardsPool.erase(found);
    ReturnView(view);
    UpdateMaxScrollOffset();
  }
  void ReturnView(const ViewPtr& view) {
    const auto subscription = _clickSubscriptions.find(view.get());
    if (subscription != _clickSubscriptions.end()) {
      subscription->second->Dispose();
      _clickSubscriptions.erase(subscription);
    }
    _cardFactory->Despawn(view);
  }

  void ResetRotations() {
    for (const auto& view : _cardsPool) view->transform().SetLocalRotation(platform::engine::Quaternion::identity());
  }
  // The width of the first view's rectangle; 0 without views.
  float GetCardWidth() const { return _cardsPool.empty() ? 0.0f : _cardsPool.front()->RectTransform()->rect().width; }
  // The width taken at layout time, else the first view's (a row that was
  // empty at its rebuild takes it from its first added card).
  float CardWidth() {
    if (_cachedCardWidth <= 0) _cachedCardWidth = GetCardWidth();
    return _cachedCardWidth;
  }
  void UpdateMaxScrollOffset() {
    const float width = _cachedCardWidth > 0 ? _cachedCardWidth : GetCardWidth();
    _maxScrollOffset = width * static_cast<float>(_cardsPool.size());
  }

  float _scrollVelocity = 0;
  float _listScrollOffset = 0;
  float _maxScrollOffset = 0;
  std::vector<ViewPtr> _cardsPool;
  platform::engine::RoutineHandle _postScrollRoutine;
  platform::engine::RoutineHandle _tapScrollRoutine;
  Binder _modelViewBinder;
  std::deque<ScrollDeltaInfo> _dragDeltaBuffer;
  float _cachedCardWidth = 0;
  bool _isScrolling = false;
  bool _scrollable = true;
  bool _fadeable = true;
  std::vector<DataPtr> _models;
  std::unordered_map<const ui::BaseCardView*, platform::DisposablePtr> _clickSubscriptions;
};

}  // namespace game::features::cards_menu
