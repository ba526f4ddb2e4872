#pragma once

#include "engine/scene/Button.h"
#include "hosted/notifications/LocalPhoneNotifications.h"

namespace Hosted::Notifications {

/// The root of the dialog's template.
class PhonePermissionDialogView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, allowButton, m_AllowButton)
    FIELD(Ref<Button>, denyButton, m_DenyButton)

public:
    Task<bool> Ask();

private:
    TaskCompletionSource<bool> m_Answer;
};

/// Asks over the whole game, on the system's layer, as the phone would.
class PhonePermissionDialog final : public IPermissionDialog, public Owner {
public:
    Task<bool> Ask() override;
};

} // namespace Hosted::Notifications
