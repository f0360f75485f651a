#include "gui/window/ActionIcons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "gui/window/DownloadRowDelegate.h"

namespace zandrel::gui {
namespace {

// The delegate gets its data only through the model index, so these two roles must equal the ones
// it reads; setCell stores the state and percent under them.
constexpr int kStateRole = Qt::UserRole + 2;
constexpr int kPercentRole = Qt::UserRole + 3;

// The cell sits away from the image origin so that painting relative to (0, 0) shows up.
const QRect kCell(10, 10, 200, 32);
// The track: the cell shrunk by 6 left and right, 5 top and bottom.
constexpr int kTrackLeft = 16, kTrackRight = 204, kTrackTop = 15, kTrackBottom = 37, kMidY = 26;
// 204 - 16 = 188 pixels. Right and bottom are exclusive, so the last track column is 203 and the
// last row is 36; loops use < and edge probes subtract 1.
constexpr int kTrackWidth = kTrackRight - kTrackLeft;
// Fills the image before painting. A pixel that still has exactly this colour was not touched,
// which is how the tests see that nothing was painted outside the track.
const QColor kSentinel(255, 0, 255);

// Which of the two is expected depends on the lightness of the palette's window colour, not on the
// download's state.
const QColor kTrackLight(222, 226, 233), kTrackDark(52, 55, 62);
const QColor kBarBlue(45, 118, 232), kBarPaused(214, 148, 40), kBarCompleted(34, 160, 95), kBarFailed(214, 72, 72),
    kBarCancelled(110, 114, 122);
// Text beyond the end of the bar has this tone on a light track. On a dark track, and on top of
// the bar, white is expected instead.
const QColor kTextOnTrackLight(33, 38, 46);
// Wide solid glyphs, so that text pixels have the full text colour.
const QString kBlocks = QString(6, QChar(0x2588));

// The alpha test comes first so that a transparent pixel cannot pass by its colour channels alone.
// The tolerance is inclusive and applies to each channel separately: with 3, a red of 48 still
// matches 45 but 49 does not. Callers also add the result to counters, as 0 or 1.
bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return a.alpha() >= 250 && std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string describe(const QColor& c) {
    return QString("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toStdString();
}

// Sets the application palette to one built from `window` for the guard's lifetime.
class PaletteGuard {
public:
    // The old palette is stored in the initialiser list, before the body replaces it.
    // QPalette(window) derives the other colour roles from this one colour. Painting has to happen
    // while the guard lives, since paintCell reads the application palette at that moment.
    explicit PaletteGuard(const QColor& window) : saved_(QApplication::palette()) {
        QApplication::setPalette(QPalette(window));
    }
    ~PaletteGuard() { QApplication::setPalette(saved_); }
    // A copy would restore the palette a second time, possibly after another guard had set its
    // own.
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette saved_;
};

// Puts one item into row 0 and returns its index, which is usable only while the model lives. An
// absent state or an invalid percent leaves the role unset, which is a different case from storing
// 0.
QModelIndex setCell(QStandardItemModel& model, int column, std::optional<int> state, const QVariant& percent,
                    const QString& text) {
    auto* item = new QStandardItem(text);
    if (state) item->setData(*state, kStateRole);
    if (percent.isValid()) item->setData(percent, kPercentRole);
    // The model takes ownership of the item and deletes one that was in this place before.
    model.setItem(0, column, item);
    return model.index(0, column);
}

// Stands in for a view: it fills in the style option by hand and has the delegate paint one cell.
// Taking the base class lets the same setup serve both DownloadRowDelegate and the plain delegate,
// so their images can be compared pixel by pixel.
QImage paintCell(const QStyledItemDelegate& delegate, const QModelIndex& index, QStyle::State extra = {}) {
    // QRect::right() is 209 and bottom() is 41, so the image is 220 by 52 and leaves a margin of
    // 10 pixels on every side of the cell.
    QImage image(kCell.right() + 11, kCell.bottom() + 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(kSentinel);
    QStyleOptionViewItem option;
    option.rect = kCell;
    option.state = QStyle::State_Enabled | QStyle::State_Active | extra;
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    // Assigning the font does not update the metrics in the option, so they are set to match it.
    option.fontMetrics = QFontMetrics(option.font);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

// Paints a cell of column 3, the one column the delegate draws a bar in. The model lives only for
// this call, which is enough because the result is a finished image.
QImage paintStatus(std::optional<int> state, const QVariant& percent, const QString& text = {}) {
    QStandardItemModel model(1, 6);
    const DownloadRowDelegate delegate;
    return paintCell(delegate, setCell(model, 3, state, percent, text));
}

TEST(RowPainting, BarLengthAndColourFollowStateAndPercent) {
    struct Case {
        std::optional<int> state;
        QVariant percent;
        double fraction;
        QColor bar;
    };
    // States 5, 6 and 7 expect a full bar whatever the percent is, even when it is negative or
    // missing. The others follow the percent, held to 0..100: 250 gives a full bar and -20 an
    // empty one. No percent, or one that is not a number, gives an empty bar, and a missing state
    // is drawn in blue.
    const Case cases[] = {
        {3, 0.0, 0, kBarBlue},
        {3, 50.0, 0.5, kBarBlue},
        {3, 100.0, 1, kBarBlue},
        {3, 250.0, 1, kBarBlue},
        {3, -20.0, 0, kBarBlue},
        {3, 33.3, 0.333, kBarBlue},
        {0, 25.0, 0.25, kBarBlue},
        {1, 60.0, 0.6, kBarBlue},
        {2, 20.0, 0.2, kBarBlue},
        {8, 40.0, 0.4, kBarBlue},
        {9, 10.0, 0.1, kBarBlue},
        {4, 75.0, 0.75, kBarPaused},
        {5, 0.0, 1, kBarCompleted},
        {6, 12.0, 1, kBarFailed},
        {7, -5.0, 1, kBarCancelled},
        {5, QVariant(), 1, kBarCompleted},
        {std::nullopt, QVariant(), 0, kBarBlue},
        {std::nullopt, 70.0, 0.7, kBarBlue},
        {3, std::nan(""), 0, kBarBlue},
    };
    // Each case runs under a light and a dark window colour. The bar colours stay the same and
    // only the track changes.
    const std::pair<QColor, QColor> palettes[] = {{QColor(239, 239, 239), kTrackLight},
                                                  {QColor(40, 42, 48), kTrackDark}};
    for (const auto& [window, track] : palettes) {
        const PaletteGuard guard(window);
        for (const auto& c : cases) {
            const QImage image = paintStatus(c.state, c.percent);
            int barPixels = 0, trackPixels = 0;
            // One row through the middle is enough for the length, as the rounded corners do not
            // reach it and these cells have no text.
            for (int x = kTrackLeft; x < kTrackRight; ++x) {
                const QColor pixel = image.pixelColor(x, kMidY);
                barPixels += near(pixel, c.bar);
                trackPixels += near(pixel, track);
            }
            const std::string what = "state " + std::to_string(c.state.value_or(-1)) + " percent " +
                                     c.percent.toString().toStdString() + " window " + describe(window);
            // The bar may end inside a pixel, hence the tolerance. For 33.3 percent, 188 * 0.333
            // is about 62.6, so 62, 63 or 64 matching pixels pass.
            EXPECT_NEAR(barPixels, kTrackWidth * c.fraction, 1.5) << what;
            // Only the pixel where the bar ends may be a blend.
            EXPECT_GE(barPixels + trackPixels, kTrackWidth - 1) << what;
            // The counts alone would also accept a bar that grows from the right, so the first and
            // last parts of a partly filled track are checked by position.
            if (c.fraction > 0 && c.fraction < 1) {
                EXPECT_TRUE(near(image.pixelColor(kTrackLeft + 1, kMidY), c.bar)) << what;
                EXPECT_TRUE(near(image.pixelColor(kTrackRight - 2, kMidY), track)) << what;
            }
        }
    }
}

// At 100 percent the bar covers the track and at 0 only the track shows, so one set of probes
// checks the outline of both. Outside the track the fill colour must be left exactly as it was,
// because these items have no background and are not selected.
TEST(RowPainting, TrackIsRoundedAndInsetInTheCell) {
    for (const auto& [percent, colour] : {std::pair{100.0, kBarBlue}, std::pair{0.0, kTrackLight}}) {
        const PaletteGuard guard(QColor(239, 239, 239));
        const QImage image = paintStatus(3, percent);
        const std::string what = "percent " + std::to_string(percent);
        // Edges of the track, and the first pixel outside each of them.
        for (const auto& [x, y] :
             {std::pair{kTrackLeft, kMidY}, {kTrackRight - 1, kMidY}, {110, kTrackTop}, {110, kTrackBottom - 1}})
            EXPECT_TRUE(near(image.pixelColor(x, y), colour)) << what << " at " << x << "," << y;
        for (const auto& [x, y] :
             {std::pair{kTrackLeft - 1, kMidY}, {kTrackRight, kMidY}, {110, kTrackTop - 1}, {110, kTrackBottom}})
            EXPECT_EQ(image.pixelColor(x, y), kSentinel) << what << " at " << x << "," << y;
        // Corners are rounded off, for the bar as well as for the track.
        for (const auto& [x, y] : {std::pair{kTrackLeft, kTrackTop},
                                   {kTrackRight - 1, kTrackTop},
                                   {kTrackLeft, kTrackBottom - 1},
                                   {kTrackRight - 1, kTrackBottom - 1}})
            EXPECT_FALSE(near(image.pixelColor(x, y), colour, 20)) << what << " at " << x << "," << y;
        // Limits the rounding: four pixels in from the left, the top edge must already be solid,
        // so a much larger corner radius fails here.
        EXPECT_TRUE(near(image.pixelColor(kTrackLeft + 4, kTrackTop), colour)) << what;
    }
}

// At 50 percent the bar ends at 16 + 94 = 110, the centre of the text, so one string has to change
// tone in its middle. Probes two pixels either side of that point check that the change follows
// the bar's end and not whole characters.
TEST(RowPainting, TextTonesFollowBarAndPaletteLightness) {
    struct Case {
        QColor window;
        bool dark;
    };
    // Lightness 128 is the last dark one.
    const Case palettes[] = {{QColor(239, 239, 239), false},
                             {QColor(129, 129, 129), false},
                             {QColor(128, 128, 128), true},
                             {QColor(30, 32, 36), true}};
    // The blocks span about x 90..130 around the centre 110; sample each side, and both sides of the centre.
    const int leftX = 96, rightX = 124, justLeft = 108, justRight = 112;
    for (const auto& p : palettes) {
        const PaletteGuard guard(p.window);
        const QColor restTone = p.dark ? QColor(Qt::white) : kTextOnTrackLight;
        const QColor track = p.dark ? kTrackDark : kTrackLight;
        const std::string what = describe(p.window);
        // The same cell without text is the control: it shows that the right-hand probe sees the
        // track unless a glyph covers it.
        const QImage empty = paintStatus(3, 50.0);
        const QImage half = paintStatus(3, 50.0, kBlocks);
        EXPECT_TRUE(near(empty.pixelColor(rightX, kMidY), track)) << what;  // the text covers what would be track
        EXPECT_TRUE(near(half.pixelColor(leftX, kMidY), Qt::white)) << what;
        EXPECT_TRUE(near(half.pixelColor(justLeft, kMidY), Qt::white)) << what;
        EXPECT_TRUE(near(half.pixelColor(justRight, kMidY), restTone)) << what;
        EXPECT_TRUE(near(half.pixelColor(rightX, kMidY), restTone)) << what;

        // The two ends of the range: with no bar the whole text has the track's tone, and with a
        // full bar the whole text is white.
        const QImage none = paintStatus(3, 0.0, kBlocks);
        const QImage full = paintStatus(6, 0.0, kBlocks);  // failed: full bar
        for (const int x : {leftX, rightX}) {
            EXPECT_TRUE(near(none.pixelColor(x, kMidY), restTone)) << what << " at " << x;
            EXPECT_TRUE(near(full.pixelColor(x, kMidY), Qt::white)) << what << " at " << x;
        }
        // Only a light palette can tell the tones apart, since on a dark one both are white. Here
        // every pixel of the track is searched, so that a stray fringe of the wrong tone is found
        // where the single probes would miss it.
        if (!p.dark) {
            int whiteOnEmptyBar = 0, darkOnFullBar = 0;
            for (int y = kTrackTop; y < kTrackBottom; ++y)
                for (int x = kTrackLeft; x < kTrackRight; ++x) {
                    whiteOnEmptyBar += near(none.pixelColor(x, y), Qt::white, 12);
                    darkOnFullBar += near(full.pixelColor(x, y), kTextOnTrackLight, 12);
                }
            EXPECT_EQ(whiteOnEmptyBar, 0) << what;
            EXPECT_EQ(darkOnFullBar, 0) << what;
        }
    }
}

// Outside the track, the status cell must look like a plain delegate's cell with the same
// background and no text. The background is compared with the base delegate's own painting, not
// with fixed colours, because selection and focus depend on the style.
TEST(RowPainting, StatusCellKeepsItemBackgroundWithoutItsPlainText) {
    QStandardItemModel model(1, 6);
    const DownloadRowDelegate delegate;
    const QStyledItemDelegate base;
    const QModelIndex withText = setCell(model, 3, 3, 40.0, kBlocks);
    model.setData(withText, QBrush(QColor(250, 220, 40)), Qt::BackgroundRole);
    // A second model holds the same cell with empty text, so that the text is the only difference
    // between the two base images.
    QStandardItemModel plainModel(1, 6);
    const QModelIndex withoutText = setCell(plainModel, 3, 3, 40.0, QString());
    plainModel.setData(withoutText, QBrush(QColor(250, 220, 40)), Qt::BackgroundRole);

    for (const QStyle::State extra : {QStyle::State(), QStyle::State_Selected | QStyle::State_HasFocus}) {
        const QImage ours = paintCell(delegate, withText, extra);
        const QImage background = paintCell(base, withoutText, extra);
        const QImage plain = paintCell(base, withText, extra);
        int oursDiffer = 0, plainDiffers = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                // The track area is left out because there the bar and its own text are meant to
                // differ.
                if (x >= kTrackLeft && x < kTrackRight && y >= kTrackTop && y < kTrackBottom) continue;
                oursDiffer += ours.pixel(x, y) != background.pixel(x, y);
                plainDiffers += plain.pixel(x, y) != background.pixel(x, y);
            }
        EXPECT_EQ(oursDiffer, 0) << "state flags " << extra;
        // Otherwise the comparison above could not see the plain text.
        EXPECT_GT(plainDiffers, 0) << "state flags " << extra;
    }
}

// The cells carry a completed state and 100 percent, so a bar drawn in a wrong column would be
// full and easy to see. The whole image must equal the base delegate's, both unselected and
// selected.
TEST(RowPainting, OtherColumnsArePaintedByTheBaseDelegate) {
    QStandardItemModel model(1, 6);
    const DownloadRowDelegate delegate;
    const QStyledItemDelegate base;
    for (const int column : {0, 1, 2, 4, 5}) {
        const QModelIndex index = setCell(model, column, 5, 100.0, kBlocks + " x");
        model.setData(index, QBrush(QColor(250, 220, 40)), Qt::BackgroundRole);
        for (const QStyle::State extra : {QStyle::State(), QStyle::State(QStyle::State_Selected)}) {
            const QImage ours = paintCell(delegate, index, extra);
            EXPECT_EQ(ours, paintCell(base, index, extra)) << "column " << column;
            // This point lies inside the track area but above the middle. It guards against both
            // images being equal and yet showing a bar.
            EXPECT_FALSE(near(ours.pixelColor(110, kMidY - 8), kBarCompleted)) << "column " << column;
        }
    }
}

// Runs the delegate through a real view, which supplies the style option, the cell rectangles and
// the clipping that paintCell otherwise sets up by hand.
TEST(RowPainting, TableViewShowsBarsInTheStatusColumn) {
    const PaletteGuard guard(QColor(239, 239, 239));
    QStandardItemModel model(2, 5);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column) model.setItem(row, column, new QStandardItem(kBlocks));
    model.setData(model.index(0, 3), 3, kStateRole);
    model.setData(model.index(0, 3), 25.0, kPercentRole);
    model.setData(model.index(1, 3), 4, kStateRole);
    model.setData(model.index(1, 3), 75.0, kPercentRole);
    QTableView view;
    view.setModel(&model);
    // The view does not take ownership of a delegate set on it, so the parent passed here is what
    // deletes it.
    view.setItemDelegate(new DownloadRowDelegate(&view));
    for (int column = 0; column < 5; ++column) view.setColumnWidth(column, 200);
    for (int row = 0; row < 2; ++row) view.setRowHeight(row, 32);
    // Five columns of 200 need 1000 pixels, so all cells fit without scrolling and the grabbed
    // image contains them.
    view.resize(1100, 160);
    view.show();
    // The viewport is grabbed, not the whole view, because visualRect gives viewport coordinates
    // and these then index the image directly.
    const QImage image = view.viewport()->grab().toImage();

    const std::pair<double, QColor> rows[] = {{0.25, kBarBlue}, {0.75, kBarPaused}};
    for (int row = 0; row < 2; ++row) {
        const auto& [fraction, colour] = rows[row];
        const QRect cell = view.visualRect(model.index(row, 3));
        // Uses the same inset of 6 as the single-cell tests, but measured from the rectangle the
        // view reports. The row at top + 6 is just inside the track and above the solid middle of
        // the text.
        const int left = cell.left() + 6, width = cell.width() - 12, y = cell.top() + 6;
        // Three pixels to each side of the bar's end avoid the blended pixel. With a 188 pixel
        // track at 25 percent the end is at 47, so offsets 44 and 50 are read.
        EXPECT_TRUE(near(image.pixelColor(left + int(width * fraction) - 3, y), colour)) << "row " << row;
        EXPECT_TRUE(near(image.pixelColor(left + int(width * fraction) + 3, y), kTrackLight)) << "row " << row;
        // The plain column beside it has its text and no bar.
        const QRect plain = view.visualRect(model.index(row, 2));
        // Dark pixels prove that the neighbouring cell was really drawn; without them, finding no
        // bar colours there would also be true of a blank cell.
        int textPixels = 0, barPixels = 0;
        for (int x = plain.left(); x <= plain.right(); ++x) {
            const QColor pixel = image.pixelColor(x, plain.center().y());
            textPixels += pixel.lightness() < 100;
            barPixels += near(pixel, colour) || near(pixel, kTrackLight);
        }
        EXPECT_GT(textPixels, 20) << "row " << row;
        EXPECT_EQ(barPixels, 0) << "row " << row;
    }
}

const QColor kGreen(74, 200, 150), kGrey(200, 205, 212), kRed(235, 90, 90), kBlue(84, 150, 245), kPurple(150, 130, 235),
    kOrange(235, 170, 80), kLogoBlue(37, 99, 235);

// Stops at the first pixel with any opacity. An image without pixels also counts as transparent,
// so this says nothing about the size.
bool transparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0) return false;
    return true;
}

// The kinds by their numbers, so that a table pins what each number draws; numbers outside the
// enum are tried too.
QPixmap drawKind(int kind) { return drawActionIcon(static_cast<ActionIcon>(kind)); }
// Fetches the icon through actionIcon, while drawKind asks for the drawing directly. The tests
// below compare the two.
QIcon iconOf(int kind) { return actionIcon(static_cast<ActionIcon>(kind)); }

TEST(ActionIcons, EachKindDrawsItsFigures) {
    struct Probe {
        int kind;
        int x, y;
        std::optional<QColor> colour;  // none: transparent
        const char* what;
    };
    // Positions are pixels on the 48 by 48 drawing, with 24, 24 in the middle. Points without a
    // colour lie in holes and gaps, so a filled figure fails: kind 2 must be orange at 17, 24 on
    // the square's edge but empty at 24, 24.
    const Probe probes[] = {
        {0, 24, 24, kGreen, "plus centre"},
        {0, 24, 9, kGreen, "plus top"},
        {0, 9, 24, kGreen, "plus left"},
        {0, 26, 24, kGreen, "wide pen"},
        {0, 24, 6, kGreen, "round cap"},
        {0, 14, 14, {}, "beside the plus"},
        {1, 24, 5, kGreen, "ring top"},
        {1, 5, 24, kGreen, "ring left"},
        {1, 24, 20, kGreen, "arrow shaft"},
        {1, 20, 29, kGreen, "arrow head"},
        {1, 14, 22, {}, "inside the ring"},
        {2, 42, 24, kOrange, "ring right"},
        {2, 17, 24, kOrange, "square edge"},
        {2, 24, 24, {}, "square hollow"},
        {3, 24, 42, kRed, "ring bottom"},
        {3, 19, 24, kRed, "left bar"},
        {3, 29, 24, kRed, "right bar"},
        {3, 24, 24, {}, "between the bars"},
        {4, 12, 13, kGrey, "lid"},
        {4, 24, 7, kGrey, "handle"},
        {4, 24, 42, kGrey, "can bottom"},
        {4, 21, 28, kGrey, "slat"},
        {4, 24, 28, {}, "between the slats"},
        {5, 12, 13, kRed, "lid"},
        {5, 27, 21, kRed, "slat"},
        {5, 23, 32, kGreen, "tick"},
        {5, 30, 23, kGreen, "tick end"},
        {6, 43, 24, kPurple, "tooth"},
        {6, 17, 24, kPurple, "hub"},
        {6, 24, 24, {}, "hub hollow"},
        {6, 40, 33, {}, "gap between teeth"},
        {6, 39, 24, {}, "inside a tooth"},
        {7, 24, 41, kOrange, "clock bottom"},
        {7, 24, 20, kOrange, "hand"},
        {7, 10, 9, kOrange, "left bell"},
        {7, 38, 9, kOrange, "right bell"},
        {7, 18, 32, {}, "clock face"},
        {8, 7, 20, kBlue, "back sheet"},
        {8, 14, 30, kBlue, "front sheet"},
        {8, 23, 27, kGreen, "triangle"},
        {8, 26, 27, {}, "triangle hollow"},
        {9, 7, 20, kBlue, "back sheet"},
        {9, 40, 30, kBlue, "front sheet"},
        {9, 22, 27, kRed, "square"},
        {9, 27, 21, kRed, "square top"},
        {9, 27, 27, {}, "square hollow"},
        {10, 10, 24, kLogoBlue, "disc"},
        {10, 3, 24, kLogoBlue, "disc edge, no outline"},
        {10, 24, 43, kLogoBlue, "disc"},
        {10, 24, 20, Qt::white, "arrow"},
        {10, 20, 29, Qt::white, "arrow head"},
        {10, 1, 24, {}, "outside the disc"},
        {10, 4, 4, {}, "corner"},
    };
    for (const auto& p : probes) {
        const QPixmap pixmap = drawKind(p.kind);
        // The positions only have a meaning at this size, so a wrong size ends the test before any
        // pixel is read.
        ASSERT_EQ(pixmap.size(), QSize(48, 48)) << p.kind;
        const QColor pixel = pixmap.toImage().pixelColor(p.x, p.y);
        const std::string what = "kind " + std::to_string(p.kind) + " " + p.what + ": " + describe(pixel);
        if (p.colour) EXPECT_TRUE(near(pixel, *p.colour)) << what;
        else
            EXPECT_EQ(pixel.alpha(), 0) << what;
    }
}

TEST(ActionIcons, UnknownKindsAreTransparent) {
    // Valid kinds run from 0 to 10, so these are the nearest number on each side and one far
    // above.
    for (const int kind : {-1, 11, 1000}) {
        const QPixmap pixmap = drawKind(kind);
        EXPECT_EQ(pixmap.size(), QSize(48, 48)) << kind;
        EXPECT_TRUE(transparent(pixmap.toImage())) << kind;
        const QIcon icon = iconOf(kind);
        EXPECT_TRUE(transparent(icon.pixmap(48, 48).toImage())) << kind;
        // Equal keys mean that both icons share the same data, so an unknown number also gives a
        // stable icon on repeated calls.
        EXPECT_EQ(iconOf(kind).cacheKey(), icon.cacheKey()) << kind;
    }
}

bool logoBesideProgram() { return QFile::exists(QCoreApplication::applicationDirPath() + "/zandrel-logo.png"); }

TEST(ActionIcons, IconsAreCachedDrawings) {
    // With such a file present, kind 10 would show that picture and the comparison with the
    // drawing below would fail for no fault of the icons.
    if (logoBesideProgram()) GTEST_SKIP() << "a zandrel-logo.png lies beside the test program";
    for (int kind = 0; kind <= 10; ++kind) {
        const QIcon icon = iconOf(kind);
        EXPECT_EQ(iconOf(kind).cacheKey(), icon.cacheKey()) << kind;
        EXPECT_EQ(icon.pixmap(48, 48).toImage(), drawKind(kind).toImage()) << kind;
        // Comparing with the lower kinds only covers each pair once, and shows that no two kinds
        // share an icon.
        for (int other = 0; other < kind; ++other) EXPECT_NE(iconOf(other).cacheKey(), icon.cacheKey()) << kind;
    }
}

// The logo is read once per process, so a file beside the program is tried in a copy of this program in a
// temporary folder; the copy runs this test again with ZANDREL_LOGO_CHECK naming what it should see.
TEST(ActionIcons, LogoFileBesideProgramReplacesTheDrawnLogo) {
    const QByteArray check = qgetenv("ZANDREL_LOGO_CHECK");
    // This is the child's part. It returns before the code that starts processes, so a child never
    // starts children of its own.
    if (!check.isEmpty()) {
        const QImage logo = iconOf(10).pixmap(48, 48).toImage();
        if (check == "image") {
            // The drawn logo is transparent in its corner and has no magenta in its centre, so
            // finding magenta at both points means the file's picture fills the icon.
            EXPECT_TRUE(near(logo.pixelColor(24, 24), QColor(255, 0, 255))) << describe(logo.pixelColor(24, 24));
            EXPECT_TRUE(near(logo.pixelColor(1, 1), QColor(255, 0, 255))) << describe(logo.pixelColor(1, 1));
        } else {
            EXPECT_EQ(logo, drawKind(10).toImage());
        }
        // Only the logo is replaced.
        EXPECT_EQ(iconOf(1).pixmap(48, 48).toImage(), drawKind(1).toImage());
        return;
    }
    // Removes itself with everything in it when the test ends, including the copied program.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
    const std::filesystem::path copy = std::filesystem::path(folder.path().toStdString()) / program.filename();
    std::error_code ec;
    // A hard link gives the program a second real path without copying its bytes. A symbolic link
    // would not do on Linux, where Qt resolves the program's own path to the link's target and
    // would look for the logo there.
    std::filesystem::create_hard_link(program, copy, ec);
    // Hard links cannot cross file systems, so a full copy is the fallback. It throws if it fails
    // too, which fails the test.
    if (ec) std::filesystem::copy_file(program, copy);

    // Larger than the 48 pixels requested, because QIcon scales pictures down but not up.
    QImage magenta(64, 64, QImage::Format_ARGB32);
    magenta.fill(QColor(255, 0, 255));
    const QString logoPath = folder.filePath("zandrel-logo.png");
    // Each call starts a fresh process, which is what makes the logo be read again after the file
    // has changed.
    const auto run = [&](const char* what) {
        QProcess child;
        // Starts from the current environment so that the child keeps settings such as the display
        // or Qt platform it needs to start.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZANDREL_LOGO_CHECK", what);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The filter limits the child to this test and has to be kept in step with its name, or
        // the checks in the child would not run.
        child.start(QString::fromStdString(copy.string()),
                    {"--gtest_filter=ActionIcons.LogoFileBesideProgramReplacesTheDrawnLogo"});
        EXPECT_TRUE(child.waitForFinished(120'000)) << what;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << what;
        // The test runner exits with a nonzero code when a check fails; the child's merged output
        // is then added to the message here.
        EXPECT_EQ(child.exitCode(), 0) << what << "\n" << child.readAll().toStdString();
    };
    ASSERT_TRUE(magenta.save(logoPath, "PNG"));
    run("image");
    QFile::remove(logoPath);
    QFile garbage(logoPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    // Closing flushes the text to disk before the child reads it.
    garbage.close();
    // The file exists but cannot be decoded as a picture, so the child expects the drawn logo
    // instead of an empty icon.
    run("drawn");
}

}  // namespace
}  // namespace zandrel::gui
