/*
 * Fills the result screen of a duel from its state model, in two stages. OnDataAssigned sets the
 * claim decorations, both participants, the lure cards and the table rows; StartupAnimation waits
 * for the base animation and only then writes the totals. Both stages take their numbers from
 * TableData, which reads the points processors anew on each call. Data flows down by value: the
 * screen passes a table struct, the table splits it into row and total structs, and the rows pass
 * single entries to the point views.
 */
#include "game/features/duels/screens/simple_duel_result_screen.h"

#include <algorithm>
#include <string>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/features/duels/screens/flag_controller.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/points_vfx_controller.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/duel_faces.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
using ::Common::Base::Types::Enums::ItemType;
using platform::async::CancellationToken;
using platform::async::Task;

namespace {

void SetActive(const std::shared_ptr<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Returns a default entry when the side has no processor or fewer fish than the index asks for.
// With three fish against one, rows two and three therefore get default entries on the shorter
// side.
PointsEntry CaughtFish(const std::shared_ptr<SimplePointsProcessor>& points, size_t index) {
  if (!points || index >= points->CaughtFishes().Count()) return {};
  return points->CaughtFishes()[index];
}

// A side without a processor counts as zero fish, so it never lengthens the table.
int32_t FishCountOf(const std::shared_ptr<SimplePointsProcessor>& points) { return points ? points->FishCount().Value() : 0; }

}  // namespace

void PointsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &PointsView::Construct, container, arguments);
}

// The copy constructor copied pointers to the source's children. Remapping them here makes the
// clone write to its own widgets, so a new widget field has to be added both there and here.
void PointsView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_points);
  map.Remap(_bestRoot);
  map.Remap(_boosterList);
}

void PointsView::UpdateModel(PointsEntry entry) {
  // Without a localisation provider the points appear as plain decimal digits.
  if (_points)
    _points->SetText(_localisation ? _localisation->GetLocalisedPointsAsString(entry.Points) : std::to_string(entry.Points));
  SetActive(_bestRoot, entry.Best);
  // The list is shown even when the entry has no boosters. The flags are one integer bit set,
  // which is turned into an array of boosters before the list receives it.
  if (_boosterList) {
    _boosterList->Show();
    _boosterList->UpdateModel(player_state::BoostersExtensions::ParseAsArray(static_cast<int32_t>(entry.BoostersFlags)));
  }
}

void PointsRowView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_playerPoints);
  map.Remap(_opponentPoints);
  map.Remap(_rowNumber);
}

// The two sides are updated independently, so a row with only one of its point views still shows
// that one.
void PointsRowView::UpdateModel(PointsRowViewData row) {
  if (_playerPoints) ui::ModelUpdaterUtils::UpdateAndShow(*_playerPoints, row.PlayerEntry);
  if (_opponentPoints) ui::ModelUpdaterUtils::UpdateAndShow(*_opponentPoints, row.OpponentEntry);
  if (_rowNumber) _rowNumber->SetText(std::to_string(row.RowNumber));
}

void TotalPointsView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_points);
  map.Remap(_count);
}

void TotalPointsView::UpdateModel(TotalPointsViewData total) {
  if (_count) {
    // Any state other than Win or Lose takes the draw colour, which includes the default state of
    // a participant that could not be read.
    _count->SetColor(total.State == BattleState::Win ? _wonColor : total.State == BattleState::Lose ? _lostColor : _drawColor);
    _count->SetText(std::to_string(total.FishCount));
  }
  if (_points) _points->UpdateModel(total.Points);
}

void PointsTableView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_playerTotalPoints);
  map.Remap(_opponentTotalPoints);
  // Iterates by reference because Remap has to replace the pointer held in the vector, not a copy
  // of it.
  for (auto& row : _pointsRows) map.Remap(row);
}

