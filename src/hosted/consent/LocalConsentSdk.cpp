/*
 * Plays a consent service on the device, with the faults that the settings file asks for. An
 * update decides whether the region needs consent and keeps that in m_IsRequired; until one has
 * succeeded, ads are held back. Both ways of showing a form end in Ask, which waits for the
 * presenter, stores the choice in the preferences and only then reports back. Callbacks go through
 * Answer, so they never run inside the call that was given them.
 */
#include "hosted/consent/LocalConsentSdk.h"

#include "engine/device/DataFolder.h"
#include "engine/device/DefaultPreferences.h"
#include "engine/device/Digests.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/Locale.h"
#include "hosted/sdkthread/SdkThread.h"

namespace Hosted::Consent {
namespace {

constexpr auto SettingsFile = "consent.json";
constexpr auto Channel = "ConsentSdk";
constexpr auto PurposeConsents = "IABTCF_PurposeConsents";
constexpr auto VendorConsents = "IABTCF_VendorConsents";
constexpr auto PurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
constexpr auto VendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
/// The length of the vendor lists, which reaches beyond the advertising vendor that the game's partners look for.
constexpr std::size_t VendorCount = 1000;
/// Whether the player has answered the form, kept beside the choices.
constexpr auto Answered = "ConsentSdk_Answered";

// Upper-case codes, compared exactly: "DE" matches, "de" does not.
constexpr std::string_view RegionsThatNeedConsent[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
    "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO",
    "GB", "CH"};

/// As the SDK answers: on the next frame, from a thread of its own.
void Answer(std::function<void()> answer)
{
    AnswerFromSdkThread(std::move(answer));
}

Logger Log()
{
    return LoggerCreator::ForChannel(Channel);
}

} // namespace

class LocalConsentSdk::Form final : public IConsentForm {
public:
    Form(LocalConsentSdk& sdk, bool fails) : m_Sdk(sdk), m_Fails(fails) {}

