#pragma once

#include "engine/device/JsonLinesRecorder.h"
#include "hosted/analytics/IHostedAnalytics.h"

namespace Hosted::Analytics {

/// Sends nothing anywhere: what the service would receive goes to "analytics.jsonl" in the hosted folder, one call
/// a line: {"userId": …}, {"userProperty": …, "value": …}, {"event": …, "params": {…}} and {"consent": {…}}. An event
/// carries the user id and the user properties too, unless the consent in force denies analytics storage; as the
/// service's SDK does, it keeps that consent on the device for the next start.
class LocalHostedAnalytics final : public IHostedAnalytics {
public:
    static constexpr std::string_view RecordName = "analytics";

    enum class Faults { None, Error };
    /// Makes every call of every instance fail, until the run ends or it is set back.
    static void SetFault(Faults fault);

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetConsent(const ConsentMap& consent) override;

private:
    void Record(Json entry) const;
    bool MayStoreAnalytics();
    /// The user's members of an event's line, written once for as long as they stay.
    const std::string& UserText();

    JsonLinesRecorder m_Recorder{RecordName};
    std::string m_UserId;
    OrderedMap<std::string, std::string> m_UserProperties;
    std::optional<std::string> m_UserText;
    std::optional<ConsentMap> m_Consent;
    bool m_IsConsentRead = false;
};

} // namespace Hosted::Analytics
