#pragma once

#include "kestrel/template/buildnumber/IBuildNumberService.h"

namespace Kestrel::Template::BuildNumber {

/// Shows the version and the build number in the corner of every screen. For testers' builds: the game does not start
/// it.
class BuildNumberSystem {
public:
    explicit BuildNumberSystem(IBuildNumberService& service) : m_Service(service) {}

    void Init();

private:
    IBuildNumberService& m_Service;
};

} // namespace Kestrel::Template::BuildNumber