// Shows as many rows as the side with more fish needs and hides the rest. With counts 3 and 4 and
// five rows, count is 4: rows 0 to 3 appear numbered 1 to 4, and row 4 is hidden. The totals are
// left alone here; UpdatePlayerAndOpponentTotalPoints writes them.
void PointsTableView::UpdateModel(PointsTableViewData data) {
  // The extra 0 keeps a negative count from turning into a huge size_t in the cast.
  const auto count = static_cast<size_t>(std::max({FishCountOf(data.PlayerPoints), FishCountOf(data.OpponentPoints), 0}));
  // Reports the overflow and carries on. With six fish and five rows, the first five are displayed
  // and the sixth has no row, though the totals still count it.
  if (_pointsRows.size() < count) Orvendal::Logger::Log::Error(TooManyFishes);
  for (size_t i = 0; i < _pointsRows.size(); ++i) {
    auto& row = _pointsRows[i];
    if (!row) continue;
    if (i < count)
      ui::ModelUpdaterUtils::UpdateAndShow(
          *row, PointsRowViewData{CaughtFish(data.PlayerPoints, i), CaughtFish(data.OpponentPoints, i), static_cast<int32_t>(i + 1)});
    else
      row->Hide();
  }
}

// Kept apart from UpdateModel so that the screen can hold the totals back until its startup
// animation has run. A side without a processor shows zero points and zero fish.
void PointsTableView::UpdatePlayerAndOpponentTotalPoints(const PointsTableViewData& data) {
  const auto total = [](const std::shared_ptr<SimplePointsProcessor>& points, BattleState state) {
    return TotalPointsViewData{points ? points->TotalPoints().Value() : 0, FishCountOf(points), state};
  };
  if (_playerTotalPoints)
    ui::ModelUpdaterUtils::UpdateAndShow(*_playerTotalPoints, total(data.PlayerPoints, data.PlayerBattleState));
  if (_opponentTotalPoints)
    ui::ModelUpdaterUtils::UpdateAndShow(*_opponentTotalPoints, total(data.OpponentPoints, data.OpponentBattleState));
}

// The avatar provider and the duel state are not copied; a clone gets them from its own injection.
SimpleDuelResultParticipantView::SimpleDuelResultParticipantView(const SimpleDuelResultParticipantView& other)
    : SimpleModelViewController(other),
      _avatar(other._avatar),
      _name(other._name),
      _rank(other._rank),
      _winningObject(other._winningObject),
      _flagController(other._flagController) {}

void SimpleDuelResultParticipantView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_avatar);
  map.Remap(_name);
  map.Remap(_rank);
  map.Remap(_winningObject);
  map.Remap(_flagController);
}

void SimpleDuelResultParticipantView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &SimpleDuelResultParticipantView::Construct, container, arguments);
}

void SimpleDuelResultParticipantView::Construct(std::shared_ptr<ui::IAvatarProvider> avatarProvider,
                                                std::shared_ptr<player_state::DuelStateModel> duelStateModel) {
  _avatarProvider = std::move(avatarProvider);
  _duelStateModel = std::move(duelStateModel);
}

// A null model or another participant type returns early and leaves the earlier contents in place.
// The winner mark depends on the injected duel state, not on the participant's own battle state,
// so without that state it is switched off.
void SimpleDuelResultParticipantView::UpdateModel(Model model) {
  const auto participant = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model);
  if (!participant) return;
  if (_avatar) _avatar->SetSprite(_avatarProvider ? _avatarProvider->GetAvatar(participant->AvatarId()) : nullptr);
  if (_name) _name->SetText(participant->Name());
  if (_rank) _rank->SetText(std::to_string(participant->Rank()));
  if (_flagController) _flagController->UpdateModel(participant->CountryId());
  SetActive(_winningObject, _duelStateModel && _duelStateModel->FinishData.WinnerId == participant->Id());
}

SimpleDuelResultScreenView::SimpleDuelResultScreenView(const SimpleDuelResultScreenView& other)
    : BaseDuelResultScreenView(other),
      _winClaimButton(other._winClaimButton),
      _lostClaimButton(other._lostClaimButton),
      _playerInfo(other._playerInfo),
      _opponentInfo(other._opponentInfo),
      _pointsTable(other._pointsTable),
      _cards(other._cards) {}

