#pragma once

#include "hosted/appupdate/IAppUpdateManager.h"

namespace Hosted::AppUpdate {

/// The stand-in. It has an update unless the device is offline or "app-update.json" in the hosted folder says
/// otherwise: `{"Availability": "UpdateNotAvailable"}`.
class LocalAppUpdateManager final : public IAppUpdateManager, public Owner {
public:
    /// `showPrompt` takes the place of the store's own screen.
    explicit LocalAppUpdateManager(std::function<Task<>()> showPrompt) : m_ShowPrompt(std::move(showPrompt)) {}

    Task<UpdateAvailability> GetAppUpdateInfo() override;
    Task<> StartImmediateUpdate() override { return m_ShowPrompt(); }

private:
    std::function<Task<>()> m_ShowPrompt;
};

} // namespace Hosted::AppUpdate
