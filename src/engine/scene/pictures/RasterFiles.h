#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <filesystem>

// Rasters of large pictures, kept on disk between runs so that the first frame of a screen reads what the last run drew
// instead of drawing it again. A file is used only when it is whole and was made from the same picture file: a
// damaged, cut or stale one is removed and the picture drawn again.
namespace Engine::RasterFiles {

// A raster of at least this many pixels takes longer to draw than to read: an icon's document is parsed and drawn in
// about half a millisecond, and read back in a twentieth of that.
constexpr qsizetype WorthPixels = 32 * 32;
// What one file may hold, and what all of them together may take; the least recently used go first.
constexpr qsizetype MaxFileBytes = 64 << 20;
constexpr qsizetype MaxFolderBytes = 48 << 20;

// `identity` names the raster (its picture, size and part), `stamp` the state of the picture file that it was drawn
// from. A null image when there is no such raster, or none that checks out.
QImage Read(const QString& identity, const QByteArray& stamp);

// Best effort: a raster that can't be written is drawn again next time.
void Write(const QString& identity, const QByteArray& stamp, const QImage& image);

// Where rasters are read and written, as `Folder()` and `ShippedFolder()` were when the work was planned, and the same
// in those places: for rasters made beside the frames, on any thread.
struct Places {
    std::filesystem::path Folder;
    std::filesystem::path Shipped;
};
Places PlacesNow();
QImage Read(const Places& places, const QString& identity, const QByteArray& stamp);
void Write(const Places& places, const QString& identity, const QByteArray& stamp, const QImage& image);

// How many rasters this process has written so far.
long long Written();

// The picture file's size and time of change, and what else decides how it is drawn.
QByteArray StampOf(const QString& path);

std::filesystem::path Folder();

// The rasters of a new player's first screens that the build drew beside the resources, read where the player's own
// folder has none; they are checked as those are, and never removed.
std::filesystem::path ShippedFolder();

} // namespace Engine::RasterFiles
