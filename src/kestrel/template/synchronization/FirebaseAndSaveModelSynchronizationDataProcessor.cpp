/*
 * Saves a state's preference entries to a document database and loads them back, splitting long
 * values over several documents. A save reads the sync document first and gives way to a forced
 * reload, a migration or another device's save; then it notes its mark on the device, commits in
 * batches and records itself as known. A load reads the mark, then the entries, joins split
 * values, puts locally filtered fields back and overwrites the preferences behind a backup. Both
 * update the contacts entry, by which the next save tells its own saves from others. Until Init
 * has given a database, both return a failure.
 */
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"

#include "engine/core/Utf8.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Digests.h"
#include "engine/device/Preferences.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"

namespace Kestrel::Template::Synchronization {
namespace {

namespace Constants = FirebaseAndSaveModelSynchronizationConstants;
using Hosted::DocumentDatabase::DocumentWrite;
using Platform::Synchronization::SynchronizationResult;
using Platform::Synchronization::SynchronizationResultStatus;
using DataType = SaveModelSynchronisationDataCollectorDataType;

// In UTF-16 units, at two bytes a unit: 996147 / 2 gives 498073, so a full part counts as 996146
// bytes and stays just below the limit that Fits applies.
constexpr std::size_t PartLength = Constants::MaxDocumentSize / 2;

/// The database of the backend, as the game signs into it.
class DefaultFirestoreAdapter final : public IFirebaseAndSaveModelSynchronisationFirestoreAdapter {
public:
    void Init() override { m_Database = Hosted::DocumentDatabase::DefaultInstance(); }
    bool IsInitialized() const override { return m_Database != nullptr; }
    // Dereferences the pointer that Init sets, so callers must see IsInitialized return true
    // first, as SaveState and LoadState do.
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

// State "s1" and key "coins" give "SyncProgress/s1/State/coins".
std::string EntryDocument(const std::string& stateId, const std::string& key)
{
    return StateCollection(stateId) + "/" + key;
}

// A key missing from the map is JSON, so the map needs to name just the keys of another type.
DataType TypeOf(const KeyTypes& types, const std::string& key)
{
    const auto found = types.find(key);
    return found == types.end() ? DataType::Json : found->second;
}

// A missing type means JSON, matching the save, which writes the type for other values alone. A
// type that is present but unreadable throws, which ends a load before it has touched the
// preferences.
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
    // A text of 1200000 plain letters gives parts of 498073, 498073 and 203854 units. An empty
    // text gives no parts at all.
    while (!rest.empty()) {
        const std::u32string part = Utf8::FirstUtf16Units(rest, PartLength);
        parts.push_back(Utf8::Encode(part));
        // Erases at least one character, so the loop ends even if a part comes back empty.
        rest.erase(0, std::max<std::size_t>(part.size(), 1));
    }
    return parts;
}

// Lays the local members over the stored ones in place. Two objects under one name are merged in
// depth; in other cases, arrays included, the local value replaces the stored one. Stored
// {"a":{"x":1,"y":2}} and local {"a":{"y":5},"b":3} give {"a":{"x":1,"y":5},"b":3}.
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

// Part 0 of "inventory" is "inventory" and part 2 is "inventory_2". The first part thus has the
// same document id as the unsplit value would have. Saving and loading must both build ids here,
// or the parts are not found again.
std::string GetKeyForLongFieldPart(const std::string& key, std::size_t partIndex)
{
    return partIndex == 0 ? key : Format("{0}_{1}", key, partIndex);
}

std::size_t Utf16Length(std::string_view text)
{
    // A letter such as "é" counts one, a character outside the basic plane, such as most emoji,
    // counts two.
    return Utf8::Utf16Length(Utf8::Decode(text));
}

// Without an adapter the processor creates and owns the default one, and m_Adapter points into it;
// an adapter that is passed in isn't owned and must outlive the processor. m_DefaultAdapter is
// declared before m_Adapter, so it is already set when its pointer is taken. The filter may be
// null, in which case values are sent and loaded unfiltered.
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
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // snapshot becomes a failed result.
    const auto* typed = std::any_cast<SaveModelSynchronizationDataCollectorSnapshot>(&snapshot);
    if (!typed)
        return TaskFromResult(SynchronizationResult{
            stateId, SynchronizationResultStatus::Fail, {}, std::string(Constants::Errors::InvalidSnapshot)});
    // Passes a copy of the snapshot: this function is no coroutine, so its std::any is gone once
    // it returns, while SaveSnapshot may still be waiting for the database.
    return SaveSnapshot(*typed, std::move(stateId));
}

Task<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::LoadState(std::string stateId)
{
    if (!m_Adapter->IsInitialized())
        return TaskFromResult(SynchronizationResult{
            stateId, SynchronizationResultStatus::Fail, {}, std::string(Constants::Errors::NoDatabase)});
    return LoadSnapshot(std::move(stateId));
}

// Gives the result that stops a save, or none if the save may go on. No document means that
// nothing stands against a first save. The forced reload is tested before the migration, so a
// document with both set answers NeedReload. A flag of another type than bool and an empty
// migration target count as not set.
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

// Needs the mark and the number together; a null pointer, a value that is no object or a lack of
// either gives none.
std::optional<SaveMark> ReadMark(const Json* fields)
{
    const Json* mark = fields && fields->IsObject() ? fields->Find("Mark") : nullptr;
    const Json* number = fields && fields->IsObject() ? fields->Find("N") : nullptr;
    if (!mark || !mark->IsString() || !number || !number->IsNumber())
        return std::nullopt;
    return SaveMark{mark->AsString(), number->AsLong()};
}

Json MarkJson(const SaveMark& save)
{
    return Json::Object({{"Mark", save.Mark}, {"N", save.N}});
}

} // namespace

