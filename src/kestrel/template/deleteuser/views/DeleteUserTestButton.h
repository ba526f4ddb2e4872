#pragma once

#include "kestrel/template/deleteuser/IDeleteUserSystem.h"
#include "kestrel/template/ui/ButtonAction.h"

namespace Kestrel::Template::Features::DeleteUser {

/// A tester's way to the deletion: each click of the button on its object asks, as the settings' row does. Only
/// development builds show it.
class DeleteUserTestButton : public UI::ButtonAction {
    Q_OBJECT

public:
    void Construct(IDeleteUserSystem& system) { m_System = &system; }

private:
    void OnCreate() override;
    void OnButtonClick() override { m_System->ProposeUserDeletion(); }

    IDeleteUserSystem* m_System = nullptr;
};

} // namespace Kestrel::Template::Features::DeleteUser
