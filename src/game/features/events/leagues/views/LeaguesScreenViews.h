#pragma once

#include "engine/scene/tweens/Tween.h"
#include "game/features/economy/advertising/IAdvertisingSystem.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/ILeaguesTimeService.h"
#include "game/features/events/leagues/LeaguesHelpers.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "game/features/events/leagues/LeaguesScreenSystems.h"
#include "game/features/events/leagues/views/LeaguesMembersViews.h"
#include "game/features/events/leagues/views/LeaguesTransformationActors.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/tutorial/ITutorialService.h"

namespace Features::Leagues {

/// The icon and name of a league: the current one, or the one its owner gives, shifted along the list of leagues.
class LeaguesIconsView : public Component {
    Q_OBJECT
    FIELD(Ref<Picture>, icon, m_Icon)
    OPTIONAL_FIELD(Ref<TextLabel>, nameText, m_NameText)
    OPTIONAL_FIELD(int, leagueIndexShift, m_Shift, 0)
    OPTIONAL_FIELD(bool, alwaysHaveLeague, m_AlwaysHaveLeague, false)
    OPTIONAL_FIELD(bool, manual, m_Manual, false)

public:
    void Construct(ILeaguesService& leagues) { m_Leagues = &leagues; }
    void SetLeagueIcon(const std::string& league);

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(const std::string& league);

    ILeaguesService* m_Leagues = nullptr;
    bool m_IsValueSet = false;
};

/// Shows the league's button once a league runs; offline before the league's tutorial, its grey variant.
class LeaguesLobbyButtonUnavailableSetter : public Component {
    Q_OBJECT
    FIELD(SceneObject, button, m_Button)
    FIELD(SceneObject, greyButton, m_GreyButton)

public:
    void Construct(ILeaguesService& leagues, Kestrel::Template::Features::Tutorial::ITutorialService& tutorials,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet)
    {
        m_Leagues = &leagues;
        m_Tutorials = &tutorials;
        m_Internet = &internet;
    }

private:
    void OnStart() override;
    void Refresh();

    ILeaguesService* m_Leagues = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Tutorials = nullptr;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService* m_Internet = nullptr;
};

/// The time left in the league: days, then the clock on the last day.
class LeaguesEndTimer : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, timerText, m_TimerText)
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, daysText, m_DaysText)

public:
    void Construct(ILeaguesTimeService& time) { m_Time = &time; }
    void OnLeagueTimerTick(std::int64_t timeLeft);

private:
    void OnCreate() override;
    void OnStart() override;

    ILeaguesTimeService* m_Time = nullptr;
    int m_TimerState = 0;
};

/// The badge of garden steps waiting to be played.
class LeaguesLobbyNotification : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(SceneObject, notificationObject, m_Badge)
    FIELD(Ref<TextLabel>, notificationText, m_BadgeText)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, LeaguesGardensService& gardens)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Gardens = &gardens;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    void UpdateNotifier();
    /// What the badge shows; 0 while it is hidden.
    long Count() const { return m_Count; }

private:
    void OnCreate() override;
    void OnStart() override;

    ILeaguesService* m_Leagues = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    long m_Count = 0;
};

/// Shows the results of finished leagues in the lobby as soon as nothing else is on the screen, closing the league
/// screen first when it is open.
class LeaguesLobbyFinishPopupDisplayController : public LeaguesTransformationActorComponent {
    Q_OBJECT

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, ILeaguesPopupsSystem& popupsSystem,
        ILeaguesHistoryService& history, Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& display)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_PopupsSystem = &popupsSystem;
        m_History = &history;
        m_Popups = &popups;
        m_Display = &display;
    }
    int Order() const override { return std::numeric_limits<int>::max(); }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    void OnCreate() override;
    Task<> Check();

    ILeaguesService* m_Leagues = nullptr;
    ILeaguesPopupsSystem* m_PopupsSystem = nullptr;
    ILeaguesHistoryService* m_History = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem* m_Display = nullptr;
    int m_TransformationCounter = 0;
    bool m_NeedExitLeagueScreen = false;
    bool m_Checking = false;
};

