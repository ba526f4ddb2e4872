/*
 * Lists what can be clicked on the stage and answers questions about it. The constructor walks the
 * scene once and stores each control with its area in paint order, so a later entry lies above an
 * earlier one; the queries rest on that order. The list is a snapshot: after the scene changes, a
 * new object is needed.
 */
#include "Controls.h"

#include "engine/scene/Button.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/Stage.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"

#include <QQuickItem>

namespace Testing {

using namespace Engine;

Controls::Controls()
{
    Collect(Stage::Current().Canvas());
}

// A hidden or disabled item ends the walk for its whole subtree. An item is stored before its
// children, which are painted over it.
void Controls::Collect(QQuickItem& item)
{
    if (!item.isVisible() || !item.isEnabled())
        return;

    const SceneObject object = &item;
    if (item.acceptedMouseButtons().testFlag(Qt::LeftButton) && object.Get<IPointerHandler>()) {
        // Returns at once, so nothing inside a tile is listed.
        if (object.Get<Features::MahjongGame::MahjongGameDominoButton>())
            return m_All.push_back({object, Kind::Tile, object.WorldRect()});
        m_All.push_back({object, object.Get<ClickBlocker>() ? Kind::Blocker : Kind::Button, object.WorldRect()});
    }
    for (QQuickItem* child : PaintOrder(item))
        Collect(*child);
}

std::vector<Controls::Control> Controls::Reachable(Kind kind) const
{
    const QRectF canvas = Stage::Current().Canvas().boundingRect();
    std::vector<Control> reachable;
    // Only the centre counts: a control half covered is still reachable while no later entry, of
    // whatever kind, contains its centre.
    for (auto control = m_All.begin(); control != m_All.end(); ++control) {
        const QPointF centre = control->Area.center();
        const auto covers = [&](const Control& above) { return above.Area.contains(centre); };
        if (control->Is == kind && canvas.contains(centre) && std::none_of(control + 1, m_All.end(), covers))
            reachable.push_back(*control);
    }
    return reachable;
}

std::optional<Controls::Control> Controls::At(QPointF place) const
{
    // Searches from the back, so the topmost control wins, blockers included.
    const auto found = std::find_if(
        m_All.rbegin(), m_All.rend(), [&](const Control& control) { return control.Area.contains(place); });
    return found == m_All.rend() ? std::nullopt : std::optional(*found);
}

std::string Controls::Describe() const
{
    std::vector<std::string> reachable;
    for (const Kind kind : {Kind::Button, Kind::Tile}) {
        for (const Control& control : Reachable(kind))
            reachable.push_back(control.Object.Path());
    }
    const QRectF canvas = Stage::Current().Canvas().boundingRect();
    std::vector<std::string> covering;
    // Keeps what contains the canvas's centre and has at least half its area, such as a
    // full-screen blocker.
    for (const Control& control : m_All) {
        if (control.Area.contains(canvas.center())
            && control.Area.width() * control.Area.height() >= canvas.width() * canvas.height() / 2)
            covering.push_back(control.Object.Path());
    }
    return Format("reachable: {0}; over the centre, from the lowest: {1}",
        reachable.empty() ? std::string("nothing") : Strings::Join(", ", reachable),
        covering.empty() ? std::string("nothing") : Strings::Join(", ", covering));
}

std::size_t Controls::Fingerprint() const
{
    // In any order: a tile rises above the others while it is pressed.
    std::size_t sum = 0;
    // Adds up hashes of name and kind, so neither order nor position matters.
    for (const Control& control : m_All)
        sum += qHash(control.Object->objectName(), 1 + static_cast<std::size_t>(control.Is));
    return sum;
}

} // namespace Testing
