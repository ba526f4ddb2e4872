#pragma once

namespace Kestrel::Template::Features::LiveOps::Activation {

class ILiveOpsActivationService {
public:
    virtual ~ILiveOpsActivationService() = default;

    /// Lets every live-operations feature decide anew whether it is on.
    virtual void Activate() = 0;
};

class EmptyLiveOpsActivationService : public ILiveOpsActivationService {
public:
    void Activate() override {}
};

} // namespace Kestrel::Template::Features::LiveOps::Activation
