#pragma once

#include "engine/core/Core.h"

namespace Hosted::Backend {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

/// Stands in for the hosted backend's check that the device has what its services need.
class BackendApp : public Owner {
public:
    static BackendApp& Current();

    /// Available, unless the setting BACKEND_STATUS names another status.
    BackendApp();

    /// What the check will find.
    DependencyStatus Status;

    /// Answers on a later frame.
    Task<DependencyStatus> CheckAndFixDependencies();
};

} // namespace Hosted::Backend
