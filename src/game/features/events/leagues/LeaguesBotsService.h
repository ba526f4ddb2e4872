/*
 * Keeps the bots of the current league scoring over time, with the schedule held in
 * LeaguesBotsStorage so that it can outlive the session. The periodic check and the debug check
 * for a chosen time enter through the same CheckBotsProgressInternal, and the settings for one
 * check travel together in a Calculation. Schedule, Distribute and Collect work on one bot's
 * stored state at a time. Init has to supply the data provider, whose pointer is null until then.
 */
#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/LeaguesBotsStorage.h"
#include "kestrel/platform/apptime/IAppTimeService.h"

namespace Features::Leagues {

class LeaguesBotsService final : public ILeaguesBotsService, public ILeaguesBotsServiceDebugger, public Owner {
public:
    static constexpr double ManagingIntervalSeconds = 30;
    static constexpr double UnpauseIntervalSeconds = 300;

    LeaguesBotsService(
        LeaguesBotsStorage& storage, Kestrel::Platform::AppTime::IAppTimeService& time, ILeaguesRemoteConfigs& configs)
        : m_Storage(storage), m_Time(time), m_Configs(configs)
    {
    }
    // Reset is virtual, but inside a destructor the call resolves to this class's own version. The
    // storage, time and config references are not owned and must still be alive here.
    ~LeaguesBotsService() override { Reset(); }

    void Init(ILeaguesBotsDataProvider& dataProvider) override { m_DataProvider = &dataProvider; }
    void StartNewLeague(std::string leagueType, std::int64_t startDate, std::int64_t endDate,
        const OrderedMap<std::string, std::string>& bots) override;
    void LoadLeague() override;
    void PauseService() override;
    void ResumeService() override;
    // Zero stands for no chosen time, so calling CheckBotsProgressForConcreteTime with 0 is the
    // same as this call.
    void CheckBotsProgress() override { CheckBotsProgressInternal(0); }
    void Reset() override;
    void IncreaseImmediateDistributionAttempt() override;

    bool DebugMode() const override { return m_Storage.DebugMode(); }
    void SetDebugMode(bool on) override;
    bool TimeDebugMode() const override { return m_Storage.TimeDebugMode(); }
    void SetTimeDebugMode(bool on) override;
    void CheckBotsProgressForConcreteTime(std::int64_t time) override { CheckBotsProgressInternal(time); }

    /// The level starts counted since the last league load.
    std::int64_t ImmediateDistributionCounter() const { return m_Counter; }

private:
    struct TimePoint {
        std::int64_t Span = 0;
        LeaguesBotPointsAcquisitionSettings Settings;
    };

    /// The settings of one check, read once.
    struct Calculation {
        std::string LeagueType;
        LeaguesBotsGeneralSettingsRemoteConfig General;
        LeaguesBotsSettingsRemoteConfig Bots;
        std::map<std::string, std::vector<TimePoint>> TimePoints;

        // The pointer leads into this Calculation's own Bots, so it must not be kept longer than
        // the Calculation.
        const LeaguesBotSettings* Settings(const std::string& botType) const { return Bots.Bots.TryGet(botType); }
        const std::vector<TimePoint>& TimePointsOf(const std::string& botType);
    };

    Calculation MakeCalculation() const;
    void CheckBotsProgressInternal(std::int64_t fakeTime);
    bool Schedule(const std::string& name, LeaguesBotsStoredBotState& state, std::int64_t from,
        Calculation& calculation, int depth = 0);
    double PointsToDistribute(
        const std::string& name, const LeaguesBotsStoredBotState& state, Calculation& calculation) const;
    bool Distribute(const std::string& name, LeaguesBotsStoredBotState& state, Calculation& calculation);
    // Being static, it sees just the state and the time passed in and cannot save; storing the
    // changed state is up to the caller.
    static std::int64_t Collect(LeaguesBotsStoredBotState& state, std::int64_t now);
    void CheckConfigs() const;
    std::vector<std::string> SearchBotsForImmediateDistribution(Calculation& calculation, std::size_t count);
    Task<> Manage(std::int64_t loopId);
    Task<> Unpause(std::int64_t unpauseId);
    std::int64_t Now() const { return m_Time.GetCurrentTimestamp(); }

    LeaguesBotsStorage& m_Storage;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    ILeaguesRemoteConfigs& m_Configs;
    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesBotsService");
    ILeaguesBotsDataProvider* m_DataProvider = nullptr;
    bool m_Paused = false;
    std::int64_t m_LoopId = 0;
    std::int64_t m_UnpauseId = 0;
    std::int64_t m_Counter = 0;
};

} // namespace Features::Leagues
