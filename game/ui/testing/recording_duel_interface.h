/*
 * Stands in for the duel interface and writes down what is done to it. RecordingDuelInterface
 * builds its panels over the one CallLog it was given, and its getters return those same panels,
 * so calls to different parts land in one list in the order they were made. The doubles hold the
 * log by reference, so it must outlive them. What a line can't carry, such as the assigned model,
 * stays in public fields.
 */
#pragma once
// An in-duel interface for tests: each panel and the interface itself write
// their calls into one shared log, as "<part> <call>"; the surrender button
// also keeps its visibility and its freeze.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/duel_faces.h"

namespace game::ui::testing {

using CallLog = std::vector<std::string>;

class RecordingCountdown final : public IDuelCountdownController {
 public:
  explicit RecordingCountdown(CallLog& log) : _log(log) {}
  void SetFormatFunction(std::function<std::string(int32_t)> format) override {
    Format = std::move(format);
    _log.push_back("Countdown SetFormatFunction");
  }
  // Times go to their own list and not to the log, so repeated ticks don't disturb a comparison of
  // the call order.
  void SetTime(double seconds) override { Times.push_back(seconds); }
  std::function<std::string(int32_t)> Format;
  std::vector<double> Times;

 private:
  CallLog& _log;
};

// Its visibility is frozen while locked, as the real button's is.
class RecordingSurrenderButton final : public ISurrenderButtonController {
 public:
  explicit RecordingSurrenderButton(CallLog& log) : _log(log) {}
  void Hide() override {
    _log.push_back("Surrender Hide");
    // The call is logged even when locked, but visibility stays: shown = true, Lock, Hide leaves
    // shown true. Unlocking doesn't replay that Hide; another is needed.
    if (!locked) shown = false;
  }
  void LockActivenessInCurrentState() override {
    _log.push_back("Surrender Lock");
    locked = true;
  }
  void UnlockActiveness() override {
    _log.push_back("Surrender Unlock");
    locked = false;
  }
  // What the interface's give-up rule does as the duel runs.
  void ShowByRule() {
    // Writes no log line, so a test can call it between the calls it checks; while locked it
    // changes nothing.
    if (!locked) shown = true;
  }
  bool shown = false;
  bool locked = false;

 private:
  CallLog& _log;
};

// One class serves three panels; the name given at construction is what tells their lines apart,
// as in "PlayerPanel AssignData".
class RecordingParticipantPanel final : public IDuelParticipantController {
 public:
  RecordingParticipantPanel(CallLog& log, std::string name) : _log(log), _name(std::move(name)) {}
  void AssignData(std::shared_ptr<player_state::IDuelParticipantModel> participant) override {
    Participant = std::move(participant);
    _log.push_back(_name + " AssignData");
  }
  void ClearData() override {
    // Drops this panel's share of the model, so Participant is null both before the first
    // AssignData and after a clear.
    Participant.reset();
    _log.push_back(_name + " ClearData");
  }
  std::shared_ptr<player_state::IDuelParticipantModel> Participant;

 private:
  CallLog& _log;
  std::string _name;
};

class RecordingScores final : public IDuelScoresController {
 public:
  explicit RecordingScores(CallLog& log) : _log(log) {}
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override { _log.push_back("Scores AssignData"); }
  void ClearData() override { _log.push_back("Scores ClearData"); }

 private:
  CallLog& _log;
};

class RecordingLureCards final : public IDuelLureCardsController {
 public:
  explicit RecordingLureCards(CallLog& log) : _log(log) {}
  void AssignData(LureCardsSelectorViewData data) override {
    Data = std::move(data);
    _log.push_back("LureCards AssignData");
  }
  // Data is left as it was, so after a clear the test can still read the last cards assigned; only
  // the log shows the clear.
  void ClearData() override { _log.push_back("LureCards ClearData"); }
  void Show() override { _log.push_back("LureCards Show"); }
  void Hide() override { _log.push_back("LureCards Hide"); }
  std::optional<LureCardsSelectorViewData> Data;

