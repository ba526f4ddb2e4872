/*
 * Registers both components with QML and, when a cover is created, moves its object onto a new
 * canvas that its teardown later destroys.
 */
#include "kestrel/template/userstate/views/UserStateLoaderParent.h"

#include "engine/scene/Scenes.h"

namespace Kestrel::Template::UserState {

REGISTER_QML_TYPE(UserStateLoaderParent)
REGISTER_QML_TYPE(UserStateLoaderCover)

void UserStateLoaderCover::OnCreate()
{
    // The canvas must exist before the object is moved onto it, and filling comes last because it
    // refers to the new parent.
    m_Canvas = Scenes::CreateCanvas("UserStateLoader", m_SortingOrder);
    Object().SetParent(m_Canvas, Keep::LocalPosition);
    Object().FillParent();
}

} // namespace Kestrel::Template::UserState
