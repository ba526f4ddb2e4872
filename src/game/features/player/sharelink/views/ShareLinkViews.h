/*
 * Declares the views of the share-link feature: a component that turns a button into a share
 * button, the popup, and the lobby icon. The component works apart from the popup, so it can sit
 * in another one and is told apart by its popupName field.
 */
#pragma once

#include "engine/scene/Button.h"
#include "game/features/player/sharelink/ShareLink.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"

namespace Features::ShareLink {

/// Makes its button share the link, reporting the popup it sits in.
class ShareLinkComponent : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(std::string, popupName, m_PopupName)

public:
    // Has to run before a click reaches ShareText, which uses both pointers without a check.
    void Construct(IShareLinkService& service, IShareLinkAutoDisplaySystem& system)
    {
        m_Service = &service;
        m_System = &system;
    }

    Q_INVOKABLE void ShareText();

private:
    void OnStart() override { m_Button->OnClick.Subscribe(this, &ShareLinkComponent::ShareText); }

    IShareLinkService* m_Service = nullptr;
    IShareLinkAutoDisplaySystem* m_System = nullptr;
};

// Shows one of two buttons, share or no internet, according to the connection. The sharing itself
// is left to the ShareLinkComponent.
class ShareLinkPopupView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(SceneObject, shareButton, m_ShareButton)
    FIELD(SceneObject, noInternetButton, m_NoInternetButton)

public:
    void Construct(Kestrel::Template::Features::InternetConnection::IInternetConnectionService& connection)
    {
        m_Connection = &connection;
    }

private:
    void OnStart() override;
    // Called from OnStart and at each change of the connection; exactly one of the two buttons is
    // active afterwards.
    void ShowConnection(bool isOnline);

    Kestrel::Template::Features::InternetConnection::IInternetConnectionService* m_Connection = nullptr;
};

/// The lobby's icon; its tap opens the popup through the live operations' open button on it.
class ShareLinkIconView : public LiveOps::Views::LiveOpsSimpleView {
    Q_OBJECT
};

} // namespace Features::ShareLink
