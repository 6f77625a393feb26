// The language list almarin.lng: read as at start. Nothing of a line is lost
// between its caption and its entry, the selected line is a line of the list,
// and no language name is longer than the program takes.

#include "fuzzcommon.h"

#include "core/files/textlines.h"
#include "core/texts/languagelist.h"

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = ScratchFile(QStringLiteral("almarin.lng"));
    WriteBytes(path, input);

    // The remembered language: the name of the file's second line, if any.
    const QStringList lines = SplitLines(input);
    const QString remembered = lines.value(1).section(QLatin1Char(';'), 1, 1);

    LanguageList list;
    const FileResult read = ReadLanguageList(path, remembered, list);
    FUZZ_CHECK(list.captions.size() == list.entries.size());
    FUZZ_CHECK(!list.entries.isEmpty());
    FUZZ_CHECK(list.selected >= 0 && list.selected < list.entries.size());
    if (!read.ok) {
        FUZZ_CHECK(list.entries == QStringList{QStringLiteral("Russian;RUSSIAN_CHARSET")});
        return 0;
    }
    FUZZ_CHECK(list.entries.size() == lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool split = lines[i].contains(QLatin1Char(';'));
        FUZZ_CHECK((split ? list.captions[i] + QLatin1Char(';') + list.entries[i] : list.entries[i]) == lines[i]);
        FUZZ_CHECK(LanguageNameOf(list.entries[i]).size() <= MaxLanguageNameLength);
    }
    return 0;
}
