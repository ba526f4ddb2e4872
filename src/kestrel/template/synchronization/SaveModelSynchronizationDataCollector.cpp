/*
 * Tracks which stored entries have changed and turns them into numbered snapshots. Model
 * announcements and custom key reports put marks in a stored set; a snapshot copies that set, and
 * its later removal either clears the marks that were sent or keeps them for another try. Pending
 * snapshots are adjusted as keys change, so a change made during a save keeps its mark.
 * Announcements arrive only after Init, and snapshots are refused until the collector is marked
 * ready.
 */
#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"

namespace Kestrel::Template::Synchronization {

using Platform::SerializableUserModel::UserModelEvents;

// Edits the caller's set and returns that same set; filtered keys that it does not hold are passed
// over.
std::set<std::string>& SaveModelSynchronizationDataCollectorFilter::Filter(std::set<std::string>& keys) const
{
    for (const auto& key : m_FilteredKeys)
        keys.erase(key);
    return keys;
}

void SaveModelSynchronizationDataCollector::Init()
{
    auto& events = UserModelEvents::Current();
    events.StorageKeyLoaded.Subscribe(this, &SaveModelSynchronizationDataCollector::OnFirstSight);
    events.StorageKeyCreated.Subscribe(this, &SaveModelSynchronizationDataCollector::OnFirstSight);
    events.StorageKeyModified.Subscribe(this, &SaveModelSynchronizationDataCollector::OnModified);

    // Loaded before the subscriptions; the modified-key storage is never synchronised.
    const Platform::SerializableUserModel::IUserModel* own[] = {m_TrackOnceStorage.get(), m_SyncNumberStorage.get()};
    for (const auto* model : own) {
        if (model->CanBeSynced())
            OnFirstSight(
                {true, Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey(model->ModelName())});
    }
}

void SaveModelSynchronizationDataCollector::OnFirstSight(const Announcement& announcement)
{
    if (!announcement.CanBeSynced)
        return;
    m_AllLoadedKeys.insert(announcement.StorageKey);
    // The game sees its models first by the dozen as it starts, and each save writes every key: the marks are saved
    // once, at the end of the frame. Those that a kill loses are only seen first again at the next start.
    if (m_TrackOnceStorage->TrackedOnceKeys().insert(announcement.StorageKey).second)
        MarkModified(announcement.StorageKey, true);
}

void SaveModelSynchronizationDataCollector::OnModified(const Announcement& announcement)
{
    if (!announcement.CanBeSynced)
        return;
    m_AllLoadedKeys.insert(announcement.StorageKey);
    if (m_TrackOnceStorage->TrackedOnceKeys().insert(announcement.StorageKey).second)
        m_TrackOnceStorage->SaveStorage();
    MarkModified(announcement.StorageKey);
}

bool SaveModelSynchronizationDataCollector::MarkModified(const std::string& key, bool later)
{
    const bool isNew = m_Storage->ModifiedKeys().insert(key).second;
    // A key that changes while its snapshot is being saved stays modified after that save.
    for (auto& snapshot : m_Snapshots)
        snapshot.ModifiedKeys.erase(key);
    // The flag lets one save serve a whole frame: the first late mark sets it and starts the wait,
    // and further ones find it set and write nothing.
    if (later && !std::exchange(m_IsSaveDue, true))
        SaveAtTheEndOfTheFrame();
    else if (isNew && !later)
        m_Storage->SaveStorage();
    return isNew;
}

Task<> SaveModelSynchronizationDataCollector::SaveAtTheEndOfTheFrame()
{
    co_await Wait::EndOfFrame();
    SaveDueMarks();
}

void SaveModelSynchronizationDataCollector::SaveDueMarks()
{
    // Whoever comes first clears the flag, so the end-of-frame call writes nothing if a snapshot
    // or a load has already saved the marks and none came after.
    if (!std::exchange(m_IsSaveDue, false))
        return;
    m_TrackOnceStorage->SaveStorage();
    m_Storage->SaveStorage();
}

void SaveModelSynchronizationDataCollector::RegisterCustomKeyChanged(
    const std::string& key, SaveModelSynchronisationDataCollectorDataType type)
{
    m_AllLoadedKeys.insert(key);
    if (type == SaveModelSynchronisationDataCollectorDataType::Json) {
        MarkModified(key);
        return;
    }
    m_AllLoadedKeysWithCustomType.insert(key);
    // emplace keeps the type first stored for a key, so a later report with another type does not
    // change it. It runs before MarkModified, whose save for a new mark then covers the type too.
    const bool isNewType = m_Storage->CustomTypes().emplace(key, type).second;
    // MarkModified has to stand first: with the operands swapped, a known type would short-circuit
    // and the key would not be marked. The extra save is for a new type on a key already marked.
    if (!MarkModified(key) && isNewType)
        m_Storage->SaveStorage();
}

void SaveModelSynchronizationDataCollector::CleanUp()
{
    auto& modified = m_Storage->ModifiedKeys();
    const auto modifiedBefore = modified.size();
    std::erase_if(modified, [this](const std::string& key) { return !m_AllLoadedKeys.contains(key); });
    auto& types = m_Storage->CustomTypes();
    const auto typesBefore = types.size();
    std::erase_if(types, [this](const auto& entry) { return !m_AllLoadedKeysWithCustomType.contains(entry.first); });
    if (types.size() != typesBefore || modified.size() != modifiedBefore)
        m_Storage->SaveStorage();

    auto& tracked = m_TrackOnceStorage->TrackedOnceKeys();
    // A key forgotten here counts as first seen if it turns up again, and is then marked for
    // sending once more.
    if (std::erase_if(tracked, [this](const std::string& key) { return !m_AllLoadedKeys.contains(key); }) > 0)
        m_TrackOnceStorage->SaveStorage();
}

Task<std::any> SaveModelSynchronizationDataCollector::CreateSnapshot()
{
    if (!m_ReadyForSync) {
        m_Logger.Error("Collector is not ready to CreateSnapshot, call MarkCollectorAsReadyForSynchronization first");
        return TaskFromResult(std::any());
    }
    // The marks first, as they would have been saved without waiting for the frame's end.
    SaveDueMarks();
    // Raised before the copy is made: a stored 4 gives a snapshot numbered 5, the number by which
    // RemoveSnapshot finds it again.
    m_SyncNumberStorage->SetSyncNumber(m_SyncNumberStorage->SyncNumber() + 1);
    CleanUp();
    SaveModelSynchronizationDataCollectorSnapshot snapshot{
        m_SyncNumberStorage->SyncNumber(), m_Storage->ModifiedKeys(), m_Storage->CustomTypes(), m_AllLoadedKeys};
    if (m_Filter) {
        try {
            m_Filter->Filter(snapshot.ModifiedKeys);
            m_Filter->Filter(snapshot.AllKeys);
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Error while applying filter: " + std::string(error.what()));
        }
    }
    m_Snapshots.push_back(snapshot);
    return TaskFromResult(std::any(snapshot));
}

void SaveModelSynchronizationDataCollector::RemoveSnapshot(const std::any& snapshot, bool deleteSnapshotData)
{
    const auto* removed = std::any_cast<SaveModelSynchronizationDataCollectorSnapshot>(&snapshot);
    if (!removed)
        return;
    const auto pending = std::ranges::find_if(
        m_Snapshots, [&](const auto& candidate) { return candidate.SyncNumber == removed->SyncNumber; });
    if (pending == m_Snapshots.end())
        return;
    if (!deleteSnapshotData) {
        m_Snapshots.erase(pending);
        return;
    }
    // Taken from the pending entry, not from the caller's copy. If snapshot 5 held A and B and B
    // changed during the save, the pending entry holds only A, so B stays marked for the next
    // snapshot. It is copied because the entry is erased below.
    const std::set<std::string> sent = pending->ModifiedKeys;
    for (const auto& key : sent)
        m_Storage->ModifiedKeys().erase(key);
    m_Storage->SaveStorage();
    std::erase_if(m_Snapshots, [&](const auto& candidate) { return candidate.SyncNumber == removed->SyncNumber; });
    for (auto& other : m_Snapshots) {
        for (const auto& key : sent)
            other.ModifiedKeys.erase(key);
    }
}

void SaveModelSynchronizationDataCollector::StateLoaded()
{
    // Writes out due track-once marks, which the rest of this method does not save.
    SaveDueMarks();
    // A save still under way then finds no snapshot to remove, and so cannot clear marks made
    // after the load.
    m_Snapshots.clear();
    m_Storage->ModifiedKeys().clear();
    m_Storage->SaveStorage();
}

} // namespace Kestrel::Template::Synchronization
