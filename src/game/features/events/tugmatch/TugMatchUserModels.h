#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::TugMatch {

/// Flags; several may be set at once.
enum class TugMatchEventState {
    None = 0,
    ReadyToLaunch = 1,
    Search = 2,
    InGame = 4,
    WonGame = 8,
    LoseGame = 16,
    OnCooldown = 32,
};

/// The event's state, its daily counts and its three clocks. Times are the device's local wall clock.
class TugMatchUserModel : public BaseSaveModel<TugMatchUserModel> {
public:
    int EventState = 0;
    /// The last match was lost and the player has not seen it yet.
    bool Loser = false;
    int FailCount = 0;
    int WinCount = 0;
    DateTime GameEndDateTime;
    DateTime CooldownEndDateTime;
    DateTime LastCycleStartDateTime;

    RECORD(As("TugMatchEventState", EventState), Loser, FailCount, WinCount, GameEndDateTime, CooldownEndDateTime,
        LastCycleStartDateTime)
};

enum class TugMatchParticipantType { None = 0, Bot = 1, Player = 2 };

struct TugMatchGameParticipantModel {
    std::string Guid;
    TugMatchParticipantType ParticipantType = TugMatchParticipantType::None;

    RECORD(Guid, ParticipantType)
};

/// The match's participants in table order: the player first, then the bots.
class TugMatchParticipantUserModel : public BaseSaveModel<TugMatchParticipantUserModel> {
public:
    std::vector<TugMatchGameParticipantModel> ParticipantsModels;

    RECORD(As("m_ParticipantsModels", ParticipantsModels))
};

/// How a bot looks.
struct TugMatchOpponentData {
    std::string Guid;
    int AvatarId = 0;
    int ThemeId = 0;
    std::string Name;

    RECORD(Guid, AvatarId, ThemeId, Name)
};

class TugMatchOpponentsUserModel : public BaseSaveModel<TugMatchOpponentsUserModel> {
public:
    std::vector<TugMatchOpponentData> OpponentsData;

    RECORD(OpponentsData)
};

/// One participant's seat in the bracket.
struct TugMatchParticipantTableData {
    std::string Guid;
    /// The place in the participants' list when the match was made; the player is 0.
    int TableIndex = 0;
    bool IsAlive = true;
    /// The last stage it reached, from 0.
    int CurrentStage = 0;
    /// The pair of the current stage, from 0; -1 once out.
    int PairId = 0;
    /// Won levels in the current stage.
    int WinCount = 0;

    RECORD(Guid, TableIndex, IsAlive, CurrentStage, PairId, WinCount)
};

class TugMatchTableUserModel : public BaseSaveModel<TugMatchTableUserModel> {
public:
    /// From 0; equal to the number of stages once the last one is won.
    int Stage = 0;
    std::vector<TugMatchParticipantTableData> ParticipantsTableData;

    RECORD(Stage, ParticipantsTableData)
};

/// The moment, in UTC, from which the paired bot's next win is measured.
class TugMatchBotUserModel : public BaseSaveModel<TugMatchBotUserModel> {
public:
    DateTime LastStartTime;

    RECORD(LastStartTime)
};

} // namespace Features::TugMatch
