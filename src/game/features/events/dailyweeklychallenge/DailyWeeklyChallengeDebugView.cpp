/*
 * Offers the challenge's debug options and passes changes on to the two debugger interfaces. The
 * options show the view's own copies rather than the services' state, so each setter updates its
 * copy and then calls the service, and the week index is read again whenever a new week starts.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeDebugView.h"

namespace Features::DailyWeeklyChallenge {

DailyWeeklyChallengeDebugView::DailyWeeklyChallengeDebugView(IDailyWeeklyChallengeService& challenge,
    IDailyWeeklyChallengeDebugger& challengeDebug, IDailyWeeklyChallengeDaysDebugger& daysDebug)
    : m_ChallengeDebug(challengeDebug), m_DaysDebug(daysDebug), m_WeekIndex(challengeDebug.GetWeekIndex())
{
    challenge.NewWeekStarted.Subscribe(this, [this] { m_WeekIndex = m_ChallengeDebug.GetWeekIndex(); });
}

void DailyWeeklyChallengeDebugView::Describe(DebugOptions& options)
{
    options.Category("DailyWheeklyChallenge");
    options
        .Number(
            "Week index", [this] { return m_WeekIndex; },
            [this](int index) {
                // Entering the index already shown does nothing, so the week isn't changed to
                // itself.
                if (index == m_WeekIndex)
                    return;
                // Stored before the call: should the change raise NewWeekStarted, the value its
                // handler reads from the service is the one that stays.
                m_WeekIndex = index;
                m_ChallengeDebug.ChangeWeekIndex(index);
            })
        .Sort(0);
    options.Switch(
        "Ability to Play without AD", [this] { return m_PlayWithoutAd; },
        [this](bool state) {
            if (state == m_PlayWithoutAd)
                return;
            m_PlayWithoutAd = state;
            m_DaysDebug.SetAbilityToPlayWithoutAd(state);
        });
    options.Switch(
        "All days available", [this] { return m_AllDaysAvailable; },
        [this](bool state) {
            if (state == m_AllDaysAvailable)
                return;
            m_AllDaysAvailable = state;
            m_ChallengeDebug.SetAllDaysAvailable(state);
        });
}

} // namespace Features::DailyWeeklyChallenge
