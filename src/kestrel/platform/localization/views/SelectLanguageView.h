/*
 * Declares the view that links a language dropdown to the localization service.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Dropdown.h"
#include "kestrel/platform/localization/ILocalizationService.h"

namespace Kestrel::Platform::Localization {

/// Offers the languages, by their names, in a dropdown.
class SelectLanguageView : public Component {
    Q_OBJECT
    FIELD(Ref<Dropdown>, dropdown, m_Dropdown)

public:
    // Keeps the address alone: the service must outlive the view, and this has to run before
    // OnStart, which reads the languages through it.
    void Construct(ILocalizationService& localizationService) { m_LocalizationService = &localizationService; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Select(int index);

    ILocalizationService* m_LocalizationService = nullptr;
};

} // namespace Kestrel::Platform::Localization
