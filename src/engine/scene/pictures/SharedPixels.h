#pragma once

class QQuickWindow;

namespace Engine {

// Qt's software renderer on an X display paints a window's frame into pixels that it shares with the X server, and
// before it paints the next one it asks the server whether it has read them, and waits for the answer: at every frame
// the window's thread sleeps until the server answers and Qt's thread of X events wakes to read it, some of the
// largest costs of a frame in which little changes. A window drawn here paints into pixels of its own that it shares
// with the server over a connection of its own, and sends what it painted, followed by a request to paint a pixel of a
// picture that lies in memory shared with the server too: the server takes a connection's requests in their order, so
// once that pixel is painted, which the next frame looks at as it begins to paint, the server has read the frame, and
// there is no answer to wait for or read. Where the server has not painted it yet, or shares no pictures, the next
// frame asks the server and waits for its answer. The connection is made beside the window's first frames, which Qt's
// loop draws.
//
// Draws the window's changes, as Qt's render loop would, and sends what it painted to the display. False where it
// cannot, and Qt's render loop must draw the window: another platform or renderer, a pixel ratio other than 1, a
// display without shared memory, before Qt's loop has drawn the window once, and for good once the display has
// refused anything. Where Qt's loop drew the window in between, as for a grab, its next frame paints and sends it
// whole.
bool DrawOnSharedPixels(QQuickWindow& window);
/// Whether the window is drawn here.
bool IsDrawnOnSharedPixels(const QQuickWindow& window);
/// Waits until the display has taken all that the window's frames sent, so that a look at the window through another
/// connection to the display, as Qt's own, sees it: the display takes each connection's requests in their order, but
/// those of two connections in any.
void WaitUntilShown(const QQuickWindow& window);

} // namespace Engine
