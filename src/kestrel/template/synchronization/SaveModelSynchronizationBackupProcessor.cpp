#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"

namespace Kestrel::Template::Synchronization {
namespace {

using DataType = SaveModelSynchronisationDataCollectorDataType;

std::string BackupKey(const std::string& key)
{
    return std::string(SaveModelSynchronizationBackupConstants::BackupPrefix) + key;
}

DataType KindOf(const KeyTypes& types, const std::string& key)
{
    const auto found = types.find(key);
    return found == types.end() ? DataType::Json : found->second;
}

} // namespace

void SaveModelSynchronizationBackupProcessor::Copy(const std::string& from, const std::string& to, DataType kind)
{
    switch (kind) {
    case DataType::Json:
    case DataType::String: m_Preferences.SetString(to, m_Preferences.GetString(from)); return;
    case DataType::Int: m_Preferences.SetInt(to, m_Preferences.GetInt(from)); return;
    case DataType::Float: m_Preferences.SetFloat(to, m_Preferences.GetFloat(from)); return;
    }
    throw ArgumentOutOfRangeException(Format("kind {0}", static_cast<int>(kind)));
}

Json SaveModelSynchronizationBackupProcessor::MakeBackup(const std::any& backupContext)
{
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
    for (const auto& key : context->UpdatedSaveModelKeys) {
        if (m_Preferences.HasKey(key))
            Copy(key, BackupKey(key), KindOf(context->KeysTypes, key));
    }
    m_Preferences.Save();
    return ToJson(SaveModelSynchronizationBackupModel{context->UpdatedSaveModelKeys, context->KeysTypes});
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
        Copy(BackupKey(key), key, KindOf(model->KeysTypes, key));
        m_Preferences.DeleteKey(BackupKey(key));
    }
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
