/*
 * Declares a tree of views and the plain structs that pass data down it. The screen owns two
 * participant views, a table and a set of cards; the table owns rows and totals, and each row owns
 * a points view per side. The views follow one cloning pattern: the copy constructor copies widget
 * pointers, then OnCloned redirects them to the clone's own children. Injected services are left
 * out of the copies and arrive again through Inject. Widget pointers may be null, and the code
 * tests them before use.
 */
#pragma once
// The result screen of a Simple duel: the base screen with both sides, the
// duel's lure, a won or lost claim decoration and the head-to-head table of
// the fish each side caught with both totals.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/duels/points/points_entry.h"
#include "game/features/duels/screens/duel_result_screen_base.h"
#include "game/player_state/duel_participants.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class ICardsSystem;
}
namespace game::ui {
class BaseCardView;
class IAvatarProvider;
class PointsVfxController;
}  // namespace game::ui

namespace game::features::duels {
class SimplePointsProcessor;
}

namespace game::features::duels::screens {

class FlagController;
class SimpleBoosterListController;

// One snapshot of both sides, used for the rows as well as the totals. A null processor means that
// side has no points to show and counts as zero fish.
struct PointsTableViewData {
  std::shared_ptr<SimplePointsProcessor> PlayerPoints;
  std::shared_ptr<SimplePointsProcessor> OpponentPoints;
  BattleState PlayerBattleState = BattleState::Draw;
  BattleState OpponentBattleState = BattleState::Draw;
};

// One line of the table. The entries are paired by catch order, so the first fish of each side
// share a row whatever their points; a side with no fish at that position has a default entry.
struct PointsRowViewData {
  PointsEntry PlayerEntry;
  PointsEntry OpponentEntry;
  // Counts from 1 for display, while the table's row index counts from 0.
  int32_t RowNumber = 0;
};

// One side's summary. State only chooses the colour of the fish count and has no effect on the
// points.
struct TotalPointsViewData {
  int32_t Points = 0;
  int32_t FishCount = 0;
  BattleState State = BattleState::Draw;
};

// One caught fish's cell: its points, a mark for the best catch and the boosters that applied.
class PointsView final : public ui::SimpleModelViewController<PointsEntry> {
 public:
  PointsView() = default;
  // Omits _localisation, so until Construct runs on it a copy formats points as plain digits.
  PointsView(const PointsView& other)
      : SimpleModelViewController(other), _points(other._points), _bestRoot(other._bestRoot), _boosterList(other._boosterList) {}

  std::shared_ptr<platform::ui::Text> _points;
  // Active only while the shown entry has its Best flag set.
  std::shared_ptr<platform::engine::GameObject> _bestRoot;
  std::shared_ptr<SimpleBoosterListController> _boosterList;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
    _localisation = std::move(localisation);
  }
  using ui::SimpleModelViewController<PointsEntry>::UpdateModel;
  // This override would hide the base class's other UpdateModel overloads; the using-declaration
  // above keeps them callable.
  void UpdateModel(PointsEntry entry) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

// Has no injected services of its own, so copying and remapping its three pointers is all a clone
// needs.
class PointsRowView final : public ui::SimpleModelViewController<PointsRowViewData> {
 public:
  PointsRowView() = default;
  PointsRowView(const PointsRowView& other)
      : SimpleModelViewController(other),
        _playerPoints(other._playerPoints),
        _opponentPoints(other._opponentPoints),
        _rowNumber(other._rowNumber) {}

  std::shared_ptr<PointsView> _playerPoints;
  std::shared_ptr<PointsView> _opponentPoints;
  std::shared_ptr<platform::ui::Text> _rowNumber;

