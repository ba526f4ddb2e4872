/*
 * Wires the win streak into the game: BindDependencies loads the saved model and binds the service
 * and the popup system, InitServices starts the service and hooks it into analytics, and InitDebug
 * adds a cheat. Binding has to come first, since the later steps resolve what was bound.
 */
#include "game/features/levelend/winstreak/WinStreakInitCommand.h"

#include "engine/console/IDebugService.h"
#include "game/features/levelend/winstreak/WinStreakAnalyticsEventPreprocessor.h"
#include "game/features/levelend/winstreak/WinStreakService.h"
#include "game/features/levelend/winstreak/WinStreakSystem.h"

namespace Features::WinStreak {
namespace {

class WinStreakDebugOptions final : public IOptionContainer {
public:
    explicit WinStreakDebugOptions(WinStreakUserModel& model) : m_Model(model) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Cheats");
        // Reads and writes the stored streak, not the one at stake, so it shows 0 once a level has
        // started, and a counted win replaces what was set meanwhile.
        options
            .Number(
                "WinStreak", [this] { return m_Model.CurrentStreak(); },
                [this](int streak) { m_Model.SetCurrentStreak(streak); })
            .Range(0, 5);
    }

private:
    WinStreakUserModel& m_Model;
};

} // namespace

void WinStreakInitCommand::BindDependencies()
{
    Bind<WinStreakUserModel>().FromInstance(WinStreakUserModel::LoadModel());
    Bind<IWinStreakService>().To<WinStreakService>();
    // One class answers three contracts, so each popup finds it through its own.
    Bind<IWinStreakSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipant>()
        .To<WinStreakSystem>();
}

Task<> WinStreakInitCommand::InitServices()
{
    Resolve<IWinStreakService>().Init();
    Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>().AddAnalyticsPreprocessor(
        Create<WinStreakAnalyticsEventPreprocessor>());
    return {};
}

void WinStreakInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<WinStreakDebugOptions>());
}

} // namespace Features::WinStreak
