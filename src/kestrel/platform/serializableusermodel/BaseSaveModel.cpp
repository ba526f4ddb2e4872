/*
 * Keeps models as JSON text in Preferences. Load tries the model's own key, then its former names,
 * and moves what it finds there; LoadModelFromLocation parses the text and hands it to Fill. Save
 * writes the whole model and first raises the difference from m_PreviousJson, so Fill and Save
 * both refresh that baseline. Model text passes through Loggable before it is logged.
 */
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

#include "engine/device/Preferences.h"
#include "kestrel/platform/serializableusermodel/StoredBalance.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"

namespace Kestrel::Platform::SerializableUserModel {
namespace {

constexpr std::string_view SecretWord = "token";
constexpr std::string_view Mask = "***";

struct UserModelLog {
    Logger Channel = LoggerCreator::ForChannel("UserModel");
};

const Logger& Log()
{
    return Static<UserModelLog>().Channel;
}

std::size_t FindSecretWord(std::string_view text)
{
    return Strings::ToLower(text).find(SecretWord);
}

bool MentionsSecret(std::string_view text)
{
    return FindSecretWord(text) != std::string::npos;
}

// Secrecy is inherited downwards: once a member's name mentions the word, strings at any depth
// below it are masked. {"token":["a","b"]} becomes {"token":["***","***"]}.
void MaskSecrets(Json& json, bool isSecret)
{
    if (json.IsObject()) {
        for (auto& [name, value] : json.Members())
            MaskSecrets(value, isSecret || MentionsSecret(name));
    } else if (json.IsArray()) {
        for (auto& element : json.Elements())
            MaskSecrets(element, isSecret);
    } else if (isSecret && json.IsString()) {
        json = Mask;
    }
}

/// Stored text as it may be logged: the log also goes to the crash reporter.
std::string Loggable(const std::string& text)
{
    if (!MentionsSecret(text))
        return text;
    auto json = Json::TryParse(text);
    // Without a parsed structure nothing after the first mention can be told apart, so the rest is
    // dropped: {"Token":"ab becomes {"Token***.
    if (!json)
        return text.substr(0, FindSecretWord(text) + SecretWord.size()).append(Mask);
    MaskSecrets(*json, false);
    return json->Dump();
}

/// The same for text written from `content` or read into it, which spares parsing it again.
std::string Loggable(const Json& content, const std::string& text)
{
    if (!MentionsSecret(text))
        return text;
    Json masked = content;
    MaskSecrets(masked, false);
    return masked.Dump();
}

/// The parser quotes the text at which it stopped.
std::string Loggable(const std::exception& error, std::string_view text)
{
    // When the text mentions a secret, the error is reduced to its type name, since its message
    // may quote that text.
    return MentionsSecret(text) ? TypeName(typeid(error)) : Describe(error);
}

// The value is written under the new key before the old key is deleted, so it is in the store
// under at least one of them throughout.
void MigrateSaveLocation(const std::string& oldLocation, const std::string& newLocation)
{
    Preferences::SetString(newLocation, Preferences::GetString(oldLocation));
    Preferences::DeleteKey(oldLocation);
    Preferences::Save();
    Log().Information("Migrated save model from {0} to {1}", oldLocation, newLocation);
}

} // namespace

// The current key wins over former names, and those are tried in their given order. Subscribers
// hear of a migration first, then of the model's creation, then whether its key was loaded or
// created.
void SaveModelCore::Load(const std::shared_ptr<SaveModelCore>& model, std::span<const std::string_view> formerNames)
{
    auto& events = UserModelEvents::Current();
    const std::string key = model->StorageKey();

    bool isFound = model->LoadModelFromLocation(key);
    for (const auto name : formerNames) {
        const std::string formerKey = UserModelSaveDataKeyUtils::GetSaveKey(name);
        // After the first hit the remaining former keys are neither read nor deleted.
        if (!isFound && model->LoadModelFromLocation(formerKey)) {
            isFound = true;
            MigrateSaveLocation(formerKey, key);
            events.StorageKeyMigrated.SafeInvoke({{model->CanBeSynced(), key}, formerKey});
        }
    }

    events.ModelCreated.SafeInvoke(model);
    (isFound ? events.StorageKeyLoaded : events.StorageKeyCreated).SafeInvoke({model->CanBeSynced(), key});
}

/// Damaged text counts as found, and leaves the defaults.
bool SaveModelCore::LoadModelFromLocation(const std::string& location)
{
    if (!Preferences::HasKey(location))
        return false;

    const std::string text = Preferences::GetString(location);
    std::optional<Json> content;
    std::exception_ptr damage;
    try {
        content = Json::Parse(text);
    } catch (...) {
        // The parse error is held back so that the text is logged first; rethrowing it below then
        // gives it the same handling as an error from Fill.
        damage = std::current_exception();
    }
    Log().Information("Load model {0}: {1}", ModelName(), content ? Loggable(*content, text) : Loggable(text));
    try {
        if (damage)
            std::rethrow_exception(damage);
        // A stored null counts as not found, so the search goes on to the former names.
        if (content->IsNull())
            return false;
        Fill(*content);
    } catch (const std::exception& error) {
        const std::string copy = Preferences::SetAside(location);
        Log().Error("Failed to deserialize a {0}. Error: '{1}'. It starts afresh; the damaged text is kept as {2}",
            ModelName(), Loggable(error, text), copy);
        // Fill may have failed halfway; this drops the members it had already read.
        ResetContent();
    }
    return true;
}

void SaveModelCore::Reload()
{
    const std::string text = Preferences::GetString(StorageKey());
    Log().Information(
        "Populate model {0}: {1}", ModelName(), Preferences::HasKey(StorageKey()) ? Loggable(text) : "null");
    try {
        ResetContent();
        m_StoredMembers.clear();
        // The baseline is set to the defaults first, so with empty, null or unparsable text the
        // next difference is still taken against what the model holds.
        m_PreviousJson = WriteContent();
        const Json content = text.empty() ? Json() : Json::Parse(text);
        if (!content.IsNull())
            Fill(content);
    } catch (const std::exception& error) {
        Log().Error("Populate model: Failed to deserialize a {0}. Error: '{1}'", ModelName(), Loggable(error, text));
    }
}

void SaveModelCore::Fill(const Json& content)
{
    // Code that runs during the read may call Save, which would write a half-filled model. The
    // guard lifts the block even when reading throws.
    PreventSaving();
    const ScopeGuard allowSaving([this] { AllowSaving(); });
    m_StoredMembers.clear();
    ReadContent(content);
    // Taken from the model and not from the stored text, so members that the text lacked enter the
    // baseline with their defaults and do not show up as changes.
    m_PreviousJson = WriteContent();
    if (content.IsObject()) {
        for (const auto& [name, value] : content.Members())
            m_StoredMembers.insert(Strings::ToLower(name)); // Members are read whatever their case.
    }
}

void SaveModelCore::Save()
{
    // A save during suspension is dropped, not queued: AllowSaving does not make up for it, so the
    // caller has to save again.
    if (m_BlockSave)
        return;

    Json content = WriteContent();
    // Subscribers are told before the write, so what they change in the model goes into the same
    // save.
    if (OnChanged.HasSubscribers() || OnSaved.HasSubscribers()) {
        RaiseChanged(content);
        OnSaved.SafeInvoke();
        content = WriteContent(); // A subscriber may have changed the model again.
    }

    const std::string key = StorageKey();
    const std::string text = content.Dump();
    Preferences::SetString(key, text);
    Log().Information("{0} saved.\nData: {1}", ModelName(), Loggable(content, text));
    // What the announcement writes, as the cloud save's mark that this key has changed, reaches the disk in the
    // same write as the value: a kill between two writes left the new value unmarked, and no cloud save sent it
    // until the model changed again.
    Preferences::SaveTogether([&] {
        Preferences::Save();
        UserModelEvents::Current().StorageKeyModified.SafeInvoke({CanBeSynced(), key});
    });
    // Moved last: if writing throws, the old baseline stays and the next save's difference still
    // contains these changes.
    m_PreviousJson = std::move(content);
}

void SaveModelCore::RaiseChanged(const Json& content) const
{
    if (!OnChanged.HasSubscribers())
        return;
    const Json diff = JsonUtils::FindDiff(content, m_PreviousJson);
    // A save without changes raises no OnChanged, though OnSaved is still raised and the text is
    // still written.
    if (diff.Size() == 0)
        return;

    const std::string text = diff.Dump();
    Log().Information("{0} diff: {1}", ModelName(), Loggable(diff, text));
    OnChanged.SafeInvoke(text);
}

bool SaveModelCore::IsStoredMember(std::string_view member) const
{
    return m_StoredMembers.contains(Strings::ToLower(member));
}

std::string SaveModelCore::StorageKey() const
{
    return UserModelSaveDataKeyUtils::GetSaveKey(ModelName());
}

// Returns the balance to put in place of a negative one, or nothing when the balance can stay.
// With -1 not stored and an initial 100 the result is 100; an initial -5 gives 0. A stored -7 is
// logged as an error and gives 0, not the initial amount, so damage does not grant a fresh start.
std::optional<Engine::Amounts::Amount> StartingBalance(const SaveModelCore& model, std::string_view member,
    bool isStored, Engine::Amounts::Amount balance, Engine::Amounts::Amount initial)
{
    if (balance >= 0)
        return std::nullopt;
    if (!isStored)
        return std::max<Engine::Amounts::Amount>(initial, 0);
    Log().Error("The stored {0} of {1} is negative ({2}) and is kept as zero", member, model.ModelName(), balance);
    return 0;
}

} // namespace Kestrel::Platform::SerializableUserModel