/// Keeps the banner away while the league screen is open.
class LeaguesMainScreenAdsBannerRemoval : public LeaguesTransformationActorComponent {
    Q_OBJECT

public:
    void Construct(ILeaguesSystem& system, Advertising::IAdvertisingSystem& ads)
    {
        ConstructBase(system);
        m_Ads = &ads;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    void OnDestroy() override;

    Advertising::IAdvertisingSystem* m_Ads = nullptr;
};

/// Expands the table at an upward swipe over it and collapses it at a downward one, one change a press.
class LeaguesMainScreenMembersSizeControl : public LeaguesTransformationActorComponent {
    Q_OBJECT
    OPTIONAL_FIELD(float, reactionDistance, m_ReactionDistance, 100.0f)

public:
    void Construct(ILeaguesSystem& system) { ConstructBase(system); }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    void TryCollapse();
    bool Expanded() const { return m_Expanded; }

private:
    void OnCreate() override;

    bool m_ActionEnabled = false;
    bool m_Pressed = false;
    float m_PressY = 0;
    bool m_Expanded = false;
};

/// A tap on its area collapses the table.
class LeaguesMainScreenMembersSizeControlClicker : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<LeaguesMainScreenMembersSizeControl>, sizeControl, m_SizeControl)

private:
    void OnStart() override;
};

/// Fills the table as the screen opens, centred on the player, and shows the new zones after a reward of places.
class LeaguesMainScreenMembersUpdater : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(Ref<LeaguesMembersScroll>, membersScroll, m_Scroll)
    OPTIONAL_FIELD(float, promotionZoneExpandCenteringAnimationTime, m_CenteringTime, 0.4f)
    OPTIONAL_FIELD(float, promotionZoneExpandAnimationDelay, m_ExpandDelay, 0.4f)
    OPTIONAL_FIELD(float, promotionZoneExpandAnimationTime, m_ExpandTime, 1.2f)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues,
        Kestrel::Template::Features::RewardsService::IRewardsService& rewards,
        Kestrel::Template::Features::Tutorial::ITutorialService& tutorials)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Rewards = &rewards;
        m_Tutorials = &tutorials;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    void SetupScroll();

private:
    void OnStart() override;
    Task<> SetUpAhead();
    Task<> ExpandPromotionZone();

    ILeaguesService* m_Leagues = nullptr;
    Kestrel::Template::Features::RewardsService::IRewardsService* m_Rewards = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Tutorials = nullptr;
    bool m_InLeagueScene = false;
};

/// Swaps parts of the screen for their offline variants as it opens; a running tutorial shows the online ones.
class LeaguesMainScreenOfflineUiSwitcher : public LeaguesTransformationActorComponent {
    Q_OBJECT
    OPTIONAL_FIELD(std::vector<SceneObject>, activeWhileOffline, m_ActiveWhileOffline)
    OPTIONAL_FIELD(std::vector<SceneObject>, inactiveWhileOffline, m_InactiveWhileOffline)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues,
        Kestrel::Template::Features::Tutorial::ITutorialService& tutorials)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Tutorials = &tutorials;
    }
    int Order() const override { return 10; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    ILeaguesService* m_Leagues = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Tutorials = nullptr;
};

/// How many play now, or, as the table expands, how many places lead up.
class LeaguesMainScreenCountLabel : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, label, m_Label)
    /// "Online" or "Promotion".
    FIELD(std::string, count, m_Count)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    ILeaguesService* m_Leagues = nullptr;
};

