#pragma once

#include "kestrel/template/userstate/UserStateServer.h"

namespace Kestrel::Template::UserState {

struct UserStateSystemConfig {
    bool EnableDefaultProcessing = false;
    bool HasReinitializingScene = false;
    std::string ReinitializingSceneNavigatorName;
    bool HasMainScene = false;
    std::string MainSceneNavigatorName;
    bool HasLoader = false;
    std::string LoaderAsset;
};

/// "Configs/UserState/UserStateServerSettingsAsset": the server's endpoints and the secrets shared with it. Each
/// secret is a setting that the environment overrides ("USER_STATE_SALT"; the values joined by "|").
struct UserStateServerSettingsAsset {
    static constexpr auto Path = "Configs/UserState/UserStateServerSettingsAsset";

    std::string m_ProductionServerEndpoint;
    std::string m_DevelopmentServerEndpoint;
    float m_ServerEndpointTimeout = 30;
    std::string m_RequestPassword;
    std::string m_Salt;
    std::string m_CryptNoParams;
    std::vector<std::string> m_CryptValues;

    RECORD(m_ProductionServerEndpoint, m_DevelopmentServerEndpoint, m_ServerEndpointTimeout, m_RequestPassword, m_Salt,
        m_CryptNoParams, m_CryptValues)

    /// Read anew at every call; fails when the asset is missing.
    static UserStateServerSettingsAsset Instance();
    UserStateServerSettings ToSettings() const;
};

/// "Configs/UserState/UserStateSystemConfigAsset": the screens and the loader of a load.
struct UserStateSystemConfigAsset {
    static constexpr auto Path = "Configs/UserState/UserStateSystemConfigAsset";

    bool m_EnableDefaultProcessing = false;
    bool m_HasReinitializingScene = false;
    std::string m_ReinitializingSceneNavigatorName;
    bool m_HasMainScene = false;
    std::string m_MainSceneNavigatorName;
    bool m_HasLoader = false;
    std::string m_LoaderAsset;

    RECORD(m_EnableDefaultProcessing, m_HasReinitializingScene, m_ReinitializingSceneNavigatorName, m_HasMainScene,
        m_MainSceneNavigatorName, m_HasLoader, m_LoaderAsset)

    static UserStateSystemConfigAsset Instance();
    UserStateSystemConfig ToSettings() const;
};

} // namespace Kestrel::Template::UserState
