#include "engine/scene/ShownLater.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Registration.h"

namespace Engine {

REGISTER_QML_TYPE(ShownLater)

ShownLater::ShownLater(QQuickItem* parent) : QQuickItem(parent)
{
}

void ShownLater::SetContent(QQmlComponent* content)
{
    if (content == m_Content)
        return;
    m_Content = content;
    emit contentChanged();
}

void ShownLater::Make()
{
    if (m_Item || !m_Content)
        return;
    // As any template is made, its components brought to life and given what they are made with.
    m_Item = Instantiate(SceneTemplate(m_Content.data()), SceneObject(this)).Item();
    emit made();
}

} // namespace Engine
