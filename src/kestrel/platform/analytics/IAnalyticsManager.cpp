/*
 * Implements the chained ways to fill an event, which all end in the virtual `AddParam` and so
 * treat repeated keys alike.
 */
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Kestrel::Platform::Analytics {

IAnalyticsEvent& IAnalyticsEvent::AddParameter(const std::string& key, const FormatArgument& value)
{
    AddParam(key, value);
    return *this;
}

IAnalyticsEvent& IAnalyticsEvent::AddStringParameters(const AnalyticsParams& parameters)
{
    for (const auto& [key, value] : parameters)
        AddParam(key, value);
    return *this;
}

IAnalyticsEvent& IAnalyticsEvent::AddMembers(const Json& object)
{
    if (object.IsNull())
        return *this;
    for (const auto& [key, value] : object.Members()) {
        // From {"a": null, "": 5, "b": 7} this adds just "b".
        if (!key.empty() && !value.IsNull())
            AddParam(key, value.ToString());
    }
    return *this;
}

} // namespace Kestrel::Platform::Analytics