/// The bar of the group's score, one segment and one box for each upgrade step, with the score and the next target.
/// As the screen opens it plays what the garden has not shown: the bar to each step, a spark flying to the garden,
/// and the step's box opening with its rewards.
class LeaguesMainScreenProgressView : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(Ref<Picture>, progress, m_Progress)
    FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    OPTIONAL_FIELD(Ref<TextLabel>, hintText, m_HintText)
    /// For each step, its boxes for `RewardIcon` 1 to 3 and its checkmark.
    FIELD(std::vector<SceneObject>, boxes, m_Boxes)
    FIELD(std::vector<SceneObject>, checkmarks, m_Checkmarks)
    OPTIONAL_FIELD(float, maxAnimationTime, m_MaxAnimationTime, 1.0f)
    /// Flies from a step's box to the garden.
    OPTIONAL_FIELD(SceneObject, flyingParticle, m_Particle)
    OPTIONAL_FIELD(SceneObject, flyingParticleDestination, m_ParticleDestination)
    OPTIONAL_FIELD(float, flightDuration, m_FlightDuration, 0.6f)
    /// A tap on a step's box that is still closed shows its rewards.
    OPTIONAL_FIELD(std::vector<Ref<Button>>, boxButtons, m_BoxButtons)
    OPTIONAL_FIELD(Ref<LeaguesHintWithRewards>, hint, m_Hint)

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, LeaguesGardensService& gardens,
        ILeaguesPopupsSystem& popups, Kestrel::Template::Features::Tutorial::ITutorialService& tutorials,
        Kestrel::Platform::SoundSystem::ISoundSystem& sounds)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Gardens = &gardens;
        m_Popups = &popups;
        m_Tutorials = &tutorials;
        m_Sounds = &sounds;
    }
    int Order() const override { return 20; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json& data) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    /// Segment i fills between the targets of steps i - 1 and i.
    static float GetProgressSliderValue(const std::vector<LeaguesUpgradeSingleStep>& steps, std::int64_t score);
    void InitView();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetProgressValue(float value);
    void ShowBoxes(const std::vector<LeaguesUpgradeSingleStep>& steps, int collected);
    void ShowHint(std::int64_t score, int next, const std::vector<std::int64_t>& targets);
    void ShowRewardsHint(std::size_t step);
    Task<> ProcessProgressAnimation(LeaguesGardensNewProgress progress);
    Task<> ProcessProgressRewardAnimation(LeaguesGardensNewProgress progress);
    Task<> AnimateFlyingParticle(int stage);
    bool IsLeagueTutorialActive() const;

    ILeaguesService* m_Leagues = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    ILeaguesPopupsSystem* m_Popups = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Tutorials = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_Sounds = nullptr;
    std::string m_Template;
    std::string m_HintTemplate;
    float m_Shown = 0;
    Tween m_Tween;
    bool m_HasPromotionExpandAnimation = false;
};

/// Plays what the garden has not shown yet as a chain of transformations, one cycle a reached step: the bar, the
/// garden's stage, the box. What was shown is saved as it goes, so that a replay cut short resumes at the next
/// opening and pays nothing twice.
class LeaguesMainScreenUpdateProgressController : public LeaguesTransformationActorComponent {
    Q_OBJECT

public:
    void Construct(ILeaguesSystem& system, ILeaguesService& leagues, LeaguesGardensService& gardens,
        LeaguesTutorialService& tutorial)
    {
        ConstructBase(system);
        m_Leagues = &leagues;
        m_Gardens = &gardens;
        m_Tutorial = &tutorial;
    }
    int Order() const override { return 100; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override { return Task<>{}; }
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    Task<> CheckNewProgress();
    void Next(LeaguesSystemTransformation transformation);

    ILeaguesService* m_Leagues = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    LeaguesTutorialService* m_Tutorial = nullptr;
    std::optional<LeaguesGardensNewProgress> m_NewProgress;
    /// The screen's openings so far, and whether the last has not closed yet.
    int m_Openings = 0;
    bool m_IsOpen = false;
};

} // namespace Features::Leagues
