/*
 * Declares the relay between the configuration service's update event and the live features that
 * listen for it.
 */
#pragma once

#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/configsautoupdate/ILiveOpsConfigsAutoUpdateService.h"

namespace Kestrel::Template::Features::LiveOps::ConfigsAutoUpdate {

class LiveOpsConfigsAutoUpdateService final : public ILiveOpsConfigsAutoUpdateService, public Owner {
public:
    LiveOpsConfigsAutoUpdateService(Logger logger, Configs::IConfigService& config)
        : m_Logger(std::move(logger)), m_Config(config)
    {
    }

    void Init() override;
    void AddListener(ILiveOpsConfigsAutoUpdateListener& listener) override;

private:
    // Handler of the event that Init subscribes to; runs on each update.
    void UpdateListeners();

    Logger m_Logger;
    Configs::IConfigService& m_Config;
    // Not owned and never removed, so a destroyed listener would leave a dangling pointer here.
    // Calls follow the order of this list.
    std::vector<ILiveOpsConfigsAutoUpdateListener*> m_Listeners;
};

} // namespace Kestrel::Template::Features::LiveOps::ConfigsAutoUpdate
