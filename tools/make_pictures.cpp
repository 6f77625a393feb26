// Draws the pictures the program's windows carry (action icons, the tool bar
// texture and the clock face) into data/pictures, and the application icon
// (SVG and the PNG sizes of the icon theme) into data/icons/hicolor (beside
// the pictures' folder).
// Run by hand when a picture changes: build/make_pictures data/pictures

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The palette shared by the action icons and the application icon; Paper and Ink also serve as the
// fill and outline of the app icon's calendar sheet.
const QColor Ink(40, 52, 74);
const QColor Paper(252, 250, 244);
const QColor Accent(196, 58, 48);
const QColor Leaf(52, 140, 84);
const QColor Sky(52, 104, 180);
const QColor Gold(226, 170, 40);

// Every picture starts fully transparent, so only what is drawn shows and the icons sit on any
// background.
QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The head band is inset by 0.75, half the 1.5 pen, so it lies inside the outline, and it is a
// quarter of the sheet's height: 6.25 for the 25-high sheets of the view icons.
void Sheet(QPainter& p, QRectF r, const QColor& head)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(head);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(r.left() + 0.75, r.top() + 0.75, r.width() - 1.5, r.height() * 0.25), 2, 2);
}

// Each dot is centred in its cell of a cols by rows split of `r`. For view1, 22 wide in 4 columns
// gives cells of 5.5, so the first dot's centre is at 5 + 2.75 = 7.75 and its left edge at 6.
void Grid(QPainter& p, QRectF r, int cols, int rows, const QColor& c, qreal dot)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            p.drawRect(QRectF(r.left() + (x + 0.5) * r.width() / cols - dot / 2,
                              r.top() + (y + 0.5) * r.height() / rows - dot / 2, dot, dot));
}

// The head sits 6 * scale above `at` and the body is a cubic arch closed along its base, 9 * scale
// below `at`. At the 1.1 the icons use, the head radius is 4.95.
void Person(QPainter& p, QPointF at, qreal scale, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at + QPointF(0, -6 * scale), 4.5 * scale, 4.5 * scale);
    QPainterPath body;
    body.moveTo(at + QPointF(-8 * scale, 9 * scale));
    body.cubicTo(at + QPointF(-8 * scale, -1 * scale), at + QPointF(8 * scale, -1 * scale),
                 at + QPointF(8 * scale, 9 * scale));
    body.closeSubpath();
    p.drawPath(body);
}

// The glyph draws around its own origin with a white round-capped pen. The translation is undone
// by save/restore so the caller's painter comes back unchanged.
void Badge(QPainter& p, QPointF c, const QColor& color, const std::function<void(QPainter&)>& glyph)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(color);
    p.drawEllipse(c, 7.5, 7.5);
    p.save();
    p.translate(c);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    glyph(p);
    p.restore();
}

// The strokes reach 4 from the centre, well inside Badge's disc of radius 7.5.
void Plus(QPainter& p) { p.drawLine(QPointF(-4, 0), QPointF(4, 0)); p.drawLine(QPointF(0, -4), QPointF(0, 4)); }
void Minus(QPainter& p) { p.drawLine(QPointF(-4, 0), QPointF(4, 0)); }

// Order matters: the body covers the lower part of the top sheet, and the output sheet with its
// two text lines is drawn over the body.
void Printer(QPainter& p)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 19, 14, 9));
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(11, 22.5), QPointF(21, 22.5));
    p.drawLine(QPointF(11, 25.5), QPointF(19, 25.5));
}

// Every action icon is 32 by 32 and antialiased; the lambda draws in those pixel coordinates.
QImage Icon(const std::function<void(QPainter&)>& draw)
{
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// Failures are reported on stderr and returned, so main can try every picture and still end with a
// failing exit code.
bool Save(const QImage& image, const QString& dir, const char* name)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name) + QLatin1String(".png");
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The application icon, drawn on a 256 by 256 grid: a calendar sheet with a red
// head and binder rings, its days, one of them golden, and a round portrait.
// One list of shapes makes both the SVG and the PNGs, so they agree; the small
// sizes leave out what would only blur.
struct IconShape {
    // Coordinates are on the 256 grid; the transparent stroke and width 0 mean no outline, which
    // AppIcon and the SVG writer both read from strokeWidth > 0.
    QPainterPath path;
    QColor fill;
    QColor stroke = Qt::transparent;
    qreal strokeWidth = 0;
};

