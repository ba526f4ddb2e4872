/*
 * Lets a caller fetch config values now and apply them at a moment of its choosing.
 */
#pragma once

#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/configs/IConfigServiceUpdater.h"

namespace Kestrel::Template::Configs {

class ConfigServiceUpdater final : public IConfigServiceUpdater, public Owner {
public:
    explicit ConfigServiceUpdater(IConfigService& configService) : m_ConfigService(configService) {}

    bool HasDataToApply() const override;
    Task<> RequestData(bool force) override;
    Task<> ApplyData() override;

private:
    IConfigService& m_ConfigService;
    // True while a fetch or an apply is awaited; another request then returns at once.
    bool m_InProgress = false;
};

} // namespace Kestrel::Template::Configs
