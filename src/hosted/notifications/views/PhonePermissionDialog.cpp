/*
 * Puts the permission dialog on a canvas of its own and turns the click on one of its two buttons
 * into the awaited answer, true for the allow button.
 */
#include "hosted/notifications/views/PhonePermissionDialog.h"

#include "engine/scene/Scenes.h"

namespace Hosted::Notifications {
namespace {

constexpr int SystemLayer = 1000;

} // namespace

REGISTER_QML_TYPE(PhonePermissionDialogView)

Task<bool> PhonePermissionDialogView::Ask()
{
    m_AllowButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(true); });
    m_DenyButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(false); });
    return m_Answer.GetTask();
}

Task<bool> PhonePermissionDialog::Ask()
{
    const SceneObject canvas = Scenes::CreateCanvas("PhonePermissionCanvas", SystemLayer + 1);
    // The co_await below keeps this frame alive until a button is clicked, so the canvas goes only
    // then, or when an exception ends the wait.
    ScopeGuard remove([canvas] { canvas.Destroy(); });
    co_return co_await Instantiate("Phone/PermissionDialog", canvas).Require<PhonePermissionDialogView>()->Ask();
}

} // namespace Hosted::Notifications