    void Show(DoneCallback dismissed) override
    {
        // Whether showing fails was settled as the form was loaded, but the error code is read
        // now, so an edit of the settings in between changes the code and not the outcome.
        if (m_Fails) {
            const int code = ConsentSettings::Read().ErrorCode;
            Answer([dismissed, code] { dismissed(ConsentError{code, "The simulated form failed to show"}); });
            return;
        }
        // The form is the game's own popup, which only the main thread may open.
        Runtime::Post([sdk = &m_Sdk, dismissed = std::move(dismissed)] { sdk->Ask(false, dismissed); });
    }

private:
    // A reference without ownership: the SDK must outlive the forms it hands out, and the work
    // they post.
    LocalConsentSdk& m_Sdk;
    bool m_Fails;
};

ConsentSettings ConsentSettings::Read()
{
    return HostedFiles::Read<ConsentSettings>(SettingsFile, Channel);
}

void ConsentSettings::Write() const
{
    HostedFiles::Write(SettingsFile, *this);
}

bool LocalConsentSdk::IsRegionThatNeedsConsent(std::string_view region)
{
    return std::ranges::find(RegionsThatNeedConsent, region) != std::end(RegionsThatNeedConsent);
}

std::string LocalConsentSdk::DeviceHash()
{
    // Made once an install, like the id the platform would hash.
    const auto file = DataFolder::Persistent() / "consent-device";
    std::string id = Files::Read(file).value_or("");
    // Without a readable id a new one is made. If it cannot be written, this call still returns a
    // hash, but a later call that finds no file makes another id and so another hash.
    if (id.empty()) {
        id = NewGuid();
        try {
            Files::WriteWithoutWaiting(file, id);
        } catch (const IOException& error) {
            Log().Warning("The device's id waits: {0}", error);
        }
    }
    // The update compares test ids with this text exactly, so the upper case matters to whoever
    // lists the hash.
    return Strings::ToUpper(Md5Hex(id));
}

void LocalConsentSdk::RequestConsentInfoUpdate(ConsentRequestParameters parameters, DoneCallback done)
{
    const ConsentSettings settings = ConsentSettings::Read();
    const std::string hash = DeviceHash();
    Log().Information("This device's test hash is {0}; give it with a debug geography to try the consent there", hash);
    // The callback is dropped without an answer, and m_IsRequired keeps what an earlier update
    // left.
    if (settings.Fault == ConsentFault::Stall)
        return;
    if (settings.Fault == ConsentFault::UpdateError) {
        Answer([done, code = settings.ErrorCode] {
            done(ConsentError{code, "The simulated consent service is unavailable"});
        });
        return;
    }
    // The region decides first, and a debug geography overrides it both ways if this device's hash
    // is listed. With region "US" and Eea the result is true; with "DE" and a geography that is
    // neither Eea nor Disabled it is false.
    bool isRequired = IsRegionThatNeedsConsent(Locale::Current().Region);
    if (const auto& debug = parameters.DebugSettings; debug && debug->Geography != DebugGeography::Disabled
        && std::ranges::find(debug->TestDeviceHashedIds, hash) != debug->TestDeviceHashedIds.end())
        isRequired = debug->Geography == DebugGeography::Eea;
    // Set before the answer is queued, so the callback already sees the new requirement.
    m_IsRequired = isRequired;
    Answer([done] { done(std::nullopt); });
}

bool LocalConsentSdk::CanRequestAds()
{
    // An unset m_IsRequired equals neither true nor false here, so the result is false before the
    // first update. Where consent is required, the presence of the answer counts and not its
    // content: a refusal allows requests too.
    return m_IsRequired == false || (m_IsRequired && DefaultPreferences::GetString(Answered).has_value());
}

void LocalConsentSdk::Reset()
{
    // Answered has to go with the choices, or CanRequestAds would still count the old answer after
    // the next update.
    for (const char* key :
        {PurposeConsents, VendorConsents, PurposeLegitimateInterests, VendorLegitimateInterests, Answered})
        DefaultPreferences::DeleteKey(key);
    m_IsRequired.reset();
}

PrivacyOptionsRequirementStatus LocalConsentSdk::GetPrivacyOptionsRequirementStatus()
{
    // Unknown stands for no successful update since the start or the last reset.
    if (!m_IsRequired)
        return PrivacyOptionsRequirementStatus::Unknown;
    return *m_IsRequired ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

void LocalConsentSdk::LoadConsentForm(
    std::function<void(std::shared_ptr<IConsentForm>, const std::optional<ConsentError>&)> loaded)
{
    // NoForm answers with a null form and no error, so the callback has to check the pointer as
    // well. FormError gives a real form that fails in Show.
    const ConsentFault fault = ConsentSettings::Read().Fault;
    std::shared_ptr<IConsentForm> form;
    if (fault != ConsentFault::NoForm)
        form = std::make_shared<Form>(*this, fault == ConsentFault::FormError);
    Answer([loaded, form] { loaded(form, std::nullopt); });
}

void LocalConsentSdk::ShowPrivacyOptionsForm(DoneCallback dismissed)
{
    Ask(true, std::move(dismissed));
}

Task<> LocalConsentSdk::Ask(bool isPrivacyOptions, DoneCallback dismissed)
{
    // The stored choice goes to the presenter, so that the form can open with the player's earlier
    // answers. An empty result means no answer: nothing is stored, and an older answer stays
    // valid.
    const std::optional<ConsentChoice> choice = co_await m_Presenter.Present(isPrivacyOptions, StoredChoice());
    if (!choice) {
        Answer([dismissed] { dismissed(ConsentError{5, "The form could not be shown"}); });
        co_return;
    }
    // Stored before the answer, so a callback that asks CanRequestAds finds the choice in place.
    StoreChoice(*choice);
    Answer([dismissed] { dismissed(std::nullopt); });
}

void LocalConsentSdk::StoreChoice(const ConsentChoice& choice)
{
    std::string purposes;
    // One character for each purpose, in order: given, refused, given becomes "101", and the
    // vendor strings are then 1000 times '1'. If all are refused, both kinds hold only '0'.
    for (bool isGiven : choice.Purposes)
        purposes += isGiven ? '1' : '0';
    const bool isAnyGiven = purposes.find('1') != std::string::npos;
    // The vendors, the advertising one among them, are agreed to together with any purpose.
    const std::string vendors(VendorCount, isAnyGiven ? '1' : '0');
    DefaultPreferences::SetString(PurposeConsents, purposes);
    DefaultPreferences::SetString(VendorConsents, vendors);
    // Legitimate interest follows the same answers: a refusal objects to it too.
    DefaultPreferences::SetString(PurposeLegitimateInterests, purposes);
    DefaultPreferences::SetString(VendorLegitimateInterests, vendors);
    // Written for a refusal too, since it marks that the form was answered and not what was agreed
    // to.
    DefaultPreferences::SetString(Answered, "1");
}

void LocalConsentSdk::ConsentUnlessAnswered()
{
    // An earlier refusal counts as an answer and is left alone.
    if (DefaultPreferences::GetString(Answered))
        return;
    ConsentChoice all;
    // The fill changes only elements that a new ConsentChoice already has; it adds none.
    std::fill(all.Purposes.begin(), all.Purposes.end(), true);
    StoreChoice(all);
}

ConsentChoice LocalConsentSdk::StoredChoice()
{
    ConsentChoice choice;
    const std::string purposes = DefaultPreferences::GetString(PurposeConsents).value_or("");
    // Bounded by both lengths: a short or absent string leaves the remaining purposes at their
    // defaults, and surplus characters are ignored.
    for (std::size_t index = 0; index < purposes.size() && index < choice.Purposes.size(); ++index)
        choice.Purposes[index] = purposes[index] == '1';
    return choice;
}

} // namespace Hosted::Consent
