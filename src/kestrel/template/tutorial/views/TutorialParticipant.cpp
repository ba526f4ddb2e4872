/*
 * Moves the objects of a participant into the tutorial overlay when a matching id is asked for,
 * and back when its participation ends. m_JoinedOverlay ties the two together: it is set while the
 * objects are lifted and names the overlay to take them from. A false result means that the id
 * belongs to another participant, so the caller can go on searching.
 */
#include "kestrel/template/tutorial/views/TutorialParticipant.h"

#include "engine/scene/Screen.h"
#include "kestrel/template/tutorial/views/TutorialOverlay.h"

#include <ranges>

namespace Kestrel::Template::Features::Tutorial {

REGISTER_QML_TYPE(AbstractTutorialParticipant)

std::vector<SceneObject> AbstractTutorialParticipant::ParticipantTransforms() const
{
    return m_ParticipantTransforms.empty() ? std::vector{Object()} : m_ParticipantTransforms;
}

bool AbstractTutorialParticipant::Participate(const std::any& participantId, const Ref<ITutorialOverlay>& overlay)
{
    if (!CanParticipate(participantId))
        return false;
    // Lifted twice, as by a stage that repeats a general participant, it would never get back.
    if (!m_JoinedOverlay) {
        m_JoinedOverlay = overlay;
        overlay->MoveToOverlay(OverlayKey(), ParticipantTransforms());
    }
    PostProcessParticipation(ParticipantTransforms());
    return true;
}

bool AbstractTutorialParticipant::StopParticipation(const std::any& participantId, const Ref<ITutorialOverlay>&)
{
    if (!CanParticipate(participantId))
        return false;
    // The reference is cleared with the same step, so a second stop moves nothing and a later
    // Participate lifts the objects again.
    if (const auto overlay = std::exchange(m_JoinedOverlay, nullptr))
        overlay->MoveFromOverlay(OverlayKey());
    PostProcessStopParticipation(ParticipantTransforms());
    return true;
}

bool AbstractTutorialParticipant::IsShown() const
{
    return std::ranges::any_of(ParticipantTransforms(), [](const SceneObject& item) {
        // A screen that comes over another may also move the other's buttons out of the window.
        const QRectF window(0, 0, Screen::Current().Width(), Screen::Current().Height());
        if (!item || !item.IsActive() || !item.WorldRect().intersects(window))
            return false;
        // A lifted item is a child of its carrier, and its own visibility no longer follows the
        // screen it came from. The carrier is asked about that.
        const SceneObject carrier = item.Parent();
        const auto carrying = carrier ? carrier.Get<TutorialOverlayCarrier>() : nullptr;
        return !carrying || carrying->IsPlaceShown();
    });
}

} // namespace Kestrel::Template::Features::Tutorial
