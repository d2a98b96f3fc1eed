#pragma once
// Whether the toolkit's message box shows a message whole on a screen, and how wide it makes
// itself for it, reckoned from the font's advances without laying the message out: a message may
// quote a field of any length, and laying out a million characters takes seconds.
#include <QFont>
#include <QString>

class QScreen;

namespace app {

struct StopBoxFit {
  // The toolkit's box shows every line of the message whole, and the box lies within the
  // screen's available area with room for the desktop's frame.
  bool fits = false;
  // The width the toolkit's box takes for the message (its client area), bounded by the room
  // the screen has.
  int boxWidth = 0;
  // The message is longer than the widest box could show on the screen: measuring stopped there.
  bool overflowsScreen = false;
  // The font of the toolkit's box's message.
  QFont font;
};

StopBoxFit reckonStopBox(const QString& caption, const QString& text, const QScreen& screen);

// The room the toolkit leaves for a frame when it places a dialog: a title bar of up to 40
// pixels and sides of up to 10.
constexpr int frameTop = 40;
constexpr int frameSide = 10;

}  // namespace app
