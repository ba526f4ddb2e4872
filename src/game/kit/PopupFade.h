#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace Game::Wayfarer::Kit {

/// The fade of a popup that covers the whole window with opaque pixels, as the shop does, drawn as one still picture
/// blended with what moves: in software, a popup that fades as a whole has each of its pictures, and the screen under
/// it, blended anew at every step of its opacity. `face` holds all that the popup shows; the popup's way in and out
/// animates the opacity of `level` in place of the popup's own.
///
/// On the way in, what lies under the popup is read from the window in the popup's first frame, under all that the
/// popup shows, and from the next frame on laid over the popup, which is drawn at full opacity, ever fainter: the
/// screen under it stands still behind the popup meanwhile. On the way out, the popup as it shows is read from the
/// window as its hiding begins, and blended over the screen under it, which goes on. In those first frames, and where
/// no drawing reads the window (another renderer, another pixel ratio, or off screen with no frame drawn), `face` fades
/// by its own opacity as the popup did.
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
    /// As the popup begins to hide: its look, as the next drawing finds it, is what fades out.
    Q_INVOKABLE void HoldLook();

    /// What a drawing read from the window, shared with the node that reads it.
    struct Still {
        enum class Kind { None, Under, Look };
        /// What the next drawing is to read, and at which level it was asked for.
        Kind Wanted = Kind::None;
        double WantedAt = 0;
        long long WantedIn = 0; // the game's frame
        /// What it read: in the window's pixels, from `Corner`. Kept while the popup lives.
        Kind Read = Kind::None;
        double ReadAt = 0;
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
    /// Ahead of the frames that read the window.
    void MakePixels();
    void Hold(Still::Kind kind);
    void OnLevel();
    /// The face's opacity for the level and what is held.
    void ShowFace();

    QPointer<QQuickItem> m_Face;
    QQuickItem* m_Level = nullptr;
    QQuickItem* m_Reader = nullptr;
    std::shared_ptr<Still> m_Still = std::make_shared<Still>();
};

} // namespace Game::Wayfarer::Kit