// Unlike ReadMark, takes either field alone, so a document with N 12 and no mark reads as {"",
// 12}. Keeping the number beside the mark shows a save that left the mark alone: after {"a", 12}
// such a save gives {"a", 13}, which no longer equals what the device noted.
std::optional<SaveMark> LastSaveOf(const std::optional<Json>& document)
{
    const Json* mark = document ? document->Find(Constants::SyncDocumentWriteMarkKeyName) : nullptr;
    const Json* number = document ? document->Find(Constants::SyncDocumentSyncNumberKeyName) : nullptr;
    const bool hasMark = mark && mark->IsString();
    const bool hasNumber = number && number->IsNumber();
    if (!hasMark && !hasNumber)
        return std::nullopt;
    return SaveMark{hasMark ? mark->AsString() : "", hasNumber ? number->AsLong() : 0};
}

std::optional<SynchronizationContacts> SynchronizationContacts::Parse(std::string_view text)
{
    SynchronizationContacts contacts;
    // An empty text is a readable entry that knows no saves, which differs from none: SaveSnapshot
    // compares the cloud's mark only when it has an entry.
    if (text.empty())
        return contacts;
    const auto parsed = Json::TryParse(text);
    if (!parsed || !parsed->IsObject())
        return std::nullopt;
    const Json* whole = parsed->Find("StateId");
    if (whole && whole->IsString())
        contacts.Whole = whole->AsString();
    // Written first with the whole state's last save beside its id, and nothing of other states.
    if (const auto last = ReadMark(&*parsed); last && !contacts.Whole.empty())
        contacts.States[contacts.Whole].Last = last;
    // Read after the first form, so that an entry listed here replaces the mark taken from the top
    // level.
    if (const Json* states = parsed->Find("States"); states && states->IsObject()) {
        for (const auto& [state, fields] : states->Members()) {
            Known& known = contacts.States[state];
            // Last stays empty for a state whose first save was begun and not seen to end, as Dump
            // then writes "Begun" alone.
            known.Last = ReadMark(&fields);
            known.Begun = fields.IsObject() ? ReadMark(fields.Find("Begun")) : std::nullopt;
        }
    }
    return contacts;
}

// Parse reads this form back. A state with Last {"a", 3} and Begun {"b", 4} becomes
// {"Mark":"a","N":3,"Begun":{"Mark":"b","N":4}}; one with neither becomes an empty object.
std::string SynchronizationContacts::Dump() const
{
    Json states = Json::Object();
    for (const auto& [state, known] : States) {
        Json fields = known.Last ? MarkJson(*known.Last) : Json::Object();
        if (known.Begun)
            fields["Begun"] = MarkJson(*known.Begun);
        states[state] = std::move(fields);
    }
    return Json::Object({{"StateId", Whole}, {"States", std::move(states)}}).Dump();
}

std::optional<SynchronizationContacts> FirebaseAndSaveModelSynchronizationDataProcessor::ReadContacts() const
{
    const std::string key(Constants::LastContactKey);
    // Keeps a missing entry apart from an empty one, which Parse accepts.
    if (!m_Preferences.HasKey(key))
        return std::nullopt;
    const std::string text = m_Preferences.GetString(key);
    if (auto contacts = SynchronizationContacts::Parse(text))
        return contacts;
    m_Logger.Warning("What this device knew of its cloud saves can't be read, so its next save sends its whole state: "
                     "{0}",
        text.substr(0, 200));
    return std::nullopt;
}

