#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"

#include "engine/core/Utf8.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Digests.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"

namespace Kestrel::Template::Synchronization {
namespace {

namespace Constants = FirebaseAndSaveModelSynchronizationConstants;
using Hosted::DocumentDatabase::DocumentWrite;
using Platform::Synchronization::SynchronizationResult;
using Platform::Synchronization::SynchronizationResultStatus;
using DataType = SaveModelSynchronisationDataCollectorDataType;

constexpr std::size_t PartLength = Constants::MaxDocumentSize / 2;

/// The database of the backend, as the game signs into it.
class DefaultFirestoreAdapter final : public IFirebaseAndSaveModelSynchronisationFirestoreAdapter {
public:
    void Init() override { m_Database = Hosted::DocumentDatabase::DefaultInstance(); }
    bool IsInitialized() const override { return m_Database != nullptr; }
    Hosted::DocumentDatabase::IDocumentDatabase& Database() override { return *m_Database; }

private:
    Hosted::DocumentDatabase::IDocumentDatabase* m_Database = nullptr;
};

std::string SyncDocument(const std::string& stateId)
{
    return std::string(Constants::SyncCollectionName) + "/" + stateId;
}

std::string StateCollection(const std::string& stateId)
{
    return SyncDocument(stateId) + "/" + std::string(Constants::SyncDocumentSubCollectionName);
}

std::string EntryDocument(const std::string& stateId, const std::string& key)
{
    return StateCollection(stateId) + "/" + key;
}

DataType TypeOf(const KeyTypes& types, const std::string& key)
{
    const auto found = types.find(key);
    return found == types.end() ? DataType::Json : found->second;
}

DataType ParseType(const Json& fields)
{
    const Json* type = fields.Find(Constants::SyncDataTypeKeyName);
    if (!type)
        return DataType::Json;
    if (const auto parsed = type->IsString() ? TryParseEnum<DataType>(type->AsString()) : std::nullopt)
        return *parsed;
    throw FormatException("Unknown data type " + type->Dump());
}

/// Splits at UTF-16 units, keeping a pair whole.
std::vector<std::string> SplitIntoParts(const std::string& text)
{
    std::vector<std::string> parts;
    std::u32string rest = Utf8::Decode(text);
    while (!rest.empty()) {
        const std::u32string part = Utf8::FirstUtf16Units(rest, PartLength);
        parts.push_back(Utf8::Encode(part));
        rest.erase(0, std::max<std::size_t>(part.size(), 1));
    }
    return parts;
}

void Merge(Json& stored, const Json& local)
{
    for (const auto& [name, value] : local.Members()) {
        const Json* old = stored.Find(name);
        if (old && old->IsObject() && value.IsObject())
            Merge(stored[name], value);
        else
            stored[name] = value;
    }
}

} // namespace

std::string GetKeyForLongFieldPart(const std::string& key, std::size_t partIndex)
{
    return partIndex == 0 ? key : Format("{0}_{1}", key, partIndex);
}

std::size_t Utf16Length(std::string_view text)
{
    return Utf8::Utf16Length(Utf8::Decode(text));
}

FirebaseAndSaveModelSynchronizationDataProcessor::FirebaseAndSaveModelSynchronizationDataProcessor(Logger logger,
    PreferencesWrapper::IPreferencesWrapper& preferences,
    Platform::Synchronization::Backup::ISynchronizationBackupService& backupService,
    IFirebaseAndSaveModelSynchronizationDataProcessorFilter* filter,
    IFirebaseAndSaveModelSynchronisationFirestoreAdapter* adapter)
    : m_Logger(std::move(logger)),
      m_Preferences(preferences),
      m_BackupService(backupService),
      m_Filter(filter),
      m_DefaultAdapter(adapter ? nullptr : std::make_shared<DefaultFirestoreAdapter>()),
      m_Adapter(adapter ? adapter : m_DefaultAdapter.get())
{
}

void FirebaseAndSaveModelSynchronizationDataProcessor::Init()
{
    m_Adapter->Init();
}

Task<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::SaveState(
    std::string stateId, std::any snapshot)
{
    if (!m_Adapter->IsInitialized())
        return TaskFromResult(SynchronizationResult{
            stateId, SynchronizationResultStatus::Fail, {}, std::string(Constants::Errors::NoDatabase)});
    const auto* typed = std::any_cast<SaveModelSynchronizationDataCollectorSnapshot>(&snapshot);
    if (!typed)
        return TaskFromResult(SynchronizationResult{
            stateId, SynchronizationResultStatus::Fail, {}, std::string(Constants::Errors::InvalidSnapshot)});
    return SaveSnapshot(*typed, std::move(stateId));
}

Task<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::LoadState(std::string stateId)
{
    if (!m_Adapter->IsInitialized())
        return TaskFromResult(SynchronizationResult{
            stateId, SynchronizationResultStatus::Fail, {}, std::string(Constants::Errors::NoDatabase)});
    return LoadSnapshot(std::move(stateId));
}

std::optional<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::SavingPrevention(
    const std::string& stateId, const std::optional<Json>& document)
{
    if (!document)
        return std::nullopt;
    const Json* force = document->Find(Constants::SyncDocumentForceUpdateKeyName);
    if (force && force->IsBool() && force->AsBool())
        return SynchronizationResult{stateId, SynchronizationResultStatus::NeedReload, stateId, {}};
    const Json* migration = document->Find(Constants::SyncDocumentMigrationKeyName);
    if (migration && migration->IsString() && !migration->AsString().empty())
        return SynchronizationResult{stateId, SynchronizationResultStatus::NeedMigration, migration->AsString(), {}};
    return std::nullopt;
}

namespace {

/// The mark and the sync number of the save that wrote a sync document last. A device of an older version writes
/// its sync number and leaves the mark as it was.
Json ContactOf(const std::string& stateId, const std::optional<Json>& document)
{
    const Json* mark = document ? document->Find(Constants::SyncDocumentWriteMarkKeyName) : nullptr;
    const Json* number = document ? document->Find(Constants::SyncDocumentSyncNumberKeyName) : nullptr;
    return Json::Object({{"StateId", stateId}, {"Mark", mark && mark->IsString() ? mark->AsString() : ""},
        {"N", number && number->IsNumber() ? number->AsLong() : 0}});
}

} // namespace

bool FirebaseAndSaveModelSynchronizationDataProcessor::IsLastContact(
    const std::string& stateId, const std::optional<Json>& document) const
{
    const auto contact = Json::TryParse(m_Preferences.GetString(std::string(Constants::LastContactKey)));
    return contact && *contact == ContactOf(stateId, document);
}

void FirebaseAndSaveModelSynchronizationDataProcessor::RememberContact(Json contact)
{
    m_Preferences.SetString(std::string(Constants::LastContactKey), contact.Dump());
    m_Preferences.Save();
}

bool FirebaseAndSaveModelSynchronizationDataProcessor::Fits(
    const std::string& key, const std::string& text, std::map<std::string, std::string>& longValues) const
{
    const std::size_t size = 2 * Utf16Length(text);
    if (size < Constants::MaxDocumentSize)
        return true;
    m_Logger.Error("Data size for key {0} is too big (even after filtering): {1} bytes", key, size);
    longValues[key] = text;
    return false;
}

std::optional<Json> FirebaseAndSaveModelSynchronizationDataProcessor::PrepareJsonEntry(
    const std::string& key, std::map<std::string, std::string>& longValues)
{
    std::string text = m_Preferences.GetString(key);
    if (text.empty())
        text = "{}";
    if (m_Filter && m_Filter->CanFilter(key)) {
        FirebaseAndSaveModelSynchronizationDataForFiltering data{key, text};
        text = m_Filter->Filter(data).Data.value_or(text);
    }
    if (!Fits(key, text, longValues))
        return std::nullopt;
    return Json::Object({{std::string(Constants::SyncDataKeyName), text},
        {std::string(Constants::SyncDataVersionKeyName), AppInfo::Version()}});
}

std::optional<Json> FirebaseAndSaveModelSynchronizationDataProcessor::PrepareTypedEntry(
    const std::string& key, DataType type, std::map<std::string, std::string>& longValues)
{
    Json value;
    switch (type) {
    case DataType::String:
        value = m_Preferences.GetString(key);
        if (!Fits(key, value.AsString(), longValues))
            return std::nullopt;
        break;
    case DataType::Int: value = m_Preferences.GetInt(key); break;
    case DataType::Float: value = m_Preferences.GetFloat(key); break;
    default: throw ArgumentOutOfRangeException(Format("type {0}", static_cast<int>(type)));
    }
    return Json::Object({{std::string(Constants::SyncDataKeyName), std::move(value)},
        {std::string(Constants::SyncDataVersionKeyName), AppInfo::Version()},
        {std::string(Constants::SyncDataTypeKeyName), EnumName(type)}});
}

Task<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::SaveSnapshot(
    SaveModelSynchronizationDataCollectorSnapshot snapshot, std::string stateId)
{
    if (snapshot.ModifiedKeys.empty())
        co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
    const auto document = co_await m_Adapter->Database().GetDocument(SyncDocument(stateId));
    if (auto prevention = SavingPrevention(stateId, document))
        co_return *prevention;

    std::set<std::string> sent = std::move(snapshot.ModifiedKeys);
    // Another device saved this state since this one last saved or loaded it: the changed keys alone would leave
    // the cloud holding part of each device's progress, so the whole state goes, and the last to save wins.
    if (document && !IsLastContact(stateId, document)) {
        m_Logger.Information("The state {0} was saved elsewhere since this device last saved or loaded it, so all of "
                             "its {1} keys go",
            stateId, snapshot.AllKeys.size());
        sent.insert(snapshot.AllKeys.begin(), snapshot.AllKeys.end());
    }
    const std::vector<std::string> keys(sent.begin(), sent.end());
    const std::string mark = NewGuid();
    std::map<std::string, std::string> longValues;
    bool syncNumberWritten = false;
    for (std::size_t start = 0; start < keys.size(); start += Constants::MaxBatchSize) {
        std::vector<DocumentWrite> batch;
        if (!syncNumberWritten)
            batch.push_back({SyncDocument(stateId),
                Json::Object({{std::string(Constants::SyncDocumentSyncNumberKeyName), snapshot.SyncNumber},
                    {std::string(Constants::SyncDocumentWriteMarkKeyName), mark}}),
                true});
        for (std::size_t i = start; i < std::min(keys.size(), start + Constants::MaxBatchSize); ++i) {
            const std::string& key = keys[i];
            const DataType type = TypeOf(snapshot.CustomTypes, key);
            auto fields =
                type == DataType::Json ? PrepareJsonEntry(key, longValues) : PrepareTypedEntry(key, type, longValues);
            if (fields)
                batch.push_back({EntryDocument(stateId, key), std::move(*fields)});
        }
        co_await m_Adapter->Database().Commit(std::move(batch));
        syncNumberWritten = true;
    }
    if (!longValues.empty())
        co_await WriteLongValues(std::move(longValues), snapshot.CustomTypes, stateId);
    // Only a whole save is this device's: one that failed after its first batch leaves the cloud with this mark
    // beside part of the state, and the next save must send the whole state again.
    RememberContact(Json::Object({{"StateId", stateId}, {"Mark", mark}, {"N", snapshot.SyncNumber}}));
    co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
}

Task<> FirebaseAndSaveModelSynchronizationDataProcessor::WriteLongValues(
    std::map<std::string, std::string> longValues, KeyTypes types, std::string stateId)
{
    auto next = longValues.begin();
    while (next != longValues.end()) {
        std::vector<DocumentWrite> batch;
        std::size_t parts = 0;
        for (; parts <= Constants::MaxPartsInBatch && next != longValues.end(); ++next) {
            const auto& [key, text] = *next;
            const DataType type = TypeOf(types, key);
            const auto pieces = SplitIntoParts(text);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                Json fields = Json::Object({{std::string(Constants::SyncDataKeyName), pieces[i]},
                    {std::string(Constants::SyncDataVersionKeyName), AppInfo::Version()},
                    {std::string(Constants::SyncTotalPartsKeyName), i == 0 ? pieces.size() : std::size_t{0}}});
                if (i == 0 && type != DataType::Json)
                    fields[Constants::SyncDataTypeKeyName] = EnumName(type);
                batch.push_back({EntryDocument(stateId, GetKeyForLongFieldPart(key, i)), std::move(fields)});
            }
            parts += pieces.size();
        }
        co_await m_Adapter->Database().Commit(std::move(batch));
    }
}

