/*
 * Reacts to the steps of a player-state load by showing a loader, moving to a reinitialising
 * screen and going on to the main screen. Once Init has subscribed it, UserStateSystem receives
 * the steps, lets an interceptor take over each of these actions, and otherwise hands them to its
 * two helpers. The navigation helper runs one move at a time and remembers later requests by name
 * until that move ends. The loader helper gives out an id at once and fills in the object when it
 * arrives.
 */
#include "kestrel/template/userstate/UserStateSystem.h"

#include "engine/scene/Assets.h"

namespace Kestrel::Template::UserState {

using Platform::Navigator::INavigateState;
using Platform::Navigator::NavigateProgress;
using Step = UserStateLoadProgressStates;

namespace {

/// Asks until the navigator, which drops requests while it is busy, shows that screen, or for ten seconds at most.
/// The navigator outlives every flow.
Task<> NavigateOnceFree(Platform::Navigator::INavigator* navigator, std::string name)
{
    constexpr double PatienceSeconds = 10;
    const Stopwatch waited;
    while (navigator->CurrentState()->Name() != name && waited.ElapsedSeconds() < PatienceSeconds) {
        navigator->Navigate(name);
        co_await Wait::NextFrame();
    }
}

} // namespace

void UserStateSystemDefaultNavigation::MoveToReinitializingScene(const std::string& name)
{
    // A move in progress is not interrupted. A different name replaces the queued one and drops a
    // main screen asked for before it; the same name changes nothing. With A under way, requests
    // for B and then Main lead to A, B, Main.
    if (m_NavigationInProgress) {
        if (name != m_ReinitializingSceneName) {
            m_NewReinitializingSceneName = name;
            m_MainSceneName.clear();
        }
        return;
    }
    m_NavigationInProgress = true;
    m_ReinitializingSceneName = name;
    m_NewReinitializingSceneName.clear();
    if (!m_IsSubscribed) {
        m_Navigator.OnNavigationProgressUpdated.Subscribe(this, &UserStateSystemDefaultNavigation::OnProgress);
        m_IsSubscribed = true;
    }
    // Reset before Navigate: a report arriving during that call would otherwise be wiped, and
    // WatchRequest would give up a move that was accepted.
    m_WasTaken = false;
    m_WasShown = false;
    m_Navigator.Navigate(name);
    WatchRequest(name);
}

void UserStateSystemDefaultNavigation::LeaveToMainScene(const std::string& name)
{
    // The minimum display time counts as in progress: asked for 0.2 seconds after the screen is
    // shown, the main screen waits the remaining 0.3. After that time it is opened at once.
    if (m_NavigationInProgress) {
        m_MainSceneName = name;
        return;
    }
    m_MainSceneName.clear();
    m_Navigator.Navigate(name);
}

/// A request that the navigator drops reports no progress at all.
Task<> UserStateSystemDefaultNavigation::WatchRequest(std::string name)
{
    // The name is compared after the wait because another move may have begun in the meantime.
    co_await Wait::Frames(2);
    if (m_NavigationInProgress && m_ReinitializingSceneName == name && !m_WasTaken)
        Abandon();
}

void UserStateSystemDefaultNavigation::Abandon()
{
    m_Navigator.OnNavigationProgressUpdated.Unsubscribe(this);
    m_IsSubscribed = false;
    m_NavigationInProgress = false;
    m_ReinitializingSceneName.clear();
    // A queued reinitialising screen is dropped together with the failed one; a waiting main
    // screen is still carried out.
    m_NewReinitializingSceneName.clear();
    // The navigator may still be busy, with the navigation that held the request back or with going back.
    if (const std::string main = std::exchange(m_MainSceneName, {}); !main.empty())
        NavigateOnceFree(&m_Navigator, main);
}

void UserStateSystemDefaultNavigation::OnProgress(const INavigateState& state, NavigateProgress progress)
{
    if (state.Name() != m_ReinitializingSceneName)
        return;
    m_WasTaken = true;
    switch (progress) {
    case NavigateProgress::NavigationLeaving:
        // Left before it was shown: entering failed, and the navigator goes back.
        if (!m_WasShown)
            return Abandon();
        // Shown, but left before the minimum time ran out. The queued names are dropped, so that
        // they don't pull the player away from the screen opened instead.
        m_Navigator.OnNavigationProgressUpdated.Unsubscribe(this);
        m_IsSubscribed = false;
        m_ReinitializingSceneName.clear();
        m_NewReinitializingSceneName.clear();
        m_MainSceneName.clear();
        m_NavigationInProgress = false;
        return;
    case NavigateProgress::Failed: Abandon(); return;
    case NavigateProgress::NavigationLoaderCompleted:
        m_WasShown = true;
        FinishShowing(m_Navigator.CurrentState()->Name());
        return;
    default: return;
    }
}

Task<> UserStateSystemDefaultNavigation::FinishShowing(std::string name)
{
    co_await Wait::Seconds(ReinitializingSceneMinimumDisplayTime);
    // Must be false before the calls below, which would otherwise only queue their names again.
    m_NavigationInProgress = false;
    m_Navigator.OnNavigationProgressUpdated.Unsubscribe(this);
    m_IsSubscribed = false;
    if (m_Navigator.CurrentState()->Name() != name)
        co_return;
    m_ReinitializingSceneName.clear();
    // A newer reinitialising screen goes first; a main screen asked for after it stays stored and
    // follows once that one has been shown. Both names are held in locals because the called
    // methods clear these members before they are done with their argument.
    if (const std::string next = std::exchange(m_NewReinitializingSceneName, {}); !next.empty())
        MoveToReinitializingScene(next);
    else if (const std::string main = m_MainSceneName; !main.empty())
        LeaveToMainScene(main);
}

std::string UserStateSystemDefaultLoaderCreator::CreateLoader(const std::string& assetKey, const SceneObject& parent)
{
    const std::string id = ToText(m_LoaderIdCounter++);
    // Stored before the start, since Instantiate destroys an object whose id it can't find, and it
    // could finish within the call.
    m_Loaders[id] = LoaderInfo{};
    Instantiate(id, assetKey, parent);
    return id;
}

Task<> UserStateSystemDefaultLoaderCreator::Instantiate(std::string id, std::string assetKey, SceneObject parent)
{
    SceneObject object;
    try {
        object = co_await InstantiateAsync(assetKey, parent);
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("UserStateSystem").Error(error, "The loader could not be made");
    }
    // Looked up after the wait, as DeleteLoader may have changed the entry by then. A failed
    // creation leaves no entry, so a later DeleteLoader with its id does nothing.
    const auto found = m_Loaders.find(id);
    if (!object) {
        if (found != m_Loaders.end())
            m_Loaders.erase(found);
        co_return;
    }
    if (found == m_Loaders.end() || found->second.NotNeeded) {
        object.Destroy();
        if (found != m_Loaders.end())
            m_Loaders.erase(found);
        co_return;
    }
    found->second.Object = object;
    found->second.Loading = false;
}

// A finished loader is destroyed here. One that is still loading is only marked, and Instantiate
// destroys it on arrival. An unknown id is ignored.
void UserStateSystemDefaultLoaderCreator::DeleteLoader(const std::string& id)
{
    const auto found = m_Loaders.find(id);
    if (found == m_Loaders.end())
        return;
    if (found->second.Object) {
        found->second.Object.Destroy();
        m_Loaders.erase(found);
    } else if (found->second.Loading) {
        found->second.NotNeeded = true;
    } else {
        m_Loaders.erase(found);
    }
}

UserStateSystem::UserStateSystem(Logger logger, IUserStateService& service, Platform::Navigator::INavigator& navigator)
    : m_Logger(std::move(logger)), m_Service(service), m_Navigation(navigator)
{
}

// Copies the configuration, so the pointer is needed for this call only.
void UserStateSystem::Init(const UserStateSystemConfig* config)
{
    if (!config)
        throw ArgumentNullException("config");
    m_Config = *config;
    m_Service.UserStateLoadProgressChanged.Subscribe(this, &UserStateSystem::OnProgress);
}

// Keeps the list in rising priority, equals in order of arrival: of the priorities 5, 1 and 1, the
// first 1 comes to the front, which is the one CreateLoader uses. Sorting happens only here, so a
// priority that changes later counts from the next addition. Adding a parent twice has no effect.
void UserStateSystem::AddLoaderParent(IUserStateSystemLoaderParent& loaderParent)
{
    if (std::ranges::find(m_LoaderParents, &loaderParent) != m_LoaderParents.end())
        return;
    m_LoaderParents.push_back(&loaderParent);
    std::ranges::stable_sort(
        m_LoaderParents, {}, [](const IUserStateSystemLoaderParent* parent) { return parent->Priority(); });
}

void UserStateSystem::RemoveLoaderParent(IUserStateSystemLoaderParent& loaderParent)
{
    std::erase(m_LoaderParents, &loaderParent);
}

// Both authentication steps can ask for a loader, the server step only if this load has no entry
// yet. When the state will not be loaded, the loader stays until ProcessFinished and no screen
// changes.
void UserStateSystem::OnProgress(const UserStateLoadProgressPtr& progress)
{
    if (!m_ProcessingEnabled || !m_Config || !m_Config->EnableDefaultProcessing)
        return;
    switch (progress->State()) {
    case Step::NetworkAuthStarted: CreateLoader(progress, true); return;
    case Step::ServerAuthStarted: CreateLoader(progress, false); return;
    case Step::StateProcessingStarted:
        if (progress->StateWillBeLoaded()) {
            RemoveLoader(progress);
            MoveToReinitializingScene(progress);
        }
        return;
    case Step::ProcessFinished:
        RemoveLoader(progress);
        MoveToMainScene(progress);
        return;
    default: return;
    }
}

void UserStateSystem::CreateLoader(const UserStateLoadProgressPtr& progress, bool alwaysCreate)
{
    if (!alwaysCreate && m_Loaders.contains(progress.get()))
        return;
    // The entry is made even if no loader follows. It keeps the server step from asking again, and
    // it lets RemoveLoader reach the interceptor for a loader that the interceptor made.
    m_Loaders[progress.get()] = {};
    if (m_Interceptor && m_Interceptor->NeedInterceptLoaderCreation()) {
        m_Interceptor->InterceptLoaderCreation();
        return;
    }
    if (!m_Config->HasLoader)
        return;
    if (m_LoaderParents.empty()) {
        m_Logger.Error(
            "Default: Can't find parent for loader!\nUse IUserStateSystem.AddLoaderParent to register loader parent!");
        return;
    }
    m_Logger.Information("Default: Create loader");
    m_Loaders[progress.get()] =
        m_LoaderCreator.CreateLoader(m_Config->LoaderAsset, m_LoaderParents.front()->LoaderParent());
}

// Called when processing starts and again at the finish; erasing the entry makes the second call
// do nothing.
void UserStateSystem::RemoveLoader(const UserStateLoadProgressPtr& progress)
{
    const auto found = m_Loaders.find(progress.get());
    if (found == m_Loaders.end())
        return;
    if (m_Interceptor && m_Interceptor->NeedInterceptLoaderDeletion()) {
        m_Interceptor->InterceptLoaderDeletion();
    } else if (m_Config->HasLoader) {
        m_Logger.Information("Default: Delete loader");
        m_LoaderCreator.DeleteLoader(found->second);
    }
    m_Loaders.erase(found);
}

void UserStateSystem::MoveToReinitializingScene(const UserStateLoadProgressPtr& progress)
{
    // Noted even if no screen is opened, because MoveToMainScene acts only for loads noted here.
    m_Moved.insert(progress.get());
    if (m_Interceptor && m_Interceptor->NeedInterceptTransitionToReinitializingScene()) {
        m_Interceptor->InterceptTransitionToReinitializingScene();
    } else if (m_Config->HasReinitializingScene) {
        m_Logger.Information("Default: Move to reinitializing scene");
        m_Navigation.MoveToReinitializingScene(m_Config->ReinitializingSceneNavigatorName);
    }
    // Tells that the move was handled, not that the screen is shown: the navigation may still be
    // under way or queued.
    NavigateToReinitializationScene.SafeInvoke();
}

void UserStateSystem::MoveToMainScene(const UserStateLoadProgressPtr& progress)
{
    if (!m_Moved.contains(progress.get()))
        return;
    if (m_Interceptor && m_Interceptor->NeedInterceptTransitionToMainScene()) {
        m_Interceptor->InterceptTransitionToMainScene();
    } else if (m_Config->HasMainScene) {
        m_Logger.Information("Default: Move to main scene");
        m_Navigation.LeaveToMainScene(m_Config->MainSceneNavigatorName);
    }
    m_Moved.erase(progress.get());
    NavigateFromReinitializationScene.SafeInvoke();
}

} // namespace Kestrel::Template::UserState
