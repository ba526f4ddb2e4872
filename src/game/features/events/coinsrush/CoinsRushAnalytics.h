/*
 * Declares the records of the coins rush reports and the classes that fill and send them. The
 * provider builds and sends the records, the keeper wraps two of its methods as commands, and the
 * service connects both to the rest of the game. These classes hold references only, so what is
 * passed to their constructors must outlive them.
 */
#pragma once

#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/events/coinsrush/CoinsRushRules.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::CoinsRush {

// Attempted is the number of the run that begins, counted from 1.
struct CoinsRushStartedModel {
    std::string LocalDateTime;
    int Attempted = 0;

    RECORD(As("day", LocalDateTime), As("att", Attempted))
};

// Nests the record one level down, so day and att arrive inside cr_stat.
struct CoinsRushStartedModelContainer {
    CoinsRushStartedModel CoinsRushStartedModel;

    RECORD(As("cr_stat", CoinsRushStartedModel))
};

struct CoinsRushCompletedModel {
    std::string LocalDateTime;
    int Attempted = 0;
    int Stage = 0;
    // Opponents still in the field plus the player: 4 opponents give 5.
    int PlayersPass = 0;
    // Whole seconds of game time.
    std::int64_t TimeLeftBeforeEventEnds = 0;
    // 1 for a won run, else 0; filled from a bool.
    int Win = 0;
    // 1 when not even a whole second of game time was left at the end.
    int IsLastCh = 0;

    RECORD(As("day", LocalDateTime), As("att", Attempted), As("stage", Stage), As("pl_pass", PlayersPass),
        As("t_left", TimeLeftBeforeEventEnds), As("win", Win), As("is_last_ch", IsLastCh))
};

struct CoinsRushCompletedModelContainer {
    CoinsRushCompletedModel CoinsRushCompletedModel;

    RECORD(As("cr_stat", CoinsRushCompletedModel))
};

struct CoinsRushDisplayStartViewModel {
    std::string PopupName;
    /// Left out when the panel has no place, as in the win popup.
    std::optional<std::string> PopupGamePlace;

    RECORD(As("popup_name", PopupName), OmitNull("popup_game_place", PopupGamePlace))
};

/// The run's reports, and the coins rush's part of every sub-level report while a run goes on.
class CoinsRushAnalyticsDataModelsProvider : public Owner {
public:
    CoinsRushAnalyticsDataModelsProvider(CoinsRushGeneralDataProvider& general, CoinsRushOpponentsProvider& opponents,
        CoinsRushTimersProvider& timers, MahjongGameTrackers::IMahjongGameTrackersService& trackers,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_GeneralDataProvider(general),
          m_OpponentsProvider(opponents),
          m_TimersProvider(timers),
          m_MahjongGameTrackersService(trackers),
          m_AnalyticsManager(analytics)
    {
    }

    // Subscribes to the collection of sub-level parameters; until then those reports get nothing
    // from the provider. Meant to run once, through the analytics service.
    void Init();
    void SendCoinsRushStartedEvent();
    void SendCoinsRushCompletedEvent();
    // Without a place the key is left out of the report altogether.
    void SendPopupStartOpenedEvent(std::optional<std::string> gamePlace);

private:
    CoinsRushGeneralDataProvider& m_GeneralDataProvider;
    CoinsRushOpponentsProvider& m_OpponentsProvider;
    CoinsRushTimersProvider& m_TimersProvider;
    MahjongGameTrackers::IMahjongGameTrackersService& m_MahjongGameTrackersService;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
};

// Hands out the commands for a run's start and end. Each call of GetCommands makes new command
// objects, all working on the one provider.
class CoinsRushAnalyticsCommandsKeeper final : public Environment::ICommandsKeeper {
public:
    explicit CoinsRushAnalyticsCommandsKeeper(CoinsRushAnalyticsDataModelsProvider& provider) : m_Provider(provider) {}

    std::vector<std::shared_ptr<Environment::ICommand>> GetCommands() override;

private:
    CoinsRushAnalyticsDataModelsProvider& m_Provider;
};

// Only wires things up; the reports themselves are sent by the provider.
class CoinsRushAnalyticsService {
public:
    CoinsRushAnalyticsService(CoinsRushCommandsProcessor& commands, CoinsRushAnalyticsCommandsKeeper& keeper,
        CoinsRushAnalyticsDataModelsProvider& provider)
        : m_CommandsProcessor(commands), m_CommandsKeeper(keeper), m_AnalyticsDataModelsProvider(provider)
    {
    }

    /// The two reports join the coins rush's commands.
    void Init();

private:
    CoinsRushCommandsProcessor& m_CommandsProcessor;
    CoinsRushAnalyticsCommandsKeeper& m_CommandsKeeper;
    CoinsRushAnalyticsDataModelsProvider& m_AnalyticsDataModelsProvider;
};

} // namespace Features::CoinsRush
