#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace Game::Wayfarer::Kit {

/// The way in of a popup that covers the whole window with opaque pixels, as the shop does, drawn as the popup at full
/// opacity under one still picture of what lay under it: in software, a popup that fades in as a whole has each of its
/// pictures, and the screen under it, blended anew at every step of its opacity. `face` holds all that the popup shows;
/// the way in animates the opacity of `level` in place of the popup's own.
///
/// What lies under the popup is read from the window in the popup's first frame, under all that the popup shows, and
/// from the next frame on laid over the popup, ever fainter: the screen under it stands still behind the popup
/// meanwhile, and is not drawn. In that first frame, and where no drawing reads the window (another renderer, another
/// pixel ratio, or off screen with no frame drawn), `face` fades by its own opacity as the popup did.
///
///     PopupFade { id: fade; z: 1; anchors.fill: parent; face: content }   // the way in calls fade.HoldUnder()
class PopupFade : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* face READ Face WRITE SetFace NOTIFY faceChanged)
    Q_PROPERTY(QQuickItem* level READ Level CONSTANT)

public:
    explicit PopupFade(QQuickItem* parent = nullptr);

    QQuickItem* Face() const { return m_Face; }
    void SetFace(QQuickItem* face);
    QQuickItem* Level() const { return m_Level; }

    /// As the popup begins to show: what lies under it, as the next drawing finds it, is what fades out over it.
    Q_INVOKABLE void HoldUnder();

    /// What a drawing read from the window, shared with the nodes that read and show it.
    struct Still {
        /// The next drawing is to read it: asked for in that game's frame.
        bool IsWanted = false;
        long long WantedIn = 0;
        /// In the window's pixels, from `Corner`.
        bool IsRead = false;
        QImage Pixels;
        QPoint Corner;
    };

signals:
    void faceChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    /// The reader of what lies under the popup, under the popup's other items.
    void MakeReader();
    /// Ahead of the frame that reads the window.
    void MakePixels();
    void OnLevel();
    /// The face's opacity for the level and what is held.
    void ShowFace();

    QPointer<QQuickItem> m_Face;
    QQuickItem* m_Level = nullptr;
    QQuickItem* m_Reader = nullptr;
    std::shared_ptr<Still> m_Still = std::make_shared<Still>();
};

} // namespace Game::Wayfarer::Kit
