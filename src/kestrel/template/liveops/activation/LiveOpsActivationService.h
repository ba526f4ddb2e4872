#pragma once

#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"

namespace Kestrel::Template::Features::LiveOps::Activation {

class LiveOpsActivationService final : public ILiveOpsActivationService {
public:
    explicit LiveOpsActivationService(Logger logger) : m_Logger(std::move(logger)) {}

    void AddListener(ILiveOpsActivationServiceListener& listener) override;
    void Activate() override;

private:
    Logger m_Logger;
    std::vector<ILiveOpsActivationServiceListener*> m_Listeners;
};

} // namespace Kestrel::Template::Features::LiveOps::Activation
