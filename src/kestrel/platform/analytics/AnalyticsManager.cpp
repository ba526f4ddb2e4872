/*
 * Creates analytics events and passes them to the registered listeners. `GetNewEvent` copies both
 * lists into the event, which from then on works without the manager: it gathers parameters as
 * text until `Send` hands them over. The lists hold plain pointers, so a registered object must
 * outlive the events as well as the manager.
 */
#include "kestrel/platform/analytics/AnalyticsManager.h"

namespace Kestrel::Platform::Analytics {
namespace {

class AnalyticsEvent : public IAnalyticsEvent {
public:
    AnalyticsEvent(std::string_view name, std::vector<IAnalyticsEventPreprocessor*> preprocessors,
        std::vector<IAnalyticsListener*> listeners)
        : m_Name(Strings::Trim(name)), m_Preprocessors(std::move(preprocessors)), m_Listeners(std::move(listeners))
    {
        // Checked after trimming, so a name of spaces alone is refused too.
        if (m_Name.empty())
            throw ArgumentException("Name of Analytics Event can't be null or empty");
    }

    const std::string& Name() const override { return m_Name; }
    std::vector<std::string> GetKeys() const override { return m_Params.Keys(); }
    void AddParam(const std::string& key, const FormatArgument& value) override
    {
        m_Params.insert_or_assign(key, value.ToString());
    }

    std::optional<std::string> TryGetValue(const std::string& key) const override
    {
        const auto* value = m_Params.TryGet(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Send() override
    {
        // Preprocessors go first, so that listeners receive what they add. Parameters stay after
        // sending, so a second `Send` processes the same event again.
        for (auto* preprocessor : m_Preprocessors)
            preprocessor->Process(*this);
        for (auto* listener : m_Listeners)
            listener->Send(m_Name, m_Params);
    }

private:
    std::string m_Name;
    AnalyticsParams m_Params;
    std::vector<IAnalyticsEventPreprocessor*> m_Preprocessors;
    std::vector<IAnalyticsListener*> m_Listeners;
};

} // namespace

void AnalyticsManager::SetUserProperty(const std::string& key, const FormatArgument& value)
{
    for (auto* listener : m_EventListeners)
        listener->AddUserProperty(key, value.ToString());
}

std::unique_ptr<IAnalyticsEvent> AnalyticsManager::GetNewEvent(std::string_view name)
{
    return std::make_unique<AnalyticsEvent>(name, m_EventPreprocessors, m_EventListeners);
}

void AnalyticsManager::AddListener(IAnalyticsListener& listener)
{
    // Duplicates are not filtered: a listener added twice gets each event twice.
    m_EventListeners.push_back(&listener);
}

void AnalyticsManager::AddAnalyticsPreprocessor(IAnalyticsEventPreprocessor& preprocessor)
{
    m_EventPreprocessors.push_back(&preprocessor);
}

} // namespace Kestrel::Platform::Analytics
