/*
 * Declares the default reaction to a player-state load: a class that listens to the load, and two
 * helpers for screens and loaders. UserStateSystem owns both helpers and keeps, for each load,
 * what it has started, so that the finish can match it. The service, navigator, interceptor and
 * loader parents belong to others and must outlive their use here.
 */
#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "kestrel/template/userstate/IUserStateSystem.h"
#include "kestrel/template/userstate/UserStateSettingsAssets.h"

namespace Kestrel::Template::UserState {

/// Moves to the reinitialising screen and back, shown at least half a second.
class UserStateSystemDefaultNavigation : public Owner {
public:
    // In seconds, counted from the navigator's report that its loader has completed.
    static constexpr double ReinitializingSceneMinimumDisplayTime = 0.5;

    explicit UserStateSystemDefaultNavigation(Platform::Navigator::INavigator& navigator) : m_Navigator(navigator) {}

    void MoveToReinitializingScene(const std::string& name);
    void LeaveToMainScene(const std::string& name);

private:
    void OnProgress(const Platform::Navigator::INavigateState& state, Platform::Navigator::NavigateProgress progress);
    Task<> WatchRequest(std::string name);
    Task<> FinishShowing(std::string name);
    /// The move did not happen, or entering failed: a waiting main screen is carried out once the navigator is free.
    void Abandon();

    Platform::Navigator::INavigator& m_Navigator;
    // True from the request until the minimum display time is over or the move is given up;
    // meanwhile new requests are only stored in the names below.
    bool m_NavigationInProgress = false;
    bool m_IsSubscribed = false;
    // Set by the first report about the requested screen; if still false after two frames, the
    // request counts as dropped.
    bool m_WasTaken = false;
    // Tells leaving a shown screen from leaving one whose entry failed.
    bool m_WasShown = false;
    std::string m_ReinitializingSceneName;
    std::string m_NewReinitializingSceneName;
    std::string m_MainSceneName;
};

/// Makes loaders by their asset key, and destroys them, also one that arrives after it was no longer needed.
class UserStateSystemDefaultLoaderCreator : public Owner {
public:
    std::string CreateLoader(const std::string& assetKey, const SceneObject& parent);
    void DeleteLoader(const std::string& id);

private:
    struct LoaderInfo {
        SceneObject Object;
        bool Loading = true;
        // Set when the loader is deleted while still loading.
        bool NotNeeded = false;
    };

    Task<> Instantiate(std::string id, std::string assetKey, SceneObject parent);

    int m_LoaderIdCounter = 0;
    std::map<std::string, LoaderInfo> m_Loaders;
};

class UserStateSystem final : public Owner, public IUserStateSystem {
public:
    UserStateSystem(Logger logger, IUserStateService& service, Platform::Navigator::INavigator& navigator);

    void Init(const UserStateSystemConfig* config) override;
    void RegisterInterceptor(IUserStateSystemInterceptor* interceptor) override { m_Interceptor = interceptor; }
    void AddLoaderParent(IUserStateSystemLoaderParent& loaderParent) override;
    void RemoveLoaderParent(IUserStateSystemLoaderParent& loaderParent) override;
    void SetProcessingEnabled(bool enabled) override { m_ProcessingEnabled = enabled; }

private:
    void OnProgress(const UserStateLoadProgressPtr& progress);
    void CreateLoader(const UserStateLoadProgressPtr& progress, bool alwaysCreate);
    void RemoveLoader(const UserStateLoadProgressPtr& progress);
    void MoveToReinitializingScene(const UserStateLoadProgressPtr& progress);
    void MoveToMainScene(const UserStateLoadProgressPtr& progress);

    Logger m_Logger;
    IUserStateService& m_Service;
    std::optional<UserStateSystemConfig> m_Config;
    // Not owned. When it is null or declines an action, the configuration decides.
    IUserStateSystemInterceptor* m_Interceptor = nullptr;
    bool m_ProcessingEnabled = true;
    std::vector<IUserStateSystemLoaderParent*> m_LoaderParents;
    // Loads whose move to the reinitialising screen was handled, by address; an entry does not
    // keep the progress alive.
    std::set<const IUserStateLoadProgress*> m_Moved;
    // The loader id of each load, empty when the interceptor took over or no loader could be made.
    std::map<const IUserStateLoadProgress*, std::string> m_Loaders;
    UserStateSystemDefaultNavigation m_Navigation;
    UserStateSystemDefaultLoaderCreator m_LoaderCreator;
};

} // namespace Kestrel::Template::UserState
