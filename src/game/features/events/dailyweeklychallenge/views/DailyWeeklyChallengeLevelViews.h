/*
 * Declares the components around the challenge's board: countdown, star bars, reward hints and
 * exit. A GameProgress component picks one bar by day; each bar feeds its share of cleared tiles
 * through SetProgress into the virtual SetStarState, which the popup's bar overrides so as to
 * store nothing. The hint stars work apart from the bars and read their rewards by day and star
 * index. Construct must run before the start and enable hooks, which use the services it sets.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tween.h"
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingProgressViewSource.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeInterruptionSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::DailyWeeklyChallenge {

/// The level's countdown: "05:00", a warning in the last seconds, a glow for bought time. It stands while a popup is
/// open or a visual routine runs.
class DailyWeeklyChallengeGameTimer : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, timerText, m_TimerText)
    FIELD(SceneObject, timerAlert, m_TimerAlert)
    FIELD(SceneObject, timerGlow, m_TimerGlow)
    FIELD(Ref<TextLabel>, timerGlowText, m_TimerGlowText)

public:
    // In seconds, and inclusive: the warning starts at 15.0 itself.
    static constexpr float AlertTriggerTime = 15.0f;

    void Construct(IDailyWeeklyChallengeService& challenge, SignalBus& signalBus,
        Kestrel::Platform::PopupManager::IPopupManager& popups, IDailyWeeklyChallengeGameTimeService& time,
        GameVisualRoutines::IGameVisualRoutinesService& routines);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Tick();
    Task<> Elapsed();
    // Waits 0.3 s before it changes the clock, then shows the glow for 0.7 s, so the whole takes a
    // second.
    Task<> AddTime(std::int64_t seconds);
    Task<> PopupChanged();
    Task<> RoutineStarted();
    // A request and not a command: it does nothing while either of the two flags below is set.
    void Unpause();

    // Borrowed services: they are null until Construct and are not deleted here.
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    SignalBus* m_SignalBus = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    IDailyWeeklyChallengeGameTimeService* m_Time = nullptr;
    GameVisualRoutines::IGameVisualRoutinesService* m_Routines = nullptr;
    // Set by Tick and cleared by Elapsed, so it spans one warning from its start to a second after
    // the end.
    bool m_AlertStarted = false;
    // As of the frame after the last popup event.
    bool m_PopupOpened = false;
    bool m_VisualAnimationRunning = false;
};

/// One star picture, in one of its three looks.
class DailyWeeklyChallengeStar : public Component {
    Q_OBJECT
    FIELD(SceneObject, emptyStar, m_EmptyStar)
    FIELD(SceneObject, activeStar, m_ActiveStar)
    FIELD(SceneObject, passedStar, m_PassedStar)

public:
    // The last state set, which DeactivateStars leaves alone; the pictures themselves may be
    // hidden.
    DailyWeeklyChallengeStarState CurrentStarState() const { return m_State; }
    void SetState(DailyWeeklyChallengeStarState state);
    void DeactivateStars();

private:
    // What the pictures show now; empty before the first SetState and after DeactivateStars, which
    // makes the next SetState draw in any case.
    std::optional<DailyWeeklyChallengeStarState> m_Shown;
    DailyWeeklyChallengeStarState m_State = DailyWeeklyChallengeStarState::Empty;
};

/// A day's bar: the level's share of cleared tiles and its three stars, which the day earns at 30, 60 and 100 %.
class DailyWeeklyChallengeGameProgressView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, progressCounter, m_ProgressCounter)
    OPTIONAL_FIELD(std::string, textTemplate, m_TextTemplate, "{0}%")
    FIELD(Ref<Picture>, progressBar, m_ProgressBar)
    FIELD(std::vector<Ref<DailyWeeklyChallengeStar>>, stars, m_Stars)
    OPTIONAL_FIELD(int, dayIndex, m_DayIndex, 0)

public:
    void Construct(
        IDailyWeeklyChallengeDaysService& days, MahjongGameTileCounting::IMahjongGameTileCountingService& counting);

    // Set in the scene and matched with the selected day, so no two bars of one week should share
    // it.
    int DayIndex() const { return m_DayIndex; }
    // Takes a percentage, not a fraction: 0.6 gives no star, 60 gives two.
    static int GetCurrentActiveStarIndex(double percent);
    // Takes a fraction, so 0.6 fills the bar to 60 %. The flag says whether newly reached stars
    // are also stored for the day.
    void SetProgress(double fraction, bool isUpdateProgress);
    // Draws stars the day has already collected, as passed, and stores nothing.
    void SetStarState(int stars);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Called from SetProgress with what the level has reached now. An override decides for itself
    // whether to store stars and which counter to keep.
    virtual void SetStarState(double fraction, bool isUpdateProgress);
    // Lights the first stars, up to the number given, and skips those already passed.
    void ActivateNewStars(int stars);

    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    // The highest number of stars drawn so far, and -1 while none has been, which is why 0 still
    // counts as a change.
    int m_CurrentStarIndex = -1;

private:
    MahjongGameTileCounting::IMahjongGameTileCountingService* m_Counting = nullptr;
    // Lives from OnEnable to OnDisable and is null in between, so a hidden bar gets no updates.
    std::unique_ptr<MahjongGameTileCounting::MahjongGameTileCountingProgressViewSourceField> m_Source;
};

/// The bar of the interruption popup: it shows the stars, and never stores them.
class DailyWeeklyChallengeProgressInterruptionView : public DailyWeeklyChallengeGameProgressView {
    Q_OBJECT

protected:
    // This override hides the base's SetStarState(int) by name inside this class; the base's
    // OnEnable still reaches that one.
    void SetStarState(double fraction, bool isUpdateProgress) override;

private:
    // Kept apart from m_CurrentStarIndex, which in this bar follows only the collected stars.
    int m_CurrentStarIndexChild = -1;
};

/// Shows the selected day's bar among those of the week.
class DailyWeeklyChallengeGameProgress : public Component {
    Q_OBJECT
    FIELD(std::vector<Ref<DailyWeeklyChallengeGameProgressView>>, progressViews, m_ProgressViewsData)

public:
    void Construct(IDailyWeeklyChallengeService& challenge) { m_Challenge = &challenge; }
    // Throws KeyNotFoundException when no bar has this day.
    void SetProgressView(int dayIndex);

protected:
    void OnStart() override;

private:
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
};

/// A star that shows what it pays in a bubble, while or after it is earned.
class DailyWeeklyChallengePopupStar : public Component {
    Q_OBJECT
    FIELD(SceneObject, hintRewardsContainer, m_HintRewardsContainer)
    FIELD(SceneObject, hintCollectedRewardsContainer, m_HintCollectedRewardsContainer)
    FIELD(SceneObject, hint, m_Hint)
    FIELD(SceneObject, hintCollected, m_HintCollected)
    FIELD(Ref<Button>, emptyStar, m_EmptyStar)
    FIELD(Ref<Button>, filledStar, m_FilledStar)
    OPTIONAL_FIELD(float, hintShowingTime, m_HintShowingTime, 2)
    OPTIONAL_FIELD(int, dayIndex, m_DayIndex, 0)
    OPTIONAL_FIELD(int, starIndex, m_StarIndex, 0)

public:
    void Construct(IDailyWeeklyChallengeDaysService& days, IRewardsSystem& rewards);

    // Fills both bubbles, for before and after the star is earned, from one merged list. They are
    // filled in turn, so the second waits for the first.
    Task<> SetRewards(int dayIndex, int starIndex);
    Q_INVOKABLE void ShowHint() { Show(m_Hint); }
    Q_INVOKABLE void ShowHintCollected() { Show(m_HintCollected); }
    // Returns new objects, one for each type, in the order in which the types first appear.
    static RewardsList MergeRewards(const RewardsList& rewards);

protected:
    int DayIndex() const { return m_DayIndex; }
    int StarIndex() const { return m_StarIndex; }
    void OnEnable() override;
    void OnDisable() override;
    Task<> SpawnRewards(RewardsList rewards, SceneObject parent, std::string variant);

private:
    // Does nothing for a missing hint or while another bubble of this star is up.
    Task<> Show(SceneObject hint);

    IDailyWeeklyChallengeDaysService* m_Days = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    // Shared by both hints; a guard in Show clears it however that ends.
    bool m_HintShowed = false;
};

/// The level screen's star, which also shows its hint while it shines.
class DailyWeeklyChallengeGameViewStar : public DailyWeeklyChallengePopupStar {
    Q_OBJECT
    FIELD(Ref<Button>, activeStar, m_ActiveStar)

protected:
    // Loads the rewards for the star's own day and index by itself, while the base class leaves
    // that call to its user.
    void OnStart() override;
    // Both hooks call the base first, which handles the empty and filled stars, and then add the
    // active one.
    void OnEnable() override;
    void OnDisable() override;
};

/// The challenge screen's exit: the leave popup.
class DailyWeeklyChallengeInterruptionButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)

public:
    void Construct(IDailyWeeklyChallengeInterruptionSystem& interruptions) { m_Interruptions = &interruptions; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    IDailyWeeklyChallengeInterruptionSystem* m_Interruptions = nullptr;
};

/// Shows the exit only on the challenge's screen.
class DailyWeeklyChallengeInterruptionButtonVisibility : public Component {
    Q_OBJECT
    FIELD(SceneObject, buttonHolder, m_ButtonHolder)

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

protected:
    // Hooked up on creation and not on start, so that a navigation under way is followed early.
    void OnCreate() override;

private:
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Features::DailyWeeklyChallenge
