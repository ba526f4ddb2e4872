/*
 * Keeps copies of what a load is about to overwrite, along with a stored record of which processor
 * made which copy. MakeBackup asks the registered processors in turn and saves the record;
 * RestoreBackup and DeleteBackup walk that record and find each processor again by its id. The
 * record outlives the process, so processors must be registered before a leftover backup is
 * restored, or their entries are skipped.
 */
#include "kestrel/platform/synchronization/SynchronizationBackup.h"

#include "engine/device/Preferences.h"

namespace Kestrel::Platform::Synchronization::Backup {

// A model already free to save is saved directly, since the guard below would otherwise leave it
// held back afterwards. One that is held back is opened for this single save, and the guard closes
// it again even when Save throws.
void SynchronizationBackupServiceStorage::SaveStorage()
{
    if (CanSave()) {
        Save();
        return;
    }
    AllowSaving();
    const ScopeGuard prevent([this] { PreventSaving(); });
    Save();
}

void SynchronizationBackupService::AddBackupProcessor(ISynchronizationBackupProcessor& backupProcessor)
{
    // Only the pointer is kept, so the processor must outlive its use here. The same object added
    // twice is entered once.
    if (std::ranges::find(m_BackupProcessors, &backupProcessor) == m_BackupProcessors.end())
        m_BackupProcessors.push_back(&backupProcessor);
}

ISynchronizationBackupProcessor* SynchronizationBackupService::FindProcessor(const std::string& id) const
{
    const auto found = std::ranges::find_if(m_BackupProcessors,
        [&](const ISynchronizationBackupProcessor* processor) { return processor->ProcessorId() == id; });
    return found == m_BackupProcessors.end() ? nullptr : *found;
}

SynchronizationBackupResult SynchronizationBackupService::MakeBackup(const std::any& backupContext)
{
    // The copies and the record that names them reach the disk together: a kill between them would leave copies
    // that no start knows of, or a record of copies that are not there.
    SynchronizationBackupResult result;
    Preferences::SaveTogether([&] {
        auto& backup = m_Storage->Backup();
        backup.clear();
        for (ISynchronizationBackupProcessor* processor : m_BackupProcessors) {
            const std::string id = processor->ProcessorId();
            m_Logger.Information("Creating backup for processor " + id);
            try {
                Json data = processor->MakeBackup(backupContext);
                // A null copy gets no entry, yet the backup still counts as a success: with one
                // processor returning null and one an object, the record holds one entry.
                if (data.IsNull()) {
                    m_Logger.Information("There is no backup object created for " + id);
                    continue;
                }
                backup.push_back({id, std::move(data)});
                m_Logger.Information("Finish backup creation for processor " + id);
            } catch (const std::exception& error) {
                m_Logger.Error(error, "Failed to create backup for processor " + id);
                backup.clear();
                // This return leaves only the lambda; the failure reaches the caller through the
                // captured result.
                result = {false, id};
                return;
            }
        }
        m_Storage->SaveStorage();
    });
    return result;
}

SynchronizationBackupResult SynchronizationBackupService::RestoreBackup()
{
    // A copy of the list, so a processor that touches the record cannot upset the loop.
    const auto backup = m_Storage->Backup();
    for (const auto& [key, data] : backup) {
        m_Logger.Information("Restoring backup for processor " + key);
        ISynchronizationBackupProcessor* processor = FindProcessor(key);
        if (!processor) {
            m_Logger.Error("There is a backup for " + key + " but no processor registered");
            continue;
        }
        if (data.IsNull()) {
            m_Logger.Warning("There is no backup object for " + key + " to restore");
            continue;
        }
        try {
            processor->RestoreBackup(data);
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Exception while restoring backup for processor " + key);
            // The first failure ends the restoration, so later entries stay unrestored. The record
            // is not cleared here; that is the caller's step, through DeleteBackup.
            return {false, key};
        }
        m_Logger.Information("Finished backup restoration for processor " + key);
    }
    return {true, {}};
}

void SynchronizationBackupService::DeleteBackup()
{
    if (!HasBackup())
        return;
    Preferences::SaveTogether([this] { DeleteBackupTogether(); });
}

void SynchronizationBackupService::DeleteBackupTogether()
{
    const auto backup = m_Storage->Backup();
    for (const auto& [key, data] : backup) {
        m_Logger.Information("Deleting backup for processor " + key);
        ISynchronizationBackupProcessor* processor = FindProcessor(key);
        if (!processor) {
            m_Logger.Error("There is a backup for " + key + " for deletion but no processor registered");
            continue;
        }
        if (data.IsNull()) {
            m_Logger.Warning("There is no backup object for " + key + " to delete");
            continue;
        }
        try {
            processor->DeleteBackup(data);
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Exception while deleting backup for processor " + key);
        }
        m_Logger.Information("Finished deleting backup for processor " + key);
    }
    // Entries go even when their processor was missing or threw, so the next HasBackup is false.
    m_Storage->Backup().clear();
    m_Storage->SaveStorage();
}

} // namespace Kestrel::Platform::Synchronization::Backup
