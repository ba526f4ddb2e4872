/*
 * Two scene components that hold arguments for a text view and hand them over in OnStart.
 */
#pragma once

#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Kestrel::Template::Features::Localization::Debugging {

// For a text with any number of placeholders, all filled with strings.
class LocalizationDebuggingArgsListSetterView : public Component {
    Q_OBJECT
    FIELD(Ref<LocalizationTextView>, localizationTextView, m_LocalizationTextView)
    FIELD(std::vector<std::string>, args, m_Args)

    void OnStart() override;
};

// For a text with up to three placeholders, filled with values of different types.
class LocalizationDebuggingArgsParamsSetterView : public Component {
    Q_OBJECT
    FIELD(Ref<LocalizationTextView>, localizationTextView, m_LocalizationTextView)
    FIELD(int, intArg, m_Int)
    FIELD(std::string, stringArg, m_String)
    FIELD(float, floatArg, m_Float)

    void OnStart() override;
};

} // namespace Kestrel::Template::Features::Localization::Debugging
