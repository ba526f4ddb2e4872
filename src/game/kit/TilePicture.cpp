#include "game/kit/TilePicture.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Registration.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QPainter>

#include <unordered_map>

namespace Game::Wayfarer::Kit {

REGISTER_QML_TYPE(TilePicture)

namespace {

using Engine::PictureProvider::Keep;
using Engine::PictureProvider::Tint;

QSize Pixels(QSizeF size, qreal scale)
{
    return (size * scale).toSize().expandedTo({1, 1});
}

/// The bodies with their faces, which the tiles of a kind share as they share the pictures they are made of. What
/// nothing shows any more is kept up to a bound, the least recently used going first.
class Composites {
public:
    const QImage* Find(const QString& key)
    {
        const auto found = m_Images.find(key);
        if (found == m_Images.end())
            return nullptr;
        found->second.LastUse = ++m_Uses;
        return &found->second.Image;
    }

    void Add(const QString& key, const QImage& image)
    {
        m_Images[key] = {image, ++m_Uses};
        Trim();
        Engine::PictureProvider::CountMade(image.sizeInBytes());
    }

private:
    struct Entry {
        QImage Image;
        std::uint64_t LastUse = 0;
    };

    void Trim()
    {
        std::vector<std::pair<std::uint64_t, QString>> unused;
        qsizetype spare = 0;
        for (const auto& [key, entry] : m_Images) {
            if (entry.Image.isDetached()) {
                unused.emplace_back(entry.LastUse, key);
                spare += entry.Image.sizeInBytes();
            }
        }
        if (spare <= KeptUnusedBytes)
            return;
        std::ranges::sort(unused);
        for (const auto& [lastUse, key] : unused) {
            if (spare <= KeptUnusedBytes)
                break;
            spare -= m_Images[key].Image.sizeInBytes();
            m_Images.erase(key);
        }
    }

    static constexpr qsizetype KeptUnusedBytes = 1 << 20;

    std::unordered_map<QString, Entry> m_Images;
    std::uint64_t m_Uses = 0;
};

/// What a request hands out, made here if it must be: on whichever thread, since a request's making touches only its
/// own copies.
QImage ImageOf(const Engine::PictureProvider::Request& request)
{
    return request.Make ? request.Make() : request.Image;
}

} // namespace

TilePicture::TilePicture(QQuickItem* parent) : Picture(parent)
{
}

void TilePicture::SetFace(Engine::Picture* face)
{
    if (face == m_Face)
        return;
    for (auto& watch : m_FaceWatch)
        disconnect(watch);
    m_Face = face;
    if (face) {
        const auto redraw = [this] {
            if (m_DrawsFace)
                Invalidate();
        };
        m_FaceWatch[0] = connect(face, &Picture::sourceChanged, this, redraw);
        m_FaceWatch[1] = connect(face, &Picture::colorChanged, this, redraw);
        m_FaceWatch[2] = connect(face, &Picture::lookChanged, this, redraw);
    }
    Invalidate();
    emit faceChanged();
}

void TilePicture::SetDrawsFace(bool drawsFace)
{
    if (std::exchange(m_DrawsFace, drawsFace) == drawsFace)
        return;
    Invalidate();
    emit drawsFaceChanged();
}

RasterItem::Plan TilePicture::PlanRaster(qreal scale)
{
    const QString faceSource = m_Face ? QString::fromStdString(m_Face->Source()) : QString();
    if (!m_DrawsFace || faceSource.isEmpty())
        return Picture::PlanRaster(scale);
    const QString bodySource = QString::fromStdString(Source());
    if (bodySource.isEmpty())
        return {};

    // Where the face would be drawn on its own: fitted into its item, whose place is in the body's coordinates.
    const QSizeF natural = Engine::PictureProvider::NaturalSize(faceSource);
    QRectF faceArea(m_Face->position(), m_Face->size());
    if (!natural.isEmpty()) {
        const QPointF centre = faceArea.center();
        faceArea.setSize(natural.scaled(faceArea.size(), Qt::KeepAspectRatio));
        faceArea.moveCenter(centre);
    }
    const QRectF area = boundingRect();
    const QSize pixels = Pixels(area.size(), scale);
    const QRect facePixels(((faceArea.topLeft() - area.topLeft()) * scale).toPoint(), Pixels(faceArea.size(), scale));

    // As a picture of its own would keep itself: a colour or size that passes is not kept for long, or not at all.
    const Keep keep = IsPassingInSize() ? Keep::No : IsPassing() ? Keep::Briefly : Keep::Yes;
    const Tint bodyTint{Color(), IsGrey()};
    const Tint faceTint{m_Face->Color(), m_Face->IsGrey()};
    const QString key = QStringLiteral("%1\n%2\n%3x%4 %5,%6 %7x%8 %9 %10 %11 %12")
                            .arg(bodySource, faceSource)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(facePixels.x())
                            .arg(facePixels.y())
                            .arg(facePixels.width())
                            .arg(facePixels.height())
                            .arg(bodyTint.Color.rgba())
                            .arg(faceTint.Color.rgba())
                            .arg(bodyTint.IsGrey)
                            .arg(faceTint.IsGrey);
    const bool mayKeep = keep != Keep::No && Engine::Runtime::Exists();
    if (mayKeep) {
        if (const QImage* known = Engine::Static<Composites>().Find(key))
            return {area, *known};
    }

    // The parts serve only to make the whole, which is kept instead: for long enough to make the tiles of a kind alike.
    const Keep partsKeep = keep == Keep::No ? Keep::No : Keep::Briefly;
    auto body = Engine::PictureProvider::Ask(bodySource, pixels, bodyTint, partsKeep);
    auto face = Engine::PictureProvider::Ask(faceSource, facePixels.size(), faceTint, partsKeep);
    struct Parts {
        QImage Body;
        QImage Face;
        QImage Whole;
    };
    auto made = std::make_shared<Parts>();
    return {area, {},
        [made, body, face, facePixels] {
            made->Body = ImageOf(body);
            made->Face = ImageOf(face);
            if (made->Body.isNull())
                return QImage();
            QImage whole = made->Body.copy();
            if (!made->Face.isNull()) {
                Engine::ImagePainter painter(whole);
                painter.drawImage(facePixels.topLeft(), made->Face);
            }
            made->Whole = whole;
            return whole;
        },
        [made, keepBody = body.Keep, keepFace = face.Keep, key, mayKeep] {
            if (keepBody && !made->Body.isNull())
                keepBody(made->Body);
            if (keepFace && !made->Face.isNull())
                keepFace(made->Face);
            if (mayKeep && !made->Whole.isNull())
                Engine::Static<Composites>().Add(key, made->Whole);
            *made = {};
        }};
}

} // namespace Game::Wayfarer::Kit
