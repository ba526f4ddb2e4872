/*
 * Declares the factory that picks hint graphics and event-pair texts from the remote
 * configuration; a reference to the config service is its whole state.
 */
#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionGraphicsFactory.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameInterruptionPopup {

class MahjongGameInterruptionGraphicsFactory final : public IMahjongGameInterruptionGraphicsFactory {
public:
    explicit MahjongGameInterruptionGraphicsFactory(Kestrel::Template::Configs::IConfigService& config)
        : m_Config(config)
    {
    }

    std::vector<InterruptionParticipantGraphicsConfigItem> GetInterruptionGraphics(
        const std::vector<MahjongGameInterruptionViewData>& data,
        MahjongGameInterruptionGraphicsType type) const override;
    // An empty string means that no configured mix matches the pair.
    std::string GetMixEventsDescription(const std::string& event1, const std::string& event2) const override;

private:
    // Not owned; it has to outlive the factory.
    Kestrel::Template::Configs::IConfigService& m_Config;
};

} // namespace Features::MahjongGameInterruptionPopup
