/*
 * Declares two start-up commands, one for the daily tasks with their system and debug page, and
 * one that only binds and starts their analytics.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::DailyTasks {

class DailyTasksInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

class DailyTasksAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::DailyTasks