void FirebaseAndSaveModelSynchronizationDataProcessor::KeepLocallyFilteredFields(std::vector<Entry>& entries)
{
    if (!m_Filter)
        return;
    for (auto& entry : entries) {
        if (entry.Type != DataType::Json || !m_Preferences.HasKey(entry.Key) || !m_Filter->CanFilter(entry.Key))
            continue;
        std::string local = m_Preferences.GetString(entry.Key);
        FirebaseAndSaveModelSynchronizationDataForFiltering data{entry.Key, local.empty() ? "{}" : local};
        const auto kept = m_Filter->GetFiltered(data).Data;
        if (!kept)
            continue;
        Json stored = Json::Parse(entry.Value.AsString());
        const Json localFields = Json::Parse(*kept);
        if (!stored.IsObject() || !localFields.IsObject())
            throw FormatException("The value of " + entry.Key + " is no object");
        Merge(stored, localFields);
        entry.Value = stored.Dump();
    }
}

void FirebaseAndSaveModelSynchronizationDataProcessor::Write(const Entry& entry)
{
    switch (entry.Type) {
    case DataType::Json:
    case DataType::String: m_Preferences.SetString(entry.Key, entry.Value.AsString()); return;
    case DataType::Int: m_Preferences.SetInt(entry.Key, static_cast<int>(entry.Value.AsLong())); return;
    case DataType::Float: m_Preferences.SetFloat(entry.Key, static_cast<float>(entry.Value.AsDouble())); return;
    }
    throw ArgumentOutOfRangeException(Format("type {0}", static_cast<int>(entry.Type)));
}

