// The window on a screen of another density. The same checks run at 96 pixels per inch and
// scaled (QT_SCALE_FACTOR with a matching QT_FONT_DPI): the layout's pixels are Qt's
// device-independent pixels, so places, sizes and fonts all grow by the same factor, nothing
// comes to overlap, and every control can still be scrolled into view.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "form/window_layout.h"
#include "window_fixture.h"

namespace {

qreal environmentNumber(const char* name, qreal fallback) {
  const char* value = std::getenv(name);
  return value == nullptr ? fallback : QString::fromLatin1(value).toDouble();
}

// The factor the environment asks for; 1 without one. Qt takes a font DPI other than 96 as a
// screen of that density and multiplies any explicit scale factor into it.
qreal requestedScale() {
  return environmentNumber("QT_SCALE_FACTOR", 1.0) * environmentNumber("QT_FONT_DPI", 96.0) / 96.0;
}

// The rows and columns of `image` that hold anything but its top-left pixel's colour.
QRect inkBounds(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// `text` in `font` as drawn at 96 pixels per inch, unscaled: the reference for the same text on
// the scaled screen.
QRect designInk(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(4, 4 + metrics.ascent()), text);
  painter.end();
  return inkBounds(image);
}

// Whether as much of `shown` as the visible area can hold is in view: all of it, or for a control
// larger than the visible area, a stretch as wide or as high as that area.
bool inView(const QRect& shown, const QRect& visible) {
  const QRect seen = visible.intersected(shown);
  return seen.width() == std::min(shown.width(), visible.width()) &&
         seen.height() == std::min(shown.height(), visible.height());
}

bool isFrame(form::ControlKind kind) {
  return kind == form::ControlKind::Bevel || kind == form::ControlKind::GroupFrame;
}

class WindowDensity : public WindowTest {
 protected:
  void SetUp() override { showAndActivate(); }

  qreal scale() const { return window_.devicePixelRatio(); }

  // Pairs of controls that show text or take input and share at least one pixel: on the screen,
  // or, with `designed`, as the layout places the controls of fixed size (labels are not).
  QStringList overlappingControls(bool designed = false) const {
    QStringList overlaps;
    const auto controls = form::windowControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (isFrame(controls[i].kind) || isFrame(controls[j].kind)) continue;
        const QRect first = designed ? designedBounds(controls[i]) : bounds(controls[i]);
        const QRect second = designed ? designedBounds(controls[j]) : bounds(controls[j]);
        if (first.intersects(second))
          overlaps << QString::fromUtf8(controls[i].name.data(),
                                        static_cast<qsizetype>(controls[i].name.size())) +
                          QStringLiteral(" / ") +
                          QString::fromUtf8(controls[j].name.data(),
                                            static_cast<qsizetype>(controls[j].name.size()));
      }
    return overlaps;
  }

 private:
  QRect bounds(const form::ControlLayout& layout) const {
    return control(std::string(layout.name).c_str()).geometry();
  }
  static QRect designedBounds(const form::ControlLayout& layout) {
    if (!layout.width || !layout.height) return {};
    return {layout.x, layout.y, *layout.width, *layout.height};
  }
};

TEST_F(WindowDensity, TheScreenHasTheRequestedDensity) {
  EXPECT_DOUBLE_EQ(scale(), requestedScale());
  // The window font's height in screen pixels grows with the density: the text "0" stands
  // about 16 pixels high at 96 dpi.
  const QFont windowFont = window_.font();
  const qreal textHeight = QFontMetricsF(windowFont).height() * scale();
  EXPECT_NEAR(textHeight / QFontMetricsF(windowFont).height(), requestedScale(), 1e-9);
  EXPECT_NEAR(textHeight, form::windowProperties.designTextHeight * requestedScale(),
              2 * requestedScale());
}

