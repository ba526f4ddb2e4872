#pragma once

#include "hosted/documentdatabase/IDocumentDatabase.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/platform/synchronization/SynchronizationBackup.h"
#include "kestrel/template/preferenceswrapper/IPreferencesWrapper.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessorFilter.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"

/// The cloud save: collection "SyncProgress", one document a state with its sync number "N", the mark of the save
/// that wrote it last "W", the forced reload "F" and the migration target "M"; below it "State", one document a store
/// entry with its value "D", the version "V", its type "T" unless JSON, and for long values split into parts, their
/// count "P".
namespace Kestrel::Template::Synchronization {

namespace FirebaseAndSaveModelSynchronizationConstants {
inline constexpr std::size_t MaxBatchSize = 475;
inline constexpr std::size_t MaxDocumentSize = 996147;
inline constexpr std::size_t MaxPartsInBatch = 454;
inline constexpr std::string_view SyncCollectionName = "SyncProgress";
inline constexpr std::string_view SyncDocumentSubCollectionName = "State";
inline constexpr std::string_view SyncDocumentSyncNumberKeyName = "N";
inline constexpr std::string_view SyncDocumentForceUpdateKeyName = "F";
inline constexpr std::string_view SyncDocumentMigrationKeyName = "M";
inline constexpr std::string_view SyncDocumentWriteMarkKeyName = "W";
inline constexpr std::string_view SyncDataKeyName = "D";
inline constexpr std::string_view SyncTotalPartsKeyName = "P";
inline constexpr std::string_view SyncDataTypeKeyName = "T";
inline constexpr std::string_view SyncDataVersionKeyName = "V";
inline constexpr std::string_view FilterRemoteConfigKey = "SynchronizationProcessorFilter";
/// The device's own entry, never sent: what it knows of the saves in the cloud (`SynchronizationContacts`).
inline constexpr std::string_view LastContactKey = "SynchronizationLastContact";

namespace Errors {
inline constexpr std::string_view NoDatabase = "No database present";
inline constexpr std::string_view InvalidSnapshot = "Invalid snapshot type";
inline constexpr std::string_view NoDocumentsToLoad = "No documents to load";
} // namespace Errors
} // namespace FirebaseAndSaveModelSynchronizationConstants

/// The id of a part of a long value: the key itself for the first.
std::string GetKeyForLongFieldPart(const std::string& key, std::size_t partIndex);

/// Lengths count UTF-16 code units, as the database does.
std::size_t Utf16Length(std::string_view text);

/// A save as its sync document shows it: the mark that the save wrote, and its sync number.
struct SaveMark {
    std::string Mark;
    std::int64_t N = 0;

    bool operator==(const SaveMark&) const = default;
};

/// The save that wrote the sync document last; none while no save has. A device of an older version writes its sync
/// number and leaves the mark as it was.
std::optional<SaveMark> LastSaveOf(const std::optional<Json>& document);

/// What a device knows of the saves in the cloud: for each state, the save that it last made there or loaded from
/// there, and a save that it began there and has not seen end; and the state whose whole progress it last saved or
/// loaded, against which the collector counts what changed. Stored as {"StateId": that state, "States": {state:
/// {"Mark", "N", "Begun": {"Mark", "N"}}}}; an entry of the first form, {"StateId", "Mark", "N"}, reads as that
/// state's last save.
struct SynchronizationContacts {
    struct Known {
        std::optional<SaveMark> Last;
        std::optional<SaveMark> Begun;

        /// Whether the save is one that this device made or loaded.
        bool Holds(const SaveMark& save) const { return Last == save || Begun == save; }
    };

    std::string Whole;
    std::map<std::string, Known> States;

    /// Nothing known for an empty text; none for one that is not such an entry.
    static std::optional<SynchronizationContacts> Parse(std::string_view text);
    std::string Dump() const;
};

/// Every call into the database.
class IFirebaseAndSaveModelSynchronisationFirestoreAdapter {
public:
    virtual ~IFirebaseAndSaveModelSynchronisationFirestoreAdapter() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual Hosted::DocumentDatabase::IDocumentDatabase& Database() = 0;
};

/// Writes and reads the store entries of a state.
class FirebaseAndSaveModelSynchronizationDataProcessor final
    : public Owner,
      public Platform::Synchronization::ISynchronizationDataProcessor {
public:
    FirebaseAndSaveModelSynchronizationDataProcessor(Logger logger,
        PreferencesWrapper::IPreferencesWrapper& preferences,
        Platform::Synchronization::Backup::ISynchronizationBackupService& backupService,
        IFirebaseAndSaveModelSynchronizationDataProcessorFilter* filter,
        IFirebaseAndSaveModelSynchronisationFirestoreAdapter* adapter);

    void Init() override;
    Task<Platform::Synchronization::SynchronizationResult> SaveState(std::string stateId, std::any snapshot) override;
    Task<Platform::Synchronization::SynchronizationResult> LoadState(std::string stateId) override;

private:
    struct Entry {
        std::string Key;
        Json Value;
        SaveModelSynchronisationDataCollectorDataType Type = SaveModelSynchronisationDataCollectorDataType::Json;
    };

    Task<Platform::Synchronization::SynchronizationResult> SaveSnapshot(
        SaveModelSynchronizationDataCollectorSnapshot snapshot, std::string stateId);
    Task<Platform::Synchronization::SynchronizationResult> LoadSnapshot(std::string stateId);
    static std::optional<Platform::Synchronization::SynchronizationResult> SavingPrevention(
        const std::string& stateId, const std::optional<Json>& document);
    /// None while the device has no entry, or one that can't be read, which is logged.
    std::optional<SynchronizationContacts> ReadContacts() const;
    void WriteContacts(const SynchronizationContacts& contacts);
    std::optional<Json> PrepareJsonEntry(const std::string& key, std::map<std::string, std::string>& longValues);
    std::optional<Json> PrepareTypedEntry(const std::string& key, SaveModelSynchronisationDataCollectorDataType type,
        std::map<std::string, std::string>& longValues);
    bool Fits(const std::string& key, const std::string& text, std::map<std::string, std::string>& longValues) const;
    Task<> WriteLongValues(std::map<std::string, std::string> longValues, KeyTypes types, std::string stateId);
    void KeepLocallyFilteredFields(std::vector<Entry>& entries);
    void Write(const Entry& entry);

    Logger m_Logger;
    PreferencesWrapper::IPreferencesWrapper& m_Preferences;
    Platform::Synchronization::Backup::ISynchronizationBackupService& m_BackupService;
    IFirebaseAndSaveModelSynchronizationDataProcessorFilter* m_Filter;
    std::shared_ptr<IFirebaseAndSaveModelSynchronisationFirestoreAdapter> m_DefaultAdapter;
    IFirebaseAndSaveModelSynchronisationFirestoreAdapter* m_Adapter;
};

} // namespace Kestrel::Template::Synchronization
