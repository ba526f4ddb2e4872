#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/ui/ButtonAction.h"

namespace Kestrel::Template::UI {

/// Goes to a screen and tells it where the player came from.
class NavigatorButton : public ButtonAction {
    Q_OBJECT
    FIELD(std::string, navigationPath, m_NavigationPath)

public:
    void Construct(Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    void Navigate();

private:
    void OnButtonClick() override { Navigate(); }

    Platform::Navigator::INavigator* m_Navigator = nullptr;
};

/// On a root of a screen: remembers where the player came from.
class NavigatorPreviousNameHolder : public Component, public Platform::Navigator::INavigatedView {
    Q_OBJECT

public:
    /// Empty when the screen was not told.
    const std::string& PreviousSceneName() const { return m_PreviousSceneName; }

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override { return {}; }

private:
    std::string m_PreviousSceneName;
};

class NavigatorGoToPreviousButton : public ButtonAction {
    Q_OBJECT
    FIELD(Ref<NavigatorPreviousNameHolder>, previousNameHolder, m_PreviousNameHolder)

public:
    void Construct(Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

    void Navigate();

private:
    void OnButtonClick() override { Navigate(); }

    Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Kestrel::Template::UI
