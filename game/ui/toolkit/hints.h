/*
 * Declares what a caller asks for, the view that displays it and the service that joins the two. A
 * HintData is one request; HintService files it with a weak link to its element and a view taken
 * from one of two pools. The views are parented to ViewHighlightComponent, whose border the
 * service passes on through IHintService, where IntentsConstants reads it.
 */
#pragma once
// Hint bubbles beside elements: one per element, light or dark, with a
// priority that decides whether a later request may replace what a bubble
// shows; and the standard gaps tutorial code passes as indents.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/view_controllers.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

enum class HintType { Light = 0, Dark = 1 };
// The service casts these numbers to OffsetPosition when it places a bubble, so the two enums have
// to stay in step.
enum class TextPosition { Up = 0, Right = 1, Down = 2, Left = 3, Center = 4 };
enum class TextAnchorPosition { Down = 0, Center = 1 };

class HintData {
 public:
  // Already localised; rich-text tags are kept as given.
  std::string Text;
  TextPosition Position = TextPosition::Up;
  ::game::ui::HintType HintType = ::game::ui::HintType::Light;
  platform::ui::TextAlignment TextAlign = platform::ui::TextAlignment::Center;
  // When unset, the text stays where the growth step put it.
  std::optional<TextAnchorPosition> AnchorPosition;
  float Indent = 0;
  bool ShowBack = true;
  // A smaller number wins.
  int Priority = 0;
  // Comes on top of the base size, fixed or measured: a SizeDelta of (210, 145) with (10, 5) here
  // gives 220 by 150.
  std::optional<platform::engine::Vector2> ExpandSize;
  // When unset, the bubble is fitted to its text.
  std::optional<platform::engine::Vector2> SizeDelta;
  // Zero and negative values are ignored. With SizeDelta set, this changes the letters but not the
  // bubble, because the fixed size is applied afterwards.
  std::optional<float> FontSize;
  // When false, ArrowPosition is not read, and an arrow left showing on a reused view is switched
  // off.
  bool ArrowEnable = false;
  ::game::ui::ArrowPosition ArrowPosition = ::game::ui::ArrowPosition::Up;
};

// The widgets may be missing, in which case the setters for them do nothing. The view's own
// RectTransform is required: the sizing methods use it without a check.
class HintItemView final : public BaseViewController {
 public:
  // Scene content.
  std::shared_ptr<platform::ui::Image> _background;
  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<platform::engine::RectTransform> _arrow;

  HintItemView() = default;
  // The hide subscription is left out, so a clone starts with no handler. The widget pointers
  // still name the source's children until OnCloned runs.
  HintItemView(const HintItemView& other)
      : BaseViewController(other), _background(other._background), _text(other._text), _arrow(other._arrow) {}

  void SetBackgroundEnable(bool enabled);
  void SetText(const std::string& text);
  void SetTextAlign(platform::ui::TextAlignment align);
  void UpdateSizeDelta(platform::engine::Vector2 size);
  void UpdateSizeDeltaByText();
  void ChangeTextSize(float fontSize);
  void ExpandSize(platform::engine::Vector2 size);
  void SetTextAnchorPosition(TextAnchorPosition anchor);
  void SetEnableArrow(bool status);
  void SetArrowPosition(ArrowPosition position);
  // Replaces any earlier one; runs when a hide starts.
  void SetHideStartHandler(std::function<void()> handler);
  std::shared_ptr<platform::engine::RectTransform> Rect() const;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Kept so that the old handler can be disposed of before a new one is added.
  platform::DisposablePtr _hideStart;
};

class HintsPool : public platform::di::MemoryPool<HintItemView> {};

// The layer every bubble lives under.
class ViewHighlightComponent final : public BaseViewController {
 public:
  // The border is half this rectangle's width: 80 wide gives 40. Without the rectangle it is zero.
  std::shared_ptr<platform::engine::RectTransform> _border;
  ViewHighlightComponent() = default;
  ViewHighlightComponent(const ViewHighlightComponent& other) : BaseViewController(other), _border(other._border) {}
  float Border() const { return _border ? _border->sizeDelta().x * 0.5f : 0.0f; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_border); }
};

