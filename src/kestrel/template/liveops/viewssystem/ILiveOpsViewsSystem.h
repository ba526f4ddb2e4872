#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel::Template::Features::LiveOps::Views {

/// View settings that a feature's remote record may carry, each by the name of a slot.
struct LiveOpsViewsSystemRemoteConfig {
    OrderedMap<std::string, std::string> Graphics;
    OrderedMap<std::string, int> Priority;
    OrderedMap<std::string, int> Positions;

    RECORD(Graphics, Priority, Positions)
};

/// A live operation's view on a screen, such as its lobby icon.
class ILiveOpsView {
public:
    virtual ~ILiveOpsView() = default;

    virtual SceneObject ViewObject() const = 0;

    /// Throws when the view is no T.
    template <class T>
    T& Cast()
    {
        return dynamic_cast<T&>(*this);
    }
};

class ILiveOpsViewsSystemParticipantBase {
public:
    virtual ~ILiveOpsViewsSystemParticipantBase() = default;

    virtual std::string LiveOpsId() const = 0;
};

class ILiveOpsViewsSystemParticipantMainPopup : public virtual ILiveOpsViewsSystemParticipantBase {
public:
    virtual bool CanDisplayMainPopup() const = 0;
    virtual Task<> DisplayMainPopup(std::string place) = 0;
};

class ILiveOpsViewsSystemParticipantPopups : public virtual ILiveOpsViewsSystemParticipantBase {
public:
    virtual bool CanDisplayPopup(const std::string& graphics) const = 0;
    virtual Task<> DisplayPopup(std::string graphics, std::string place) = 0;
};

/// `graphics` names a slot of a screen, such as "LobbyLeft".
class ILiveOpsViewsSystemParticipantViews : public virtual ILiveOpsViewsSystemParticipantBase {
public:
    virtual bool CanDisplayView(const std::string& graphics) const = 0;
    /// Lower positions come first; participants with the same position compete for one place.
    virtual int GetViewPosition(const std::string& graphics) const = 0;
    /// The lowest wins that place.
    virtual int GetViewPriority(const std::string& graphics) const = 0;
    /// Usually `LiveOpsInstantiationHelper::InstantiateViewWithId`. Empty when it can't be made.
    virtual Task<Ref<ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) = 0;
};

/// The usual shape of an event: an icon and the popup behind it.
class ILiveOpsViewsSystemSimpleParticipant : public ILiveOpsViewsSystemParticipantMainPopup,
                                             public ILiveOpsViewsSystemParticipantViews {};

/// The shape of an offer.
class ILiveOpsViewsSystemParticipant : public ILiveOpsViewsSystemParticipantMainPopup,
                                       public ILiveOpsViewsSystemParticipantPopups,
                                       public ILiveOpsViewsSystemParticipantViews {};

/// For participants that come and go; asked at every query.
class ILiveOpsViewsSystemParticipantsProvider {
public:
    virtual ~ILiveOpsViewsSystemParticipantsProvider() = default;

    virtual std::vector<ILiveOpsViewsSystemParticipantBase*> GetParticipants() = 0;
};

/// Lets screens show the icons of live operations and open their popups without knowing them.
/// What is registered stays its registrant's, who unregisters it if it dies before the game ends.
class ILiveOpsViewsSystem {
public:
    virtual ~ILiveOpsViewsSystem() = default;

    Event<> ViewsShouldBeRefreshed;

    virtual void RegisterParticipant(ILiveOpsViewsSystemParticipantBase& participant) = 0;
    virtual void UnregisterParticipant(ILiveOpsViewsSystemParticipantBase& participant) = 0;
    virtual void RegisterParticipantProvider(ILiveOpsViewsSystemParticipantsProvider& provider) = 0;
    virtual void UnregisterParticipantProvider(ILiveOpsViewsSystemParticipantsProvider& provider) = 0;
    virtual void Init() = 0;

    // A request that no participant can serve ends at once, without effect.
    virtual Task<> DisplayMainPopup(std::string liveOpsId, std::string place) = 0;
    virtual Task<> DisplayPopup(std::string liveOpsId, std::string graphics, std::string place) = 0;
    virtual Task<Ref<ILiveOpsView>> DisplayView(std::string liveOpsId, std::string graphics, SceneObject parent) = 0;

    /// Who fills the slot, in order: one id for each distinct position.
    virtual std::vector<std::string> LiveOpsForViewGraphics(const std::string& graphics) const = 0;
    /// Makes every container rebuild. It happens by itself after an activation and when an end time has passed.
    virtual void RefreshViews() = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
