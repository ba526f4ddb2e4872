/*
 * Offers switches, a number and an action in the debug console that change a LocalAdMediation
 * while the game runs.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "hosted/admediation/LocalAdMediation.h"

namespace Hosted::AdMediation {

class LocalAdMediationDebugOptions final : public IOptionContainer {
public:
    // Keeps a reference, which the option callbacks use later through this, so both objects must
    // outlive the options.
    explicit LocalAdMediationDebugOptions(LocalAdMediation& mediation) : m_Mediation(mediation) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Ad mediation");
        options.Switch(
            "Ads fail to load", [this] { return m_Mediation.FailLoads; },
            [this](bool fail) { m_Mediation.FailLoads = fail; });
        options.Switch(
            "Ads fail to show", [this] { return m_Mediation.FailShows; },
            [this](bool fail) { m_Mediation.FailShows = fail; });
        // Fetch reads the value as its wait begins, so a change leaves loads already waiting at
        // their old length.
        options
            .Number(
                "Ad load seconds", [this] { return m_Mediation.LoadSeconds; },
                [this](double seconds) { m_Mediation.LoadSeconds = seconds; })
            .Range(0, 120);
        options.Action("Expire loaded ads", [this] { m_Mediation.ExpireLoadedAds(); });
    }

private:
    LocalAdMediation& m_Mediation;
};

} // namespace Hosted::AdMediation
