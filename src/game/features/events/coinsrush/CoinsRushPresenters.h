#pragma once

#include "game/features/events/coinsrush/CoinsRushRules.h"
#include "game/features/events/coinsrush/ICoinsRushSystem.h"
#include "game/features/player/profile/IProfileSystem.h"

/// What each kind of view asks of the coins rush. A view that has not shown the last change of a value is given the
/// value at its snapshot, so that it can replay the change; one that has is given the live value.
namespace Features::CoinsRush {

using Profile::IProfileSystem;
using Profile::ProfileColor;

class CoinsRushDisplayDataPresenterBase : public Owner {
public:
    CoinsRushDisplayDataPresenterBase(CoinsRushGeneralDataProvider& general, CoinsRushSnapshotsProvider& snapshots,
        CoinsRushConditionsProcessor& conditions, CoinsRushCleverCommandsProcessor& rules)
        : GeneralDataProvider(general),
          SnapshotsProvider(snapshots),
          ConditionsProcessor(conditions),
          CleverCommandsProcessor(rules)
    {
    }

protected:
    template <class Condition>
    bool Live() const
    {
        return ConditionsProcessor.CheckCondition<Condition>();
    }
    bool IsUnseen(CoinsRushSnapshotKind kind, std::string_view viewer) const;
    /// The snapshot's value while this viewer has not shown it.
    std::optional<int> SnapshotFirst(CoinsRushSnapshotKind kind, std::string_view viewer) const;
    /// The event state's snapshot has the bit, or else the live state has.
    template <class Condition>
    bool StateFirst(int bit, std::string_view viewer) const
    {
        if (const auto state = SnapshotFirst(CoinsRushSnapshotKind::EventState, viewer))
            return HasAny(*state, bit);
        return Live<Condition>();
    }
    void Mark(CoinsRushSnapshotKind kind, std::string_view viewer) const;

    CoinsRushGeneralDataProvider& GeneralDataProvider;
    CoinsRushSnapshotsProvider& SnapshotsProvider;
    CoinsRushConditionsProcessor& ConditionsProcessor;
    CoinsRushCleverCommandsProcessor& CleverCommandsProcessor;
};

/// A face of the catalogue.
struct CoinsRushFace {
    std::string Picture;
    ProfileColor Color;
};

/// Faces from the profile's catalogue: the player's own, by id, or drawn at random.
class CoinsRushFaces {
public:
    explicit CoinsRushFaces(IProfileSystem& profile) : m_Profile(profile) {}

    CoinsRushFace User() const;
    CoinsRushFace Opponent(int avatarId, int themeId) const;
    int RandomAvatarId() const;
    int RandomThemeId() const;
    /// A picture and a colour drawn each on its own.
    CoinsRushFace RandomOpponent() const { return Opponent(RandomAvatarId(), RandomThemeId()); }

private:
    IProfileSystem& m_Profile;
};

class CoinsRushIconViewPresenter final : public CoinsRushDisplayDataPresenterBase {
public:
    CoinsRushIconViewPresenter(CoinsRushGeneralDataProvider& general, CoinsRushSnapshotsProvider& snapshots,
        CoinsRushConditionsProcessor& conditions, CoinsRushCleverCommandsProcessor& rules);

    Event<> OnEventStateChanged;
    Event<> OnEventStepChanged;

    int CurrentStep() const { return GeneralDataProvider.CurrentStep(); }
    int WinStep() const { return GeneralDataProvider.WinStep(); }
    bool IsEventStateLastChance() const { return Live<CoinsRushInEventStateLastChanceCondition>(); }
    bool IsEventStateReadyToLaunch() const { return Live<CoinsRushInEventStateReadyToLaunchCondition>(); }
    bool IsEventStateInCooldown() const { return Live<CoinsRushInEventStateOnCooldownCondition>(); }
};

class CoinsRushInfoViewPresenter final {
public:
    CoinsRushInfoViewPresenter(CoinsRushOpponentsProvider& opponents, CoinsRushGeneralDataProvider& general)
        : m_OpponentsProvider(opponents), m_GeneralDataProvider(general)
    {
    }