// The base class remaps its own fields first. The card pointers are replaced in place inside the
// vector, as the table does with its rows.
void SimpleDuelResultScreenView::OnCloned(const engine::CloneMap& map) {
  BaseDuelResultScreenView::OnCloned(map);
  map.Remap(_winClaimButton);
  map.Remap(_lostClaimButton);
  map.Remap(_playerInfo);
  map.Remap(_opponentInfo);
  map.Remap(_pointsTable);
  for (auto& card : _cards) map.Remap(card);
}

// Two injection steps: the base class receives its dependencies first, then ConstructCards adds
// the card system that only this class uses.
void SimpleDuelResultScreenView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseDuelResultScreenView::Inject(container, arguments);
  engine::InjectMethod(*this, &SimpleDuelResultScreenView::ConstructCards, container, arguments);
}

// Every failed step leaves the defaults in place: no model, or a participant of another type,
// gives a null processor and a Draw state for that side. The table code accepts null processors,
// so callers can pass the result straight on.
PointsTableViewData SimpleDuelResultScreenView::TableData() const {
  PointsTableViewData data;
  const auto& model = Model();
  if (!model) return data;
  if (const auto player = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model->PlayerModel)) {
    data.PlayerPoints = player->GetPointsAs<SimplePointsProcessor>();
    data.PlayerBattleState = player->Winning().Value();
  }
  if (const auto opponent = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model->OpponentModel)) {
    data.OpponentPoints = opponent->GetPointsAs<SimplePointsProcessor>();
    data.OpponentBattleState = opponent->Winning().Value();
  }
  return data;
}

// Needs the model to be set already, since it is dereferenced here without the null test that
// TableData makes. Exactly one of the two claim decorations ends up active, and anything but a
// local win, a draw included, selects the lost one.
void SimpleDuelResultScreenView::OnDataAssigned() {
  BaseDuelResultScreenView::OnDataAssigned();
  const auto& model = Model();
  if (_rewardsController) _rewardsController->Hide();
  const bool won = model->LocalPlayerWon();
  SetActive(_winClaimButton, won);
  SetActive(_lostClaimButton, !won);
  if (_playerInfo) ui::ModelUpdaterUtils::UpdateAndShow(*_playerInfo, model->PlayerModel);
  if (_opponentInfo) ui::ModelUpdaterUtils::UpdateAndShow(*_opponentInfo, model->OpponentModel);
  // Only the first available lure is used, and every card gets the same data: with lures 7 and 9,
  // all cards show 7. An absent or empty list leaves the cards unchanged.
  if (_lureCardsSystem && model->AvailableLures && !model->AvailableLures->empty()) {
    const auto lure = _lureCardsSystem->GetLureData({ItemType::Lure, model->AvailableLures->front()});
    for (const auto& card : _cards)
      if (card) card->SetData(lure);
  }
  if (_pointsTable) ui::ModelUpdaterUtils::UpdateAndShow(*_pointsTable, TableData());
}

Task<> SimpleDuelResultScreenView::StartupAnimation(CancellationToken token) {
  // Passes an owning pointer into the static coroutine. A member coroutine would hold only a raw
  // this, which could dangle if the view were destroyed while the animation was suspended.
  return StartupAnimationAsync(engine::SharedOf(*this), token);
}

Task<> SimpleDuelResultScreenView::StartupAnimationAsync(std::shared_ptr<SimpleDuelResultScreenView> self, CancellationToken token) {
  co_await self->BaseDuelResultScreenView::StartupAnimation(token);
  // Comes after the base animation has finished, so the totals appear last. If that await throws,
  // the totals are not written. TableData is read again because the values may have changed since
  // the rows were filled.
  if (self->_pointsTable) self->_pointsTable->UpdatePlayerAndOpponentTotalPoints(self->TableData());
  // Delays completion of the task, so whoever awaits it continues only after the totals have been
  // up for this wait.
  co_await Wait(1.0f, token);
}

}  // namespace game::features::duels::screens
