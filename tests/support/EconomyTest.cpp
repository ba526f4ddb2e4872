/*
 * Lets economy tests start, win and lose levels without a board. ScriptedLevels raises the level
 * events itself, and one instance serves as both the levels and the user progress service, so both
 * report the same level and attempt.
 */
#include "support/EconomyTest.h"

#include "game/features/economy/currencycoins/CurrencyCoinsUserModel.h"
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"
#include "support/TestCoins.h"

namespace Testing {

using namespace Features;

Task<> ScriptedLevels::StartLevel(std::optional<Levels::LevelServiceLoadMapsResult>)
{
    m_IsInLevel = true;
    ActualizeDisplayedLevel();
    // Attempts start from -1, so the first start of a level gives attempt 0.
    ChangeAttempt({}, m_Attempt + 1);
    OnLevelStarted.SafeInvoke(Loaded);
    return {};
}

void ScriptedLevels::Win()
{
    // Handlers here still see the won level; those after ChangeLevel see the next. Winning level 1
    // raises this event at 1 and the last two at 2.
    OnWinLevel.SafeInvoke(Loaded);
    ChangeLevel({}, Level + 1);
    ChangeAttempt({}, -1);
    OnWinLevelPostLevelUp.SafeInvoke(Loaded);
    OnWinLevelDistributeRewards.SafeInvoke(Loaded);
}

void ScriptedLevels::InterruptLevel()
{
    m_IsInLevel = false;
    OnLevelInterrupted.SafeInvoke();
}

EconomyTest::EconomyTest()
{
    m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
    m_Container.Bind<Levels::ILevelsService, UserProgress::IUserProgressService>().FromReference(m_Levels);
    Start<RewardsServiceInitCommand>();

    Store<CurrencyCoins::CurrencyCoinsUserModel>(R"({"Amount":0})");
    BindCoins(m_Container);
}

void EconomyTest::WinLevel()
{
    m_Levels.StartLevel();
    m_Levels.Win();
}

void EconomyTest::LoseLevel()
{
    m_Levels.StartLevel();
    m_Levels.InterruptLevel();
}

} // namespace Testing
