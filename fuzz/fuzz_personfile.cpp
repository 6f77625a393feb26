// The person file almarin.csv: loaded as at start, drawn on the three pages,
// saved, loaded again. Every record of the file survives byte for byte (but
// for duplicates of an earlier record, which loading drops), and a second
// save writes the same bytes as the first.

#include "fuzzcommon.h"

#include "core/state/appstate.h"
#include "core/pages/pagedraw.h"
#include "core/files/textlines.h"
#include "core/persons/personlist.h"
#include "core/pages/viewstate.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

namespace {

// The records of a file's bytes as they stand, before any is dropped.
struct RawLine {
    QString text;
    QByteArray kept;
    QByteArray bytes;  // the line in the file's own encoding
};

QList<RawLine> RawLines(const QByteArray& file, PersonFileForm form)
{
    QList<RawLine> lines;
    if (form == PersonFileForm::Utf16LE || form == PersonFileForm::Utf16BE) {
        const bool little = form == PersonFileForm::Utf16LE;
        QString all;
        for (qsizetype i = 2; i + 1 < file.size(); i += 2) {
            const uchar a = uchar(file[i]);
            const uchar b = uchar(file[i + 1]);
            all += QChar(char16_t(little ? a | (b << 8) : (a << 8) | b));
        }
        qsizetype start = 0;
        for (qsizetype i = 0; i <= all.size(); ++i) {
            if (i < all.size() && all[i] != u'\n' && all[i] != u'\r')
                continue;
            if (i < all.size() || start < all.size()) {
                const QString line = all.mid(start, i - start);
                lines.append({line, {}, {}});
            }
            if (i < all.size() && all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        return lines;
    }
    QByteArray body = file;
    if (form == PersonFileForm::Utf8Marked)
        body.remove(0, 3);
    ForEachLine(body, [&lines](QByteArrayView bytes) {
        RawLine line;
        line.text = DecodeLine(bytes, line.kept);
        line.bytes = bytes.toByteArray();
        lines.append(line);
    });
    return lines;
}

void DrawPages(AppState& state)
{
    // Small pages: the drawing code runs through, the pixels do not matter.
    const QSize size(320, 240);
    QImage image(size, QImage::Format_RGB32);
    PageInputs in = PageInputsOf(state, nullptr);
    for (int mode : {YearView, MonthView, DayView}) {
        state.view.viewMode = mode;
        state.view.rangeView = mode == YearView ? AllPersons : mode == MonthView ? MonthPersons : DayPersons;
        ComputeVisibleRange(state.view, state.persons);
        QPainter painter(&image);
        if (mode == YearView) {
            DrawYearPage(painter, size, in, state.geometry);
        } else if (mode == MonthView) {
            DrawMonthPage(painter, size, in, state.geometry);
        } else {
            LayoutDayPage(size, size.height(), state.view, state.geometry);
            DrawDayPageArea(painter, QRect(QPoint(0, 0), size), in, state.geometry);
        }
    }
}

} // namespace

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = ScratchFile(QStringLiteral("almarin.csv"));
    WriteBytes(path, input);

    AppState state;
    InitViewState(state.view, QDate(2024, 1, 1));
    InitMonthTable(state.view);
    FUZZ_CHECK(LoadPersonFile(path, state.persons).ok);
    // Sorted as the texts compare, each record once.
    for (int i = 1; i < state.persons.count(); ++i)
        FUZZ_CHECK(PersonList::CompareRecords(state.persons.at(i - 1), state.persons.keptAt(i - 1),
                                              state.persons.at(i), state.persons.keptAt(i))
                   < 0);

    // Show the month and the day of the first dated record.
    for (const QString& line : state.persons.lines()) {
        const int month = line.left(2).toInt();
        const int day = line.mid(2, 2).toInt();
        if (month >= 1 && month <= 12 && day >= 1 && day <= 28) {
            state.view.shownMonth = month;
            state.view.shownDay = day;
            break;
        }
    }
    DrawPages(state);

    FUZZ_CHECK(SavePersonFile(path, state.persons).ok);
    const QByteArray saved = ReadBytes(path);
    PersonList reloaded;
    FUZZ_CHECK(LoadPersonFile(path, reloaded).ok);
    // A first line that begins like a mark gets the file a mark of its own.
    const bool marked = state.persons.form() == PersonFileForm::Utf8 && saved.startsWith("\xEF\xBB\xBF");
    FUZZ_CHECK(reloaded.form() == (marked ? PersonFileForm::Utf8Marked : state.persons.form()));
    FUZZ_CHECK(reloaded.tail() == state.persons.tail());
    FUZZ_CHECK(reloaded.lines() == state.persons.lines());
    FUZZ_CHECK(EncodePersonFile(reloaded) == saved);
    FUZZ_CHECK(reloaded.count() == state.persons.count());
    for (int i = 0; i < reloaded.count(); ++i)
        FUZZ_CHECK(reloaded.bytesAt(i) == state.persons.bytesAt(i));

    // Every line of the file is in the saved file as it was, or is a
    // duplicate of an earlier line that is.
    const QList<RawLine> before = RawLines(input, state.persons.form());
    const QList<RawLine> after = RawLines(saved, reloaded.form());
    QSet<QByteArray> savedBytes;
    QSet<QString> savedTexts;
    for (const RawLine& line : after) {
        savedBytes.insert(line.bytes);
        savedTexts.insert(line.text);
    }
    for (qsizetype i = 0; i < before.size(); ++i) {
        const RawLine& line = before[i];
        const bool kept = line.bytes.isEmpty() ? savedTexts.contains(line.text) : savedBytes.contains(line.bytes);
        if (kept)
            continue;
        bool duplicate = false;
        for (qsizetype j = 0; j < i && !duplicate; ++j)
            duplicate = PersonList::CompareRecords(before[j].text, before[j].kept, line.text, line.kept) == 0;
        FUZZ_CHECK(duplicate);
    }
    FUZZ_CHECK(after.size() == state.persons.count());
    return 0;
}
