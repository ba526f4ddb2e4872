/*
 * Fills a text view's placeholders at start, from a list of strings or from three typed values.
 */
#include "kestrel/template/localization/views/LocalizationDebuggingViews.h"

namespace Kestrel::Template::Features::Localization::Debugging {

REGISTER_QML_TYPE(LocalizationDebuggingArgsListSetterView)
REGISTER_QML_TYPE(LocalizationDebuggingArgsParamsSetterView)

void LocalizationDebuggingArgsListSetterView::OnStart()
{
    // Storing the arguments does not redraw the label, so UpdateView has to follow.
    m_LocalizationTextView->SetArgs(m_Args);
    m_LocalizationTextView->UpdateView();
}

void LocalizationDebuggingArgsParamsSetterView::OnStart()
{
    // The order decides the placeholders: {0} is the int, {1} the string and {2} the float.
    m_LocalizationTextView->SetArgs(m_Int, m_String, m_Float);
    m_LocalizationTextView->UpdateView();
}

} // namespace Kestrel::Template::Features::Localization::Debugging