  using ui::SimpleModelViewController<PointsRowViewData>::UpdateModel;
  void UpdateModel(PointsRowViewData row) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class TotalPointsView final : public ui::SimpleModelViewController<TotalPointsViewData> {
 public:
  TotalPointsView() = default;
  // Copies the colours along with the pointers, so colours changed on a template carry over to its
  // clones.
  TotalPointsView(const TotalPointsView& other)
      : SimpleModelViewController(other),
        _points(other._points),
        _count(other._count),
        _wonColor(other._wonColor),
        _lostColor(other._lostColor),
        _drawColor(other._drawColor) {}

  // Receives the total as a number through its own UpdateModel, unlike the fish count, which is
  // written here as text.
  std::shared_ptr<ui::PointsVfxController> _points;
  std::shared_ptr<platform::ui::Text> _count;
  platform::engine::Color _wonColor{0.3f, 0.8f, 0.3f, 1};
  platform::engine::Color _lostColor{0.9f, 0.3f, 0.3f, 1};
  // Also the fallback for any state that is neither Win nor Lose.
  platform::engine::Color _drawColor{1, 1, 1, 1};

  using ui::SimpleModelViewController<TotalPointsViewData>::UpdateModel;
  void UpdateModel(TotalPointsViewData total) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// A table with a fixed set of rows: updates show or hide existing rows and never create new ones.
class PointsTableView final : public ui::SimpleModelViewController<PointsTableViewData> {
 public:
  // Logged when a side has more fish than there are rows; the fish beyond the last row are then
  // not listed.
  static constexpr const char* TooManyFishes =
      "You and our opponent have caught too many fishes! There's not enough space on the screen for all of them";

  PointsTableView() = default;
  PointsTableView(const PointsTableView& other)
      : SimpleModelViewController(other),
        _playerTotalPoints(other._playerTotalPoints),
        _opponentTotalPoints(other._opponentTotalPoints),
        _pointsRows(other._pointsRows) {}

  std::shared_ptr<TotalPointsView> _playerTotalPoints;
  std::shared_ptr<TotalPointsView> _opponentTotalPoints;
  // Its size is the limit on listed fish. Position decides the row number, and a null element is
  // skipped without shifting the numbers of the rows after it.
  std::vector<std::shared_ptr<PointsRowView>> _pointsRows;

  const std::shared_ptr<TotalPointsView>& PlayerTotalPoints() const { return _playerTotalPoints; }
  using ui::SimpleModelViewController<PointsTableViewData>::UpdateModel;
  void UpdateModel(PointsTableViewData data) override;
  // Has to be called separately, because UpdateModel fills only the rows. The screen calls it once
  // the base startup animation is over.
  void UpdatePlayerAndOpponentTotalPoints(const PointsTableViewData& data);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The same class serves both the player and the opponent; the model passed to UpdateModel decides
// which one it shows.
class SimpleDuelResultParticipantView final
    : public ui::SimpleModelViewController<std::shared_ptr<player_state::IDuelParticipantModel>> {
 public:
  using Model = std::shared_ptr<player_state::IDuelParticipantModel>;
  SimpleDuelResultParticipantView() = default;
  SimpleDuelResultParticipantView(const SimpleDuelResultParticipantView& other);

  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<platform::ui::Text> _name;
  std::shared_ptr<platform::ui::Text> _rank;
  // Active when the duel's recorded winner id equals this participant's id.
  std::shared_ptr<platform::engine::GameObject> _winningObject;
  std::shared_ptr<FlagController> _flagController;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<player_state::DuelStateModel> duelStateModel);
  using ui::SimpleModelViewController<Model>::UpdateModel;
  void UpdateModel(Model model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  // Must be injected before UpdateModel, since the winner mark is worked out there and is not
  // refreshed later by this class.
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

class SimpleDuelResultScreenView final : public BaseDuelResultScreenView {
 public:
  SimpleDuelResultScreenView() = default;
  SimpleDuelResultScreenView(const SimpleDuelResultScreenView& other);

  // This and _lostClaimButton are switched as a pair, so one is active and the other is not once
  // data has been assigned.
  std::shared_ptr<platform::engine::GameObject> _winClaimButton;
  std::shared_ptr<platform::engine::GameObject> _lostClaimButton;
  std::shared_ptr<SimpleDuelResultParticipantView> _playerInfo;
  std::shared_ptr<SimpleDuelResultParticipantView> _opponentInfo;
  std::shared_ptr<PointsTableView> _pointsTable;
  // All of these show the same lure, the first one available in the duel.
  std::vector<std::shared_ptr<ui::BaseCardView>> _cards;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Separate from the base class's injection; Inject calls it after the base has received its own
  // dependencies.
  void ConstructCards(std::shared_ptr<player_state::ICardsSystem> lureCardsSystem) { _lureCardsSystem = std::move(lureCardsSystem); }

  platform::async::Task<> StartupAnimation(platform::async::CancellationToken token) override;

 protected:
  void OnDataAssigned() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Builds a fresh snapshot on each call and keeps nothing between calls.
  PointsTableViewData TableData() const;
  // Static, with the view passed as a shared pointer, so the coroutine's frame owns the view for
  // as long as it is suspended.
  static platform::async::Task<> StartupAnimationAsync(std::shared_ptr<SimpleDuelResultScreenView> self,
                                                       platform::async::CancellationToken token);

  // Not copied with the view. While it is null, the cards are left without new lure data.
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
};

}  // namespace game::features::duels::screens
