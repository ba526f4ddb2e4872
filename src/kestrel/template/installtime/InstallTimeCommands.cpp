#include "kestrel/template/installtime/InstallTimeCommands.h"

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/installtime/IInstallTimeService.h"
#include "kestrel/template/installtime/InstallTimeServiceStorage.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::InstallTime {

class InstallTimeService : public IInstallTimeService {
public:
    InstallTimeService(InstallTimeServiceStorage& storage, Platform::AppTime::IAppTimeService& appTimeService)
        : m_Storage(storage), m_AppTimeService(appTimeService)
    {
    }

    std::int64_t InstallTime() const override { return m_Storage.InstallTime; }

    void Init() override
    {
        if (m_Storage.InstallTime != 0)
            return;
        m_Storage.InstallTime = m_AppTimeService.GetCurrentTimestamp();
        m_Storage.Save();
    }

    void Migrate(std::int64_t previousInstallTime) override
    {
        if (m_Storage.Migrated)
            return;
        m_Storage.InstallTime = std::min(m_Storage.InstallTime, previousInstallTime);
        m_Storage.Migrated = true;
        m_Storage.Save();
    }

private:
    InstallTimeServiceStorage& m_Storage;
    Platform::AppTime::IAppTimeService& m_AppTimeService;
};

Task<> InstallTimeInitCommand::ExecuteInternal()
{
    BindUserModel<InstallTimeService, InstallTimeServiceStorage>();
    Bind<IInstallTimeService>().To<InstallTimeService>();
    Resolve<IInstallTimeService>().Init();
    return {};
}

Task<> InstallTimeMigrationCommand::ExecuteInternal()
{
    Resolve<IInstallTimeService>().Migrate(Resolve<UserData::IUserModelData>().CreatedAt());
    return {};
}

} // namespace Kestrel::Template::InstallTime