QPainterPath RoundedRect(QRectF r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath Circle(QPointF c, qreal radius)
{
    QPainterPath path;
    path.addEllipse(c, radius, radius);
    return path;
}

// A rectangle with only its top corners rounded.
QPainterPath TopRounded(QRectF r, qreal radius)
{
    // The outline starts at the bottom left and arcs only at the two top corners, so the bottom
    // corners stay square where the head meets the days.
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

std::vector<IconShape> AppIconShapes(int size)
{
    // `tiny` holds only for 16 and `small` for 16 and 32 of the sizes drawn. Line widths are on
    // the 256 grid, so 16 becomes one pixel at 16 (16 * 16 / 256), and 10 becomes 1.25 pixels at
    // 32.
    const bool tiny = size < 24;
    const bool small = size < 48;
    const qreal line = tiny ? 16 : small ? 10 : 6;
    std::vector<IconShape> shapes;
    // At 16 pixels the sheet's outline falls on whole pixels and the shadow
    // would only smear its lower edge.
    const QRectF sheet = tiny ? QRectF(24, 40, 208, 192) : QRectF(24, 34, 208, 198);
    // The shadow is the sheet moved 6 down at alpha 46; pushed first, so the sheet covers all but
    // its lower edge.
    if (!tiny)
        shapes.push_back({RoundedRect(sheet.translated(0, 6), 24), QColor(0, 0, 0, 46)});
    shapes.push_back({RoundedRect(sheet, 24), Paper, Ink, line});
    // Half the line keeps the head inside the sheet's stroke. Away from tiny, its height shrinks
    // by that half: 58 - 3 = 55 at 256.
    const qreal inset = line / 2;
    const qreal head = tiny ? 48 : 58 - inset;
    shapes.push_back(
        {TopRounded(QRectF(sheet.left() + inset, sheet.top() + inset, sheet.width() - line, head), 24 - inset), Accent});
    if (!tiny)
        for (qreal x : {78.0, 178.0})
            shapes.push_back({RoundedRect(QRectF(x - 9, 14, 18, 44), 9), Ink, Paper, small ? 4.0 : 3.0});
    // The days: four columns and three rows, fewer where the icon is small.
    const int cols = tiny ? 2 : small ? 3 : 4;
    // At tiny there are no rows at all, so no days are drawn.
    const int rows = tiny ? 0 : small ? 2 : 3;
    const QRectF days(44, 108, 168, 108);
    const qreal gap = small ? 14 : 10;
    // At 256: (168 - 30) / 4 = 34.5 wide and (108 - 20) / 3 ≈ 29.33 high. At 32: (168 - 28) / 3 ≈
    // 46.67 by (108 - 14) / 2 = 47.
    const qreal w = (days.width() - gap * (cols - 1)) / cols;
    // qMax keeps the divisor at least 1 when tiny leaves no rows.
    const qreal h = (days.height() - gap * (rows - 1)) / qMax(rows, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The last cell of the last row is left out because the portrait covers that corner.
            if (r == rows - 1 && c == cols - 1)
                continue; // under the portrait
            // The golden birthday is always the second cell of the first row, present at every
            // size that has days.
            const bool birthday = r == 0 && c == 1;
            shapes.push_back({RoundedRect(QRectF(days.left() + c * (w + gap), days.top() + r * (h + gap), w, h), 6),
                              birthday ? Gold : QColor(212, 219, 230)});
        }
    // The portrait: a person in a round frame at the lower right.
    const QPointF centre = tiny ? QPointF(168, 168) : QPointF(182, 184);
    // At tiny, with no days left, the portrait grows to radius 64 and moves a little up and left.
    const qreal radius = tiny ? 64 : 58;
    shapes.push_back({Circle(centre, radius), Sky, Qt::white, tiny ? 14.0 : 8.0});
    // k scales the head and body with the frame; at tiny it is 64 / 58 ≈ 1.10.
    const qreal k = radius / 58;
    shapes.push_back({Circle(centre + QPointF(0, -15 * k), 16 * k), Qt::white});
    QPainterPath body;
    body.moveTo(centre + QPointF(-32 * k, 34 * k));
    body.cubicTo(centre + QPointF(-32 * k, 6 * k), centre + QPointF(32 * k, 6 * k), centre + QPointF(32 * k, 34 * k));
    // The first curve arches the shoulders up to 6k; the second closes the body along a lower edge
    // that dips to 46k.
    body.cubicTo(centre + QPointF(20 * k, 46 * k), centre + QPointF(-20 * k, 46 * k), centre + QPointF(-32 * k, 34 * k));
    body.closeSubpath();
    shapes.push_back({body, Qt::white});
    return shapes;
}

QImage AppIcon(int size)
{
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 256 grid is scaled down to the image: at 32 the factor is 0.125. The round caps and
    // joins match the SVG's stroke-linejoin.
    p.scale(size / 256.0, size / 256.0);
    for (const IconShape& shape : AppIconShapes(size)) {
        p.setPen(shape.strokeWidth > 0 ? QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                       : QPen(Qt::NoPen));
        p.setBrush(shape.fill);
        p.drawPath(shape.path);
    }
    return image;
}

QString SvgNumber(qreal v)
{
    // Rounds to hundredths, and 'g' with 8 digits drops trailing zeros: 29.3333 is written as
    // "29.33" and 34.5 as "34.5".
    return QString::number(qRound(v * 100) / 100.0, 'g', 8);
}

QString SvgColor(const QColor& c, const char* what)
{
    QString text = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(what), c.name(QColor::HexRgb));
    // Opacity is written only for colours that are not opaque: the shadow's alpha 46 becomes
    // "0.18". A transparent stroke is never reached, because strokes are written only when
    // strokeWidth > 0.
    if (c.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(what), SvgNumber(c.alphaF()));
    return text;
}

QString SvgPath(const QPainterPath& path)
{
    QString d;
    // A QPainterPath stores a cubic as a CurveTo element followed by two data elements (second
    // control point and end point). That is why the two following elements are read here and `i`
    // skips past them.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2").arg(SvgNumber(e.x), SvgNumber(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2").arg(SvgNumber(e.x), SvgNumber(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(SvgNumber(e.x), SvgNumber(e.y), SvgNumber(c2.x), SvgNumber(c2.y), SvgNumber(to.x),
                          SvgNumber(to.y));
            i += 2;
        }
    }
    // closeSubpath already adds the line back to the start, so a single Z closes the path.
    return d + QLatin1Char('Z');
}

