// A photograph's bytes from another program's file: the JPEG check, the
// camera thumbnail the pages read in its place, and the copy an import makes
// of it. Bytes the check keeps are written byte for
// byte and read as a picture; any other picture is written as a JPEG that
// reads; bytes that are no picture are a counted problem and leave no file.

#include "fuzzcommon.h"

#include "core/exchange/personimport.h"
#include "core/persons/camerathumbnail.h"
#include "core/persons/photojpeg.h"

#include <QDir>
#include <QImageReader>

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ExifThumbnail thumbnail = FindExifThumbnail(bytes);
    FUZZ_CHECK(thumbnail.jpeg.isEmpty() || (thumbnail.jpeg.startsWith("\xFF\xD8") && thumbnail.jpeg.size() < bytes.size()));
    const QImage icon = ThumbnailForSize(bytes, QSize(16, 16));
    FUZZ_CHECK(icon.isNull() || (icon.width() >= 16 && icon.height() >= 16));
    const bool kept = IsKeptAsJpeg(bytes);
    if (kept) {
        FUZZ_CHECK(bytes.startsWith("\xFF\xD8") && bytes.endsWith("\xFF\xD9"));
        FUZZ_CHECK(!QImage::fromData(bytes, "JPEG").isNull());
    }

    const QString photos = ScratchFile(QStringLiteral("foto"));
    FUZZ_CHECK(QDir().mkpath(photos));
    ImportItem item;
    item.line = 1;
    item.name = QStringLiteral("Ann");
    item.date = QDate(1990, 5, 1);
    item.photoData = bytes;
    PersonList persons;
    const ImportSummary summary = RunImport(persons, photos, {item});
    FUZZ_CHECK(summary.added == 1);
    if (bytes.isEmpty()) {  // no photograph
        FUZZ_CHECK(summary.photosCopied + summary.photoProblems == 0);
        return 0;
    }
    FUZZ_CHECK(summary.photosCopied + summary.photoProblems == 1);
    const QStringList files = QDir(photos).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (summary.photosCopied == 0) {
        FUZZ_CHECK(!kept);
        FUZZ_CHECK(files.isEmpty());
        FUZZ_CHECK(!summary.photoFailures.value(0).reason.isEmpty());
        return 0;
    }
    FUZZ_CHECK(files == QStringList{QStringLiteral("Ann.jpg")});
    const QString file = photos + QStringLiteral("/Ann.jpg");
    const QByteArray written = ReadBytes(file);
    if (kept)
        FUZZ_CHECK(written == bytes);
    QImageReader reader(file);
    FUZZ_CHECK(reader.format() == "jpeg");
    FUZZ_CHECK(!reader.read().isNull());
    FUZZ_CHECK(QFile::remove(file));
    return 0;
}
