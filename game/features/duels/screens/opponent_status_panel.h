/*
 * Declares the status panel, a content view for each kind of status and the booster lists. The
 * duel states reach the panel through a small face that accepts only the bot's model. The panel
 * listens to that model, queues its statuses and passes each to the content listed for it, while a
 * shared content base handles triggers and leaves the filling to its subclasses. Copies take over
 * layout references and settings but start with no model activity, and OnCloned then points the
 * references at the clone's own parts.
 */
#pragma once
// The bot's status beside its score: each status waits its turn in a queue
// and stays up for a show time drawn from the duel configuration; fishing
// and surrender stay until the next status. Also the booster lists that the
// participant panels show.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/screens/duel_panel_sprites.h"
#include "game/ui/duel_faces.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/ui/tween.h"

namespace platform::ui {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace game::services::dynamic_assets {
class BoosterSpriteProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::duels::screens {

using Localisation = services::localisation::LocalisationDataProvider;

// One booster's icon. The booster is remembered at once, while its sprite arrives later.
class BoosterItemController final : public ui::SimpleModelViewController<BoosterTypeEnum> {
 public:
  BoosterItemController() = default;
  // The provider and the booster are not copied: a clone starts at None and needs its own
  // injection before it can load sprites.
  BoosterItemController(const BoosterItemController& other)
      : ui::SimpleModelViewController<BoosterTypeEnum>(other), _icon(other._icon) {}
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Null is accepted here, since the dependency is declared optional.
  void Construct(std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> sprites) { _sprites = std::move(sprites); }

  using ui::SimpleModelViewController<BoosterTypeEnum>::UpdateModel;
  // The small variant's sprite once loaded; a failed load keeps the icon.
  void UpdateModel(BoosterTypeEnum booster) override;
  BoosterTypeEnum Booster() const { return _booster; }

  std::shared_ptr<platform::ui::Image> _icon;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_icon); }

 private:
  std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> _sprites;
  BoosterTypeEnum _booster = BoosterTypeEnum::None;
};

// Shows boosters in a fixed set of item views. None are made or removed at run time, so the list's
// length is the most it can show.
class SimpleBoosterListController : public ui::SimpleModelViewController<std::vector<BoosterTypeEnum>> {
 public:
  SimpleBoosterListController() = default;
  SimpleBoosterListController(const SimpleBoosterListController& other)
      : ui::SimpleModelViewController<std::vector<BoosterTypeEnum>>(other), _items(other._items) {}

  using ui::SimpleModelViewController<std::vector<BoosterTypeEnum>>::UpdateModel;
  // More boosters than item views: the first ones only.
  void UpdateModel(std::vector<BoosterTypeEnum> boosters) override;
  using ui::BaseViewController::Hide;
  void Hide(bool skipAnimation) override;

  // Matched to the boosters by position. Empty slots are allowed and skipped, but a booster at
  // such a position is not shown.
  std::vector<std::shared_ptr<BoosterItemController>> _items;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Adds a backdrop that appears and disappears with the list.
class BoosterListController final : public SimpleBoosterListController {
 public:
  BoosterListController() = default;
  BoosterListController(const BoosterListController& other)
      : SimpleBoosterListController(other), _background(other._background), _backgroundColor(other._backgroundColor) {}

  void Show() override;
  using ui::BaseViewController::Hide;
  void Hide(bool skipAnimation) override;

  std::shared_ptr<platform::ui::Image> _background;
  // Black at half opacity; Show applies it again each time because Hide overwrites the image's
  // colour.
  platform::engine::Color _backgroundColor{0, 0, 0, 0.5f};

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// One waiting status, complete in itself, so showing it later doesn't need the model.
struct StatusDataEndTimePair {
  StatusData Data;
  // Game-clock seconds; 0 for a status that stays until the next.
  double EndTime = 0;
  std::vector<BoosterTypeEnum> Boosters;
};

// The common part of the status views: UpdateModel plays the show trigger and then calls Fill, and
// Hide plays the hide trigger. A new kind of status normally only overrides Fill, and OnCloned for
// its own widgets.
class OpponentStatusContent : public ui::SimpleModelViewController<StatusDataEndTimePair> {
 public:
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";