class IHintService {
 public:
  virtual ~IHintService() = default;
  virtual void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& rect, const std::shared_ptr<HintData>& data) = 0;
  virtual void HideHint(const platform::engine::RectTransform& rect) = 0;
  // The default limit is the largest int, which no priority can exceed, so nothing is kept.
  virtual void HideAllHints(int excludeHigherThanPriority = std::numeric_limits<int>::max()) = 0;
  // Bubbles already on screen stay, and hiding them still works.
  virtual void LockNewHintsAppearing() = 0;
  virtual void UnlockNewHintsAppearing() = 0;
  virtual bool CheckHintIsActive(const platform::engine::RectTransform& rect) const = 0;
  // `rect` must have a bubble.
  virtual std::shared_ptr<platform::engine::RectTransform> GetHintRectTransform(const platform::engine::RectTransform& rect) const = 0;
  virtual std::shared_ptr<platform::engine::RectTransform> GetHighlightRect() const = 0;
  virtual float Border() const = 0;
};

// All three constructor arguments have to be non-null, since the service uses them without a
// check.
class HintService final : public IHintService {
 public:
  HintService(std::shared_ptr<HintsPool> lightHintsPool, std::shared_ptr<HintsPool> darkHintsPool,
              std::shared_ptr<ViewHighlightComponent> viewHighlightComponent);
  ~HintService() override;

  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& rect, const std::shared_ptr<HintData>& data) override;
  void HideHint(const platform::engine::RectTransform& rect) override;
  void HideAllHints(int excludeHigherThanPriority = std::numeric_limits<int>::max()) override;
  void LockNewHintsAppearing() override { _hintsAppearingLocked = true; }
  void UnlockNewHintsAppearing() override { _hintsAppearingLocked = false; }
  bool CheckHintIsActive(const platform::engine::RectTransform& rect) const override;
  std::shared_ptr<platform::engine::RectTransform> GetHintRectTransform(const platform::engine::RectTransform& rect) const override;
  std::shared_ptr<platform::engine::RectTransform> GetHighlightRect() const override;
  float Border() const override { return _viewHighlightComponent->Border(); }

  // An object without a RectTransform gives ShowHint a null rect, and nothing is shown.
  void HighlightUiElement(const platform::engine::GameObject& object, const std::shared_ptr<HintData>& data);
  void HighlightText(const platform::engine::RectTransform& rect);
  void UnhighlightText(const platform::engine::RectTransform& rect);
  // Unlike ActiveTexts, this also counts entries whose element is gone.
  int HintCount() const { return static_cast<int>(_activeHints.size()); }
  // The texts of the hints on screen whose element still exists, oldest first.
  std::vector<std::string> ActiveTexts() const;

 private:
  // The weak link means a hint does not keep its element alive, while the view and the data are
  // shared and stay valid as long as the entry.
  struct Entry {
    std::weak_ptr<platform::engine::RectTransform> element;
    std::shared_ptr<HintData> Data;
    std::shared_ptr<HintItemView> View;
  };
  // The result points into _activeHints, so adding or removing an entry makes it invalid.
  Entry* Find(const platform::engine::RectTransform& rect);
  const Entry* Find(const platform::engine::RectTransform& rect) const;
  void SetBackground(const platform::engine::RectTransform& rect, bool enabled);

  std::shared_ptr<HintsPool> _lightHintsPool;
  std::shared_ptr<HintsPool> _darkHintsPool;
  std::shared_ptr<ViewHighlightComponent> _viewHighlightComponent;
  std::vector<Entry> _activeHints;
  bool _hintsAppearingLocked = false;
  // Hide handlers hold this weakly. It expires with the service, and a handler that finds it
  // expired returns before touching any member.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The standard gaps, from the arrow's size, the indents rectangle and the
// hint layer's border.
class IntentsConstants {
 public:
  // Works the gaps out once; if the arrow, the rectangle or the border changes size later, a new
  // object is needed.
  IntentsConstants(const ArrowsUiHighlightController& arrows, const IHintService& hints,
                   platform::engine::RectTransform& indentsRect);
  // The indents rectangle's height plus the border.
  float Indent = 100;
  float HintBorder = 40;
  // Both heights, the rectangle's and the arrow's, plus the border.
  float IndentWithArrow = 200;
  // The arrow's height plus the border.
  float ArrowIndent = 100;
};

// Ready-made bubble content: a fixed size of the type SizeDelta takes, and a text that already
// carries its own line breaks and tags.
struct HintConstants {
  static constexpr platform::engine::Vector2 LureInfoChestSize{210, 145};
  static constexpr const char* LureInfoChestLocalization =
      "<sprite=5>\nOpen <#0000FF>lure boxes</color>\nto unlock this\n<#0000FF>lure";
};

}  // namespace game::ui
