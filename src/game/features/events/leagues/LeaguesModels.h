#pragma once

#include "engine/core/Amounts.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::Leagues {

enum class LeaguesParticipantType { Bot = 0, Player = 1 };
enum class LeaguesHistoryFinishResult { Promotion = 0, StayInLeague = 1, Demotion = 2 };
enum class RankLossType { Default = 0, OutPromotion = 1, EnterDemotion = 2 };

struct LeaguesParticipantData {
    LeaguesParticipantType ParticipantType = LeaguesParticipantType::Bot;
    std::string Name;
    /// The live score.
    std::int64_t Points = 0;
    /// The score as it was when the device last went offline.
    std::int64_t OfflinePoints = 0;
    /// -1 until one is given.
    int AvatarIndex = -1;
    int ThemeIndex = -1;
    /// Empty for the player.
    std::string BotType;

    RECORD(ParticipantType, Name, Points, OfflinePoints, AvatarIndex, ThemeIndex, BotType)
};

using LeaguesParticipantPtr = std::shared_ptr<LeaguesParticipantData>;

/// A read-only view of one stored participant: it shares the record and follows its changes.
class LeaguesParticipantReadonlyData {
public:
    explicit LeaguesParticipantReadonlyData(std::shared_ptr<const LeaguesParticipantData> data)
        : m_Data(std::move(data))
    {
    }

    LeaguesParticipantType ParticipantType() const { return m_Data->ParticipantType; }
    const std::string& Name() const { return m_Data->Name; }
    std::int64_t Points() const { return m_Data->Points; }
    std::int64_t OfflinePoints() const { return m_Data->OfflinePoints; }
    int AvatarIndex() const { return m_Data->AvatarIndex; }
    int ThemeIndex() const { return m_Data->ThemeIndex; }
    const std::string& BotType() const { return m_Data->BotType; }
    bool IsPlayer() const { return ParticipantType() == LeaguesParticipantType::Player; }
    /// An independent copy.
    LeaguesParticipantData ToWritableParticipant() const { return FromJson<LeaguesParticipantData>(ToJson(*m_Data)); }

private:
    std::shared_ptr<const LeaguesParticipantData> m_Data;
};

/// A ranking, best first in every zone.
struct LeaguesParticipantsByScoreZone {
    int RewardedPlaces = 0;
    std::vector<LeaguesParticipantReadonlyData> SortedPromotionParticipants;
    std::vector<LeaguesParticipantReadonlyData> SortedDefaultParticipants;
    std::vector<LeaguesParticipantReadonlyData> SortedDemotionParticipants;

    /// The three zones, in order.
    std::vector<LeaguesParticipantReadonlyData> All() const;
    /// The player's index in `All()`; -1 without one.
    int PlayerPosition() const;
};

struct LeaguesHistoryData {
    /// The league's number.
    std::int64_t Id = 0;
    std::string FinishedLeague;
    LeaguesHistoryFinishResult Result = LeaguesHistoryFinishResult::StayInLeague;
    int ReachedRewardIndex = 0;
    std::int64_t LastCheckpointScore = 0;
    int ParticipantsRewardedPlaces = 0;
    std::vector<LeaguesParticipantData> SortedPromotionParticipants;
    std::vector<LeaguesParticipantData> SortedDefaultParticipants;
    std::vector<LeaguesParticipantData> SortedDemotionParticipants;

    RECORD(Id, FinishedLeague, Result, ReachedRewardIndex, LastCheckpointScore, ParticipantsRewardedPlaces,
        SortedPromotionParticipants, SortedDefaultParticipants, SortedDemotionParticipants)
};

struct LeaguesCurrencyChangeData {
    /// One of the three league reward types.
    std::string CurrencyType;
    std::int64_t OldValue = 0;
    std::int64_t NewValue = 0;
    std::string RewardReason;
    Json ExtraParams;
};

struct LeaguesRankLossWarningData {
    int DroppedByPlaces = 0;
    RankLossType LossType = RankLossType::Default;
};

/// One upgrade step that the group's score reached and the garden has not shown yet, or the score beyond the last.
struct LeaguesGardensCheckpoint {
    std::int64_t Score = 0;
    /// -1 when the step's garden stage was applied already, or for the score beyond the last step.
    int GardenStageIndex = -1;
    /// -1 when the step's rewards were collected already.
    int RewardIndex = -1;
    std::optional<std::vector<Kestrel::Template::Features::RewardsService::Reward>> Rewards;

    RECORD(Score, GardenStageIndex, RewardIndex, Rewards)
};

/// What the garden has to play since it last looked, in order. The league screen's progress transformations carry it.
struct LeaguesGardensNewProgress {
    std::string LeagueType;
    std::int64_t LeagueNumber = 0;
    /// The score the garden showed last.
    std::int64_t PreviousScore = 0;
    /// Whether the totals are the live ones.
    bool IsOnline = true;
    std::vector<LeaguesGardensCheckpoint> AvailableCheckpoints;
    /// The targets of all steps, lowest first.
    std::vector<std::int64_t> ScoreTargets;

    RECORD(LeagueType, LeagueNumber, PreviousScore, IsOnline, AvailableCheckpoints, ScoreTargets)
};

/// The length of the first leagues, by the day of the week on which the player's first league began.
struct LeaguesDurationItem {
    /// 1 to 7; 1 is the day of the weekly restart.
    int StartDay = 0;
    /// The days of the first, second, third ... league.
    std::vector<int> DaysDuration;

    RECORD(StartDay, DaysDuration)
};

struct LeaguesDurationAsset {
    std::vector<LeaguesDurationItem> m_LeaguesDurationItems;

    /// -1 without an item for the day or with too short a list.
    int GetLeagueDuration(int startDay, int leagueIndex) const;

