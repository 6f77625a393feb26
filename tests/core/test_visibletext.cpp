// Texts cut to what can be seen before they are drawn: the cut text draws
// the very pixels of the whole text in either paragraph direction, never
// splits a character, and a text of any length or kind reaches the text
// engine bounded.

#include "core/pages/pagepainter.h"
#include "core/pages/visibletext.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRandomGenerator>

using namespace almarin;
using namespace almarin::test;

namespace {

QString Repeated(const QString& piece, qsizetype length)
{
    return piece.repeated(length / piece.size() + 1).first(length);
}

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QFont PageFont(int pixels, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setPixelSize(pixels);
    return font;
}

// The text drawn as a page draws it, its top-left corner at (x, 2) in a white
// picture of `size` that is also the clip, in a paragraph of `direction`.
QImage Drawn(const QString& text, const QFont& font, QSize size, int x,
             Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    painter.setClipRect(image.rect());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(SlotColor[5]);
    painter.drawText(QPoint(x, 2 + QFontMetrics(font).ascent()), text);
    return image;
}

bool IsMark(QChar c)
{
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
        || c.category() == QChar::Mark_Enclosing;
}

// What is drawn for `text` cut for the width: the cut text, or the whole.
QString Kept(const QString& text, const QFont& font, int width, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QImage device(1, 1, QImage::Format_RGB32);
    return VisibleText(text, font, &device, width, direction).value_or(text);
}

const auto LTR = Qt::LeftToRight;
const auto RTL = Qt::RightToLeft;
const auto AUTO = Qt::LayoutDirectionAuto;

} // namespace

