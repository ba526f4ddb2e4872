#include "kestrel/template/internetconnection/views/InternetConnectionDebugView.h"

namespace Kestrel::Template::Features::InternetConnection {

REGISTER_QML_TYPE(InternetConnectionDebugView)

void InternetConnectionDebugView::OnStart()
{
    m_InternetConnectionService->OnConnectionStatusesChanged.Subscribe(
        this, &InternetConnectionDebugView::UpdateValues);
}

void InternetConnectionDebugView::UpdateValues(bool internetReachability, bool googleAccessibility)
{
    m_ReachabilityStatusText->SetText(ToText(internetReachability));
    m_GoogleConnectionStatusText->SetText(ToText(googleAccessibility));
    m_GeneralStatusText->SetText(ToText(m_InternetConnectionService->HasAccessToInternet()));
    m_PingTimeText->SetText(ToText(m_InternetConnectionService->GooglePingTime(), "F1"));
}

} // namespace Kestrel::Template::Features::InternetConnection
