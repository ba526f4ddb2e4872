#pragma once

#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {

/// Levels without boards: the test says when one starts and how it ends, and the events come in their real order.
class ScriptedLevels : public Features::Levels::ILevelsService, public Features::UserProgress::IUserProgressService {
public:
    int Level = 1;
    Features::Levels::LevelServiceLoadMapsResult Loaded;

    Task<> StartLevel(std::optional<Features::Levels::LevelServiceLoadMapsResult> = {}) override;
    void Win();
    void InterruptLevel() override;

    void Init() override {}
    bool IsInLevel() const override { return m_IsInLevel; }
    Task<std::optional<std::string>> GetDifficultLevelName(int) override
    {
        return TaskFromResult(std::optional<std::string>());
    }
    int ClampLevel(int level) const override { return level; }

    int GetLevel() const override { return Level; }
    int GetAttempt() const override { return m_Attempt; }
    void ChangeLevel(std::string_view, int newLevel) override { OnLevelChanged.SafeInvoke(Level = newLevel); }
    void ChangeAttempt(std::string_view, int newAttempt) override
    {
        OnAttemptChanged.SafeInvoke(m_Attempt = newAttempt);
    }
    int GetDisplayedLevel() override { return m_DisplayedLevel; }
    void ActualizeDisplayedLevel() override { m_DisplayedLevel = Level; }

private:
    int m_Attempt = -1;
    int m_DisplayedLevel = 1;
    bool m_IsInLevel = false;
};

/// The base of rule tests for features that pay or charge: the built-in configuration, scripted levels, and the real
/// rewards service and coins, of which the player has none.
class EconomyTest : public FeatureTest {
protected:
    EconomyTest();

    void WinLevel();
    void LoseLevel();

    TestConfigService& m_Config = m_Container.Create<TestConfigService>();
    ScriptedLevels& m_Levels = m_Container.Create<ScriptedLevels>();
    IRewardsService& Rewards() { return m_Container.Resolve<IRewardsService>(); }
    Features::CurrencyCoins::ICurrencyCoinsService& Coins()
    {
        return m_Container.Resolve<Features::CurrencyCoins::ICurrencyCoinsService>();
    }
};

} // namespace Testing
