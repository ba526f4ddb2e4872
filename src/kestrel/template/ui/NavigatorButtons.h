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

/// On a root of a test screen: keeps the screen named by a navigation parameter, none when it is not a text.
class PreviousSceneSaver : public Component, public Platform::Navigator::INavigatedView {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, parameter, m_Parameter, "previousScene")

public:
    const std::optional<std::string>& PreviousSceneName() const { return m_PreviousSceneName; }

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override { return {}; }

private:
    std::optional<std::string> m_PreviousSceneName;
};

/// Goes back to the saver's screen without parameters, and warns when it keeps none.
class PreviousSceneBackButton : public ButtonAction {
    Q_OBJECT
    FIELD(Ref<PreviousSceneSaver>, sceneSaver, m_SceneSaver)

public:
    void Construct(Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

private:
    void OnButtonClick() override;

    Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Kestrel::Template::UI
