#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// Turns picture sources into images, once for each size and tint. A source is one of
//   "Kit/Icons/Coin"    an asset key; ".svg" and ".png" may be left out
//   "emoji:🍓"          a glyph of the colour emoji font
//   "/path/avatar.png"  a downloaded file
//   "<svg …>"           a drawing made up by a template
namespace Engine::PictureProvider {

struct Tint {
    QColor Color = Qt::white; // multiplies every pixel
    bool IsGrey = false; // drains the picture's own colours first
};

// The size the picture was drawn for; empty when the source cannot be read.
QSizeF NaturalSize(const QString& source);

// Whether a picture is kept for the next who asks: not a frame of an animation, which passes. A colour or an amount
// that changes at frame after frame passes too, but many items pass through the same few at once, as a board's tiles
// fading to the same shades: `Briefly` keeps such a raster for the frames that follow, for those who ask for the same,
// and for the one that holds still on it.
enum class Keep { Yes, No, Briefly };

// The picture stretched to `pixels`, or the `part` of it that is shown; null when the source cannot be read. Everyone
// who asks for a picture that is still shown gets that same image; of the pictures that nothing shows, only the most
// recently used few are kept. Large rasters of picture files are kept on disk as well, for the next run.
QImage Get(const QString& source, QSize pixels, const Tint& tint = {}, Keep keep = Keep::Yes, QRect part = {});

// What `Get` would hand out, in two steps: either the image that is known already, or a way to `Make` it that touches
// nothing but its own copies, so that it may run on any thread, and then to `Keep` it, on this one, as `Get` keeps it.
struct Request {
    QImage Image;
    std::function<QImage()> Make;
    std::function<void(const QImage&)> Keep;
};
Request Ask(const QString& source, QSize pixels, const Tint& tint = {}, Keep keep = Keep::Yes, QRect part = {});

// How many rasters have been drawn or tinted, in all: for tests that count them.
long long Made();

// Counts a raster of `bytes` made of pictures and kept elsewhere, as the tiles of a kind keep their body with its face:
// what nothing shows is let go of as more is made, wherever that is kept.
void CountMade(qsizetype bytes);

// The memory of the kept pictures that nothing shows.
qsizetype UnusedBytes();

// Lets go of every kept picture that nothing shows, and counts what comes from nothing: what is kept from then on no
// longer depends on what was shown before.
void ForgetUnused();

} // namespace Engine::PictureProvider