bool SaveAppIconSvg(const QString& path)
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                                 "viewBox=\"0 0 256 256\">\n");
    // The SVG takes the shapes at 256, so it matches the largest PNG, not the simplified small
    // ones.
    for (const IconShape& shape : AppIconShapes(256)) {
        svg += QStringLiteral("  <path d=\"%1\"").arg(SvgPath(shape.path)) + SvgColor(shape.fill, "fill");
        if (shape.strokeWidth > 0)
            svg += SvgColor(shape.stroke, "stroke") +
                   QStringLiteral(" stroke-width=\"%1\" stroke-linejoin=\"round\"").arg(SvgNumber(shape.strokeWidth));
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    QFile file(path);
    // A file that cannot be opened and a write that fails are reported alike.
    if (!file.open(QIODevice::WriteOnly) || file.write(svg.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes the icon into the icon theme's folders below `themeDir`.
bool SaveAppIcon(const QString& themeDir)
{
    bool ok = true;
    // Each size goes into the theme's own folder, such as hicolor/48x48/apps. `ok &=` lets every
    // size be tried even after a failure.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        QDir().mkpath(dir);
        ok &= Save(AppIcon(size), dir, "almarin");
    }
    QDir().mkpath(themeDir + QStringLiteral("/scalable/apps"));
    ok &= SaveAppIconSvg(themeDir + QStringLiteral("/scalable/apps/almarin.svg"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // QFont and the drawText calls need a QGuiApplication to exist.
    QGuiApplication app(argc, argv);
    // The folder is taken from the first argument, else data/pictures relative to the working
    // folder.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data/pictures");
    QDir().mkpath(dir);
    bool ok = true;

    ok &= Save(Icon([](QPainter& p) {
        Sheet(p, QRectF(3, 4, 26, 25), Accent);
        Grid(p, QRectF(5, 12, 22, 15), 4, 3, Ink, 3.5);
    }), dir, "view1");
    ok &= Save(Icon([](QPainter& p) {
        Sheet(p, QRectF(3, 4, 26, 25), Sky);
        Grid(p, QRectF(4, 11, 24, 17), 7, 5, Ink, 2);
    }), dir, "view2");
    ok &= Save(Icon([](QPainter& p) {
        Sheet(p, QRectF(5, 4, 22, 25), Leaf);
        // Fonts are chosen by name and sized in pixels, so the drawn digit does not depend on the
        // screen's resolution.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Ink);
        p.drawText(QRectF(5, 11, 22, 17), Qt::AlignCenter, QStringLiteral("7"));
    }), dir, "view3");
    ok &= Save(Icon([](QPainter& p) { Person(p, QPointF(13, 16), 1.1, Sky); Badge(p, QPointF(23, 23), Leaf, Plus); }),
               dir, "add");
    ok &= Save(Icon([](QPainter& p) {
        Person(p, QPointF(12, 16), 1.1, Sky);
        p.setPen(QPen(Gold.darker(130), 1));
        p.setBrush(Gold);
        // The pencil's tip is at the lower left (17, 28), and its shaft runs up to the upper right
        // over the person's shoulder.
        QPolygonF pencil{QPointF(17, 28), QPointF(18.5, 23), QPointF(28, 13.5), QPointF(31, 16.5), QPointF(21.5, 26)};
        p.drawPolygon(pencil);
    }), dir, "edit");
    ok &= Save(Icon([](QPainter& p) { Person(p, QPointF(13, 16), 1.1, Sky); Badge(p, QPointF(23, 23), Accent, Minus); }),
               dir, "del");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
        p.setPen(QPen(Ink, 2));
        p.setBrush(QColor(210, 230, 250));
        p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
    }), dir, "find");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Sky);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 5, 14, 9));
        p.setBrush(QColor(220, 224, 230));
        p.drawRect(QRectF(8, 18, 16, 10));
    }), dir, "save");
    ok &= Save(Icon([](QPainter& p) { Printer(p); }), dir, "print");
    ok &= Save(Icon([](QPainter& p) {
        Printer(p);
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(210, 210, 215));
        p.drawEllipse(QPointF(24, 24), 6, 6);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(24, 24), 2.2, 2.2);
    }), dir, "prints");
    ok &= Save(Icon([](QPainter& p) {
        Sheet(p, QRectF(5, 3, 22, 27), QColor(150, 160, 175));
        p.setPen(QPen(Ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(14, 17), 5.5, 5.5);
        p.drawLine(QPointF(18, 21), QPointF(23, 26));
    }), dir, "preview");
    ok &= Save(Icon([](QPainter& p) {
        Sheet(p, QRectF(3, 3, 19, 24), QColor(150, 160, 175));
        // A custom glyph for the badge: a downward arrow, with its shaft and two barbs meeting at
        // (0, 4).
        Badge(p, QPointF(23, 23), Leaf, [](QPainter& q) {
            q.drawLine(QPointF(0, -4.5), QPointF(0, 3.5));
            q.drawLine(QPointF(-3.5, 0.5), QPointF(0, 4));
            q.drawLine(QPointF(3.5, 0.5), QPointF(0, 4));
        });
    }), dir, "import");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Sky, 1.8));
        p.setBrush(QColor(220, 234, 250));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 5, 12);
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.drawLine(QPointF(6, 10), QPointF(26, 10));
        p.drawLine(QPointF(6, 22), QPointF(26, 22));
    }), dir, "lang");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 120, 140));
        // Eight teeth, 45 degrees apart, are each drawn at the top of an origin moved to the
        // centre. Save/restore resets the turn before the next tooth.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45);
            p.drawRoundedRect(QRectF(-3, -13, 6, 7), 1.5, 1.5);
            p.restore();
        }
        p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(16, 16), 4, 4);
    }), dir, "tune");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Sky);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(19);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
    }), dir, "help");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Accent);
        p.drawPolygon(QPolygonF{QPointF(3, 15), QPointF(16, 4), QPointF(29, 15)});
        p.setBrush(Paper);
        p.drawRect(QRectF(7, 15, 18, 13));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(14, 20, 5, 8));
    }), dir, "home");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(3, 8, 26, 17));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{QPointF(3, 8), QPointF(16, 18), QPointF(29, 8)});
    }), dir, "letter");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Leaf);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13, 4, 11), 1.5, 1.5);
    }), dir, "about");
    ok &= Save(Icon([](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(5, 3, 15, 26));
        p.setPen(QPen(Accent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(14, 16), QPointF(29, 16));
        p.drawPolyline(QPolygonF{QPointF(24, 11), QPointF(29, 16), QPointF(24, 21)});
    }), dir, "exit");

    // Tool bar texture: a soft paper grain that tiles without seams.
    {
        QImage bar(64, 64, QImage::Format_RGB32);
        // The fixed seed gives the same grain on every run, so redrawing leaves the picture
        // unchanged.
        QRandomGenerator random(20101);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The sine spans one period over the 64 rows and the cosine two periods over the
                // 64 columns, so the left and right edges, and the top and bottom, match when
                // tiled. `wave` lies between -10 and 10.
                const int wave = int(6 * std::sin(2 * M_PI * y / 64.0) + 4 * std::cos(2 * M_PI * x / 32.0));
                // bounded(9) gives 0 to 8, so the grain ranges from -4 to 4.
                const int grain = int(random.bounded(9)) - 4;
                const int v = 226 + wave / 2 + grain;
                // `v` stays within 226 ± 5 ± 4, and blue is lifted by 6 and red lowered by 6 for a
                // faintly cool tint.
                bar.setPixel(x, y, qRgb(v - 6, v - 1, v + 6 > 255 ? 255 : v + 6));
            }
        ok &= Save(bar, dir, "bar");
    }

    // Clock face of the about window: a light dial on a dark ground, so that
    // the window's white version line and the yellow second hand show.
    {
        // No alpha channel is needed because the gradient fills every pixel before anything else
        // is drawn.
        QImage clock(120, 120, QImage::Format_RGB888);
        QPainter p(&clock);
        QLinearGradient ground(QPointF(0, 0), QPointF(0, 120));
        ground.setColorAt(0, QColor(40, 56, 94));
        ground.setColorAt(1, QColor(20, 28, 52));
        p.fillRect(clock.rect(), ground);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(60, 60), 56);
        glow.setColorAt(0, QColor(255, 252, 244));
        glow.setColorAt(0.7, QColor(234, 223, 200));
        glow.setColorAt(1, QColor(196, 176, 138));
        p.setPen(QPen(QColor(110, 80, 44), 2.5));
        p.setBrush(glow);
        p.drawEllipse(QPointF(60, 60), 56, 56);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(QColor(96, 74, 44));
        for (int h = 1; h <= 12; ++h) {
            // Angles run clockwise from the top: h = 12 gives a = π/2 - 2π, so cos 0 and sin 1 put
            // it at the top, and h = 3 gives a = 0, at the right. The digits sit on radius 39,
            // inside the 56 dial.
            const double a = M_PI / 2 - h * M_PI / 6;
            const QPointF c(60 + 39 * std::cos(a), 60 - 39 * std::sin(a));
            p.drawText(QRectF(c.x() - 8, c.y() - 6, 16, 12), Qt::AlignCenter, QString::number(h));
        }
        p.end();
        ok &= Save(clock, dir, "clock");
    }

    // The application icon goes beside the pictures' folder, laid out as the
    // icon theme wants it: data/icons/hicolor for data/pictures.
    ok &= SaveAppIcon(QDir::cleanPath(dir + QStringLiteral("/../icons/hicolor")));

    // A contact sheet of everything drawn, four times enlarged, to look at.
    if (argc > 2) {
        // Every PNG in the folder is taken in name order, including the bar and the clock, each
        // scaled into a 128 box in a slot 140 wide.
        const QStringList names = QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QImage sheet(names.size() * 140, 140, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        int x = 0;
        for (const QString& name : names) {
            const QImage image(dir + QLatin1Char('/') + name);
            p.drawImage(QRect(x + 6, 6, 128, 128), image);
            x += 140;
        }
        p.end();
        sheet.save(QString::fromLocal8Bit(argv[2]));
    }
    // The exit code is 1 if any picture or icon file could not be written.
    return ok ? 0 : 1;
}
