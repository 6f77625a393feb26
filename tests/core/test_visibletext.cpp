// Texts on the pages: names up to the bound draw the very pixels of the whole
// name in either paragraph direction; a longer one is cut to the bound at the
// end that shows, never splitting a surrogate pair.

#include "core/pages/pagepainter.h"
#include "core/pages/photocache.h"
#include "core/pages/photofolder.h"
#include "core/pages/visibletext.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "pagefixture.h"
#include "testfiles.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>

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

QFont PageFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setPixelSize(pixels);
    return font;
}

const auto LTR = Qt::LeftToRight;
const auto RTL = Qt::RightToLeft;
const auto AUTO = Qt::LayoutDirectionAuto;

const QString Lead = QStringLiteral("05/05/1999   ");

// A page of 700 x 90 with `name` drawn three times by the page painter in slot
// 5 at 19 pixels: as a text, as a view and after a date lead. A painter's
// direction is automatic unless set: the paragraph takes the text's.
QImage DrawnByPainter(const QString& name, Qt::LayoutDirection direction, bool stamps, QRect area, int x)
{
    PageWorld w(QDate(2026, 1, 1));
    QImage page(700, 90, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setLayoutDirection(direction);
    PagePainter pp(painter, page.rect(), area, w.settings, stamps ? &w.caches : nullptr);
    pp.applySlot(5);
    pp.setSize(19);
    pp.text(x, 2, name);
    pp.text(x, 30, QStringView(name));
    pp.text(x, 58, Lead, name);
    return page;
}

// The same page with the texts drawn whole as a page draws a text, from a
// stamp when `stamps` and one is kept for the text, else directly: `name` on
// the first two lines, the lead and `rest` on the third.
QImage DrawnWhole(const QString& name, const QString& rest, Qt::LayoutDirection direction, bool stamps, QRect area,
                  int x)
{
    const QFont font = PageFont(19);
    QImage page(700, 90, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setLayoutDirection(direction);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(SlotColor[5]);
    TextStamps kept;
    const auto draw = [&](const QString& text, int y) {
        if (stamps) {
            const TextStamps::Stamp& stamp = kept.stamp(kept.stamps(font, SlotColor[5]), font, SlotColor[5], text);
            if (!stamp.image.isNull()) {
                painter.drawImage(QPoint(x, y) + stamp.offset, stamp.image);
                return;
            }
        }
        painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
    };
    draw(name, 2);
    draw(name, 30);
    draw(Lead + rest, 58);
    return page;
}

} // namespace

class TestVisibleText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Names up to the bound, in both directions and mixed scripts, draw the
    // pixels of the whole name, with and without stamps, on the whole page or
    // on a part of it.
    void namesDrawTheWholeNamesPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("stamps");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("x");
        const QRect page(0, 0, 700, 90);
        const QRect part(100, 0, 200, 90);
        const QString latin = QStringLiteral("Bartholomew Ignatius Wolfeschlegel");
        const QString hebrew = U("שלום עולם, כהן");
        const QString arabic = U("مرحبا بالعالم ١٩٩٠");
        const QString mixed = U("Anna שלום (Bob) עולם 1990");
        const QString marks = U("Ame\u0301lie Zoe\u0308 Nguye\u0303\u0302n");
        const QString pairs = U("\U0001D400\U0001D401 Anna \U0001F600");
        struct Name {
            const char* what;
            QString text;
        };
        const Name names[] = {{"Latin", latin}, {"Hebrew", hebrew}, {"Arabic", arabic}, {"mixed", mixed},
                              {"combining marks", marks}, {"beyond the first plane", pairs}};
        for (const auto direction : {LTR, RTL, AUTO}) {
            const QString side = direction == LTR   ? QStringLiteral("left to right")
                               : direction == RTL ? QStringLiteral("right to left")
                                                  : QStringLiteral("automatic");
            for (const Name& n : names) {
                QTest::newRow(qPrintable(side + ": " + n.what)) << n.text << direction << true << page << 0;
                QTest::newRow(qPrintable(side + ": " + n.what + ", drawn")) << n.text << direction << false << page
                                                                            << 0;
            }
            QTest::newRow(qPrintable(side + ": a part of the page")) << mixed << direction << true << part << 40;
            QTest::newRow(qPrintable(side + ": from the middle")) << mixed << direction << true << page << 500;
            QTest::newRow(qPrintable(side + ": from left of the page")) << latin << direction << true << page << -120;
            // The longest texts drawn whole: wider than any stamp, and the
            // other direction than the paragraph's shows the far end.
            QTest::newRow(qPrintable(side + ": Latin at the bound"))
                << Repeated(latin + " ", MaxDrawnText) << direction << true << page << 0;
            QTest::newRow(qPrintable(side + ": Hebrew at the bound"))
                << Repeated(hebrew + " ", MaxDrawnText) << direction << true << part << 40;
        }
    }
    void namesDrawTheWholeNamesPixels()
    {
        QFETCH(QString, name);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, stamps);
        QFETCH(QRect, area);
        QFETCH(int, x);
        const QImage whole = DrawnWhole(name, name, direction, stamps, area, x);
        QVERIFY(whole != DrawnWhole(QString(), QString(), direction, stamps, area, x));
        QCOMPARE(DrawnByPainter(name, direction, stamps, area, x), whole);
    }

    // A longer text keeps the bound's length at the end that shows: the start
    // in a left-to-right paragraph, the end in a right-to-left one, the
    // paragraph's direction found at the start when it is automatic.
    void longTextsKeepTheEndThatShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("start");  // the start is kept, else the end
        const QString latin = Repeated(QStringLiteral("Bartholomew Ignatius "), MaxDrawnText + 1);
        const QString hebrew = Repeated(U("שלום עולם "), 3 * MaxDrawnText);
        QTest::newRow("left to right, one over") << latin << LTR << true;
        QTest::newRow("right to left, one over") << latin << RTL << false;
        QTest::newRow("left to right, Hebrew") << hebrew << LTR << true;
        QTest::newRow("right to left, Hebrew") << hebrew << RTL << false;
        QTest::newRow("automatic, Latin") << latin << AUTO << true;
        QTest::newRow("automatic, Hebrew after digits") << QStringLiteral("1990 ") + hebrew << AUTO << false;
        QTest::newRow("automatic, Latin after Hebrew far in")
            << QString(MaxDrawnText, QLatin1Char(' ')) + hebrew + latin << AUTO << true;
    }
    void longTextsKeepTheEndThatShows()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, start);
        const QStringView kept = DrawableText(text, direction);
        QCOMPARE(kept.size(), MaxDrawnText);
        QCOMPARE(kept.data(), start ? text.constData() : text.constData() + text.size() - MaxDrawnText);
        QCOMPARE(DrawableText(QStringView(text).first(MaxDrawnText), direction).size(), MaxDrawnText);
    }

    // A name of a hundred million characters reaches the text engine as the
    // bound's length, so it draws in the time of a page-wide name.
    void hugeNamesAreCutToTheBound()
    {
        const QString huge = Repeated(QStringLiteral("Bartholomew "), 100'000'000);
        for (const auto direction : {LTR, RTL, AUTO})
            QCOMPARE(DrawableText(huge, direction).size(), MaxDrawnText);
    }

    // The cut falls between the halves of no surrogate pair: where the bound
    // would, one unit less is kept.
    void cutNeverSplitsASurrogatePair_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<qsizetype>("kept");
        const QString pairs = Repeated(U("\U0001D400"), 2 * MaxDrawnText);  // even: the bound falls between pairs
        QTest::newRow("start, between pairs") << pairs << LTR << MaxDrawnText;
        QTest::newRow("start, in a pair") << QStringLiteral("a") + pairs << LTR << MaxDrawnText - 1;
        QTest::newRow("end, between pairs") << pairs << RTL << MaxDrawnText;
        QTest::newRow("end, in a pair") << pairs + QStringLiteral("a") << RTL << MaxDrawnText - 1;
    }
    void cutNeverSplitsASurrogatePair()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(qsizetype, kept);
        const QStringView cut = DrawableText(text, direction);
        QCOMPARE(cut.size(), kept);
        QVERIFY(!cut.front().isLowSurrogate());
        QVERIFY(!cut.back().isHighSurrogate());
        QVERIFY(direction == LTR ? text.startsWith(cut) : text.endsWith(cut));
    }

    // The page painter draws a longer name as Qt draws the part kept for the
    // direction, clipped to the page, in each of its three forms.
    void pagePainterDrawsTheKeptPart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("start");
        // Lengths at which the start and the end differ.
        const QString latin = Repeated(QStringLiteral("Bartholomew Ignatius "), 3 * MaxDrawnText + 7);
        const QString hebrew = Repeated(U("שלום עולם "), 3 * MaxDrawnText + 7);
        QTest::newRow("left to right") << latin << LTR << true;
        QTest::newRow("left to right, Hebrew") << hebrew << LTR << true;
        QTest::newRow("right to left") << latin << RTL << false;
        QTest::newRow("right to left, Hebrew") << hebrew << RTL << false;
        QTest::newRow("automatic") << latin << AUTO << true;
        QTest::newRow("automatic, Hebrew") << hebrew << AUTO << false;
    }
    void pagePainterDrawsTheKeptPart()
    {
        QFETCH(QString, name);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, start);
        const QString kept = start ? name.first(MaxDrawnText) : name.last(MaxDrawnText);
        const QString other = start ? name.last(MaxDrawnText) : name.first(MaxDrawnText);
        const QRect page(0, 0, 700, 90);
        const QImage expected = DrawnWhole(kept, kept, direction, false, page, 20);
        QVERIFY(expected != DrawnWhole(other, other, direction, false, page, 20));
        QCOMPARE(DrawnByPainter(name, direction, true, page, 20), expected);
    }

    // A person's record is read for a page only as far as its name is drawn,
    // whatever the form its line is kept in: the date and the name cut as
    // the whole record's name would be.
    void recordsAreReadAsFarAsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("form");  // how the list keeps the line
        const QString forms[] = {"UTF-8", "UTF-16", "kept bytes"};
        const struct {
            const char* what;
            QString name;
        } names[] = {
            {"short", QStringLiteral("Anna Smith")},
            {"at the bound", Repeated(QStringLiteral("Anna "), MaxDrawnText)},
            {"one over", Repeated(QStringLiteral("Anna "), MaxDrawnText + 1)},
            {"Latin", Repeated(QStringLiteral("Bartholomew "), 5 * MaxDrawnText + 3)},
            {"Cyrillic", Repeated(U("Жёлудь "), 5 * MaxDrawnText + 3)},
            {"Hebrew", Repeated(U("שלום עולם "), 5 * MaxDrawnText + 3)},
            {"Chinese", Repeated(U("张伟 "), 5 * MaxDrawnText + 3)},
            {"pairs", U("a") + Repeated(U("𝐀"), 5 * MaxDrawnText + 2)},
            {"pairs, even", Repeated(U("𝐀"), 5 * MaxDrawnText + 2)},
            {"marks that read as byte-order marks", Repeated(QString(QChar(0xFEFF)), 5 * MaxDrawnText)},
        };
        for (const QString& form : forms)
            for (const auto& n : names) {
                // Kept bytes are read as Latin-1: the name must be Latin-1.
                if (form == "kept bytes" && QString::fromLatin1(n.name.toLatin1()) != n.name)
                    continue;
                QTest::newRow(qPrintable(form + ", " + n.what)) << n.name << form;
            }
    }
    void recordsAreReadAsFarAsDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QString, form);
        const QString record = QStringLiteral("05011990") + name;
        PersonList persons;
        QTemporaryDir dir;
        const QString file = dir.filePath("almarin.csv");
        if (form == "UTF-8") {
            persons.assignFromLines({record});
        } else if (form == "UTF-16") {
            const QString text = record + QLatin1Char('\n');
            QByteArray bytes("\xFF\xFE");
            bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            WriteFile(file, bytes);
            QVERIFY(LoadPersonFile(file, persons).ok);
        } else {
            // A byte that is no UTF-8 keeps the line's bytes, read as Latin-1.
            WriteFile(file, record.toLatin1() + "\xE9\n");
            QVERIFY(LoadPersonFile(file, persons).ok);
        }
        const QString whole = persons.at(0);
        QVERIFY(whole.startsWith(record));
        for (const auto direction : {LTR, RTL, AUTO}) {
            bool cut = false;
            const QString read = DrawableRecord(persons, 0, direction, &cut);
            QCOMPARE(read, whole.first(8).append(DrawableText(PersonNameView(whole), direction)));
            QCOMPARE(cut, PersonNameView(whole).size() > MaxDrawnText);
        }
    }

    // A long name read in part finds the photo the whole name finds: one
    // with a few thousand blanks around it, none with more.
    void longNamesFindTheSamePhoto_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        const QString blanks(3000, QLatin1Char(' '));
        QTest::newRow("short") << QStringLiteral("Anna") << true;
        QTest::newRow("blanks before") << blanks + QStringLiteral("Anna") << true;
        QTest::newRow("blanks around") << blanks + QStringLiteral("Anna") + blanks << false;
        QTest::newRow("blanks after") << QStringLiteral("Anna") + blanks + blanks << false;
        QTest::newRow("letters") << Repeated(QStringLiteral("Anna "), 50000) << false;
    }
    void longNamesFindTheSamePhoto()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        PageWorld w(QDate(2026, 1, 1));
        w.savePhoto(QStringLiteral("Anna"), Qt::red);
        w.setPersons({QStringLiteral("05011990") + name});
        PhotoFolder folder;
        folder.update(w.photoFolder());
        const QString whole = folder.photoFile(PersonNameView(w.persons.at(0)));
        QCOMPARE(!whole.isEmpty(), found);
        QCOMPARE(folder.photoFile(w.persons, 0), whole);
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
