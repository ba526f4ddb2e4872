/*
 * Follows a pointer from press to release and reports a click when both happen on the same object
 * and it is an interactable button. The press stores the target and marks it eligible, a move to
 * another target cancels that, and the release clears both fields before deciding. Track then
 * applies the button's override, if it has one, or builds a path from the scene hierarchy.
 */
#include "kestrel/template/analytics/views/TrackAnyButtonClick.h"

#include "engine/scene/Button.h"
#include "engine/scene/Registration.h"
#include "kestrel/template/analytics/AnalyticsConstants.h"

#include <QQuickItem>

namespace Kestrel::Template::Analytics {
namespace {

/// "TextButton" for a `TextButton_QMLTYPE_12`, "Item" for a `QQuickItem`.
std::string TypeName(const QQuickItem& item)
{
    std::string name = item.metaObject()->className();
    // The suffix holds a generated number, which would make paths differ for the same type.
    if (const auto suffix = name.find("_QML"); suffix != std::string::npos)
        name.erase(suffix);
    // The length check keeps a bare "QQuick" from becoming an empty name.
    if (name.starts_with("QQuick") && name.size() > 6)
        name.erase(0, 6);
    return name;
}

std::string NameOf(const SceneObject& object)
{
    std::string name = object.Name();
    return name.empty() ? TypeName(*object.Item()) : name;
}

} // namespace

TrackAnyButtonClick::TrackAnyButtonClick(Platform::Analytics::IAnalyticsManager& analytics, Logger logger)
    : m_AnalyticsManager(analytics), m_Logger(std::move(logger))
{
    Input& input = Input::Current();
    input.Pressed.Subscribe(this, &TrackAnyButtonClick::OnPress);
    input.Moved.Subscribe(this, &TrackAnyButtonClick::OnMove);
    input.Released.Subscribe(this, &TrackAnyButtonClick::OnRelease);
}

std::string TrackAnyButtonClick::HierarchyPath(const SceneObject& object)
{
    std::string path = "/" + NameOf(object);
    for (SceneObject parent = object.Parent(); parent.Item(); parent = parent.Parent()) {
        std::string candidate = "/" + NameOf(parent) + path;
        // The length is tested before the candidate is accepted, so an ancestor is added whole or
        // not at all, and the result can exceed the limit only through the object's own name.
        if (candidate.size() >= MaxPathLength)
            break;
        path = std::move(candidate);
    }
    return path;
}

void TrackAnyButtonClick::OnPress(const PointerEvent& event)
{
    m_PointerClickHandler = event.Target;
    m_ClickEligible = event.Target.Item() != nullptr;
}

void TrackAnyButtonClick::OnMove(const PointerEvent& event)
{
    // Once cleared, the flag stays so until the next press; sliding back onto the button does not
    // revive the click.
    if (m_ClickEligible && event.Target.Item() != m_PointerClickHandler.Item())
        m_ClickEligible = false;
}

void TrackAnyButtonClick::OnRelease(const PointerEvent& event)
{
    // State is reset before any early return, so a later release without a press finds nothing to
    // report.
    const SceneObject pressed = std::exchange(m_PointerClickHandler, {});
    if (!std::exchange(m_ClickEligible, false))
        return;
    // Also covers a release on another object that no move event announced.
    if (!event.Target.Item() || event.Target.Item() != pressed.Item())
        return;
    // An exception while tracking is logged here and does not reach the input event's caller.
    try {
        Track(event.Target);
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel(AnalyticsConstants::FeatureName).Error("{0}", error);
    }
}

void TrackAnyButtonClick::Track(const SceneObject& target)
{
    const Ref<Button> button = target.Get<Button>();
    if (!button || !button->IsInteractable())
        return;
    std::string path;
    if (const auto tracker = target.Get<TrackAnyButtonClickTrackerOverride>()) {
        if (tracker->DisableAutomaticTrack())
            return;
        path = tracker->OverridePath();
    }
    // An override without a path of its own falls back to the hierarchy.
    if (path.empty())
        path = HierarchyPath(target);
    m_AnalyticsManager.GetNewEvent(AnalyticsConstants::UIButtonClick)->AddParameter("path", path).Send();
}

REGISTER_QML_TYPE(TrackAnyButtonClickTrackerOverride)

} // namespace Kestrel::Template::Analytics
