#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"

#include "engine/console/IDebugService.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "kestrel/template/internetconnection/InternetConnectionService.h"

namespace Kestrel::Template::Features::InternetConnection {
namespace {

class InternetConnectionDebugOptions final : public IOptionContainer {
public:
    void Describe(DebugOptions& options) override
    {
        options.Category("Internet");
        options.Switch("Online", &Network::IsOnline, &Network::SetOnline);
        options.Switch(
            "Connection overlay", [this] { return !m_Overlay.IsDestroyed(); },
            [this](bool isShown) { ShowOverlay(isShown); });
    }

private:
    void ShowOverlay(bool isShown)
    {
        constexpr int AboveEveryPopup = 100'000;
        m_Overlay.Destroy();
        if (isShown) {
            m_Overlay = Scenes::CreateCanvas("InternetConnectionOverlay", AboveEveryPopup);
            Instantiate("InternetConnection/DebugOverlay", m_Overlay);
        }
    }

    SceneObject m_Overlay;
};

} // namespace

void InternetConnectionServiceInitCommand::BindDependencies()
{
    Bind<IInternetConnectionService>().To<InternetConnectionService>();
    BindLogger<InternetConnectionService>(InternetConnectionConstants::LoggerChannel);
}

Task<> InternetConnectionServiceInitCommand::InitServices()
{
    Resolve<IInternetConnectionService>().Init();
    return {};
}

void InternetConnectionServiceInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<InternetConnectionDebugOptions>());
}

} // namespace Kestrel::Template::Features::InternetConnection