  OpponentStatusContent() = default;
  // Sprites and localisation stay behind, so a clone needs Init before it is filled.
  OpponentStatusContent(const OpponentStatusContent& other)
      : ui::SimpleModelViewController<StatusDataEndTimePair>(other), _animator(other._animator) {}

  // Called by the panel's Inject for each content in its list. The localisation may be null.
  void Init(DuelPanelSprites sprites, std::shared_ptr<Localisation> localisation);

  using ui::SimpleModelViewController<StatusDataEndTimePair>::UpdateModel;
  void UpdateModel(StatusDataEndTimePair entry) override;
  using ui::BaseViewController::Hide;
  void Hide(bool skipAnimation) override;
  std::shared_ptr<platform::engine::Sprite> GetFishSprite(int16_t fishId) const { return _sprites.GetFishSprite(fishId); }

  std::shared_ptr<platform::ui::Animator> _animator;

 protected:
  // Subclasses that override this must call it, or their clone would trigger the source's
  // animator.
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
  // Does nothing by default, which suits contents whose look never depends on the entry.
  virtual void Fill(const StatusDataEndTimePair&) {}
  // Null with the warning when the status has no throw.
  const DuelRodThrowDTO* ActionOrWarn(const StatusDataEndTimePair& entry) const;
  std::string FishName(int16_t fishId) const;
  // Does nothing when the layout has no image for it.
  void SetFishImage(const std::shared_ptr<platform::ui::Image>& image, int16_t fishId) const;

  std::shared_ptr<Localisation> _localisation;
  DuelPanelSprites _sprites;
};

// Adds nothing to the base: it only plays the show and hide triggers.
class WaitingStatusContent final : public OpponentStatusContent {};

// Shows how good the cast was, its bonus and the picture for the lure's id.
class CastStatusContent final : public OpponentStatusContent {
 public:
  // A localisation key with a marker that TitleKey fills in. The finished texts, such as "Rival
  // Nice Cast", are what gets looked up, so changing a word here changes the key.
  static constexpr const char* CastStatusTitleKey = "Rival [BONUS]Cast";
  static constexpr const char* CastStatusNiceKey = "Nice ";
  static constexpr const char* CastStatusGreatKey = "Great ";
  static constexpr const char* CastStatusPerfectKey = "Perfect ";

  CastStatusContent() = default;
  CastStatusContent(const CastStatusContent& other);
  std::shared_ptr<platform::ui::Text> _title, _castResult;
  std::shared_ptr<platform::ui::Image> _fishImage;
  static std::string TitleKey(int16_t botBaitBonusId);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Fill(const StatusDataEndTimePair& entry) override;
};

// Fishing and Escaped show the fish the bot's lure is after.
class FishingStatusContent : public OpponentStatusContent {
 public:
  FishingStatusContent() = default;
  FishingStatusContent(const FishingStatusContent& other);
  std::shared_ptr<platform::ui::Text> _fishName;
  std::shared_ptr<platform::ui::Image> _fishImage;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Fill(const StatusDataEndTimePair& entry) override;
};
// Filled exactly like the fishing status, but a type of its own, so a layout can give it separate
// widgets and animation.
class EscapedStatusContent final : public FishingStatusContent {};

// The one content that reads the fish and the points from the throw, and so differs from the views
// that go by the lure.
class CaughtStatusContent final : public OpponentStatusContent {
 public:
  CaughtStatusContent() = default;
  CaughtStatusContent(const CaughtStatusContent& other);
  std::shared_ptr<platform::ui::Text> _fishName, _points;
  std::shared_ptr<platform::ui::Image> _fishImage;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Fill(const StatusDataEndTimePair& entry) override;
};

// Has no Fill: the panel writes the message during injection, and showing the status only plays
// the trigger.
class SurrenderedStatusContent final : public OpponentStatusContent {
 public:
  // Serves as the localisation key and, without localisation, as the text itself.
  static constexpr const char* SurrenderKey = "It was at this moment he knew...";
  SurrenderedStatusContent() = default;
  SurrenderedStatusContent(const SurrenderedStatusContent& other)
      : OpponentStatusContent(other), _message(other._message) {}
  std::shared_ptr<platform::ui::Text> _message;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    OpponentStatusContent::OnCloned(map);
    map.Remap(_message);
  }
};

// Ties a status to the view that shows it. The panel goes through the whole list, so two pairs
// with one status would both be shown.
struct BotStatusContentPair {
  BotStatus Status = BotStatus::Thinks;
  std::shared_ptr<OpponentStatusContent> Content;
};

// Plays the bot's statuses one after another and moves the panel in and out. The two are
// independent: moving doesn't touch the queue, and a status can change while the panel slides.
class OpponentStatusController final : public ui::ModelViewController<std::shared_ptr<BotDuelParticipantModel>> {
 public:
  // Game-clock seconds with fraction, and the show time of a passing status.
  using Clock = std::function<double()>;
  using ShowTime = std::function<double()>;
  // Decides two things that must agree: such a status gets an end time of 0, and its routine
  // doesn't wait for one.
  static bool IsPermanent(BotStatus status) { return status == BotStatus::Fishing || status == BotStatus::Surrendered; }

