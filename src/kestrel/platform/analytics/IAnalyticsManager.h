#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Analytics {

using AnalyticsParams = OrderedMap<std::string, std::string>;

/// One event on its way. Values are kept as text: a flag as "True", an enumeration as its member's name.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual const std::string& Name() const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    /// A key that is added again keeps its place and takes the new value.
    virtual void AddParam(const std::string& key, const FormatArgument& value) = 0;
    virtual std::optional<std::string> TryGetValue(const std::string& key) const = 0;
    /// Runs the preprocessors, then the listeners. An error of either reaches the sender.
    virtual void Send() = 0;

    IAnalyticsEvent& AddParameter(const std::string& key, const FormatArgument& value);
    IAnalyticsEvent& AddStringParameters(const AnalyticsParams& parameters);

    /// Adds each member of a `RECORD`, map or JSON object that is not null; a nested one as indented JSON.
    template <class Record>
    IAnalyticsEvent& AddObjectParameters(const Record& record)
    {
        return AddMembers(ToJson(record));
    }

private:
    IAnalyticsEvent& AddMembers(const Json& object);
};

/// Adds common parameters to every event.
class IAnalyticsEventPreprocessor {
public:
    using IAnalyticsEvent = Analytics::IAnalyticsEvent;

    virtual ~IAnalyticsEventPreprocessor() = default;

    virtual void Process(IAnalyticsEvent& event) = 0;
};

class IAnalyticsListener {
public:
    virtual ~IAnalyticsListener() = default;

    virtual void Send(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void AddUserProperty(const std::string& key, const std::string& value) = 0;
};

/// An event is best described as a record:
///
///     struct LevelStartedAction {
///         static constexpr std::string_view EventName = "level_started";
///         int Level = 0;
///         RECORD(As("lvl", Level))
///     };
///
///     m_Analytics.Send(LevelStartedAction{.Level = 3});
///     m_Analytics.GetNewEvent("shop_opened")->AddParameter("place", place).Send();
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Goes to the present listeners only.
    virtual void SetUserProperty(const std::string& key, const FormatArgument& value) = 0;
    /// The event keeps the listeners and preprocessors of this moment. Throws for a blank name.
    virtual std::unique_ptr<IAnalyticsEvent> GetNewEvent(std::string_view name) = 0;

    /// Listeners and preprocessors are never removed: add objects that the container keeps.
    virtual void AddListener(IAnalyticsListener& listener) = 0;
    virtual void AddAnalyticsPreprocessor(IAnalyticsEventPreprocessor& preprocessor) = 0;

    template <class Action>
    void Send(const Action& action)
    {
        Send(action.EventName, action);
    }

    template <class Record>
    void Send(std::string_view name, const Record& parameters)
    {
        GetNewEvent(name)->AddObjectParameters(parameters).Send();
    }
};

} // namespace Kestrel::Platform::Analytics
