// The cloud save's documents and the player-state server's answers.
#include "Targets.h"
#include "engine/core/Random.h"
#include "engine/device/Http.h"
#include "engine/device/Preferences.h"
#include "hosted/documentdatabase/IDocumentDatabase.h"
#include "kestrel/platform/synchronization/SynchronizationService.h"
#include "kestrel/template/preferenceswrapper/IPreferencesWrapper.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"
#include "kestrel/template/userstate/UserStateServer.h"

#include <map>

namespace Fuzzing {
namespace {

using namespace Kestrel::Platform::Synchronization;
using namespace Kestrel::Template::Synchronization;
using Hosted::DocumentDatabase::Document;
using Hosted::DocumentDatabase::DocumentWrite;

/// The store as the game's wrapper hands it on.
class Store final : public Kestrel::Template::PreferencesWrapper::IPreferencesWrapper {
public:
    // Every call goes straight to `Preferences`, so what the processors change through this
    // wrapper is what `Values` sees when it reads the store directly.
    void SetInt(const std::string& key, int value) override { Preferences::SetInt(key, value); }
    int GetInt(const std::string& key, int fallback) const override { return Preferences::GetInt(key, fallback); }
    void SetFloat(const std::string& key, float value) override { Preferences::SetFloat(key, value); }
    float GetFloat(const std::string& key, float fallback) const override
    {
        return Preferences::GetFloat(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override { Preferences::SetString(key, value); }
    std::string GetString(const std::string& key, const std::string& fallback) const override
    {
        return Preferences::GetString(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return Preferences::HasKey(key); }
    bool CopyValue(const std::string& from, const std::string& to) override { return Preferences::CopyValue(from, to); }
    void DeleteKey(const std::string& key) override { Preferences::DeleteKey(key); }
    void DeleteAll() override { Preferences::DeleteAll(); }
    void Save() override { Preferences::Save(); }
};

/// A state's documents as the database answers them; what is written goes nowhere.
class Cloud final : public Hosted::DocumentDatabase::IDocumentDatabase,
                    public IFirebaseAndSaveModelSynchronisationFirestoreAdapter {
public:
    // Empty unless the input has an object under "Sync"; `GetDocument` then answers that there is
    // no such document.
    std::optional<Json> Sync;
    std::vector<Document> State;
    std::size_t Writes = 0;

    void Init() override {}
    bool IsInitialized() const override { return true; }
    // One object plays both the adapter and the database behind it, so loads and saves meet the
    // same state.
    IDocumentDatabase& Database() override { return *this; }

    // Checks that the fields of each write are an object and keeps nothing, so `State` still holds
    // the input's documents after a save.
    Task<> Commit(std::vector<DocumentWrite> writes) override
    {
        for (const auto& write : writes) {
            if (!write.Fields.IsObject())
                throw Finding("A write of " + write.Path + " is no object");
        }
        Writes += writes.size();
        return CompletedTask();
    }
    // The path is ignored here and in `GetCollection`: whatever is asked for, the answer is a copy
    // of the input's part.
    Task<std::optional<Json>> GetDocument(std::string) override { return TaskFromResult(std::optional<Json>(Sync)); }
    Task<std::vector<Document>> GetCollection(std::string) override
    {
        return TaskFromResult(std::vector<Document>(State));
    }
    Task<> DeleteField(std::string, std::string) override { return CompletedTask(); }
};

/// The keys that a save sends: all of the cloud's, and what the player has.
class Collector final : public ISynchronizationDataCollector {
public:
    // Empty while the state loads; `FuzzCloud` fills both fields between the load and the save.
    std::set<std::string> Keys;
    KeyTypes Types;

    void Init() override {}
    // The receiver must take the snapshot out of the `std::any` as exactly this type, since a cast
    // to any other fails.
    Task<std::any> CreateSnapshot() override
    {
        return TaskFromResult(std::any(SaveModelSynchronizationDataCollectorSnapshot{1, Keys, Types}));
    }
    void RemoveSnapshot(const std::any&, bool) override {}
    void StateLoaded() override {}
};

/// What the player has before the cloud speaks: models as the game stores them, and values of the other kinds.
void FillLocalStore()
{
    // Clearing first gives each input the same starting store, whatever the one before it saved.
    Preferences::DeleteAll();
    Preferences::SetString("UserModel-LivesUserModel", R"({"LivesCount":3,"Gifts":[1,2]})");
    Preferences::SetString("UserModel-CurrencyCoinsUserModel", R"({"m_CoinsAmount":1250})");
    Preferences::SetString("UserModel-ProfileStorage", R"({"Name":"Wanderer","Avatar":{"Id":4,"Frame":"gold"}})");
    // Entries that are no models, one for each kind of value the store has: text, integer and
    // float. The check after a failed load covers them along with the models.
    Preferences::SetString("Language", "de");
    Preferences::SetInt("SequenceNumberDataKey", 17);
    Preferences::SetFloat("MusicVolume", 0.5F);
}

// Takes each entry as text whatever its kind, so two states of the store can be compared key by
// key.
std::map<std::string, std::string> Values()
{
    std::map<std::string, std::string> values;
    for (const auto& key : Preferences::Keys())
        values[key] = Preferences::ValueText(key);
    return values;
}

} // namespace

/// A state in the cloud, `{"Sync": fields, "State": {id: fields}}`, loaded over the player's store and saved back.
/// A load that fails leaves every entry that the player had as it was.
void FuzzCloud(std::string_view text)
{
    const Json input = Json::Parse(text);
    Cloud cloud;
    // Anything but an object under "Sync" is dropped, as if the document did not exist.
    if (const Json* sync = input.Find("Sync"); sync && sync->IsObject())
        cloud.Sync = *sync;
    if (const Json* state = input.Find("State"); state && state->IsObject()) {
        // Entries whose fields are no object are left out, as a document always has fields. From
        // {"Language": {"T": "x"}, "Other": 5} only "Language" reaches the cloud.
        for (const auto& [id, fields] : state->Members()) {
            if (fields.IsObject())
                cloud.State.push_back({id, fields});
        }
    }

    FillLocalStore();
    Store store;
    // Held until the end of the function, because the backup service works on this model and its
    // backup is emptied by hand after the save.
    const auto backups = Backup::SynchronizationBackupServiceStorage::LoadModel();
    Backup::SynchronizationBackupService backup(Logger(), backups);
    SaveModelSynchronizationBackupProcessor copies(Logger(), store);
    backup.AddBackupProcessor(copies);
    FirebaseAndSaveModelSynchronizationDataProcessorFilter filter{Logger()};
    // Fields that stay on the device, as the remote value names them.
    filter.AddFilteredField("UserModel-ProfileStorage", "Avatar/Frame");
    // A plain name means a field at the top of the model, here the local [1,2]. The slash in the
    // path above reaches one level down, to the "gold" inside "Avatar", and leaves its neighbour
    // "Id" unfiltered.
    filter.AddFilteredField("UserModel-LivesUserModel", "Gifts");
    // The processor gets the same backup service that `service` gets below, so what it restores
    // from is what the check for a leftover backup looks at.
    FirebaseAndSaveModelSynchronizationDataProcessor processor(Logger(), store, backup, &filter, &cloud);
    Collector collector;
    SynchronizationService service(Logger(), backup, collector, processor);
    const SynchronizationServiceSettings settings{true, true};
    service.Init(&settings);

    // Taken after the services are set up and right before the load, so that entries written
    // during the set-up are not blamed on the load.
    const auto before = Values();
    const auto loaded = Await(service.LoadState("fuzz-state"));
    if (!loaded.IsSuccess()) {
        const auto after = Values();
        // Walks only the entries from before the load: a changed or vanished one is a finding, an
        // added one is not. If "MusicVolume" were missing afterwards, the message would give its
        // new value as "nothing".
        for (const auto& [key, value] : before) {
            // The backup's own bookkeeping lives in the same store and may change as a backup is
            // made and dropped, so it is no loss to the player.
            if (key.starts_with("UserModel-SynchronizationBackupServiceStorage"))
                continue;
            const auto now = after.find(key);
            if (now == after.end() || now->second != value)
                throw Finding(Format("A failed load changed {0} from {1} to {2}", key, value,
                    now == after.end() ? "nothing" : now->second));
        }
    }
    // Holds for both outcomes: a load that succeeded has no more use for its backup, and one that
    // failed must have used it up.
    if (backup.HasBackup())
        throw Finding("A load left its backup behind");

    // Each document's id becomes a key to save, even when its "T" is missing or names no known
    // type. Such a key has no entry in `Types`, so the save also has to cope with a key of unknown
    // kind.
    for (const auto& document : cloud.State) {
        collector.Keys.insert(document.Id);
        if (const Json* type = document.Fields.Find("T"); type && type->IsString()) {
            if (const auto kind = TryParseEnum<SaveModelSynchronisationDataCollectorDataType>(type->AsString()))
                collector.Types[document.Id] = *kind;
        }
    }
    // Makes sure that the save has a model of the player's to send, even if the cloud was empty. A
    // cloud document of the same id does no harm, as the keys are a set.
    collector.Keys.insert("UserModel-ProfileStorage");
    // The outcome is not looked at. What the save is held to is the check in `Cloud::Commit` and
    // that it ends at all.
    Await(service.SaveState("fuzz-state"));
    // A backup that remains after the save is no finding, unlike after the load; it is simply
    // emptied.
    backups->Backup().clear();
}

namespace {

constexpr std::string_view PlayerStateAddress = "https://userstate.fuzz.invalid/authorize";

/// The backend accepts every token that the server hands on.
class Backend final : public Kestrel::Template::UserState::IUserStateServerProxy {
public:
    void ValidateAuthorization(bool) override {}
    // Says no even after an `Authorize` that went well, since this backend remembers nothing.
    bool IsAuthorized(const std::string&) override { return false; }
    // Only an empty token gets an empty user id. Any other gets "backend-user", the id that
    // `FuzzPlayerState` expects to find kept after a success.
    Task<Kestrel::Template::UserState::UserStateServerProxyAuthResponse> Authorize(std::string token) override
    {
        return TaskFromResult(
            Kestrel::Template::UserState::UserStateServerProxyAuthResponse{token.empty() ? "" : "backend-user", {}});
    }
    void Logout() override {}
};

struct Answer {
    int Status = 200;
    std::string Body;
};

// Shared between the target, which sets it for each input, and the request handler, which reads it
// when a request comes in.
Answer& CurrentAnswer()
{
    return Static<Answer>();
}

} // namespace

/// The server's answer to an authorisation: its first line the status, the rest its body. What the game keeps of
/// it reads back as it was kept.
void FuzzPlayerState(std::string_view text)
{
    using namespace Kestrel::Template::UserState;
    // The static's initialiser runs once in the process, so the handler is registered a single
    // time. It captures nothing and asks `CurrentAnswer` at each request, so it serves the current
    // input and never points into an old one.
    static const bool served = [] {
        Http::Serve(std::string(PlayerStateAddress), [](const HttpRequest&) {
            return HttpResponse{.Status = CurrentAnswer().Status, .Body = CurrentAnswer().Body};
        });
        return true;
    }();
    (void)served;

    // "404\n{}" gives status 404 and the body "{}". Without a line break the whole text is read as
    // the status and the body is empty; a first line that is no number counts as 200, so a body
    // can be tried without a valid status.
    const auto lineEnd = text.find('\n');
    CurrentAnswer() = {
        static_cast<int>(
            Strings::TryParseLong(std::string(text.substr(0, std::min(lineEnd, text.size())))).value_or(200)),
        lineEnd == std::string_view::npos ? std::string() : std::string(text.substr(lineEnd + 1))};

    // Must come before the model is loaded, or ids kept for an earlier input could pass for this
    // one's.
    Preferences::DeleteAll();
    const auto storage = UserStateServerStorage::LoadModel();
    // Both endpoints lead to the one served address, so the answer arrives whichever of them the
    // server picks.
    const UserStateServerSettings settings{.ProductionServerEndpoint = std::string(PlayerStateAddress),
        .DevelopmentServerEndpoint = std::string(PlayerStateAddress),
        .ServerEndpointTimeout = 5,
        .RequestPassword = "fuzz-password",
        .Salt = "fuzz-salt",
        .CryptNoParams = "none",
        .CryptValues = {"alpha", "beta", "gamma"}};
    Player player;
    Backend backend;
    UserStateServer server(Logger(), storage, settings, player, &backend);
    server.Init();
    const auto result = Await(server.AuthorizeNewNetwork({{"Google", "account-1"}}, "Google"));
    // Loads the model a second time and compares it with the one the server worked on. This is
    // done after a failed authorisation too: ids changed in memory but not stored, or stored in
    // another form, show up here.
    const auto kept = UserStateServerStorage::LoadModel();
    if (kept->GameStateId != storage->GameStateId || kept->ServerId != storage->ServerId)
        throw Finding("The authorisation's ids read back otherwise than they were kept");
    // Only a success makes a promise about the user. As the backend gives an empty id for an empty
    // token, a success reported without a token is caught here as well.
    if (result.Status == UserStateServerAuthStatus::Success && kept->ServerId != "backend-user")
        throw Finding("An authorisation succeeded without keeping the backend's user");
}

} // namespace Fuzzing
