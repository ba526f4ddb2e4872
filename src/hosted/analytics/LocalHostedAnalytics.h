#pragma once

#include "engine/device/JsonLinesRecorder.h"
#include "hosted/analytics/IHostedAnalytics.h"

namespace Hosted::Analytics {

/// Sends nothing anywhere: what the service would receive goes to "analytics.jsonl" in the hosted folder, one call
/// a line: {"userId": …}, {"userProperty": …, "value": …}, {"event": …, "params": {…}} and {"consent": {…}}.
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

    JsonLinesRecorder m_Recorder{RecordName};
};

} // namespace Hosted::Analytics
