#include "kestrel/template/installidentification/InstallIdentificationInitCommand.h"

#include "engine/console/IDebugService.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Digests.h"
#include "engine/device/Preferences.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"

namespace Kestrel::Template::InstallIdentification {

class InstallIdentificationService : public IInstallIdentificationService {
public:
    InstallIdentificationService()
    {
        using InstallIdentificationConstants::StorageKey;
        if (!Preferences::HasKey(StorageKey)) {
            Preferences::SetString(StorageKey, NewGuid());
            Preferences::Save();
        }
        m_InstallId = Preferences::GetString(StorageKey);
    }

    std::string GetInstallId() const override { return m_InstallId; }

private:
    std::string m_InstallId;
};

class InstallIdentificationDebuggingConsoleView : public IOptionContainer {
public:
    explicit InstallIdentificationDebuggingConsoleView(IInstallIdentificationService& service) : m_Service(service) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("ClientInstallId");
        options.Action("Copy Client Install Id", [this] { CopyClientInstallId(); });
    }

    void CopyClientInstallId() { Clipboard::Current().SetText(m_Service.GetInstallId()); }

private:
    IInstallIdentificationService& m_Service;
};

Task<> InstallIdentificationInitCommand::ExecuteInternal()
{
    Bind<IInstallIdentificationService>().To<InstallIdentificationService>();
    if (auto* debugService = GetContainer().TryResolve<IDebugService>())
        debugService->AddOptionContainer(Instantiate<InstallIdentificationDebuggingConsoleView>());
    return {};
}

} // namespace Kestrel::Template::InstallIdentification
