#pragma once

#include "hosted/remoteconfig/IRemoteConfig.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Configs {

class FirebaseSourceUpdaterStorage : public BaseSaveModel<FirebaseSourceUpdaterStorage> {
public:
    SAVED_PROPERTY(std::optional<std::string>, LastAppVersion)

    RECORD(m_LastAppVersion)
};

struct FirebaseSourceUpdateSettingsAsset {
    static constexpr auto Path = "Configs/ConfigManager/FirebaseSourceUpdateSettingsAsset";

    bool IsEnabled = true;

    RECORD(As("m_IsEnabled", IsEnabled))
};

class IFirebaseSourceDataRemover {
public:
    virtual ~IFirebaseSourceDataRemover() = default;

    /// True when data was removed.
    virtual bool RemoveFirebaseData() = 0;
};

/// Has the hosted service reset itself.
class FirebaseSourceDataAndroidRemover final : public IFirebaseSourceDataRemover {
public:
    FirebaseSourceDataAndroidRemover(Logger logger, Hosted::RemoteConfig::IRemoteConfig& remoteConfig)
        : m_Logger(std::move(logger)), m_RemoteConfig(remoteConfig)
    {
    }

    bool RemoveFirebaseData() override;

private:
    Logger m_Logger;
    Hosted::RemoteConfig::IRemoteConfig& m_RemoteConfig;
};

/// For a platform whose library has no reset: deletes its folder beside the persistent data directory.
class FirebaseSourceDataIosRemover final : public IFirebaseSourceDataRemover {
public:
    bool RemoveFirebaseData() override;
};

class FirebaseSourceDataEmptyRemover final : public IFirebaseSourceDataRemover {
public:
    bool RemoveFirebaseData() override { return false; }
};

/// Throws the stored remote values away at the first launch of a new version, which then starts from its own defaults.
class FirebaseSourceUpdater {
public:
    FirebaseSourceUpdater(Logger logger, FirebaseSourceUpdateSettingsAsset settings,
        FirebaseSourceUpdaterStorage& storage, IFirebaseSourceDataRemover& dataRemover);

    void CheckUpdate();
    /// For debugging: makes the next launch count as an update.
    void ChangeLastAppVersion(const std::string& newVersion);

private:
    bool RemoveData();

    Logger m_Logger;
    FirebaseSourceUpdateSettingsAsset m_Settings;
    FirebaseSourceUpdaterStorage& m_Storage;
    IFirebaseSourceDataRemover& m_DataRemover;
};

} // namespace Kestrel::Template::Configs
