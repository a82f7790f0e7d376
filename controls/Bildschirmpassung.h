#pragma once
// Every window fits the free area of its screen, at every scale: a dialog or window larger
// than the screen (a 1366 x 768 screen at scale 2 leaves 683 x 384) is made as large as the
// screen allows and moved onto it; one of our dialogs whose contents cannot shrink that far
// shows them in a scroll area, so that nothing is out of reach.
class QWidget;

namespace varnelo::controls {

// Fits the window into the free area of its screen; called before the window shows.
void passeInDenBildschirm(QWidget* fenster);
// Fits every dialog and main window of the process as it is shown. Call it right after the
// application object.
void passeFensterImmerAn();

}  // namespace varnelo::controls
