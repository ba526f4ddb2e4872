#pragma once

#include "engine/scene/pictures/Picture.h"

#include <QPointer>

namespace Game::Wayfarer::Kit {

/// A tile's body, stretched to the item, with the picture of its face drawn into it where `drawsFace` says so: one
/// raster and one node on the screen for both. The face is still an item of its own, a child whose place follows the
/// body's size, which places it and names what it shows; it is hidden while it is drawn here, and shown where
/// something moves it apart from the body.
///
///     TilePicture { faceItem: emblem; drawsFace: true; Icon { id: emblem; visible: !parent.drawsFace } }
class TilePicture : public Engine::Picture {
    Q_OBJECT
    Q_PROPERTY(Engine::Picture* faceItem READ Face WRITE SetFace NOTIFY faceChanged)
    Q_PROPERTY(bool drawsFace READ DrawsFace WRITE SetDrawsFace NOTIFY drawsFaceChanged)

public:
    explicit TilePicture(QQuickItem* parent = nullptr);

    Engine::Picture* Face() const { return m_Face; }
    void SetFace(Engine::Picture* face);
    bool DrawsFace() const { return m_DrawsFace; }
    void SetDrawsFace(bool drawsFace);

signals:
    void faceChanged();
    void drawsFaceChanged();

protected:
    Plan PlanRaster(qreal scale) override;

private:
    QPointer<Engine::Picture> m_Face;
    bool m_DrawsFace = false;
    QMetaObject::Connection m_FaceWatch[3];
};

} // namespace Game::Wayfarer::Kit