 private:
  CallLog& _log;
};

class RecordingDuelInterface final : public IDuelInterfaceController {
 public:
  explicit RecordingDuelInterface(CallLog& log)
      : countdown(std::make_shared<RecordingCountdown>(log)),
        opponentStatus(std::make_shared<RecordingParticipantPanel>(log, "OpponentStatus")),
        playerPanel(std::make_shared<RecordingParticipantPanel>(log, "PlayerPanel")),
        opponentPanel(std::make_shared<RecordingParticipantPanel>(log, "OpponentPanel")),
        scores(std::make_shared<RecordingScores>(log)),
        lureCards(std::make_shared<RecordingLureCards>(log)),
        surrender(std::make_shared<RecordingSurrenderButton>(log)),
        _log(log) {}
  // The getters hand out the same objects as the public fields, so a Hide made through
  // SurrenderButtonController() can be checked at surrender->shown.
  std::shared_ptr<IDuelCountdownController> Countdown() override { return countdown; }
  std::shared_ptr<IDuelParticipantController> OpponentStatusController() override { return opponentStatus; }
  std::shared_ptr<IDuelParticipantController> PlayerController() override { return playerPanel; }
  std::shared_ptr<IDuelParticipantController> OpponentController() override { return opponentPanel; }
  std::shared_ptr<IDuelScoresController> Scores() override { return scores; }
  std::shared_ptr<IDuelLureCardsController> DuelLureCardsController() override { return lureCards; }
  std::shared_ptr<ISurrenderButtonController> SurrenderButtonController() override { return surrender; }
  // Always null: code run against this double has to work without a capturer.
  std::shared_ptr<UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() override { return nullptr; }
  void Show() override { _log.push_back("Interface Show"); }
  void Hide() override { _log.push_back("Interface Hide"); }
  void SetRodSelectionModeActive(bool isActive) override {
    _log.push_back(std::string("Interface RodSelection ") + (isActive ? "on" : "off"));
  }
  void ShowDuelFinishMessage(const std::string& title, const std::optional<std::string>& message) override {
    // An absent message and an empty one read differently: title "Win" gives Message "Win" none
    // without a message, and Message "Win" "" with an empty string.
    _log.push_back("Message \"" + title + "\"" + (message ? " \"" + *message + "\"" : std::string(" none")));
  }
  void ShowDuelFinishMessageBotSurrenders() override { _log.push_back("Message BotSurrenders"); }
  void ShowDuelFinishMessagePlayerSurrenders() override { _log.push_back("Message PlayerSurrenders"); }
  void ShowDuelFinishMessageTimeOut() override { _log.push_back("Message TimeOut"); }
  void HideDuelFinishMessage() override { _log.push_back("Message Hide"); }
  // The prefix is shared with RecordingCountdown, but the Show and Hide lines are calls on the
  // interface, not on the countdown object.
  void ShowDuelCountdown() override { _log.push_back("Countdown Show"); }
  void HideDuelCountdown() override { _log.push_back("Countdown Hide"); }
  void DuelParticipantsMoveIn() override { _log.push_back("Participants MoveIn"); }
  void DuelParticipantsMoveOut() override { _log.push_back("Participants MoveOut"); }
  // Only logs; the surrender button's shown and locked keep their values.
  void ResetGiveUpButton() override { _log.push_back("ResetGiveUpButton"); }

  std::shared_ptr<RecordingCountdown> countdown;
  std::shared_ptr<RecordingParticipantPanel> opponentStatus, playerPanel, opponentPanel;
  std::shared_ptr<RecordingScores> scores;
  std::shared_ptr<RecordingLureCards> lureCards;
  std::shared_ptr<RecordingSurrenderButton> surrender;

 private:
  CallLog& _log;
};

// Not part of the interface double. Give it the same log to see its switches in order with the
// interface's calls.
class RecordingRodSelectorButton final : public IRodSelectorButtonView {
 public:
  explicit RecordingRodSelectorButton(CallLog& log) : _log(log) {}
  void SetInteractable(bool interactable) override { _log.push_back(std::string("RodSelector ") + (interactable ? "on" : "off")); }

 private:
  CallLog& _log;
};

}  // namespace game::ui::testing
