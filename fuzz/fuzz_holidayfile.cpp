// The holiday file holiday.ini: loaded as at start, every day of the year
// asked for (the list and the table the pages use agree), saved, loaded
// again. The saved file holds every whole row of the file byte for byte.

#include "fuzzcommon.h"

#include "core/calendar/holidays.h"

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = ScratchFile(QStringLiteral("holiday.ini"));
    WriteBytes(path, input);

    HolidayList list;
    FUZZ_CHECK(LoadHolidayFile(path, list).ok);
    if (!input.startsWith("LVF"))
        FUZZ_CHECK(list.rows == HolidayList::BuiltIn());

    const HolidayTable table(list, 2026);  // the holiday file holds no rule that moves
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            FUZZ_CHECK(IsHoliday(list, month, day) == table.contains(month, day));

    list.changed = true;
    FUZZ_CHECK(WriteHolidayFile(path, list).ok);
    const QByteArray saved = ReadBytes(path);
    if (input.startsWith("LVF") && input.size() >= 5) {
        // The signature, the number of rows read, and the rows as they were.
        FUZZ_CHECK(saved.size() >= 5);
        FUZZ_CHECK(saved.left(3) == "LVF");
        const int count = uchar(saved[3]) | (uchar(saved[4]) << 8);
        FUZZ_CHECK(count == list.rows.size());
        FUZZ_CHECK(saved.mid(5) == input.mid(5, saved.size() - 5));
    }

    HolidayList again;
    FUZZ_CHECK(LoadHolidayFile(path, again).ok);
    FUZZ_CHECK(again.rows == list.rows);
    return 0;
}
