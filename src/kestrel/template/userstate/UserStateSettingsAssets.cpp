/*
 * Turns two JSON configuration assets into plain settings structs. Instance reads and parses its
 * asset, and ToSettings then builds the struct from the loaded fields. For the server, named
 * settings are asked first, with the asset's value as the fallback; the system configuration is
 * copied as it stands.
 */
#include "kestrel/template/userstate/UserStateSettingsAssets.h"

#include "engine/core/Resources.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::UserState {
namespace {

template <class Asset>
Asset Load(std::string_view name)
{
    const auto text = Resources::ReadText(std::string(Asset::Path) + ".json");
    if (!text)
        throw KeyNotFoundException(Format("Can't find {0} object at path = {1}.asset", name, Asset::Path));
    return Deserialize<Asset>(*text);
}

} // namespace

UserStateServerSettingsAsset UserStateServerSettingsAsset::Instance()
{
    return Load<UserStateServerSettingsAsset>("UserStateServerSettingsAsset");
}

UserStateServerSettings UserStateServerSettingsAsset::ToSettings() const
{
    // The list takes the same text form whether overridden or not: {"a", "b"} becomes "a|b" and is
    // split again below, so a single value can't hold a "|".
    const std::string values = Settings::Get("USER_STATE_CRYPT_VALUES", Strings::Join("|", m_CryptValues));
    // Filled by position, so the order must follow the fields of UserStateServerSettings. The
    // timeout comes from the asset alone, and an empty text gives an empty list without asking
    // Split.
    return {Settings::Get("USER_STATE_PRODUCTION_SERVER", m_ProductionServerEndpoint),
        Settings::Get("USER_STATE_DEVELOPMENT_SERVER", m_DevelopmentServerEndpoint), m_ServerEndpointTimeout,
        Settings::Get("USER_STATE_REQUEST_PASSWORD", m_RequestPassword), Settings::Get("USER_STATE_SALT", m_Salt),
        Settings::Get("USER_STATE_CRYPT_NO_PARAMS", m_CryptNoParams),
        values.empty() ? std::vector<std::string>{} : Strings::Split(values, "|")};
}

UserStateSystemConfigAsset UserStateSystemConfigAsset::Instance()
{
    return Load<UserStateSystemConfigAsset>("UserStateSystemConfigAsset");
}

UserStateSystemConfig UserStateSystemConfigAsset::ToSettings() const
{
    return {m_EnableDefaultProcessing, m_HasReinitializingScene, m_ReinitializingSceneNavigatorName, m_HasMainScene,
        m_MainSceneNavigatorName, m_HasLoader, m_LoaderAsset};
}

} // namespace Kestrel::Template::UserState
