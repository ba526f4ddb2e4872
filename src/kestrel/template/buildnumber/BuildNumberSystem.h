#pragma once

#include "kestrel/template/buildnumber/IBuildNumberService.h"

namespace Kestrel::Template::BuildNumber {

/// Shows the version and the build number in the corner of every screen. For testers' builds: the game does not start
/// it.
class IBuildNumberSystem {
public:
    virtual ~IBuildNumberSystem() = default;

    virtual void Init() = 0;
};

class BuildNumberSystem final : public IBuildNumberSystem {
public:
    explicit BuildNumberSystem(IBuildNumberService& service) : m_Service(service) {}

    void Init() override;

private:
    IBuildNumberService& m_Service;
};

} // namespace Kestrel::Template::BuildNumber
