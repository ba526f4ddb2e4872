/*
 * Reports how the consent flow went, and tells the hosted analytics what the player allows. The
 * status event is made from the outcome of GdprSystem or, failing that, from the platform's error
 * codes. The consent map comes from the stored IAB strings or the game's own answer, and Apply
 * hands it on. GdprPrivacyOptionsSystem calls Apply again once its form has closed. The outcome is
 * read at the moment of the call, so both services have to start after the flow.
 */
#include "kestrel/template/gdpr/GdprAnalytics.h"

#include "engine/device/DefaultPreferences.h"

namespace Kestrel::Template::Features::Gdpr {

using namespace Hosted::Analytics;

void GdprGoogleUmpAnalyticsService::Init()
{
    GdprGoogleUmpStatusEvent status;
    // With no system, or before its flow has ended, this is false and Status keeps its default 0.
    const bool hasFinished = m_System && m_System->HasFinished();
    if (hasFinished && !m_System->HasGoogleUmpError()) {
        status.Status = 1;
    } else if (m_Ump) {
        // The codes are read on this branch only: a run that succeeded sends zeros, even if the
        // platform holds a code such as 1002.
        status.InitErrorCode = m_Ump->InitErrorCode();
        status.RequestConsentLoadErrorCode = m_Ump->RequestConsentLoadErrorCode();
        status.RequestConsentShowErrorCode = m_Ump->RequestConsentShowErrorCode();
    }
    m_Analytics.GetNewEvent(GdprGoogleUmpStatusEvent::EventName)->AddObjectParameters(status).Send();
}

namespace {

bool HasBit(const std::optional<std::string>& bits, std::size_t position)
{
    // Positions count from 1 and indices from 0, so purpose 3 is read at index 2. A missing or too
    // short string counts as not granted, and the length is tested before the character is read.
    return bits && position > 0 && bits->size() >= position && (*bits)[position - 1] == '1';
}

/// Purpose p, and the vendor's bit when there is a vendor.
bool IsGranted(const std::optional<std::string>& purposes, std::size_t purpose,
    const std::optional<std::string>& vendors, std::optional<std::size_t> vendor)
{
    return HasBit(purposes, purpose) && (!vendor || HasBit(vendors, *vendor));
}

ConsentMap AllOf(ConsentStatus status)
{
    return {{ConsentType::AnalyticsStorage, status}, {ConsentType::AdStorage, status},
        {ConsentType::AdPersonalization, status}, {ConsentType::AdUserData, status}};
}

} // namespace

ConsentMap FirebaseAnalyticsGdprService::FromIabStrings(const std::optional<std::string>& purposeConsents,
    const std::optional<std::string>& vendorConsents, const std::optional<std::string>& purposeInterests,
    const std::optional<std::string>& vendorInterests)
{
    const std::optional<std::size_t> vendor = IabTcfGoogleVendorId;
    const auto consent = [&](std::size_t purpose) {
        return IsGranted(purposeConsents, purpose, vendorConsents, vendor);
    };
    const auto interest = [&](std::size_t purpose) {
        return IsGranted(purposeInterests, purpose, vendorInterests, vendor);
    };
    const auto status = [](bool isGranted) { return isGranted ? ConsentStatus::Granted : ConsentStatus::Denied; };
    // With purposes "1110000", the vendor's bit set in both lists and interests "0000001": purpose
    // 1 grants both storages, personalisation is denied since purpose 4 is 0, and user data is
    // granted, as purpose 1 holds and the interest stands in for the consent to purpose 7.
    return {{ConsentType::AnalyticsStorage, status(consent(1))}, {ConsentType::AdStorage, status(consent(1))},
        {ConsentType::AdPersonalization, status(consent(3) && consent(4))},
        {ConsentType::AdUserData, status(consent(1) && (consent(7) || interest(7)))}};
}

ConsentMap FirebaseAnalyticsGdprService::Collect()
{
    if (!m_Gdpr)
        throw InvalidOperationException("Service is not initialized");
    if (m_Gdpr->IsGdprAccepted()) {
        const auto purposes = DefaultPreferences::GetString("IABTCF_PurposeConsents");
        const auto vendors = DefaultPreferences::GetString("IABTCF_VendorConsents");
        // Both are needed, since a purpose counts only along with the vendor's bit. The interest
        // strings may be missing; purpose 7 then rests on consent alone.
        if (purposes && vendors) {
            m_Logger.Information("Collecting consent from UMP");
            return FromIabStrings(purposes, vendors, DefaultPreferences::GetString("IABTCF_PurposeLegitimateInterests"),
                DefaultPreferences::GetString("IABTCF_VendorLegitimateInterests"));
        }
        m_Logger.Information("Collecting content from our GDPR popup");
        return AllOf(ConsentStatus::Granted);
    }
    // Reached only without an acceptance: a question still open denies all four kinds, while a
    // player who need not be asked gets all four granted.
    if (m_Gdpr->NeedShowGdpr()) {
        m_Logger.Information("GDPR was not accepted");
        return AllOf(ConsentStatus::Denied);
    }
    m_Logger.Information("No need to show GDPR popup");
    return AllOf(ConsentStatus::Granted);
}

void FirebaseAnalyticsGdprService::Apply()
{
    try {
        m_Logger.Information("Applying consent");
        // Throws when there is no IGdprService. The catch below logs that, so the start goes on
        // and SetConsent is not called.
        const ConsentMap consent = Collect();
        std::vector<std::string> entries;
        for (const auto& [type, status] : consent)
            entries.push_back(Format("{0} = {1}", EnumName(type), EnumName(status)));
        m_Logger.Information("Consent data: [{0}]", Strings::Join(",", entries));
        m_Hosted.SetConsent(consent);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Exception while setting consent: {0}", error.what());
    }
}

Task<> GdprPrivacyOptionsSystem::Show()
{
    // Reads and sets the flag in one step. A second call while the form is open leaves before the
    // guard is made, so it cannot clear the flag of the first.
    if (std::exchange(m_IsShowing, true))
        co_return;
    ScopeGuard shown([this] { m_IsShowing = false; });
    // Apply has to wait for the form to close, since it reads the stored choices afresh. If the
    // form throws, Apply is skipped and the guard still clears the flag.
    co_await m_Ump.ShowPrivacyOptions();
    m_Consent.Apply();
}

} // namespace Kestrel::Template::Features::Gdpr
