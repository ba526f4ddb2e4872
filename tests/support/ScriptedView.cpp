/*
 * Passes the calls made on a view to a script, which notes each one and then holds it, fails it or
 * lets it through.
 */
#include "support/ScriptedView.h"

namespace Testing {

REGISTER_QML_TYPE(ScriptedView)

Task<> Script::Step(std::string step)
{
    // Noted before the wait, so a held step is already visible in `Lines`; `Failing` is read after
    // it, so a test can still fail a held step.
    Lines.push_back(step);
    co_await Wait::While([&] { return Held.contains(step); });
    if (Failing.contains(step))
        throw InvalidOperationException(step + " broke");
}

Task<> ScriptedView::ShowLoader()
{
    Object().SetActive(true);
    return Step("show");
}

Task<> ScriptedView::Step(const std::string& call, std::optional<ParamMap> params)
{
    if (params)
        m_Script->LastParams = *params;
    return m_Script->Step(m_Mark + " " + call);
}

} // namespace Testing
