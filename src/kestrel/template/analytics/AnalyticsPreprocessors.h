#pragma once

#include "engine/device/Files.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Engine {
class Container;
}

namespace Kestrel::Template::Configs {
class IConfigVersionsAnalytics;
}

namespace Kestrel::Template::Synchronization {
class ISaveModelSynchronizationDataCollector;
}

namespace Kestrel::Template::Analytics {

/// Numbers every event ("seq_num"), from 0 on a new install, with a count that survives restarts.
class AnalyticsSequenceNumberPreprocessor final : public Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    static constexpr char SequenceNumberDataKey[] = "SequenceNumberDataKey";

    /// With the collector, the count goes with the cloud save.
    explicit AnalyticsSequenceNumberPreprocessor(
        Synchronization::ISaveModelSynchronizationDataCollector* collector = nullptr);

    void Process(IAnalyticsEvent& event) override;

    /// While another state is being loaded, the count goes on in memory only.
    void OnStateWillBeLoaded();
    /// A loaded state brings its own count; after a failed load this one is stored.
    void OnPostStateLoaded(bool loaded);

private:
    Synchronization::ISaveModelSynchronizationDataCollector* m_Collector;
    int m_SequenceNumber = 0;
    bool m_CanSaveNumber = true;
    /// The count's own file, kept open: it is written at every event.
    Files::KeptFile m_Mirror;
};

/// Tells every event which versions of the remote records the player has ("configs"), once any are known. It finds
/// the versions when they are bound, however late.
class AnalyticsConfigVersionsPreprocessor final : public Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit AnalyticsConfigVersionsPreprocessor(Container& container) : m_Container(container) {}

    void Process(IAnalyticsEvent& event) override;

private:
    Container& m_Container;
    Configs::IConfigVersionsAnalytics* m_ConfigVersionsAnalytics = nullptr;
};

} // namespace Kestrel::Template::Analytics
