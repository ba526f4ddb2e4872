#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"

#include <map>
#include <set>

namespace Kestrel::Template::Synchronization {

/// How a synchronised entry sits in the preference store.
enum class SaveModelSynchronisationDataCollectorDataType { Json = 0, String = 1, Int = 2, Float = 3 };

using KeyTypes = std::map<std::string, SaveModelSynchronisationDataCollectorDataType>;

/// One numbered snapshot of the keys that a save sends.
struct SaveModelSynchronizationDataCollectorSnapshot {
    std::int64_t SyncNumber = 0;
    std::set<std::string> ModifiedKeys;
    /// The custom keys whose value is no JSON text; any other key is JSON.
    KeyTypes CustomTypes;
    /// Every synchronised key of the device, changed or not, for a save that has to send the whole state.
    std::set<std::string> AllKeys;
};

/// The storage keys that never go to the cloud.
class ISaveModelSynchronizationDataCollectorFilter {
public:
    virtual ~ISaveModelSynchronizationDataCollectorFilter() = default;

    /// Takes the filtered keys out of the set, in place.
    virtual std::set<std::string>& Filter(std::set<std::string>& keys) const = 0;
    virtual void AddFilteredKey(const std::string& key) = 0;
    virtual void RemoveFilteredKey(const std::string& key) = 0;
    virtual void ClearFilteredKeys() = 0;

    void AddFilteredSaveModelKey(std::string_view modelName)
    {
        AddFilteredKey(Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey(modelName));
    }
    template <class Model>
    void AddFilteredSaveModelKey()
    {
        AddFilteredSaveModelKey(TypeName<Model>());
    }
    template <class Model>
    void RemoveFilteredSaveModelKey()
    {
        RemoveFilteredKey(Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey<Model>());
    }
};

class SaveModelSynchronizationDataCollectorFilter final : public ISaveModelSynchronizationDataCollectorFilter {
public:
    std::set<std::string>& Filter(std::set<std::string>& keys) const override;
    void AddFilteredKey(const std::string& key) override { m_FilteredKeys.insert(key); }
    void RemoveFilteredKey(const std::string& key) override { m_FilteredKeys.erase(key); }
    void ClearFilteredKeys() override { m_FilteredKeys.clear(); }

private:
    std::set<std::string> m_FilteredKeys;
};

/// The keys changed since the last save that reached the cloud. It stays on the device.
class SaveModelSynchronizationDataCollectorStorage final
    : public BaseSaveModel<SaveModelSynchronizationDataCollectorStorage> {
public:
    std::set<std::string>& ModifiedKeys() { return m_ModifiedKeys; }
    KeyTypes& CustomTypes() { return m_CustomTypes; }
    void SaveStorage() { Save(); }
    bool CanBeSynced() const override { return false; }

    RECORD(m_ModifiedKeys, m_CustomTypes)

private:
    std::set<std::string> m_ModifiedKeys;
    KeyTypes m_CustomTypes;
};

class SaveModelSynchronizationDataCollectorSyncNumberStorage final
    : public BaseSaveModel<SaveModelSynchronizationDataCollectorSyncNumberStorage> {
public:
    SAVED_PROPERTY(std::int64_t, SyncNumber, 0)

    RECORD(m_SyncNumber)
};

/// The keys that were sent once; a model is sent once after it is first seen on an installation.
class SaveModelSynchronizationDataCollectorTrackOnceStorage final
    : public BaseSaveModel<SaveModelSynchronizationDataCollectorTrackOnceStorage> {
public:
    std::set<std::string>& TrackedOnceKeys() { return m_TrackedOnceKeys; }
    void SaveStorage() { Save(); }

    RECORD(m_TrackedOnceKeys)

private:
    std::set<std::string> m_TrackedOnceKeys;
};

class ISaveModelSynchronizationDataCollector {
public:
    virtual ~ISaveModelSynchronizationDataCollector() = default;

    virtual void MarkCollectorAsReadyForSynchronization() = 0;
    /// For an entry of the store that is no saved model: its owner reports each change.
    virtual void RegisterCustomKeyChanged(
        const std::string& key, SaveModelSynchronisationDataCollectorDataType type) = 0;
    /// Whether a save was ever begun here, or in the state that the device last loaded: each takes a numbered
    /// snapshot, and the number travels with the state.
    virtual bool HasTakenASnapshot() const = 0;
};

/// Listens to the saved models' announcements and hands out what the next save sends.
class SaveModelSynchronizationDataCollector final : public Owner,
                                                    public Platform::Synchronization::ISynchronizationDataCollector,
                                                    public ISaveModelSynchronizationDataCollector {
public:
    SaveModelSynchronizationDataCollector(Logger logger,
        std::shared_ptr<SaveModelSynchronizationDataCollectorStorage> storage,
        std::shared_ptr<SaveModelSynchronizationDataCollectorTrackOnceStorage> trackOnceStorage,
        std::shared_ptr<SaveModelSynchronizationDataCollectorSyncNumberStorage> syncNumberStorage,
        ISaveModelSynchronizationDataCollectorFilter* filter)
        : m_Logger(std::move(logger)),
          m_Storage(std::move(storage)),
          m_TrackOnceStorage(std::move(trackOnceStorage)),
          m_SyncNumberStorage(std::move(syncNumberStorage)),
          m_Filter(filter)
    {
    }

    void Init() override;
    Task<std::any> CreateSnapshot() override;
    void RemoveSnapshot(const std::any& snapshot, bool deleteSnapshotData) override;
    void StateLoaded() override;

    void MarkCollectorAsReadyForSynchronization() override { m_ReadyForSync = true; }
    void RegisterCustomKeyChanged(const std::string& key, SaveModelSynchronisationDataCollectorDataType type) override;
    bool HasTakenASnapshot() const override { return m_SyncNumberStorage->SyncNumber() > 0; }

private:
    using Announcement = Platform::SerializableUserModel::UserModelEventDataWithStorageKey;

    void OnFirstSight(const Announcement& announcement);
    void OnModified(const Announcement& announcement);
    /// True when the key was not marked yet; a new mark is saved at once, or with `later` at the end of the frame.
    bool MarkModified(const std::string& key, bool later = false);
    Task<> SaveAtTheEndOfTheFrame();
    void SaveDueMarks();
    void CleanUp();

    Logger m_Logger;
    std::shared_ptr<SaveModelSynchronizationDataCollectorStorage> m_Storage;
    std::shared_ptr<SaveModelSynchronizationDataCollectorTrackOnceStorage> m_TrackOnceStorage;
    std::shared_ptr<SaveModelSynchronizationDataCollectorSyncNumberStorage> m_SyncNumberStorage;
    ISaveModelSynchronizationDataCollectorFilter* m_Filter;
    std::vector<SaveModelSynchronizationDataCollectorSnapshot> m_Snapshots;
    std::set<std::string> m_AllLoadedKeys;
    std::set<std::string> m_AllLoadedKeysWithCustomType;
    bool m_ReadyForSync = false;
    bool m_IsSaveDue = false;
};

} // namespace Kestrel::Template::Synchronization