// Saves at once, since SaveSnapshot counts on its begun mark being stored before the first commit
// leaves.
void FirebaseAndSaveModelSynchronizationDataProcessor::WriteContacts(const SynchronizationContacts& contacts)
{
    m_Preferences.SetString(std::string(Constants::LastContactKey), contacts.Dump());
    m_Preferences.Save();
}

// Besides answering, puts a text that is too long into longValues, from where WriteLongValues
// sends it in parts; the logged error therefore doesn't mean that the value is dropped. The size
// counts two bytes a UTF-16 unit and must stay below the limit: 498073 units make 996146 bytes and
// fit, 498074 make 996148 and don't.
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

// None means that the text went to longValues, not that the key has no value. An empty text is
// sent as "{}", so that the filter and a later load find an object to work on.
std::optional<Json> FirebaseAndSaveModelSynchronizationDataProcessor::PrepareJsonEntry(
    const std::string& key, std::map<std::string, std::string>& longValues)
{
    std::string text = m_Preferences.GetString(key);
    if (text.empty())
        text = "{}";
    // Filtering comes before the size check, so the length that counts is that of the text to be
    // sent. If the filter returns no data, the text goes as it was.
    if (m_Filter && m_Filter->CanFilter(key)) {
        FirebaseAndSaveModelSynchronizationDataForFiltering data{key, text};
        text = m_Filter->Filter(data).Data.value_or(text);
    }
    if (!Fits(key, text, longValues))
        return std::nullopt;
    return Json::Object({{std::string(Constants::SyncDataKeyName), text},
        {std::string(Constants::SyncDataVersionKeyName), AppInfo::Version()}});
}

// Takes the types other than JSON, which SaveSnapshot routes to PrepareJsonEntry and which would
// throw here. Only a string can outgrow a document, so numbers skip Fits. The type is written by
// name, the form that ParseType reads back.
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

