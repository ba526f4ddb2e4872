/*
 * Connects the log to the crash reporter and keeps the player's id on its reports.
 * LoggerInitCommand binds the reporter and installs the sink; FirebaseCrashlyticsInitCommand
 * resolves that same binding, so it has to run second. Its Reinitialize serves both the first
 * start and each later one.
 */
#include "kestrel/template/crashreporting/CrashReportingCommands.h"

#include "engine/console/IDebugService.h"
#include "engine/device/AppInfo.h"
#include "hosted/crashreporter/LocalCrashReporter.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/crashreporting/FirebaseCrashlyticsLogEventSink.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::CrashReporting {

using Hosted::CrashReporter::ICrashReporter;

class DiagnosticsDebugOptions : public IOptionContainer {
public:
    DiagnosticsDebugOptions(Platform::PopupManager::IPopupManager& popups, IDebugService& console)
        : m_Popups(popups), m_Console(console)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("Utilities");
        options.Action("Open diagnostics", [this] { Open(); });
    }

private:
    void Open()
    {
        using namespace Platform::PopupManager;
        // The console panel is hidden first, so it doesn't stay open along with the popup.
        m_Console.SetPanelVisible(false);
        m_Popups.ShowPopup("Diagnostics/DiagnosticsPopup", ShowParams::Silent(PopupLayers::System));
    }

    Platform::PopupManager::IPopupManager& m_Popups;
    IDebugService& m_Console;
};

Task<> LoggerInitCommand::ExecuteInternal()
{
    Bind<ICrashReporter>().To<Hosted::CrashReporter::LocalCrashReporter>();
    // The sink shares ownership of the reporter and the callback holds a copy of the sink, so
    // logging still works after this method returns.
    const FirebaseCrashlyticsLogEventSink sink(GetContainer().ResolveShared<ICrashReporter>());
    LoggerCreator::Install({[sink](const LogEvent& logEvent) { sink.Emit(logEvent); }});
    return {};
}

Task<> FirebaseCrashlyticsInitCommand::ExecuteInternal()
{
    // Registered so that a reinitialization, which may bring another user, sets the id again.
    Resolve<Platform::Reinitialization::IReinitializationService>().AddParticipant(*this);
    if (AppInfo::IsDevelopment())
        Resolve<IDebugService>().AddOptionContainer(Instantiate<DiagnosticsDebugOptions>());
    // The first start takes the same path as later ones, and the progress argument isn't used.
    return Reinitialize({});
}

Task<> FirebaseCrashlyticsInitCommand::Reinitialize(ReinitializationProgress)
{
    Resolve<ICrashReporter>().SetUserId(Resolve<UserData::UserModel>().UserId());
    return {};
}

} // namespace Kestrel::Template::CrashReporting