    std::int64_t CoinsWinAmount() const { return m_GeneralDataProvider.CoinsWinAmount(); }
    int MaxPlayersCount() const { return m_OpponentsProvider.MaxOpponents() + 1; }

private:
    CoinsRushOpponentsProvider& m_OpponentsProvider;
    CoinsRushGeneralDataProvider& m_GeneralDataProvider;
};

class CoinsRushMainViewPresenter final : public CoinsRushDisplayDataPresenterBase {
public:
    static constexpr auto ViewerId = "Features.CoinsRush.CoinsRushMainViewPresenter";

    using CoinsRushDisplayDataPresenterBase::CoinsRushDisplayDataPresenterBase;

    /// A run to show, or news of one to replay; else the start panel.
    bool IsCanShowCoinsRushProgressView() const;
    void MarkEventStateSnapshotValueAsSeen() const { Mark(CoinsRushSnapshotKind::EventState, ViewerId); }
};

class CoinsRushProgressViewPresenter final : public CoinsRushDisplayDataPresenterBase {
public:
    static constexpr auto ViewerId = "Features.CoinsRush.CoinsRushProgressViewPresenter";

    CoinsRushProgressViewPresenter(CoinsRushOpponentsProvider& opponents, CoinsRushGeneralDataProvider& general,
        CoinsRushSnapshotsProvider& snapshots, CoinsRushConditionsProcessor& conditions,
        CoinsRushCleverCommandsProcessor& rules, IProfileSystem& profile, ICoinsRushSystem& system);

    Event<> OnEventStateChanged;

    int WinStep() const { return GeneralDataProvider.WinStep(); }
    int MaxPlayersCount() const { return m_OpponentsProvider.MaxOpponents() + 1; }
    std::int64_t CoinsWinAmount() const { return GeneralDataProvider.CoinsWinAmount(); }
    /// A change to replay.
    bool IsHaveSnapshots() const { return IsUnseen(CoinsRushSnapshotKind::EventState, ViewerId); }
    bool IsEventStateLastChance() const { return Live<CoinsRushInEventStateLastChanceCondition>(); }
    bool IsEventStateInGame() const;
    bool IsEventStateWinStep() const;
    bool IsEventStateFailStep() const;
    int GetCurrentStep() const;
    int GetCurrentPlayersCount() const;
    int GetPreviousPlayersCount() const;
    /// The snapshot's own list while it is unseen, else the provider's; either may be null.
    CoinsRushOpponents GetAliveOpponents() const;
    void StartGame()
    {
        CleverCommandsProcessor.ExecuteCommand<CoinsRushCleverCommandsInGame::StartGameIfEventStateReadyToLaunch>();
    }
    /// One opponent a face id, with a random face and colour.
    CoinsRushOpponents CreateOpponents(const std::vector<int>& ids) const;
    void SaveAliveOpponents(CoinsRushOpponents opponents);
    void SetCanShowTutor();
    void SetCanNotShowTutor() { m_CoinsRushSystem.SetIsCanShowTutorial(false); }
    const CoinsRushFaces& Faces() const { return m_Faces; }
    void MarkAllSnapshotValueAsSeen() const;

private:
    CoinsRushOpponentsProvider& m_OpponentsProvider;
    CoinsRushFaces m_Faces;
    ICoinsRushSystem& m_CoinsRushSystem;
};

class CoinsRushStartViewPresenter final : public CoinsRushDisplayDataPresenterBase {
public:
    CoinsRushStartViewPresenter(CoinsRushOpponentsProvider& opponents, CoinsRushGeneralDataProvider& general,
        CoinsRushSnapshotsProvider& snapshots, CoinsRushConditionsProcessor& conditions,
        CoinsRushCleverCommandsProcessor& rules, IProfileSystem& profile)
        : CoinsRushDisplayDataPresenterBase(general, snapshots, conditions, rules),
          m_OpponentsProvider(opponents),
          m_Faces(profile)
    {
    }

