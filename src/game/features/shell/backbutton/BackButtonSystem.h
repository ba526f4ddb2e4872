#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Task.h"
#include "kestrel/platform/navigator/INavigator.h"

class QQuickItem;

namespace Features::BackButton {

/// On a desktop, Escape is a phone's back button: it taps the close button of the popup on top, where that has one,
/// and on the board the button that leaves the level. Nothing else happens, and a button that something covers is left
/// alone, as a tap would be.
class BackButtonSystem : public Owner {
public:
    explicit BackButtonSystem(Kestrel::Platform::Navigator::INavigator& navigator) : m_Navigator(navigator) {}

    void Init();

private:
    void OnKey(int key, int modifiers);
    /// The button that the back button would tap now, if any.
    QQuickItem* Target() const;
    /// After the key's own frame, so that the tap is delivered as any other.
    Task<> TapTarget();

    Kestrel::Platform::Navigator::INavigator& m_Navigator;
};

} // namespace Features::BackButton
