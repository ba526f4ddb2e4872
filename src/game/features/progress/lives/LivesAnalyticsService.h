#pragma once

#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::Lives {

class ILivesAnalyticsService {
public:
    virtual ~ILivesAnalyticsService() = default;

    virtual void Init() = 0;
};

/// Reports infinite lives as a balance of seconds; the model only knows when they end.
class LivesAnalyticsService final : public ILivesAnalyticsService, public Owner {
public:
    LivesAnalyticsService(ILivesService& lives, Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_Lives(lives), m_Analytics(analytics)
    {
    }

    void Init() override;

private:
    ILivesService& m_Lives;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

} // namespace Features::Lives