// The order of steps matters: all refusals come before SaveAccepted, the begun mark is stored
// before the first commit, and the save counts as known only after the last one. Both arguments
// are taken by value, so they live through each wait.
Task<SynchronizationResult> FirebaseAndSaveModelSynchronizationDataProcessor::SaveSnapshot(
    SaveModelSynchronizationDataCollectorSnapshot snapshot, std::string stateId)
{
    // Nothing changed, so the database isn't asked at all, and a forced reload or migration set
    // there goes unnoticed by this call.
    if (snapshot.ModifiedKeys.empty())
        co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
    const auto document = co_await m_Adapter->Database().GetDocument(SyncDocument(stateId));
    if (auto prevention = SavingPrevention(stateId, document))
        co_return *prevention;

    // A device that knows nothing of its saves, as one of a version before the marks, counts none of the cloud's
    // as another device's.
    const auto read = ReadContacts();
    SynchronizationContacts contacts = read.value_or(SynchronizationContacts{});
    // Adds an empty entry for a state not met before. The reference stays valid until the end,
    // because map nodes don't move.
    SynchronizationContacts::Known& known = contacts.States[stateId];
    // Compared below with both saves that the device holds. With Last {"a", 5} and Begun {"b", 6},
    // a cloud at either passes, as a save cut short may have left it at the one or the other;
    // {"c", 6} is another device's and is refused.
    const auto last = LastSaveOf(document);
    // Another device saved this state since this one last saved or loaded it: what this one sends would take the
    // place of that progress, whole or in part. The cloud's state wins, as it does when the cloud asks for a reload,
    // and the device is to load it.
    if (read && last && !known.Holds(*last)) {
        m_Logger.Information("The state {0} was saved by another device since this device last saved or loaded it, "
                             "so this save is refused and the device is to load it",
            stateId);
        co_return SynchronizationResult{stateId, SynchronizationResultStatus::NeedReload, stateId,
            std::string(Platform::Synchronization::SynchronizationConstants::Errors::SavedByAnotherDevice)};
    }
    // Raised once no check can refuse the save any more and before anything is stored or sent.
    SaveAccepted.SafeInvoke(stateId);
    std::set<std::string> sent = std::move(snapshot.ModifiedKeys);
    // The collector counts what changed since the last whole save or load, which was of another state, or the cloud
    // holds no save of this one, or the device knows none of its saves: the changed keys alone would leave the cloud
    // with part of this device's progress.
    if (!read || !last || contacts.Whole != stateId) {
        m_Logger.Information("The state {0} holds no progress that this device saved or loaded last, so all of its "
                             "{1} keys go",
            stateId, snapshot.AllKeys.size());
        // The set takes up keys already in it without doubling them, so a changed key is still
        // sent once.
        sent.insert(snapshot.AllKeys.begin(), snapshot.AllKeys.end());
    }
    const std::vector<std::string> keys(sent.begin(), sent.end());
    // The new id sets two saves apart even when two devices reach the same sync number.
    const SaveMark save{NewGuid(), snapshot.SyncNumber};
    // Noted before the first commit: a kill after that commit must not leave the cloud's mark a stranger's, or every
    // later save of this device would be refused.
    if (last)
        known.Last = last;
    // Last now names the save that the cloud shows and Begun the one about to replace it, so Holds
    // accepts the cloud's mark whether the process ends before or after the first commit.
    known.Begun = save;
    WriteContacts(contacts);
    std::map<std::string, std::string> longValues;
    bool syncNumberWritten = false;
    // 1000 keys go in three rounds, from 0, 475 and 950. The first batch may hold 476 writes, as
    // the sync document comes on top of its 475 keys. There is at least one round, since
    // ModifiedKeys wasn't empty, so the mark gets written even if all values are long.
    for (std::size_t start = 0; start < keys.size(); start += Constants::MaxBatchSize) {
        std::vector<DocumentWrite> batch;
        if (!syncNumberWritten)
            batch.push_back({SyncDocument(stateId),
                Json::Object({{std::string(Constants::SyncDocumentSyncNumberKeyName), snapshot.SyncNumber},
                    {std::string(Constants::SyncDocumentWriteMarkKeyName), save.Mark}}),
                true});
        for (std::size_t i = start; i < std::min(keys.size(), start + Constants::MaxBatchSize); ++i) {
            const std::string& key = keys[i];
            const DataType type = TypeOf(snapshot.CustomTypes, key);
            auto fields =
                type == DataType::Json ? PrepareJsonEntry(key, longValues) : PrepareTypedEntry(key, type, longValues);
            // A long value has no fields here and is left to WriteLongValues.
            if (fields)
                batch.push_back({EntryDocument(stateId, key), std::move(*fields)});
        }
        co_await m_Adapter->Database().Commit(std::move(batch));
        // Set after the commit has come back; later batches then carry entries alone.
        syncNumberWritten = true;
    }
    // Sent before the save is noted as ended: if a commit in there throws, Begun still holds this
    // save's mark and the next save isn't refused because of it.
    if (!longValues.empty())
        co_await WriteLongValues(std::move(longValues), snapshot.CustomTypes, stateId);
    // A save cut short leaves the collector's keys for the next one, which completes it, or the whole state again
    // while the last whole one was of another state.
    known.Last = save;
    // The save has ended and Last now holds the same mark, so Begun would only repeat it.
    known.Begun.reset();
    contacts.Whole = stateId;
    WriteContacts(contacts);
    co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
}

// Sends the values that Fits turned away. The arguments are copies or moved in, so the iterator
// and the texts stay valid across the commits.
Task<> FirebaseAndSaveModelSynchronizationDataProcessor::WriteLongValues(
    std::map<std::string, std::string> longValues, KeyTypes types, std::string stateId)
{
    auto next = longValues.begin();
    while (next != longValues.end()) {
        std::vector<DocumentWrite> batch;
        std::size_t parts = 0;
        // The count is tested before a key is taken, never inside one, so the parts of a value
        // share a commit. A batch may therefore pass 454: with 454 parts gathered, a value of
        // three more still joins and makes it 457.
        for (; parts <= Constants::MaxPartsInBatch && next != longValues.end(); ++next) {
            const auto& [key, text] = *next;
            const DataType type = TypeOf(types, key);
            const auto pieces = SplitIntoParts(text);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // The first part carries the total and the others 0, by which LoadSnapshot tells
                // them apart. Three parts of "k" are "k" with 3, "k_1" with 0 and "k_2" with 0.
                Json fields = Json::Object({{std::string(Constants::SyncDataKeyName), pieces[i]},
                    {std::string(Constants::SyncDataVersionKeyName), AppInfo::Version()},
                    {std::string(Constants::SyncTotalPartsKeyName), i == 0 ? pieces.size() : std::size_t{0}}});
                // The type stands on the first part alone, the one that LoadSnapshot passes to
                // ParseType.
                if (i == 0 && type != DataType::Json)
                    fields[Constants::SyncDataTypeKeyName] = EnumName(type);
                batch.push_back({EntryDocument(stateId, GetKeyForLongFieldPart(key, i)), std::move(fields)});
            }
            parts += pieces.size();
        }
        co_await m_Adapter->Database().Commit(std::move(batch));
    }
}

