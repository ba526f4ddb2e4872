#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Kestrel::Template::Analytics {

/// Sends "ui_button_click" for every tap on an interactable button that was pressed and released on it, with the
/// button's place among its ancestors ("path"). A button opts out, or names its own path, with a
/// `TrackAnyButtonClickTrackerOverride`.
class TrackAnyButtonClick : public Owner {
public:
    static constexpr std::size_t MaxPathLength = 100;

    TrackAnyButtonClick(Platform::Analytics::IAnalyticsManager& analytics, Logger logger);

    /// "/Parent/Child", with as many ancestors, nearest first, as fit below `MaxPathLength`. An object without an
    /// objectName appears by its QML type.
    static std::string HierarchyPath(const SceneObject& object);

private:
    void OnPress(const PointerEvent& event);
    void OnMove(const PointerEvent& event);
    void OnRelease(const PointerEvent& event);
    void Track(const SceneObject& target);

    Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
    Logger m_Logger;
    bool m_ClickEligible = false;
    SceneObject m_PointerClickHandler;
};

/// On a button: keeps its taps out of "ui_button_click", or gives them a path of their own.
class TrackAnyButtonClickTrackerOverride : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, disableAutomaticTrack, m_DisableAutomaticTrack, false)
    OPTIONAL_FIELD(std::string, overridePath, m_OverridePath)

public:
    bool DisableAutomaticTrack() const { return m_DisableAutomaticTrack; }
    const std::string& OverridePath() const { return m_OverridePath; }
};

} // namespace Kestrel::Template::Analytics
