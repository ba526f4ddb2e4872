#pragma once

#include "kestrel/platform/localization/views/LocalizationViewComponentBase.h"

namespace Kestrel::Platform::Localization {

/// A label's text, with arguments that code supplies. A missing text shows as its id.
///
///     Label { id: level; LocalizationTextView { localizationId: "levelNumber" } }
///
///     m_Level->SetArgs(12);
///     m_Level->UpdateView();
class LocalizationTextView : public LocalizationViewComponentBase {
    Q_OBJECT
    /// Keeps a template until the language changes, so a later override does not reach this view before then.
    OPTIONAL_FIELD(bool, cacheEnabled, m_CacheEnabled, true)

public:
    // Neither redraws. A vector stands for its elements.
    template <class... Args>
    void SetArgs(const Args&... args)
    {
        m_Args.clear();
        AddArgs(args...);
    }
    template <class... Args>
    void AddArgs(const Args&... args)
    {
        (AddArg(args), ...);
    }

    void SetCacheEnabled(bool cacheEnabled);
    void UpdateView() override;

private:
    template <class T>
    void AddArg(const T& value)
    {
        m_Args.emplace_back(value);
    }
    template <class T>
    void AddArg(const std::vector<T>& values)
    {
        for (const T& value : values)
            AddArg(value);
    }

    void ForgetContent() override { m_CachedTextTemplate.clear(); }

    std::vector<FormatArgument> m_Args;
    std::string m_CachedTextTemplate;
};

} // namespace Kestrel::Platform::Localization

// clang-format off
namespace Kestrel { using Platform::Localization::LocalizationTextView; }
namespace Template { using Kestrel::LocalizationTextView; }
namespace Features { using Kestrel::LocalizationTextView; }
namespace Game { using Kestrel::LocalizationTextView; }
// clang-format on