class TestVisibleText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever the text, the font, the paragraph's direction and where the
    // text starts, the cut text draws the pixels of the whole text; a text
    // many times wider than the page is cut to a few times the page's width.
    void cutTextDrawsTheWholeTextsPixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("x");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QString words = Repeated(QStringLiteral("Bartholomew Ignatius "), 20000);
        QTest::newRow("words") << words << 19 << false << 0 << LTR;
        QTest::newRow("words, italic") << words << 19 << true << 0 << LTR;
        QTest::newRow("words from the middle") << words << 19 << false << 350 << LTR;
        QTest::newRow("words from left of the page") << words << 19 << false << -900 << LTR;
        QTest::newRow("words, 2 pixels") << words << 2 << false << 0 << LTR;
        QTest::newRow("words, 150 pixels") << words << 150 << false << 0 << LTR;
        QTest::newRow("narrow glyphs, 3 pixels") << Repeated(QStringLiteral("il.,|'!:"), 60000) << 3 << false << 0
                                                 << LTR;
        QTest::newRow("kerning pairs") << Repeated(QStringLiteral("AVAWAVATAYToTaVaWaLTPA"), 20000) << 23 << true << 5
                                       << LTR;
        QTest::newRow("combining marks") << Repeated(U("e\u0301a\u0308o\u0303\u0323 "), 20000) << 19 << false << 0
                                         << LTR;
        QTest::newRow("letters beyond the first plane") << Repeated(U("\U0001D400\U0001D401b\U0001D402"), 20000)
                                                        << 19 << false << 0 << LTR;
        QTest::newRow("Cyrillic and Greek") << Repeated(U("Жёлудь Ωμέγα "), 20000) << 19 << false << 0 << LTR;
        QTest::newRow("NUL characters") << QString(20000, QChar(0)) << 19 << false << 0 << LTR;
        QTest::newRow("blanks and tabs") << Repeated(QStringLiteral("a \t  b\u00a0 "), 20000) << 19 << false << 0
                                         << LTR;
        QTest::newRow("digits and blanks first") << QString(5000, QLatin1Char('7')) + QString(5000, QLatin1Char(' '))
                + words << 19 << false << 0 << LTR;

        // A right-to-left text in a left-to-right paragraph shows its end.
        const QString hebrew = Repeated(U("שלום עולם, "), 20000);
        const QString arabic = Repeated(U("مرحبا بالعالم "), 20000);
        QTest::newRow("Hebrew") << hebrew << 19 << false << 0 << LTR;
        QTest::newRow("Hebrew from the middle") << hebrew << 19 << false << 420 << LTR;
        QTest::newRow("Hebrew from left of the page") << hebrew << 19 << false << -700 << LTR;
        QTest::newRow("Arabic, joined letters") << arabic << 19 << false << 0 << LTR;
        QTest::newRow("Arabic and a number at the end") << arabic + QStringLiteral("1990-2026.") << 19 << false << 0
                                                        << LTR;
        QTest::newRow("Hebrew, a number and a sign at the end") << hebrew + QStringLiteral(" 12,5%") << 19 << false
                                                                << 0 << LTR;
        QTest::newRow("Hebrew, a number and many signs at the end")
            << hebrew + QStringLiteral(" 12") + QString(40, QLatin1Char('%')) << 19 << false << 0 << LTR;
        QTest::newRow("Hebrew with numbers") << Repeated(U("דוד 12 מ-3 "), 20000) << 19 << false << 0 << LTR;
        QTest::newRow("Arabic with its own digits") << Repeated(U("سنة ١٩٩٠ و "), 20000) << 19 << false << 0 << LTR;
        QTest::newRow("a Latin name, then Hebrew") << QStringLiteral("Anna Maria ") + hebrew << 19 << false << 0
                                                   << LTR;
        QTest::newRow("a Latin name, Hebrew, Latin") << QStringLiteral("Anna ") + hebrew + words << 19 << false << 0
                                                     << LTR;
        QTest::newRow("a Hebrew word in Latin words") << QStringLiteral("Anna ") + U("שלום (כהן) ") + words << 19
                                                      << false << 0 << LTR;
        QTest::newRow("Hebrew words among Latin ones") << Repeated(U("Anna שלום Bob עולם 12 "), 20000) << 19 << false
                                                       << 0 << LTR;
        QTest::newRow("Hebrew, Latin far after") << hebrew.first(30000) + words << 19 << false << 0 << LTR;
        QTest::newRow("digits first, then Hebrew") << QString(3000, QLatin1Char('7')) + hebrew << 19 << false << 0
                                                   << LTR;
        QTest::newRow("Hebrew, then blanks") << hebrew.first(500) + QString(50000, QLatin1Char(' ')) + QStringLiteral("x")
                                             << 19 << false << 0 << LTR;

        // A right-to-left paragraph shows the end of the text; a left-to-right
        // run there shows its start.
        QTest::newRow("right to left: Hebrew") << hebrew << 19 << false << 0 << RTL;
        QTest::newRow("right to left: Hebrew from the middle") << hebrew << 19 << false << 420 << RTL;
        QTest::newRow("right to left: Arabic") << arabic << 19 << false << 0 << RTL;
        QTest::newRow("right to left: Latin") << words << 19 << false << 0 << RTL;
        QTest::newRow("right to left: Latin ending in signs") << words + QStringLiteral("(Jr.)...") << 19 << false
                                                              << 0 << RTL;
        QTest::newRow("right to left: Latin from left of the page") << words << 19 << false << -500 << RTL;
        QTest::newRow("right to left: Hebrew, then Latin") << U("שלום ") + words << 19 << false << 0 << RTL;
        QTest::newRow("right to left: Latin, then Hebrew") << words + U(" שלום") << 19 << false << 0 << RTL;
        QTest::newRow("right to left: Latin, then Hebrew and a number")
            << words + U(" שלום 1990") << 19 << false << 0 << RTL;
        QTest::newRow("right to left: mixed words") << Repeated(U("Anna שלום Bob עולם 12 "), 20000) << 19 << false
                                                    << 0 << RTL;
        QTest::newRow("right to left: numbers in Latin") << Repeated(QStringLiteral("Anna 12 Bob 3.5 "), 20000) << 19
                                                         << false << 0 << RTL;
        QTest::newRow("right to left: combining marks") << Repeated(U("e\u0301a\u0308o\u0303\u0323 "), 20000) << 19
                                                        << false << 0 << RTL;

        // A paragraph that takes its direction from the text.
        QTest::newRow("from the text: Latin") << words << 19 << false << 0 << AUTO;
        QTest::newRow("from the text: Hebrew") << hebrew << 19 << false << 0 << AUTO;
        QTest::newRow("from the text: digits, then Hebrew") << QString(3000, QLatin1Char('7')) + hebrew << 19 << false
                                                            << 0 << AUTO;
    }
    void cutTextDrawsTheWholeTextsPixels()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, italic);
        QFETCH(int, x);
        QFETCH(Qt::LayoutDirection, direction);
        const QFont font = PageFont(pixels, italic);
        const QSize size(700, pixels * 2 + 8);
        const QString kept = Kept(text, font, 700 - x, direction);
        QVERIFY2(kept.size() < 6000, qPrintable(QString::number(kept.size())));
        const QImage whole = Drawn(text, font, size, x, direction);
        QVERIFY(whole != Drawn(QString(), font, size, x, direction));
        QCOMPARE(Drawn(kept, font, size, x, direction), whole);
    }

    // Texts made at random of words in both directions, numbers of both
    // kinds, signs, blanks and marks, far wider than the page: the cut text
    // draws the whole text's pixels.
    void mixedTextsDrawTheWholeTextsPixels_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 24; ++seed) {
            QTest::newRow(qPrintable(QStringLiteral("left to right %1").arg(seed))) << LTR << seed;
            QTest::newRow(qPrintable(QStringLiteral("right to left %1").arg(seed))) << RTL << seed;
        }
    }
    void mixedTextsDrawTheWholeTextsPixels()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(quint32, seed);
        static const QStringList pieces = {
            QStringLiteral("Anna"), QStringLiteral("Wolfeschlegel"), U("Жёлудь"), U("שלום"), U("עולם"),
            U("مرحبا"), U("بالعالم"), QStringLiteral("1990"), QStringLiteral("3.5"), QStringLiteral("12,5%"),
            QStringLiteral("$7"), U("١٩٩٠"), QStringLiteral("-"), QStringLiteral("("), QStringLiteral(")"),
            QStringLiteral("."), QStringLiteral(", "), QStringLiteral(" "), QStringLiteral("  "), U("e\u0301"),
            U("\u05b8"), U("\u200f"), U("\u200e"), QStringLiteral("/"), QStringLiteral(":")};
        QRandomGenerator random(seed);
        // Long stretches of one kind now and then, so the edge falls inside runs.
        QString text;
        while (text.size() < 20000) {
            const QString& piece = pieces[random.bounded(int(pieces.size()))];
            const int times = random.bounded(8) == 0 ? random.bounded(1, 1500) : 1;
            for (int k = 0; k < times; ++k)
                text += piece + (random.bounded(3) == 0 ? QString() : QStringLiteral(" "));
        }
        const QFont font = PageFont(15);
        for (int x : {0, 333}) {
            const QString kept = Kept(text, font, 600 - x, direction);
            QVERIFY(kept.size() <= text.size() + 2);
            QCOMPARE(Drawn(kept, font, QSize(600, 40), x, direction), Drawn(text, font, QSize(600, 40), x, direction));
        }
    }

    // The cut falls between whole characters: never between the halves of a
    // surrogate pair, never before a combining mark or after a joiner. The
    // first character sets where the pairs stand, so one of the two texts
    // has a pair straddling any cut.
    void cutNeverSplitsACharacter_data()
    {
        QTest::addColumn<QString>("text");
        const QString pairs = Repeated(U("\U0001D400"), 3000);
        QTest::newRow("pairs") << pairs;
        QTest::newRow("pairs after one letter") << QStringLiteral("a") + pairs;
        const QString marks = Repeated(U("a\u0301\u0302\u0303\u0323\u0324"), 3000);
        QTest::newRow("marks") << marks;
        for (int shift = 1; shift < 6; ++shift)
            QTest::newRow(qPrintable(QStringLiteral("marks after %1 letters").arg(shift)))
                << QString(shift, QLatin1Char('a')) + marks;
        const QString joined = Repeated(U("x\u200d\U0001D401 "), 3000);
        QTest::newRow("joiners") << joined;
        QTest::newRow("joiners after one letter") << QStringLiteral("b") + joined;
    }
    void cutNeverSplitsACharacter()
    {
        QFETCH(QString, text);
        for (int width : {100, 333, 700, 1001}) {
            const QString kept = Kept(text, PageFont(19), width);
            const qsizetype length = kept.size();
            QVERIFY(length < text.size());
            QVERIFY(text.startsWith(kept));
            QVERIFY2(!text[length].isLowSurrogate(), qPrintable(QString::number(width)));
            QVERIFY2(!IsMark(text[length]), qPrintable(QString::number(width)));
            QVERIFY(text[length - 1] != QChar(0x200d));
            QCOMPARE(Drawn(kept, PageFont(19), QSize(width, 48), 0), Drawn(text, PageFont(19), QSize(width, 48), 0));
        }
    }

    // Texts of millions of characters are cut to about what fits the width,
    // in either direction.
    void hugeTextsAreCutToTheWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("letters") << QString(3000000, QLatin1Char('a')) << LTR;
        QTest::newRow("Hebrew") << Repeated(U("שלום "), 3000000) << LTR;
        QTest::newRow("a Latin name, then Hebrew") << QStringLiteral("Anna ") + Repeated(U("שלום "), 3000000) << LTR;
        QTest::newRow("right to left: Hebrew") << Repeated(U("שלום "), 3000000) << RTL;
        QTest::newRow("right to left: Latin") << QString(3000000, QLatin1Char('a')) << RTL;
        QTest::newRow("right to left: Latin and a Hebrew word")
            << QString(3000000, QLatin1Char('a')) + U(" שלום") << RTL;
    }
    void hugeTextsAreCutToTheWidth()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        const qsizetype length = Kept(text, PageFont(19), 700, direction).size();
        QVERIFY2(length > 700 / 19 && length < 1000, qPrintable(QString::number(length)));
    }

    // Texts whose order the cut does not follow, or whose characters have
    // no width, are bounded at the end that shows.
    void otherTextsAreBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("start");  // the start of the text is kept, else its end
        const QString latin = Repeated(QStringLiteral("Bartholomew "), 3000000);
        QTest::newRow("combining marks alone") << QString(3000000, QChar(0x301)) << LTR << true;
        QTest::newRow("an embedding control") << U("\u202b") + latin << LTR << true;
        QTest::newRow("an isolate control far in") << latin + U("\u2067") << RTL << false;
        QTest::newRow("right to left: digits only") << QString(3000000, QLatin1Char('7')) << RTL << false;
        QTest::newRow("a Hebrew word, then digits")
            << U("שלום ") + QString(3000000, QLatin1Char('7')) << LTR << true;
    }
    void otherTextsAreBounded()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, start);
        const QString kept = Kept(text, PageFont(19), 700, direction);
        QVERIFY2(kept.size() <= MaxDrawnText, qPrintable(QString::number(kept.size())));
        QVERIFY(kept.size() >= MaxDrawnText - 1);
        QVERIFY(start ? text.startsWith(kept) : text.endsWith(kept));
    }

    void shortTextsAreDrawnWhole()
    {
        QImage device(1, 1, QImage::Format_RGB32);
        for (auto direction : {LTR, RTL, AUTO}) {
            QVERIFY(!VisibleText(QString(ShortText, QLatin1Char('W')), PageFont(19), &device, 10, direction));
            QVERIFY(!VisibleText(QString(300, QLatin1Char('i')), PageFont(19), &device, 10000, direction));
        }
    }

    void drawableTextIsBounded()
    {
        QCOMPARE(DrawableText(u"Anna").size(), 4);
        QCOMPARE(DrawableText(QString(MaxDrawnText + 5, QLatin1Char('a'))).size(), MaxDrawnText);
        const QString pairs = QStringLiteral("a") + Repeated(U("\U0001D400"), MaxDrawnText);
        QCOMPARE(DrawableText(pairs).size(), MaxDrawnText - 1);
    }

    // The page painter cuts by the part of the page being drawn and by its
    // painter's direction, and draws the same pixels with and without the
    // kept text pictures.
    void pagePainterDrawsTheWholeTextsPixels_data()
    {
        QTest::addColumn<bool>("stamps");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QString latin = Repeated(QStringLiteral("Bartholomew Ignatius "), 60000);
        const QString hebrew = Repeated(U("שלום עולם "), 60000);
        QTest::newRow("drawn") << false << QRect(0, 0, 700, 60) << 0 << latin << LTR;
        QTest::newRow("stamped") << true << QRect(0, 0, 700, 60) << 0 << latin << LTR;
        QTest::newRow("drawn, a part") << false << QRect(100, 0, 200, 60) << 40 << latin << LTR;
        QTest::newRow("stamped, a part") << true << QRect(100, 0, 200, 60) << 40 << latin << LTR;
        QTest::newRow("drawn, from the middle") << false << QRect(0, 0, 700, 60) << 500 << latin << LTR;
        QTest::newRow("Hebrew") << true << QRect(0, 0, 700, 60) << 0 << hebrew << LTR;
        QTest::newRow("Hebrew, a part") << true << QRect(100, 0, 200, 60) << 40 << hebrew << LTR;
        QTest::newRow("right to left painter") << true << QRect(0, 0, 700, 60) << 0 << latin << RTL;
        QTest::newRow("right to left painter, Hebrew") << true << QRect(0, 0, 700, 60) << 30 << hebrew << RTL;
    }
    void pagePainterDrawsTheWholeTextsPixels()
    {
        QFETCH(bool, stamps);
        QFETCH(QRect, area);
        QFETCH(int, x);
        QFETCH(QString, name);
        QFETCH(Qt::LayoutDirection, direction);
        PageWorld w(QDate(2026, 1, 1));
        const QString lead = QStringLiteral("05/05/1999   ");
        QImage page(700, 90, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            painter.setLayoutDirection(direction);
            PagePainter pp(painter, page.rect(), area, w.settings, stamps ? &w.caches : nullptr);
            pp.applySlot(5);
            pp.setSize(19);
            pp.text(x, 2, name);
            pp.text(x, 30, QStringView(name));
            pp.text(x, 58, lead, name);
        }
        QImage whole(700, 90, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setLayoutDirection(direction);
            painter.setClipRect(area);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(PageFont(19));
            painter.setPen(SlotColor[5]);
            const int ascent = QFontMetrics(PageFont(19)).ascent();
            painter.drawText(QPoint(x, 2 + ascent), name);
            painter.drawText(QPoint(x, 30 + ascent), name);
            painter.drawText(QPoint(x, 58 + ascent), lead + name);
        }
        QCOMPARE(page, whole);
    }

    // A title longer than the page's side gets no size, however long.
    void longTitlesGetNoSize()
    {
        QCOMPARE(TitleFontSize(QString(601, QLatin1Char('a')), QRect(0, 0, 600, 400)), 0);
        QCOMPARE(TitleFontSize(QString(5000000, QLatin1Char('a')), QRect(0, 0, 600, 400)), 0);
        QCOMPARE(TitleFontSize(QString(200, QLatin1Char('a')), QRect(0, 0, 600, 400)), 2);
    }
};

ALMARIN_TEST_MAIN(TestVisibleText, QGuiApplication)
#include "test_visibletext.moc"