  OpponentStatusController() = default;
  // Copies references, timings and the two functions, but not the queue, routine, subscription or
  // tweens, so a clone never shares running work with its source.
  OpponentStatusController(const OpponentStatusController& other);
  ~OpponentStatusController() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  void MoveIn();
  void MoveOut();
  // Slides and fades to the given targets after the delay, replacing any move under way.
  void StartMove(float toPosX, float toAlpha, float delay);

  // The duel configuration's bounds, both included.
  static double DrawShowTime();

  std::shared_ptr<platform::engine::RectTransform> _movable;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::vector<BotStatusContentPair> _contents;
  // Used for the slide and the fade alike, so both finish together.
  float _moveDuration = 0.3f;
  float _moveInDelay = 0;
  float _moveOutDelay = 0;
  // When empty, the real clock is used.
  Clock _now;
  // Asked once for each passing status. If it is emptied, a show time of 0 is taken.
  ShowTime _showTime = &DrawShowTime;

  // The status on show is not counted: three passing statuses that arrive at an idle panel leave 2
  // here.
  size_t QueuedCount() const { return _queue.size(); }
  // Also false while a permanent status stays on screen, because its routine ends as soon as the
  // content is up.
  bool ShowRunning() const { return _showRoutine.IsRunning(); }

 protected:
  void SubscribeToModel() override;
  void UnsubscribeFromModel() override;
  // Assigning and clearing both drop whatever was waiting, so no entry of the former model is
  // shown afterwards.
  void OnDataAssigned() override { Restart(); }
  void OnDataCleared() override { Restart(); }
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  void OnStatusDataChanged();
  double GetNextEndTime(BotStatus status);
  double Now() const;
  void ShowNext();
  platform::engine::Routine ShowRoutine(StatusDataEndTimePair entry);
  // Only one routine reads the queue: a new model's statuses never wait
  // behind, or run beside, the last model's.
  void Restart();

  // Oldest first; new entries go to the back, in the order of their arrival.
  std::deque<StatusDataEndTimePair> _queue;
  platform::engine::RoutineHandle _showRoutine;
  // The end of the latest entry in the chain, or 0 when the next status has to start from the
  // current time.
  double _lastEndTime = 0;
  platform::DisposablePtr _statusSubscription;
  platform::ui::TweenPtr _moveTween, _fadeTween;
};

// The face the duel states hold; the bot's model only, any other is none.
class OpponentStatusFace final : public ui::IDuelParticipantController {
 public:
  // The view must not be null, as the calls below go straight through to it.
  explicit OpponentStatusFace(std::shared_ptr<OpponentStatusController> view) : _view(std::move(view)) {}
  void AssignData(std::shared_ptr<player_state::IDuelParticipantModel> participant) override {
    // The cast gives null for a participant that isn't the bot's model, and that null is what the
    // view is assigned.
    _view->AssignData(std::dynamic_pointer_cast<BotDuelParticipantModel>(participant));
  }
  void ClearData() override { _view->ClearData(); }
  void MoveIn() override { _view->MoveIn(); }
  void MoveOut() override { _view->MoveOut(); }
  const std::shared_ptr<OpponentStatusController>& View() const { return _view; }

 private:
  // Shared, so the view object lives at least as long as this face.
  std::shared_ptr<OpponentStatusController> _view;
};

}  // namespace game::features::duels::screens