    RECORD(m_LeaguesDurationItems)
};

struct BotsActivityPerDay {
    /// Seconds since local midnight at which the slot begins.
    std::int64_t TimeSinceInSeconds = 0;
    int UsersOnlineMin = 0;
    /// Included.
    int UsersOnlineMax = 0;

    RECORD(TimeSinceInSeconds, UsersOnlineMin, UsersOnlineMax)
};

struct BotsActivityPerWeek {
    /// Names one or more weekdays.
    std::string Day;
    /// By their start, earliest first.
    std::vector<BotsActivityPerDay> Activities;

    RECORD(Day, Activities)
};

struct LeaguesBotsActivityAsset {
    std::vector<BotsActivityPerWeek> m_Activities;

    /// A draw from the slot in progress; 0 when none matches.
    int GetBotsOnline(const std::string& currentDay, std::int64_t currentSecondsFromDayStart) const;

    RECORD(m_Activities)
};

/// The player's current league. Its setters don't save; `SaveData` does.
class LeaguesServiceStorage : public BaseSaveModel<LeaguesServiceStorage> {
public:
    bool IsInitialized() const { return !m_ParticipantData.empty(); }
    std::string LeagueType() const { return m_LeagueType.value_or(""); }
    void SetLeagueType(std::string type) { m_LeagueType = std::move(type); }
    std::int64_t LeagueNumber() const { return m_LeagueNumber; }
    void SetLeagueNumber(std::int64_t number) { m_LeagueNumber = number; }
    std::int64_t LeagueStartTimestamp() const { return m_LeagueStartTimestamp; }
    void SetLeagueStartTimestamp(std::int64_t timestamp) { m_LeagueStartTimestamp = timestamp; }
    void AddNewParticipant(std::string name, LeaguesParticipantType type, std::string botType);
    /// The stored list itself; the player first.
    std::vector<LeaguesParticipantPtr>& GetParticipants() { return m_ParticipantData; }
    void ResetParticipants() { m_ParticipantData.clear(); }
    int AvailablePromotionPlaces() const { return m_PromotionPlaces; }
    void SetAvailablePromotionPlaces(int places) { m_PromotionPlaces = places; }
    int AvailableDemotionPlaces() const { return m_DemotionPlaces; }
    void SetAvailableDemotionPlaces(int places) { m_DemotionPlaces = places; }
    void SaveData() { Save(); }

    RECORD(As("m_LeagueType", m_LeagueType), As("m_LeagueNumber", m_LeagueNumber),
        As("m_LeagueStartTimestamp", m_LeagueStartTimestamp), As("m_ParticipantData", m_ParticipantData),
        As("m_PromotionPlaces", m_PromotionPlaces), As("m_DemotionPlaces", m_DemotionPlaces))

private:
    std::optional<std::string> m_LeagueType;
    std::int64_t m_LeagueNumber = 0;
    std::int64_t m_LeagueStartTimestamp = 0;
    std::vector<LeaguesParticipantPtr> m_ParticipantData;
    int m_PromotionPlaces = 0;
    int m_DemotionPlaces = 0;
};

/// Where the player's leagues are in the weekly rhythm. Every change is saved at once.
class LeaguesTimeServiceStorage : public BaseSaveModel<LeaguesTimeServiceStorage> {
public:
    /// 1 to 7: the day of the weekly cycle on which the first league began.
    SAVED_PROPERTY(int, StartDay, 0)
    /// The periods passed since the first league.
    SAVED_PROPERTY(int, LeagueIndex, 0)

    RECORD(As("m_StartDay", m_StartDay), As("m_LeagueIndex", m_LeagueIndex))
};

/// The finished leagues whose results were not shown yet, oldest first.
class LeaguesHistoryServiceStorage : public BaseSaveModel<LeaguesHistoryServiceStorage> {
public:
    std::vector<LeaguesHistoryData>& HistoryData() { return m_HistoryData; }
    void SaveData() { Save(); }

    RECORD(As("m_HistoryData", m_HistoryData))

private:
    std::vector<LeaguesHistoryData> m_HistoryData;
};

/// What the league's garden last showed, by league number. Nothing is saved before `SaveData`.
class LeaguesGardensServiceStorage : public BaseSaveModel<LeaguesGardensServiceStorage> {
public:
    struct SavedState {
        std::int64_t LastObservedScore = 0;
        int LastAppliedGardenStageIndex = -1;
        int LastCollectedRewardIndex = -1;

        RECORD(LastObservedScore, LastAppliedGardenStageIndex, LastCollectedRewardIndex)
    };

    std::int64_t GetLastObservedScore(std::int64_t number) { return State(number).LastObservedScore; }
    int GetLastAppliedGardenStageIndex(std::int64_t number) { return State(number).LastAppliedGardenStageIndex; }
    int GetLastCollectedRewardIndex(std::int64_t number) { return State(number).LastCollectedRewardIndex; }
    void SetLastObservedScore(std::int64_t number, std::int64_t score) { State(number).LastObservedScore = score; }
    void SetLastAppliedGardenStageIndex(std::int64_t number, int index)
    {
        State(number).LastAppliedGardenStageIndex = index;
    }
    void SetLastCollectedRewardIndex(std::int64_t number, int index) { State(number).LastCollectedRewardIndex = index; }
    /// Removes every other league's state; whether there was one.
    bool ClearOldData(std::int64_t number);
    /// Whether it had to be made.
    bool EnsureProgressExists(std::int64_t number);
    void SaveData() { Save(); }

    RECORD(As("m_States", m_States))

private:
    SavedState& State(std::int64_t number) { return m_States[std::to_string(number)]; }

    OrderedMap<std::string, SavedState> m_States;
};

} // namespace Features::Leagues
