/*
 * Searches the screen for locations and participants on first demand, and lets a control offer or
 * withdraw a view through the manual setter.
 */
#include "kestrel/template/tutorial/views/TutorialSystemView.h"

namespace Kestrel::Template::Features::Tutorial {

REGISTER_QML_TYPE(TutorialSystemView)
REGISTER_QML_TYPE(TutorialSystemViewSetter)
REGISTER_QML_TYPE(TutorialSystemViewManualSetter)

const std::vector<Ref<ITutorialLocation>>& TutorialSystemView::Locations() const
{
    // An empty list is a result as well, so a search that found nothing is not repeated until
    // `FindAnew`.
    if (!m_Locations)
        m_Locations = m_Screen.GetAllInChildren<ITutorialLocation>();
    return *m_Locations;
}

const std::vector<Ref<ITutorialParticipant>>& TutorialSystemView::Participants() const
{
    if (!m_Participants)
        m_Participants = m_Screen.GetAllInChildren<ITutorialParticipant>();
    return *m_Participants;
}

void TutorialSystemViewManualSetter::SetView()
{
    m_System->SetView(m_View);
    m_IsSet = true;
}

void TutorialSystemViewManualSetter::UnsetView()
{
    m_System->UnsetView(m_View);
    m_IsSet = false;
}

void TutorialSystemViewManualSetter::OnDestroy()
{
    // A view already withdrawn by `UnsetView` is not withdrawn a second time.
    if (m_IsSet)
        UnsetView();
}

} // namespace Kestrel::Template::Features::Tutorial
