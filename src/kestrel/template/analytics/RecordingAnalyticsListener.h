#pragma once

#include "engine/device/JsonLinesRecorder.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Kestrel::Template::Analytics {

/// Sends nothing anywhere: events and user properties go to "analytics.jsonl" in the hosted folder.
class RecordingAnalyticsListener : public Platform::Analytics::IAnalyticsListener {
public:
    static constexpr std::string_view RecordName = "analytics";

    void Send(const std::string& name, const Platform::Analytics::AnalyticsParams& params) override
    {
        m_Recorder.Record(Json::Object({{"event", name}, {"params", ToJson(params)}}));
    }

    void AddUserProperty(const std::string& key, const std::string& value) override
    {
        m_Recorder.Record(Json::Object({{"userProperty", key}, {"value", value}}));
    }

private:
    JsonLinesRecorder m_Recorder{RecordName};
};

} // namespace Kestrel::Template::Analytics
