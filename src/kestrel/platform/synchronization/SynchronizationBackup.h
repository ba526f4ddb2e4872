#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

#include <any>

namespace Kestrel::Platform::Synchronization::Backup {

struct SynchronizationBackupResult {
    bool Success = true;
    std::string FailedProcessorId;
};

/// Copies aside what a load is about to overwrite, and puts it back or throws it away.
class ISynchronizationBackupProcessor {
public:
    virtual ~ISynchronizationBackupProcessor() = default;

    virtual std::string ProcessorId() const = 0;
    /// What the copy holds, as JSON; null when there was nothing to copy.
    virtual Json MakeBackup(const std::any& backupContext) = 0;
    virtual void RestoreBackup(const Json& backup) = 0;
    virtual void DeleteBackup(const Json& backup) = 0;
};

class ISynchronizationBackupService {
public:
    virtual ~ISynchronizationBackupService() = default;

    virtual void AddBackupProcessor(ISynchronizationBackupProcessor& backupProcessor) = 0;
    virtual SynchronizationBackupResult MakeBackup(const std::any& backupContext) = 0;
    virtual SynchronizationBackupResult RestoreBackup() = 0;
    virtual void DeleteBackup() = 0;
    virtual bool HasBackup() const = 0;
};

struct SynchronizationBackupStorageData {
    std::string Key;
    Json Data;

    RECORD(Key, Data)
};

class ISynchronizationBackupServiceStorage {
public:
    virtual ~ISynchronizationBackupServiceStorage() = default;

    virtual std::vector<SynchronizationBackupStorageData>& Backup() = 0;
    virtual void SaveStorage() = 0;
};

/// The backups that a load made and has not removed yet. It stays on the device.
class SynchronizationBackupServiceStorage final : public BaseSaveModel<SynchronizationBackupServiceStorage>,
                                                  public ISynchronizationBackupServiceStorage {
public:
    std::vector<SynchronizationBackupStorageData>& Backup() override { return m_Backup; }
    /// Even while the other models are held back during a load.
    void SaveStorage() override;
    bool CanBeSynced() const override { return false; }

    RECORD(m_Backup)

private:
    std::vector<SynchronizationBackupStorageData> m_Backup;
};

class SynchronizationBackupService final : public ISynchronizationBackupService {
public:
    SynchronizationBackupService(Logger logger, std::shared_ptr<SynchronizationBackupServiceStorage> storage)
        : m_Logger(std::move(logger)), m_Storage(std::move(storage))
    {
    }

    void AddBackupProcessor(ISynchronizationBackupProcessor& backupProcessor) override;
    SynchronizationBackupResult MakeBackup(const std::any& backupContext) override;
    SynchronizationBackupResult RestoreBackup() override;
    void DeleteBackup() override;
    bool HasBackup() const override { return !m_Storage->Backup().empty(); }

private:
    ISynchronizationBackupProcessor* FindProcessor(const std::string& id) const;
    void DeleteBackupTogether();

    Logger m_Logger;
    std::shared_ptr<SynchronizationBackupServiceStorage> m_Storage;
    std::vector<ISynchronizationBackupProcessor*> m_BackupProcessors;
};

} // namespace Kestrel::Platform::Synchronization::Backup
