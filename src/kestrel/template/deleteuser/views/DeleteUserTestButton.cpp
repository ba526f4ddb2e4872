/*
 * Switches the button's object off as it is created, unless the build is a development one.
 */
#include "kestrel/template/deleteuser/views/DeleteUserTestButton.h"

#include "engine/device/AppInfo.h"

namespace Kestrel::Template::Features::DeleteUser {

REGISTER_QML_TYPE(DeleteUserTestButton)

void DeleteUserTestButton::OnCreate()
{
    if (!AppInfo::IsDevelopment())
        Object().SetActive(false);
}

} // namespace Kestrel::Template::Features::DeleteUser
