#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Kestrel::Template::Features::InternetConnection {

/// Shows the connection's verdicts as they come in.
class InternetConnectionDebugView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, generalStatusText, m_GeneralStatusText)
    FIELD(Ref<TextLabel>, googleConnectionStatusText, m_GoogleConnectionStatusText)
    FIELD(Ref<TextLabel>, pingTimeText, m_PingTimeText)
    FIELD(Ref<TextLabel>, reachabilityStatusText, m_ReachabilityStatusText)

public:
    void Construct(IInternetConnectionService& service) { m_InternetConnectionService = &service; }

private:
    void OnStart() override;
    void UpdateValues(bool internetReachability, bool googleAccessibility);

    IInternetConnectionService* m_InternetConnectionService = nullptr;
};

} // namespace Kestrel::Template::Features::InternetConnection
