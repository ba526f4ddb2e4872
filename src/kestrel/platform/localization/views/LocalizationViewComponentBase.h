#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/localization/ILocalizationService.h"

namespace Kestrel::Platform::Localization {

/// Shows one localised item, and shows it again when the language changes or an asset brings what was missing.
/// It takes the service from its object's container, unless an initializer on that object hands it over.
class LocalizationViewComponentBase : public Component {
    Q_OBJECT
    /// A readable name or a GUID.
    OPTIONAL_FIELD(std::string, localizationId, m_LocalizationId)
    /// The item that shows it; by default the view's own.
    OPTIONAL_FIELD(SceneObject, localizedComponent, m_LocalizedComponent)
    OPTIONAL_FIELD(bool, isApplyOnStart, m_IsApplyOnStart, true)

public:
    void Initialize(Logger logger, ILocalizationService& localizationService);
    virtual void UpdateView() = 0;

    bool IsLocalizedComponentVisible() const { return LocalizedComponent().IsActiveSelf(); }
    void SetLocalizedComponentVisible(bool isVisible) { LocalizedComponent().SetActive(isVisible); }

    // None of these redraws.
    void SetNewLocalizedComponent(SceneObject component);
    void SetNewLocalizationId(std::string localizationId);
    void SetIsApplyOnStart(bool isApplyOnStart) { m_IsApplyOnStart = isApplyOnStart; }

protected:
    const std::string& LocalizationId() const { return m_LocalizationId; }
    const SceneObject& LocalizedComponent() const { return m_LocalizedComponent ? m_LocalizedComponent : Object(); }
    /// Null until `Initialize`.
    ILocalizationService* Service() const { return m_Service; }

    /// Warns of a view that is set up wrongly. `hasComponent`: the item is of the kind that this view fills.
    bool CanUpdate(bool hasComponent) const;
    /// Whether the last update found content.
    void SetValid(bool isValid) { m_IsValid = isValid; }
    /// What was looked up before is out of date.
    virtual void ForgetContent() {}

    void OnCreate() override;
    void OnStart() override;

private:
    void Subscribe();

    Logger m_Logger;
    ILocalizationService* m_Service = nullptr;
    bool m_IsValid = false;
    bool m_IsStartCalled = false;
    bool m_IsSubscribed = false;
};

/// Hands the service to a view: the one named, or the first on its own object.
class LocalizationViewComponentInitializerBase : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<LocalizationViewComponentBase>, view, m_View)

public:
    Ref<LocalizationViewComponentBase> View() const
    {
        return m_View ? m_View : Object().Get<LocalizationViewComponentBase>();
    }
};

} // namespace Kestrel::Platform::Localization
