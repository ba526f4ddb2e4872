#include "kestrel/template/ui/NavigatorButtons.h"

#include "kestrel/template/ui/UiConstants.h"

namespace Kestrel::Template::UI {

REGISTER_QML_TYPE(NavigatorButton)
REGISTER_QML_TYPE(NavigatorPreviousNameHolder)
REGISTER_QML_TYPE(NavigatorGoToPreviousButton)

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
    m_PreviousSceneName = navigateParams.Find<std::string>(PreviousSceneParam).value_or("");
    return {};
}

void NavigatorGoToPreviousButton::Navigate()
{
    NavigateFromHere(*m_Navigator, m_PreviousNameHolder->PreviousSceneName());
}

} // namespace Kestrel::Template::UI
