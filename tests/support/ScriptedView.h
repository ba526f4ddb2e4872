#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

#include <set>

namespace Testing {

/// Notes the steps that are taken, and lets a test hold one up or make it fail.
struct Script : Owner {
    std::vector<std::string> Lines;
    std::set<std::string> Held;
    std::set<std::string> Failing;
    ParamMap LastParams;

    Task<> Step(std::string step);
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

/// Plays a screen's view, a loader or a popup's content. Each call is the step "<mark> <call>" of the bound Script.
class ScriptedView : public Component,
                     public Kestrel::Platform::Navigator::INavigatedView,
                     public Kestrel::Platform::Navigator::INavigationLoaderCompleteHandler,
                     public Kestrel::Platform::Navigator::INavigationLoader,
                     public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(std::string, mark, m_Mark)

public:
    void Construct(Script& script) { m_Script = &script; }

    Task<> Enter(ParamMap params) override { return Step("enter", std::move(params)); }
    Task<> Leave() override { return Step("leave"); }
    Task<> LoaderHidden() override { return Step("uncovered"); }
    Task<> ShowLoader() override;
    Task<> HideLoader() override { return Step("hide"); }
    Task<> InitAsync(ParamMap params) override { return Step("init", std::move(params)); }

private:
    Task<> Step(const std::string& call, std::optional<ParamMap> params = {});

    Script* m_Script = nullptr;
};

} // namespace Testing