// Filtered fields are taken out before a save, so the cloud's value lacks them and writing it as
// it is would lose the device's own. This puts them back into the loaded entries. With "a/y"
// filtered, local {"a":{"x":1,"y":5}} and cloud {"a":{"x":9}} give {"a":{"x":9,"y":5}}.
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
        // No data means that the local value yielded no fields to keep, as when it can't be
        // parsed; the cloud's value then stands unchanged.
        if (!kept)
            continue;
        Json stored = Json::Parse(entry.Value.AsString());
        const Json localFields = Json::Parse(*kept);
        // Throws while the preferences are still as they were, since the backup and the writes
        // come later.
        if (!stored.IsObject() || !localFields.IsObject())
            throw FormatException("The value of " + entry.Key + " is no object");
        Merge(stored, localFields);
        entry.Value = stored.Dump();
    }
}

// Sets the value in the preferences without saving them; LoadSnapshot saves once after the last
// entry. JSON is kept as its text, in the same way as a string.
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
    // Read before the entries: a save that comes between the two is then taken for a stranger's, never the other
    // way round.
    const auto loaded = LastSaveOf(co_await m_Adapter->Database().GetDocument(SyncDocument(stateId)));
    // If the mark read above is {"a", 5} and a save {"b", 6} lands before this read, the device
    // notes {"a", 5} though it may hold newer entries. Its next save then meets {"b", 6} and asks
    // for a reload.
    const auto documents = co_await m_Adapter->Database().GetCollection(StateCollection(stateId));
    // Fails before anything local is changed, so the device keeps its own progress.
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
        // One entry without a value ends the whole load, again before the first local write.
        if (!data)
            throw FormatException("The document " + id + " has no data");
        // A count of 1 or more marks the first part, 0 a further one, and no count a value that
        // fits in one document. The parts wait in maps because the documents may come in any
        // order.
        if (const Json* parts = fields.Find(Constants::SyncTotalPartsKeyName)) {
            (parts->AsLong() >= 1 ? firstParts : furtherParts)[id] = fields;
            continue;
        }
        entries.push_back({id, *data, ParseType(fields)});
    }
    // Joins parts by index: a total of 3 appends "key_1" and "key_2" to the text of "key". Further
    // parts that no total reaches are ignored.
    for (const auto& [key, fields] : firstParts) {
        std::string text = fields[Constants::SyncDataKeyName].AsString();
        bool isWhole = true;
        for (std::int64_t i = 1; i < fields[Constants::SyncTotalPartsKeyName].AsLong(); ++i) {
            const std::string partId = GetKeyForLongFieldPart(key, static_cast<std::size_t>(i));
            const auto part = furtherParts.find(partId);
            if (part == furtherParts.end()) {
                m_Logger.Error("Broken long field, first part id = " + key + " ; broken part id = " + partId);
                // A value with a missing part is left out, so the device keeps what it has under
                // that key while the other entries still load.
                isWhole = false;
                break;
            }
            text += part->second[Constants::SyncDataKeyName].AsString();
        }
        if (isWhole)
            entries.push_back({key, text, ParseType(fields)});
    }
    // Must come before the writes, because it reads the local values that they replace.
    KeepLocallyFilteredFields(entries);

    m_Logger.Information("Creating a backup of the preference data");
    if (!entries.empty()) {
        SaveModelSynchronizationBackupContext context;
        // The backup is told the keys about to be overwritten and their types.
        for (const auto& entry : entries) {
            context.UpdatedSaveModelKeys.push_back(entry.Key);
            context.KeysTypes[entry.Key] = entry.Type;
        }
        // Without a backup there would be no way back from a load that stops halfway, so nothing
        // is written then.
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
    // In one write: a kill before it gives the device its own progress back, and after it the device holds the
    // loaded state and counts its save as known.
    Preferences::SaveTogether([&] {
        m_BackupService.DeleteBackup();
        SynchronizationContacts contacts = ReadContacts().value_or(SynchronizationContacts{});
        // The loaded state replaces whatever a save begun here had sent, so no begun mark is kept.
        contacts.States[stateId] = {loaded, std::nullopt};
        // From now on a save of this state may send its changed keys alone; a save of another
        // state sends all keys.
        contacts.Whole = stateId;
        WriteContacts(contacts);
    });
    co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
}

} // namespace Kestrel::Template::Synchronization
