// The CSV export of another genealogy program, in any encoding the reader
// finds (byte-order marks, UTF-8, the 8-bit fallback), read with the day first
// and with the month first: every person becomes a valid record, and the
// photographs come only from the folder "foto" beside the export
// (importcheck.h).

#include "importcheck.h"

#include "core/exchange/genolithexport.h"
#include "core/exchange/importtext.h"

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE(ImportWorld::Get())

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ImportText text = DecodeImportText(bytes);
    FUZZ_CHECK(text.text.isValidUtf16() || !text.error.isEmpty());
    static const QDate today(2026, 12, 15);
    for (const char* format : {"dd.MM.yyyy", "MM/dd/yyyy"}) {
        const ImportSource source =
            ReadGenolithBytes(bytes, ImportWorld::Get().tree, DateFormat::fromText(QLatin1String(format)), today);
        const QString foto = QFileInfo(ImportWorld::Get().tree + QStringLiteral("/foto")).canonicalFilePath();
        for (const ImportItem& item : source.items)
            FUZZ_CHECK(item.photoFile.isEmpty() || QFileInfo(item.photoFile).canonicalPath() == foto);
        CheckImport(source, bytes.size());
    }
    return 0;
}
