#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Platform::Localization {

class UserLocalizationModel : public BaseSaveModel<UserLocalizationModel> {
public:
    /// A SystemLanguage's name; nothing before the first start has decided.
    SAVED_PROPERTY(std::optional<std::string>, Language)

    RECORD(As("Language", m_Language))
};

} // namespace Kestrel::Platform::Localization