Task<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::LoadSnapshot(std::string stateId)
{
    const Json loaded = ContactOf(stateId, co_await m_Adapter->Database().GetDocument(SyncDocument(stateId)));
    const auto documents = co_await m_Adapter->Database().GetCollection(StateCollection(stateId));
    if (documents.empty()) {
        m_Logger.Error("No documents to load, stateId = " + stateId);
        co_return SynchronizationResult{
            stateId, SynchronizationResultStatus::Fail, {}, std::string(Constants::Errors::NoDocumentsToLoad)};
    }

    std::map<std::string, Json> firstParts;
    std::map<std::string, Json> furtherParts;
    std::vector<Entry> entries;
    for (const auto& [id, fields] : documents) {
        const Json* data = fields.Find(Constants::SyncDataKeyName);
        if (!data)
            throw FormatException("The document " + id + " has no data");
        if (const Json* parts = fields.Find(Constants::SyncTotalPartsKeyName)) {
            (parts->AsLong() >= 1 ? firstParts : furtherParts)[id] = fields;
            continue;
        }
        entries.push_back({id, *data, ParseType(fields)});
    }
    for (const auto& [key, fields] : firstParts) {
        std::string text = fields[Constants::SyncDataKeyName].AsString();
        bool isWhole = true;
        for (std::int64_t i = 1; i < fields[Constants::SyncTotalPartsKeyName].AsLong(); ++i) {
            const std::string partId = GetKeyForLongFieldPart(key, static_cast<std::size_t>(i));
            const auto part = furtherParts.find(partId);
            if (part == furtherParts.end()) {
                m_Logger.Error("Broken long field, first part id = " + key + " ; broken part id = " + partId);
                isWhole = false;
                break;
            }
            text += part->second[Constants::SyncDataKeyName].AsString();
        }
        if (isWhole)
            entries.push_back({key, text, ParseType(fields)});
    }
    KeepLocallyFilteredFields(entries);

    m_Logger.Information("Creating a backup of the preference data");
    if (!entries.empty()) {
        SaveModelSynchronizationBackupContext context;
        for (const auto& entry : entries) {
            context.UpdatedSaveModelKeys.push_back(entry.Key);
            context.KeysTypes[entry.Key] = entry.Type;
        }
        if (!m_BackupService.MakeBackup(context).Success)
            throw InvalidOperationException("The backup of the preference data could not be created");
    }

    m_Logger.Information("Updating the preference data");
    for (const auto& entry : entries)
        Write(entry);
    m_Preferences.Save();

    // The backup goes only once the forced reload is cleared, so that a failure there restores the old entries.
    co_await m_Adapter->Database().DeleteField(
        SyncDocument(stateId), std::string(Constants::SyncDocumentForceUpdateKeyName));
    m_Logger.Information("Removing the backup of the preference data");
    m_BackupService.DeleteBackup();
    RememberContact(loaded);
    co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
}

} // namespace Kestrel::Template::Synchronization
