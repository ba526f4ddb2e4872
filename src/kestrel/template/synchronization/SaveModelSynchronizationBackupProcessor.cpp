/*
 * Guards the player's stored entries while a load overwrites them. Before the load, the current
 * values are copied to prefixed keys in the same store, and a JSON record of the affected keys is
 * returned. That record is the input to both later steps: one puts the old values back and removes
 * the copies, the other drops the copies and leaves the loaded values in place.
 */
#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"

namespace Kestrel::Template::Synchronization {
namespace {

std::string BackupKey(const std::string& key)
{
    return std::string(SaveModelSynchronizationBackupConstants::BackupPrefix) + key;
}

} // namespace

Json SaveModelSynchronizationBackupProcessor::MakeBackup(const std::any& backupContext)
{
    // The pointer form of any_cast gives null for another type or an empty any, where the
    // reference form would throw.
    const auto* context = std::any_cast<SaveModelSynchronizationBackupContext>(&backupContext);
    if (!context) {
        m_Logger.Error(
            "MakeBackup: Backup context is not of type {0}.", FullTypeName<SaveModelSynchronizationBackupContext>());
        return {};
    }
    if (context->UpdatedSaveModelKeys.empty()) {
        m_Logger.Error("MakeBackupInternal: Backup context has no keys to backup.");
        return {};
    }
    std::vector<std::string> newKeys;
    for (const auto& key : context->UpdatedSaveModelKeys) {
        // With keys A and B and only A in the store, A is copied to __Backup__A and B goes to
        // newKeys, which tells a restore to remove B.
        if (m_Preferences.HasKey(key))
            m_Preferences.CopyValue(key, BackupKey(key));
        else
            newKeys.push_back(key);
    }
    m_Preferences.Save();
    return ToJson(
        SaveModelSynchronizationBackupModel{context->UpdatedSaveModelKeys, context->KeysTypes, std::move(newKeys)});
}

std::optional<SaveModelSynchronizationBackupModel> SaveModelSynchronizationBackupProcessor::ReadBackup(
    const Json& backup, std::string_view operation) const
{
    std::optional<SaveModelSynchronizationBackupModel> model;
    try {
        model = FromJson<SaveModelSynchronizationBackupModel>(backup);
    } catch (const JsonException&) {
        m_Logger.Error("{0}: Backup is not of type {1}. Cannot restore.", operation,
            FullTypeName<SaveModelSynchronizationBackupModel>());
        return std::nullopt;
    }
    if (model->UpdatedSaveModelKeys.empty()) {
        m_Logger.Error("{0}Internal: Backup has no keys to restore.", operation);
        return std::nullopt;
    }
    return model;
}

void SaveModelSynchronizationBackupProcessor::RestoreBackup(const Json& backup)
{
    const auto model = ReadBackup(backup, "RestoreBackup");
    if (!model)
        return;
    for (const auto& key : model->UpdatedSaveModelKeys) {
        if (!m_Preferences.HasKey(BackupKey(key)))
            continue;
        m_Preferences.CopyValue(BackupKey(key), key);
        m_Preferences.DeleteKey(BackupKey(key));
    }
    // Has to follow the copying: an old copy still stored for a new key is put back by the loop
    // above, then removed here, so the key ends up absent as it was.
    for (const auto& key : model->NewKeys)
        m_Preferences.DeleteKey(key);
    m_Preferences.Save();
    m_Logger.Information("Backup restored.");
}

void SaveModelSynchronizationBackupProcessor::DeleteBackup(const Json& backup)
{
    const auto model = ReadBackup(backup, "DeleteBackup");
    if (!model)
        return;
    for (const auto& key : model->UpdatedSaveModelKeys)
        m_Preferences.DeleteKey(BackupKey(key));
    m_Preferences.Save();
    m_Logger.Information("Backup deleted.");
}

} // namespace Kestrel::Template::Synchronization
