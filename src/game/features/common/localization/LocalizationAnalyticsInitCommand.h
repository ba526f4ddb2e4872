/*
 * Binds the language analytics and starts it in InitServices, which resolves the binding and so
 * has to run after BindDependencies; nothing is awaited, hence the empty task.
 */
#pragma once

#include "game/features/common/localization/LocalizationAnalyticsService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Localization::Analytics {

class LocalizationAnalyticsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<ILocalizationAnalyticsService>().To<LocalizationAnalyticsService>(); }

    Task<> InitServices() override
    {
        Resolve<ILocalizationAnalyticsService>().Init();
        return {};
    }
};

} // namespace Features::Localization::Analytics