TEST_F(WindowDensity, PlacesSizesAndFontHeightsScaleByTheSameFactor) {
  for (const form::ControlLayout& layout : form::windowControls()) {
    const std::string name(layout.name);
    SCOPED_TRACE(name);
    QWidget& widget = control(name.c_str());
    // In the layout's pixels nothing moves; on the screen everything is scale() times larger.
    EXPECT_EQ(widget.pos(), QPoint(layout.x, layout.y));
    if (layout.width && layout.height) {
      EXPECT_EQ(widget.size(), QSize(*layout.width, *layout.height));
      const QPixmap shown = widget.grab();
      EXPECT_NEAR(shown.width(), std::round(*layout.width * requestedScale()), 1);
      EXPECT_NEAR(shown.height(), std::round(*layout.height * requestedScale()), 1);
    }
    EXPECT_EQ(QFontInfo(widget.font()).pixelSize(), form::fontStyle(layout.font).pixelHeight);
  }
}

TEST_F(WindowDensity, TextIsDrawnScaledLikeTheControls) {
  // Labels in fonts from the smallest to the largest: the ink of each on the screen is the ink
  // of the same text drawn unscaled, times the factor.
  for (const char* name : {"label1", "Label2", "Label3", "Label9", "Label20", "Label31"}) {
    SCOPED_TRACE(name);
    auto& label = as<QLabel>(name);
    const QImage shown = label.grab().toImage();
    ASSERT_EQ(shown.width(), std::round(label.width() * requestedScale()));
    const QRect ink = inkBounds(shown);
    const QRect design = designInk(label.text(), label.font());
    ASSERT_FALSE(design.isEmpty());
    // Glyph edges round to whole pixels at either density.
    EXPECT_NEAR(ink.height(), design.height() * requestedScale(), 2 + requestedScale());
    EXPECT_NEAR(ink.width(), design.width() * requestedScale(), 2 + 0.03 * ink.width());
  }
}

TEST_F(WindowDensity, ControlsThatAreApartStayApart) {
  // Long texts in every line a command writes: after a Compute, and with the hint line.
  click("Button2");
  ASSERT_FALSE(as<QLabel>("Label28").text().isEmpty());
  // The radio buttons share a pixel row with their neighbours as laid out; nothing else touches.
  const QStringList designed = overlappingControls(true);
  ASSERT_FALSE(designed.isEmpty());
  EXPECT_EQ(overlappingControls(), designed) << "after a Compute";
  click("RadioButton2");
  ASSERT_FALSE(as<QLabel>("Label34").text().isEmpty());
  EXPECT_EQ(overlappingControls(), designed) << "with the Heliair hint";
  // The one designed overlap: the check box's top pixel row under the mode frame.
  EXPECT_EQ(control("RadioGroup1").geometry().intersected(control("CheckBox1").geometry()).height(),
            1);
}

TEST_F(WindowDensity, EveryControlCanBeScrolledIntoView) {
  QScrollBar& horizontal = *surface().horizontalScrollBar();
  QScrollBar& vertical = *surface().verticalScrollBar();
  const QRect visible = surface().viewport()->rect();
  for (const form::ControlLayout& layout : form::windowControls()) {
    const std::string name(layout.name);
    SCOPED_TRACE(name);
    QWidget& widget = control(name.c_str());
    horizontal.setValue(widget.x());
    vertical.setValue(widget.y());
    QApplication::processEvents();
    const QRect shown(widget.mapTo(surface().viewport(), QPoint(0, 0)), widget.size());
    EXPECT_TRUE(inView(shown, visible)) << "shown at " << shown.x() << "," << shown.y();
  }
}

TEST_F(WindowDensity, TheFocusScrollsEveryTabStopIntoView) {
  const QRect visible = surface().viewport()->rect();
  QStringList stops;
  // The fields, the two buttons, the selected radio button and the check box, then Edit1 again.
  for (int step = 0; step < 22; ++step) {
    const QString focused = focusedControl();
    stops << focused;
    const QWidget& widget = control(focused.toLatin1().constData());
    const QRect shown(widget.mapTo(surface().viewport(), QPoint(0, 0)), widget.size());
    EXPECT_TRUE(inView(shown, visible)) << focused.toStdString();
    press(Qt::Key_Tab);
  }
  EXPECT_EQ(stops.front(), QStringLiteral("Edit1"));
  EXPECT_EQ(stops[20], QStringLiteral("CheckBox1"));
  EXPECT_EQ(stops.back(), QStringLiteral("Edit1"));
}

}  // namespace
