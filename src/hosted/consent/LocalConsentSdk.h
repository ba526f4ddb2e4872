#pragma once

#include "hosted/consent/IConsentSdk.h"

namespace Hosted::Consent {

enum class ConsentFault {
    None,
    UpdateError, ///< The update answers with `ErrorCode`.
    Stall, ///< The update never answers.
    NoForm, ///< The form loads without error, but there is none.
    FormError, ///< The form loads, but fails as it is shown, with `ErrorCode`.
};

/// How the consent service behaves: "consent.json" in the hosted folder, read anew for every request.
struct ConsentSettings {
    ConsentFault Fault = ConsentFault::None;
    int ErrorCode = 2;

    RECORD(ByName("Fault", Fault), ErrorCode)

    static ConsentSettings Read();
    void Write() const;
};

/// Consent is needed in the European Economic Area, the United Kingdom and Switzerland, by the device's region; a
/// debug geography counts only together with this device's test hash, which the update logs. What the SDK keeps
/// lies in the persistent data directory, and the choices in the platform's preferences.
class LocalConsentSdk final : public IConsentSdk, public Owner {
public:
    explicit LocalConsentSdk(IConsentFormPresenter& presenter) : m_Presenter(presenter) {}

    static bool IsRegionThatNeedsConsent(std::string_view region);
    /// This device's test hash.
    static std::string DeviceHash();

    void RequestConsentInfoUpdate(ConsentRequestParameters parameters, DoneCallback done) override;
    bool CanRequestAds() override;
    void Reset() override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override;
    void LoadConsentForm(
        std::function<void(std::shared_ptr<IConsentForm>, const std::optional<ConsentError>&)> loaded) override;
    void ShowPrivacyOptionsForm(DoneCallback dismissed) override;

    /// What a form answer leaves in the platform's preferences.
    static void StoreChoice(const ConsentChoice& choice);
    static ConsentChoice StoredChoice();
    /// For tests: the player has consented to everything, unless there is an answer already.
    static void ConsentUnlessAnswered();

private:
    class Form;

    Task<> Ask(bool isPrivacyOptions, DoneCallback dismissed);

    IConsentFormPresenter& m_Presenter;
    std::optional<bool> m_IsRequired;
};

} // namespace Hosted::Consent
