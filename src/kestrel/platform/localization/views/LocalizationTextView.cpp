/*
 * Fills the label from the id's template and m_Args, keeping the template between updates while
 * caching is on.
 */
#include "kestrel/platform/localization/views/LocalizationTextView.h"

#include "engine/scene/pictures/TextLabel.h"

namespace Kestrel::Platform::Localization {

REGISTER_QML_TYPE(LocalizationTextView)

void LocalizationTextView::SetCacheEnabled(bool cacheEnabled)
{
    ForgetContent();
    m_CacheEnabled = cacheEnabled;
}

void LocalizationTextView::UpdateView()
{
    const auto label = LocalizedComponent().Get<TextLabel>();
    if (!CanUpdate(label))
        return;

    // An empty template counts as not cached, so a text that was missing is looked up again at the
    // next update.
    if (!m_CacheEnabled || m_CachedTextTemplate.empty())
        m_CachedTextTemplate = Service()->GetTextTemplate(LocalizationId());
    const std::string text = Service()->ApplyParamsToString(m_CachedTextTemplate, m_Args);
    SetValid(!text.empty());
    label->SetText(text.empty() ? LocalizationId() : text);
}

} // namespace Kestrel::Platform::Localization
