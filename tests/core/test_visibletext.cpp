// Texts cut to what can be seen before they are drawn: the cut text draws
// the very pixels of the whole text, never splits a character, and a text of
// any length or kind reaches the text engine bounded.

#include "eventmain/pages/pagepainter.h"
#include "eventmain/pages/visibletext.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QGuiApplication>

using namespace almarin;
using namespace almarin::test;

namespace {

QString Repeated(const QString& piece, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text;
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
// picture of `size` that is also the clip.
QImage Drawn(const QString& text, const QFont& font, QSize size, int x)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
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

} // namespace

class TestVisibleText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever the text, the font and where it starts, the cut text draws the
    // pixels of the whole text; a text many times wider than the page is cut
    // to a few times the page's width at most.
    void cutTextDrawsTheWholeTextsPixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("x");
        const QString words = Repeated(QStringLiteral("Bartholomew Ignatius "), 4000);
        QTest::newRow("words") << words << 19 << false << 0;
        QTest::newRow("words, italic") << words << 19 << true << 0;
        QTest::newRow("words from the middle") << words << 19 << false << 350;
        QTest::newRow("words from left of the page") << words << 19 << false << -900;
        QTest::newRow("words, 2 pixels") << words << 2 << false << 0;
        QTest::newRow("words, 150 pixels") << words << 150 << false << 0;
        QTest::newRow("narrow glyphs, 3 pixels") << Repeated(QStringLiteral("il.,|'!:"), 30000) << 3 << false << 0;
        QTest::newRow("kerning pairs") << Repeated(QStringLiteral("AVAWAVATAYToTaVaWaLTPA"), 4000) << 23 << true << 5;
        QTest::newRow("combining marks") << Repeated(QString::fromUtf8("e\u0301a\u0308o\u0303\u0323 "), 4000) << 19 << false
                                         << 0;
        QTest::newRow("letters beyond the first plane")
            << Repeated(QString::fromUtf8("\U0001D400\U0001D401b\U0001D402"), 4000) << 19 << false << 0;
        QTest::newRow("Cyrillic and Greek") << Repeated(QString::fromUtf8("Жёлудь Ωμέγα "), 4000) << 19 << false << 0;
        QTest::newRow("NUL characters") << QString(20000, QChar(0)) << 19 << false << 0;
        QTest::newRow("blanks and tabs") << Repeated(QStringLiteral("a \t  b\u00a0 "), 4000) << 19 << false << 0;
    }
    void cutTextDrawsTheWholeTextsPixels()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, italic);
        QFETCH(int, x);
        const QFont font = PageFont(pixels, italic);
        const QSize size(700, pixels * 2 + 8);
        QImage device(1, 1, QImage::Format_RGB32);
        const qsizetype length = VisibleTextLength(text, font, &device, 700 - x);
        QVERIFY2(length < text.size() / 2, qPrintable(QString::number(length)));
        QCOMPARE(Drawn(text.first(length), font, size, x), Drawn(text, font, size, x));
    }

    // The cut falls between whole characters: never between the halves of a
    // surrogate pair, never before a combining mark or after a joiner. The
    // first character sets where the pairs stand, so one of the two texts
    // has a pair straddling any cut.
    void cutNeverSplitsACharacter_data()
    {
        QTest::addColumn<QString>("text");
        const QString pairs = Repeated(QString::fromUtf8("\U0001D400"), 3000);
        QTest::newRow("pairs") << pairs;
        QTest::newRow("pairs after one letter") << QStringLiteral("a") + pairs;
        const QString marks = Repeated(QString::fromUtf8("a\u0301\u0302\u0303\u0323\u0324"), 3000);
        QTest::newRow("marks") << marks;
        for (int shift = 1; shift < 6; ++shift)
            QTest::newRow(qPrintable(QStringLiteral("marks after %1 letters").arg(shift)))
                << QString(shift, QLatin1Char('a')) + marks;
        const QString joined = Repeated(QString::fromUtf8("x\u200d\U0001D401 "), 3000);
        QTest::newRow("joiners") << joined;
        QTest::newRow("joiners after one letter") << QStringLiteral("b") + joined;
    }
    void cutNeverSplitsACharacter()
    {
        QFETCH(QString, text);
        QImage device(1, 1, QImage::Format_RGB32);
        for (int width : {100, 333, 700, 1001}) {
            const qsizetype length = VisibleTextLength(text, PageFont(19), &device, width);
            QVERIFY(length < text.size());
            QVERIFY2(!text[length].isLowSurrogate(), qPrintable(QString::number(width)));
            QVERIFY2(!IsMark(text[length]), qPrintable(QString::number(width)));
            QVERIFY(text[length - 1] != QChar(0x200d));
            QCOMPARE(Drawn(text.first(length), PageFont(19), QSize(width, 48), 0),
                     Drawn(text, PageFont(19), QSize(width, 48), 0));
        }
    }

    // Texts that are not simply left to right, or whose characters have no
    // width, are drawn whole up to a bound and cut there. A painter that
    // takes the direction from the text cuts by the width when the first
    // letter that sets the direction is left to right.
    void otherTextsAreOnlyBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<qsizetype>("length");  // -1: as cut left to right, shorter than the text
        const auto ltr = Qt::LeftToRight;
        const auto rtl = Qt::RightToLeft;
        const auto automatic = Qt::LayoutDirectionAuto;
        const QString hebrew = Repeated(QString::fromUtf8("שלום עולם "), 5000);
        const QString latin = Repeated("Bartholomew ", 5000);
        QTest::newRow("right to left, short") << hebrew << ltr << hebrew.size();
        QTest::newRow("a right-to-left word in a Latin name")
            << QStringLiteral("Anna ") + QString::fromUtf8("שלום ") + latin << ltr << qsizetype(5 + 5 + 5004);
        QTest::newRow("an embedding control") << QString::fromUtf8("\u202a") + latin << ltr << qsizetype(5005);
        QTest::newRow("right to left, long") << Repeated(hebrew, 200000) << ltr << MaxDrawnText;
        QTest::newRow("a right-to-left painter") << latin << rtl << qsizetype(5004);
        QTest::newRow("combining marks alone") << QString(100000, QChar(0x301)) << ltr << MaxDrawnText;
        QTest::newRow("right to left, cut in a pair")
            << QString::fromUtf8("ש") + Repeated(QString::fromUtf8("\U0001D400"), 100000) << ltr << MaxDrawnText - 1;
        QTest::newRow("direction from the text, Latin") << latin << automatic << qsizetype(-1);
        QTest::newRow("direction from the text, digits then Latin")
            << QString(3000, QLatin1Char('7')) + latin << automatic << qsizetype(-1);
        QTest::newRow("direction from the text, digits then Hebrew")
            << QString(3000, QLatin1Char('7')) + hebrew << automatic << qsizetype(3000 + hebrew.size());
        QTest::newRow("direction from the text, digits only")
            << QString(100000, QLatin1Char('7')) << automatic << MaxDrawnText;
    }
    void otherTextsAreOnlyBounded()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(qsizetype, length);
        QImage device(1, 1, QImage::Format_RGB32);
        const qsizetype cut = VisibleTextLength(text, PageFont(19), &device, 700, direction);
        if (length >= 0) {
            QCOMPARE(cut, length);
        } else {
            QVERIFY(cut < text.size());
            QCOMPARE(cut, VisibleTextLength(text, PageFont(19), &device, 700, Qt::LeftToRight));
        }
    }

    // A text of millions of characters is cut to about what fits the width.
    void hugeTextsAreCutToTheWidth()
    {
        QImage device(1, 1, QImage::Format_RGB32);
        for (QChar c : {QChar(u'a'), QChar(0)}) {
            const QString huge(3000000, c);
            const qsizetype length = VisibleTextLength(huge, PageFont(19), &device, 700);
            QVERIFY2(length > 700 / 19 && length < 1000, qPrintable(QString::number(length)));
        }
    }

    void drawableTextIsBounded()
    {
        QCOMPARE(DrawableText(u"Anna").size(), 4);
        QCOMPARE(DrawableText(QString(MaxDrawnText + 5, QLatin1Char('a'))).size(), MaxDrawnText);
        const QString pairs = QStringLiteral("a") + Repeated(QString::fromUtf8("\U0001D400"), MaxDrawnText);
        QCOMPARE(DrawableText(pairs).size(), MaxDrawnText - 1);
    }

    // The page painter cuts by the part of the page being drawn, and draws
    // the same pixels with and without the kept text pictures.
    void pagePainterDrawsTheWholeTextsPixels_data()
    {
        QTest::addColumn<bool>("stamps");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("x");
        QTest::newRow("drawn") << false << QRect(0, 0, 700, 60) << 0;
        QTest::newRow("stamped") << true << QRect(0, 0, 700, 60) << 0;
        QTest::newRow("drawn, a part") << false << QRect(100, 0, 200, 60) << 40;
        QTest::newRow("stamped, a part") << true << QRect(100, 0, 200, 60) << 40;
        QTest::newRow("drawn, from the middle") << false << QRect(0, 0, 700, 60) << 500;
    }
    void pagePainterDrawsTheWholeTextsPixels()
    {
        QFETCH(bool, stamps);
        QFETCH(QRect, area);
        QFETCH(int, x);
        PageWorld w(QDate(2026, 1, 1));
        const QString name = Repeated(QStringLiteral("Bartholomew Ignatius "), 3000);
        QImage page(700, 60, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            PagePainter pp(painter, page.rect(), area, w.settings, stamps ? &w.caches : nullptr);
            pp.applySlot(5);
            pp.setSize(19);
            pp.text(x, 2, name);
            pp.text(x, 30, QStringView(name));
        }
        QImage whole(700, 60, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setClipRect(area);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(PageFont(19));
            painter.setPen(SlotColor[5]);
            painter.drawText(QPoint(x, 2 + QFontMetrics(PageFont(19)).ascent()), name);
            painter.drawText(QPoint(x, 30 + QFontMetrics(PageFont(19)).ascent()), name);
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
