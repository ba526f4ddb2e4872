/*
 * Declares the service that keeps the player's current league: it reports and changes the stored
 * league, ranks the participants and takes part in collecting rewards and in reinitialization. The
 * inline league getters read the storage on each call, so a change written there is seen at once,
 * with no second copy to keep in step. The public ranking query goes through the private Rank,
 * without forcing the online state. Construction only binds references; the asynchronous Init is a
 * separate step after it.
 */
#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/ILeaguesTimeService.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "game/features/player/namegenerator/INameGeneratorService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::Leagues {

// One object stands behind several interfaces, so calls through them share one storage and one set
// of cached fields. The reference members also rule out assigning one service to another.
class LeaguesService final : public ILeaguesService,
                             public ILeaguesServiceDebugger,
                             public ILeaguesBotsDataProvider,
                             public ILeaguesBotsSelectorDataProvider,
                             public Kestrel::Template::Features::RewardsService::IRewardsServiceCollector,
                             public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                             public Owner {
public:
    using RewardPtr = Kestrel::Template::Features::RewardsService::RewardPtr;
    using RewardCollectableInfo = Kestrel::Template::Features::RewardsService::RewardCollectableInfo;

    // Stores references only, so every service passed in must outlive this object. Nothing is
    // subscribed to or loaded here, so the order of construction doesn't depend on the other
    // services being set up.
    LeaguesService(LeaguesServiceStorage& storage, UserProgress::IUserProgressService& progress,
        ILeaguesRemoteConfigs& configs, ILeaguesTimeService& time, ILeaguesBotsService& bots,
        ILeaguesBotsSelectorService& selector,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet,
        Kestrel::Template::Features::RewardsService::IRewardsService& rewards, ILeaguesHistoryService& history,
        LeaguesGardensService& gardens, NameGenerator::INameGeneratorService& names,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization,
        Kestrel::Platform::AppTime::IAppTimeService& clock)
        : m_Storage(storage),
          m_Progress(progress),
          m_Configs(configs),
          m_Time(time),
          m_Bots(bots),
          m_Selector(selector),
          m_Internet(internet),
          m_Rewards(rewards),
          m_History(history),
          m_Gardens(gardens),
          m_Names(names),
          m_Reinitialization(reinitialization),
          m_Clock(clock)
    {
    }

    /// Closed while their settings are missing or damaged.
    bool Available() const override;
    // Asks the storage instead of keeping a flag, so the answer follows the stored state when that
    // is replaced. CanCollect and the rank loss warning both depend on it.
    bool Started() const override { return m_Storage.IsInitialized(); }
    int MinLevel() const override;
    Task<> Init() override;
    void TryLoadOrStartNewLeague() override;
    void TryLoadOrStartNewLeagueMidGame() override;
    std::vector<LeaguesParticipantReadonlyData> GetParticipants() const override;
    LeaguesParticipantsByScoreZone GetSortedAndZonedParticipants(std::int64_t userPointAdditional = 0) override
    {
        // Rank isn't const, so neither is this query. The default of 0 ranks the player without
        // extra points, and the rank loss check passes the same 0.
        return Rank(userPointAdditional, false);
    }
    std::string GetLeagueType() const override { return m_Storage.LeagueType(); }
    std::optional<std::string> GetLeagueTypeWithShift(
        const std::string& fromLeague, int shift, bool ensureValue) const override;
    std::int64_t GetLeagueNumber() const override { return m_Storage.LeagueNumber(); }
    bool IsOnline() override;
    int GetOnlinePlayersCount() override;
    // Puts the field back to the value it has in a new object, so an old count can't be taken for
    // a current one.
    void ResetOnlinePlayersCountCache() override { m_CachedOnlinePlayersCount = -1; }
    // The league system calls this only when both lists hold at least one id; otherwise it logs an
    // error and leaves the faces as they are.
    void DistributeAvatarsAndThemes(
        const std::vector<int>& availableAvatars, const std::vector<int>& availableThemes) override;
    // The result is optional, so callers must handle a league and place that give nothing.
    std::optional<LeaguesFinishingRewards> GetFinishingRewards(
        const std::string& league, int placeIndex) const override;
    void RewardBotsWithPoints(const std::vector<std::int64_t>& points) override;

    void ChangeLeague(const std::string& type, LeaguesHistoryFinishResult finishResult) override;
    // Reads the same stored value as GetLeagueType, so the two must stay in agreement.
    std::string GetCurrentLeague() const override { return m_Storage.LeagueType(); }
    void FinishCurrentLeague() override;
    std::string CurrentLeagueStartTimePretty() const override;
    std::string CurrentLeagueFinishTimePretty() const override;
    void SetUserPoints(std::int64_t points) override;
    int GetPromotionPlacesCount() const override { return m_Storage.AvailablePromotionPlaces(); }
    void SetPromotionPlacesCount(int count) override;
    int GetDemotionPlacesCount() const override { return m_Storage.AvailableDemotionPlaces(); }
    void SetDemotionPlacesCount(int count) override;
    void ResetBotsScore() override;
    void MovePlayerToPosition(int position) override;

    std::int64_t GetPlayerScore() const override;
    std::int64_t GetBotScore(const std::string& botName) const override;
    // Hands the request on unchanged, so the rules for the count and for repeated names are the
    // generator's.
    std::vector<std::string> GetBotsNames(int count) override { return m_Names.GetNames(count); }

    RewardCollectableInfo CanCollect(
        const std::string& reason, const RewardPtr& reward, const Json& extraParams) override
    {
        // Only a started league matters here; the reason and the extra parameters play no part.
        // The reward is handed back as it came, even when it can't be collected.
        return {.Collectable = Started(), .Reward = reward};
    }
    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override;

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    LeaguesParticipantsByScoreZone Rank(std::int64_t userPointAdditional, bool forceOnline);
    void LoadOrStart();
    void Finish();
    /// Writes the current league to the history with this result.
    void AddToHistory(LeaguesHistoryFinishResult result, const LeaguesParticipantsByScoreZone& ranking);
    std::string PrettyTime(std::int64_t timestamp) const;
    void SetUp();
    void ChangeLeagueType(int increment);
    void SetOffline(bool isOnline);
    void OnBotsAcquiredPoints(const BotPoints& points);
    // Const covers only the service itself: the returned pointer still lets a caller change the
    // player's data.
    LeaguesParticipantData* Player() const;
    /// None while the general settings can't start a league; logged.
    std::optional<LeaguesGeneralSettingsRemoteConfig> UsableGeneralSettings() const;

    // Held by reference, so even a const method can change the storage. Const on this class is no
    // promise that the league stays as it was.
    LeaguesServiceStorage& m_Storage;
    UserProgress::IUserProgressService& m_Progress;
    ILeaguesRemoteConfigs& m_Configs;
    ILeaguesTimeService& m_Time;
    ILeaguesBotsService& m_Bots;
    ILeaguesBotsSelectorService& m_Selector;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& m_Internet;
    Kestrel::Template::Features::RewardsService::IRewardsService& m_Rewards;
    ILeaguesHistoryService& m_History;
    LeaguesGardensService& m_Gardens;
    NameGenerator::INameGeneratorService& m_Names;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    Kestrel::Platform::AppTime::IAppTimeService& m_Clock;
    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesService");
    // Empty in a new object, so code that uses it has to check for a value first.
    std::optional<LeaguesBotsActivityAsset> m_Activity;
    bool m_IsRewardsRegistered = false;
    bool m_LastInternetConnectionStatus = false;
    // -1 stands for no cached count, since 0 is a possible number of players.
    // ResetOnlinePlayersCountCache writes the same value, so change both together.
    int m_CachedOnlinePlayersCount = -1;
};

} // namespace Features::Leagues
