/*
 * Sets the clock, binds and starts the challenge services, and reports stars for the tests built
 * on this fixture. The service pointers are null until Boot has run, so Earn and direct calls must
 * come after it.
 */
#include "game/features/events/dailyweeklychallenge/tests/DailyWeeklyChallengeTestFixture.h"

namespace Testing {

using namespace Features::DailyWeeklyChallenge;

DailyWeeklyChallengeTest::DailyWeeklyChallengeTest()
{
    // The week that starts here ends at midnight on 12 January, so adding 7 days lands ten hours
    // past its end.
    m_Clock.Utc = DateTime(2026, 1, 5, 10, 0, 0, DateTimeKind::Utc);
}

// The stored models are loaded while binding, so a test that prepares stored state must do it
// before this call. Each service shares one binding with its debug interface, so debug switches
// act on the service under test. The refresh comes last, after all four services are initialized.
void DailyWeeklyChallengeTest::Boot()
{
    m_Container.Bind<IDailyWeeklyChallengeRemoteConfigs>().To<DailyWeeklyChallengeRemoteConfigs>();
    m_Container.Bind<DailyWeeklyChallengeServiceStorage>().FromInstance(
        DailyWeeklyChallengeServiceStorage::LoadModel());
    m_Container.Bind<IDailyWeeklyChallengeService, IDailyWeeklyChallengeDebugger>().To<DailyWeeklyChallengeService>();
    m_Container.Bind<DailyWeeklyChallengeDaysServiceStorage>().FromInstance(
        DailyWeeklyChallengeDaysServiceStorage::LoadModel());
    m_Container.Bind<IDailyWeeklyChallengeDaysService, IDailyWeeklyChallengeDaysDebugger>()
        .To<DailyWeeklyChallengeDaysService>();
    m_Container.Bind<DailyWeeklyChallengeWeeksServiceStorage>().FromInstance(
        DailyWeeklyChallengeWeeksServiceStorage::LoadModel());
    m_Container.Bind<IDailyWeeklyChallengeWeeksService>().To<DailyWeeklyChallengeWeeksService>();
    m_Container.Bind<CurrencyDailyWeeklyChallengeModel>().FromInstance(CurrencyDailyWeeklyChallengeModel::LoadModel());
    m_Container.Bind<IDailyWeeklyChallengeCurrencyService>().To<DailyWeeklyChallengeCurrencyService>();

    m_Challenge = &m_Container.Resolve<IDailyWeeklyChallengeService>();
    m_ChallengeDebug = &m_Container.Resolve<IDailyWeeklyChallengeDebugger>();
    m_Days = &m_Container.Resolve<IDailyWeeklyChallengeDaysService>();
    m_Weeks = &m_Container.Resolve<IDailyWeeklyChallengeWeeksService>();
    m_Currency = &m_Container.Resolve<IDailyWeeklyChallengeCurrencyService>();
    m_Challenge->Init();
    m_Days->Init();
    m_Weeks->Init();
    m_Currency->Init();
    m_Challenge->RefreshChallengeState();
}

// Reports each count up to stars, so 3 sends 1, 2 and 3. The day stays selected afterwards and
// need not be unlocked, but an index outside 0 to 6 throws.
void DailyWeeklyChallengeTest::Earn(int dayIndex, int stars)
{
    m_Challenge->SetSelectedLevel(dayIndex);
    for (int star = 1; star <= stars; ++star)
        m_Days->SetCurrentDayCollectedStars(star);
}

} // namespace Testing
