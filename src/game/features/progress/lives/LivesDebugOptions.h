/*
 * Declares the debug options for lives; it holds both services by reference, so they have to
 * outlive it.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::Lives {

class LivesDebugOptions final : public IOptionContainer {
public:
    LivesDebugOptions(ILivesService& lives, IRewardsService& rewards) : m_Lives(lives), m_Rewards(rewards) {}

    void Describe(DebugOptions& options) override;

private:
    ILivesService& m_Lives;
    IRewardsService& m_Rewards;
};

} // namespace Features::Lives
