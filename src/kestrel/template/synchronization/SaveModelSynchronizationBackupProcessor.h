#pragma once

#include "kestrel/platform/synchronization/SynchronizationBackup.h"
#include "kestrel/template/preferenceswrapper/IPreferencesWrapper.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"

namespace Kestrel::Template::Synchronization {

namespace SaveModelSynchronizationBackupConstants {
inline constexpr std::string_view BackupPrefix = "__Backup__";
inline constexpr std::string_view ProcessorId = "SaveModelBackup";
} // namespace SaveModelSynchronizationBackupConstants

/// What a load is about to write.
struct SaveModelSynchronizationBackupContext {
    std::vector<std::string> UpdatedSaveModelKeys;
    KeyTypes KeysTypes;
};

/// The copy that a backup made, as the backup service keeps it.
struct SaveModelSynchronizationBackupModel {
    std::vector<std::string> UpdatedSaveModelKeys;
    KeyTypes KeysTypes;
    /// Those of the keys that the store did not hold: a restore removes what the load wrote there, so that a load
    /// cut short leaves none of the other state's entries beside the player's own. A backup kept by an earlier
    /// build has none.
    std::vector<std::string> NewKeys;

    RECORD(UpdatedSaveModelKeys, KeysTypes, NewKeys)
};

/// Copies each entry that a load overwrites to "__Backup__" + its key, in the same store, as the player's entry is: the
/// kinds that the cloud names are the cloud's, which may not be the player's.
class SaveModelSynchronizationBackupProcessor final
    : public Platform::Synchronization::Backup::ISynchronizationBackupProcessor {
public:
    SaveModelSynchronizationBackupProcessor(Logger logger, PreferencesWrapper::IPreferencesWrapper& preferences)
        : m_Logger(std::move(logger)), m_Preferences(preferences)
    {
    }

    std::string ProcessorId() const override
    {
        return std::string(SaveModelSynchronizationBackupConstants::ProcessorId);
    }
    Json MakeBackup(const std::any& backupContext) override;
    void RestoreBackup(const Json& backup) override;
    void DeleteBackup(const Json& backup) override;

private:
    std::optional<SaveModelSynchronizationBackupModel> ReadBackup(const Json& backup, std::string_view operation) const;

    Logger m_Logger;
    PreferencesWrapper::IPreferencesWrapper& m_Preferences;
};

} // namespace Kestrel::Template::Synchronization