    int MaxPlayers() const { return m_OpponentsProvider.MaxOpponents() + 1; }
    std::int64_t CoinsWinAmount() const { return GeneralDataProvider.CoinsWinAmount(); }
    const CoinsRushFaces& Faces() const { return m_Faces; }
    void DeclineEvent() { CleverCommandsProcessor.ExecuteCommand<CoinsRushCleverCommandsInGame::DeclineEvent>(); }

private:
    CoinsRushOpponentsProvider& m_OpponentsProvider;
    CoinsRushFaces m_Faces;
};

/// The system's: whether there is news to show and where the automatic display may open.
class CoinsRushSystemDisplayDataPresenter final : public CoinsRushDisplayDataPresenterBase {
public:
    static constexpr auto ViewerId = "Features.CoinsRush.CoinsRushSystemDisplayDataPresenter";

    CoinsRushSystemDisplayDataPresenter(CoinsRushViewConfigProvider& viewConfig, CoinsRushGeneralDataProvider& general,
        CoinsRushSnapshotsProvider& snapshots, CoinsRushConditionsProcessor& conditions,
        CoinsRushCleverCommandsProcessor& rules);

    Event<> OnEventStateChanged;

    std::string EventId() const { return m_ViewConfigProvider.EventId().value_or(""); }
    int LobbyIconPosition() const { return m_ViewConfigProvider.LobbyIconPosition(); }
    int LobbyIconPriority() const { return m_ViewConfigProvider.LobbyIconPriority(); }
    int WinPopupPriority() const { return m_ViewConfigProvider.WinPopupPriority(); }
    int AutomaticDisplayPriority() const { return m_ViewConfigProvider.AutomaticDisplayPriority(); }
    std::int64_t AutomaticDisplayCooldown() const { return m_ViewConfigProvider.AutomaticDisplayCooldown(); }
    bool IsInGame() const { return Live<CoinsRushInEventStateInGameCondition>(); }
    bool IsOnCooldown() const { return Live<CoinsRushInEventStateOnCooldownCondition>(); }
    bool IsHaveUnSeenInfo() const { return IsUnseen(CoinsRushSnapshotKind::EventState, ViewerId); }
    /// A change that no progress panel has replayed yet, such as a final win whose win popup was left before the
    /// coins rush's block: its share is paid only once a panel replays it.
    bool IsHaveUnreplayedChange() const;
    bool IsCanBeDisplayedByDisplayPlace(const std::string& displayPlace) const;
    void MarkEventStateSnapshotMemberValueAsSeen() const { Mark(CoinsRushSnapshotKind::EventState, ViewerId); }

private:
    CoinsRushViewConfigProvider& m_ViewConfigProvider;
};

class CoinsRushWellDoneViewPresenter final : public CoinsRushDisplayDataPresenterBase {
public:
    static constexpr auto ViewerId = "Features.CoinsRush.CoinsRushWellDoneViewPresenter";

    CoinsRushWellDoneViewPresenter(CoinsRushRewardsProvider& rewards, CoinsRushOpponentsProvider& opponents,
        CoinsRushGeneralDataProvider& general, CoinsRushSnapshotsProvider& snapshots,
        CoinsRushConditionsProcessor& conditions, CoinsRushCleverCommandsProcessor& rules, IProfileSystem& profile)
        : CoinsRushDisplayDataPresenterBase(general, snapshots, conditions, rules),
          m_RewardsProvider(rewards),
          m_OpponentsProvider(opponents),
          m_Faces(profile)
    {
    }

    std::int64_t CoinsWinAmount() const { return GeneralDataProvider.CoinsWinAmount(); }
    std::int64_t CoinsReward() const { return m_RewardsProvider.LastReward(); }
    /// Pays the share and, in the same save, marks the run's final win seen by every panel that could replay it, so
    /// that a kill afterwards neither replays nor pays it again.
    void CollectRewards();
    const CoinsRushFaces& Faces() const { return m_Faces; }
    int GetCurrentOpponentsCount() const;
    /// The survivors that the progress panel kept; an empty list once seen.
    CoinsRushOpponents GetOpponentsWinners() const;
    void MarkAllSnapshotValueAsSeen() const;

private:
    CoinsRushRewardsProvider& m_RewardsProvider;
    CoinsRushOpponentsProvider& m_OpponentsProvider;
    CoinsRushFaces m_Faces;
};

} // namespace Features::CoinsRush
