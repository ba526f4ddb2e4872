#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Kestrel::Template::UserState {

/// Offers its object to the player-state loader while it exists; the lowest priority wins.
class UserStateLoaderParent : public Component, public IUserStateSystemLoaderParent {
    Q_OBJECT
    OPTIONAL_FIELD(int, priority, m_Priority, 0)

public:
    void Construct(IUserStateSystem& system) { m_System = &system; }

    int Priority() const override { return m_Priority; }
    SceneObject LoaderParent() const override { return Object(); }

private:
    void OnStart() override { m_System->AddLoaderParent(*this); }
    void OnDestroy() override { m_System->RemoveLoaderParent(*this); }

    IUserStateSystem* m_System = nullptr;
};

/// The loader's cover: moves its object onto a canvas of its own, above the popups and below the screens' own
/// loader, until it is destroyed.
class UserStateLoaderCover : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(int, sortingOrder, m_SortingOrder, 850)

private:
    void OnCreate() override;
    void OnDestroy() override { m_Canvas.Destroy(); }

    SceneObject m_Canvas;
};

} // namespace Kestrel::Template::UserState
