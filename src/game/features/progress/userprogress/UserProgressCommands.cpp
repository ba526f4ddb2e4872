/*
 * Wires player progress into the game: it loads the saved model, binds the service over it, starts
 * the service and then its analytics, and adds a cheat for the level. A separate command hooks the
 * lobby and the board, so that the displayed level, which otherwise lags behind the real one,
 * catches up whenever either screen is navigated to.
 */
#include "game/features/progress/userprogress/UserProgressCommands.h"

#include "engine/console/IDebugService.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/progress/userprogress/UserProgressAnalytics.h"
#include "game/features/progress/userprogress/UserProgressService.h"
#include "game/features/shell/lobby/LobbyConstants.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::UserProgress {
namespace {

namespace Navigator = Kestrel::Platform::Navigator;

class UserProgressDebugOptions final : public IOptionContainer {
public:
    explicit UserProgressDebugOptions(IUserProgressService& userProgress) : m_UserProgress(userProgress) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Cheats");
        options
            .Number(
                "Current Level", [this] { return m_UserProgress.GetLevel(); },
                [this](int level) { SetCurrentLevel(level); })
            .Range(1, 250);
    }

private:
    // The attempt is cleared first, so listeners to the level change already find no attempt for
    // the new level. The last call makes the displayed level follow at once, without waiting for a
    // navigation.
    void SetCurrentLevel(int level)
    {
        constexpr std::string_view Reason = "cheats";
        m_UserProgress.ChangeAttempt(Reason, UserProgressConstants::NoAttempt);
        m_UserProgress.ChangeLevel(Reason, level);
        m_UserProgress.ActualizeDisplayedLevel();
    }

    IUserProgressService& m_UserProgress;
};

class UserProgressUpdateDisplayedLevelPreNavigation final : public Navigator::IPreNavigation {
public:
    explicit UserProgressUpdateDisplayedLevelPreNavigation(IUserProgressService& userProgress)
        : m_UserProgress(userProgress)
    {
    }

    // Takes no decision about the navigation: it completes at once with true, whatever the state.
    Task<bool> Process(Navigator::NavigateStatePtr) override
    {
        m_UserProgress.ActualizeDisplayedLevel();
        return TaskFromResult(true);
    }

private:
    IUserProgressService& m_UserProgress;
};

} // namespace

void UserProgressInitCommand::BindDependencies()
{
    // Bound as a loaded instance, so whoever asks for the model gets this one object.
    Bind<UserProgressUserModel>().FromInstance(UserProgressUserModel::LoadModel());
    Bind<IUserProgressService>().To<UserProgressService>();
}

Task<> UserProgressInitCommand::InitServices()
{
    // Goes first because it lowers the attempt of an old save; the analytics set up below then
    // work from the corrected count.
    Resolve<IUserProgressService>().Init();
    Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>().AddAnalyticsPreprocessor(
        Create<UserProgressAnalyticsPreprocessor>());
    Create<UserProgressAnalyticsService>().Init();
    return {};
}

void UserProgressInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<UserProgressDebugOptions>());
}

void UserProgressDisplayedLevelUpdateCommands::InitNavigation(INavigator& navigator)
{
    // Each screen gets an instance of its own.
    for (const char* screen :
        {Lobby::LobbyConstants::Navigation::Name, MahjongGameView::MahjongGameViewConstants::NavigationName})
        navigator.AddPreNavigation(screen, Instantiate<UserProgressUpdateDisplayedLevelPreNavigation>());
}

} // namespace Features::UserProgress
