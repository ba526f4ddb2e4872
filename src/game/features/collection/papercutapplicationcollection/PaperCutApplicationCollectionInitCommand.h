/*
 * Declares the command that brings the picture collection into the game by overriding the stages
 * of the base feature command. The analytics manager comes in through the constructor and is kept
 * by reference, so it must outlive the command.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::PaperCutApplicationCollection {

class PaperCutApplicationCollectionInitCommand final : public BaseFeatureInitCommand {
public:
    explicit PaperCutApplicationCollectionInitCommand(Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_Analytics(analytics)
    {
    }

private:
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;

    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

} // namespace Features::PaperCutApplicationCollection
