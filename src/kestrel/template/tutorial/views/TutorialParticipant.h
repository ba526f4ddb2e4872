#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/tutorial/ITutorialSystemView.h"

namespace Kestrel::Template::Features::Tutorial {

/// All of a participant that does not depend on the type of its id.
class AbstractTutorialParticipant : public Component, public ITutorialParticipant {
    Q_OBJECT
    // By default the component's own object.
    OPTIONAL_FIELD(std::vector<SceneObject>, participantTransforms, m_ParticipantTransforms)

public:
    std::vector<SceneObject> ParticipantTransforms() const;

    bool Participate(const std::any& participantId, const Ref<ITutorialOverlay>& overlay) override;
    bool StopParticipation(const std::any& participantId, const Ref<ITutorialOverlay>& overlay) override;
    bool IsShown() const override;

protected:
    virtual bool CanParticipate(const std::any& participantId) const = 0;
    virtual std::string OverlayKey() const = 0;

    virtual void PostProcessParticipation(const std::vector<SceneObject>& /*participantTransforms*/) {}
    virtual void PostProcessStopParticipation(const std::vector<SceneObject>& /*participantTransforms*/) {}

private:
    /// A popup that opens during a stage brings overlays of its own; the way back is out of the one that was joined.
    Ref<ITutorialOverlay> m_JoinedOverlay;
};

/// A participant whose id is a member of the enumeration TParticipantId.
template <class TParticipantId>
class GenericTutorialParticipant : public AbstractTutorialParticipant {
public:
    virtual TParticipantId ParticipantId() const = 0;

private:
    bool CanParticipate(const std::any& participantId) const override
    {
        const auto* id = std::any_cast<TParticipantId>(&participantId);
        return id && *id == ParticipantId();
    }

    std::string OverlayKey() const override { return EnumName(ParticipantId()); }
};

} // namespace Kestrel::Template::Features::Tutorial
