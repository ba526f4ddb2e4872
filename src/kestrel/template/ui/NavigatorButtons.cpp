/*
 * Carries the name of the screen being left along with the navigation, so that the next screen can
 * lead back. The buttons send it as a parameter, a holder or saver on the entered screen stores it
 * in `Enter`, and the back buttons read it from there on a click.
 */
#include "kestrel/template/ui/NavigatorButtons.h"

#include "kestrel/template/ui/UiConstants.h"

namespace Kestrel::Template::UI {

REGISTER_QML_TYPE(NavigatorButton)
REGISTER_QML_TYPE(NavigatorPreviousNameHolder)
REGISTER_QML_TYPE(NavigatorGoToPreviousButton)
REGISTER_QML_TYPE(PreviousSceneSaver)
REGISTER_QML_TYPE(PreviousSceneBackButton)

namespace {

using UiConstants::Navigation::PreviousSceneParam;

void NavigateFromHere(Platform::Navigator::INavigator& navigator, const std::string& screen)
{
    navigator.Navigate(screen, {{PreviousSceneParam, navigator.CurrentState()->Name()}});
}

} // namespace

void NavigatorButton::Navigate()
{
    NavigateFromHere(*m_Navigator, m_NavigationPath);
}

Task<> NavigatorPreviousNameHolder::Enter(ParamMap navigateParams)
{
    // Overwritten on each entry, so a name from an earlier visit does not linger.
    m_PreviousSceneName = navigateParams.Find<std::string>(PreviousSceneParam).value_or("");
    return {};
}

void NavigatorGoToPreviousButton::Navigate()
{
    // Going back from B to A also tells A that the player came from B.
    NavigateFromHere(*m_Navigator, m_PreviousNameHolder->PreviousSceneName());
}

Task<> PreviousSceneSaver::Enter(ParamMap navigateParams)
{
    m_PreviousSceneName = navigateParams.Find<std::string>(m_Parameter);
    return {};
}

void PreviousSceneBackButton::OnButtonClick()
{
    const auto& previous = m_SceneSaver->PreviousSceneName();
    if (!previous || previous->empty()) {
        EngineLog::Warning("Previous scene name is not set. Cannot navigate back.");
        return;
    }
    m_Navigator->Navigate(*previous);
}

} // namespace Kestrel::Template::UI
