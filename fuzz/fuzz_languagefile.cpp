// A language text file: applied as at start (the whole text table looked up
// at once) and checked against the plain rule, one line at a time, for every
// row of the table; the month names it gives are drawn. Language files are
// never written.

#include "fuzzcommon.h"

#include "core/calendar/datetext.h"
#include "core/files/textlines.h"
#include "core/texts/languagefile.h"
#include "core/texts/texttable.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

namespace {

// The rule as written: the header's first line, then line by line to the
// first blank line, the first that contains key + "=".
QString PlainLookup(const QStringList& lines, const QString& section, const QString& key, const QString& defaultText)
{
    if (lines.isEmpty())
        return defaultText;
    qsizetype start = lines.size() - 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(section)) {
            start = i;
            break;
        }
    }
    const QString entry = key + QLatin1Char('=');
    for (qsizetype i = start; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (TrimBlanks(line).isEmpty())
            return defaultText;
        if (line.contains(entry)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            return TrimBlanks(line.mid(equals + 1, 1000));
        }
    }
    return defaultText;
}

} // namespace

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = ScratchFile(QStringLiteral("English.ini"));
    WriteBytes(path, input);

    QByteArray file;
    FUZZ_CHECK(LoadLanguageFile(path, file).ok);
    FUZZ_CHECK(file == input);
    Texts texts;
    const QList<ResolvedText> resolved = ResolveTexts(file, texts);

    const QStringList lines = SplitLines(input);
    qsizetype w = 0;
    for (const TextRow& row : TextTable()) {
        const QString expected = PlainLookup(lines, row.section, row.key, row.defaultText());
        if (row.target == TextTarget::Variable)
            continue;
        FUZZ_CHECK(w < resolved.size() && resolved[w].row == &row);
        FUZZ_CHECK(resolved[w].value == expected);
        ++w;
    }
    FUZZ_CHECK(w == resolved.size());
    for (int m = 1; m <= 12; ++m)
        FUZZ_CHECK(texts.monthNames[size_t(m)]
                   == PlainLookup(lines, QStringLiteral("[DATE]"), QString::asprintf("MONTH%02d", m), LocaleMonthName(m)));
    FUZZ_CHECK(texts.buttonOK == PlainLookup(lines, QStringLiteral("[BUTTON]"), QStringLiteral("ButtonOK"), QStringLiteral("OK")));
    FUZZ_CHECK(texts.dateFormat.text.size() <= 10);

    // The names on a page: drawn as a page draws them.
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawText(QRect(0, 0, 200, 50), Qt::AlignCenter, texts.monthNames[1].left(200));
    painter.drawText(QRect(0, 50, 200, 50), Qt::AlignCenter, texts.dayShortNames[1].left(200));
    return 0;
}
