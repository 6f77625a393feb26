// GEDCOM and vCard import and the birthday calendar: a GEDCOM of 100,000
// individuals without photographs (goal: under 3 s), a vCard file of 10,000
// contacts each with an inline photograph (goal: under 10 s), and the
// calendar of 100,000 persons.

#include "core/exchange/icsexport.h"
#include "core/exchange/importformat.h"
#include "core/exchange/personimport.h"
#include "fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace almarin;

namespace {

// GEDCOM month abbreviations, indexed by month number minus one: a record starting "03" picks
// Months[2], "MAR".
const char* const Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Writes the whole buffer in one call; the file is closed when f goes out of scope at the end of
// the function.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// A tree as genealogy programs export it: individuals with sex, birth and
// death events with places, family links and sources; one in twenty has an
// inexact birth, one in fifty none.
QByteArray TreeBytes(int individuals)
{
    // Each record is read as two digits of month, two of day, four of year, and the name from
    // position 8 on, so "03151980Anna" becomes 15 MAR 1980 and the name Anna.
    const QStringList records = bench::RandomRecords(individuals, 11);
    QByteArray out = "0 HEAD\n1 SOUR BENCH\n2 VERS 1.0\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    // About 220 bytes per individual are reserved up front, so the many appends below rarely
    // reallocate the growing buffer.
    out.reserve(individuals * 220);
    for (int i = 0; i < individuals; ++i) {
        const QString& r = records[i];
        const QByteArray id = QByteArray::number(i);
        out += "0 @I" + id + "@ INDI\n1 NAME " + r.mid(8).toUtf8() + " /Familienname" + QByteArray::number(i % 97) +
               "/\n2 GIVN " + r.mid(8).toUtf8() + "\n1 SEX " + (i % 2 ? "M" : "F") + "\n";
        // Multiples of 50 (0, 50, 100) get no BIRT record at all; this test runs first, so 100 is
        // skipped here even though it is also a multiple of 20.
        if (i % 50 != 0) {
            out += "1 BIRT\n2 DATE ";
            // Multiples of 20 that are not multiples of 50 (20, 40, 60) get only "ABT" and the
            // year.
            if (i % 20 == 0)
                out += "ABT " + r.mid(4, 4).toLatin1();
            else
                out += QByteArray::number(r.mid(2, 2).toInt()) + " " + Months[r.left(2).toInt() - 1] + " " +
                       r.mid(4, 4).toLatin1();
            out += "\n2 PLAC Musterstadt, Bayern, Deutschland\n";
        }
        // FAMS @F(i/2)@ puts individuals 2f and 2f+1 in family f, the same pair that the FAM loop
        // below names as HUSB and WIFE.
        out += "1 DEAT\n2 DATE 1 JAN 2020\n1 FAMS @F" + QByteArray::number(i / 2) + "@\n1 FAMC @F" +
               QByteArray::number(i / 4 + 50000) + "@\n1 NOTE Lived a long life.\n2 CONT Second line of the note.\n";
    }
    // One FAM record per pair; with an odd count the last individual's FAMS family has no record.
    for (int f = 0; f < individuals / 2; ++f)
        out += "0 @F" + QByteArray::number(f) + "@ FAM\n1 HUSB @I" + QByteArray::number(2 * f) + "@\n1 WIFE @I" +
               QByteArray::number(2 * f + 1) + "@\n1 MARR\n2 DATE 1 JUN 1960\n";
    return out + "0 TRLR\n";
}

// The file is written once, before timing; each iteration reads and parses it and imports into a
// new, empty list.
void BM_ImportGedcom(benchmark::State& state)
{
    const int individuals = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("tree.ged");
    WriteBytes(path, TreeBytes(individuals));
    // RunImport is given a photo folder even though these records carry no photographs.
    QDir().mkpath(dir.filePath("photos"));
    for (auto _ : state) {
        PersonList list;
        const ImportSource source = ReadImportFile(path, DateFormat{});
        const ImportSummary summary = RunImport(list, dir.filePath("photos"), source.items);
        benchmark::DoNotOptimize(summary.added);
    }
    // Throughput is counted in individuals, not bytes.
    state.SetItemsProcessed(state.iterations() * individuals);
}
BENCHMARK(BM_ImportGedcom)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A contact photograph as phones keep them: 256 x 256 JPEG.
QByteArray ContactPhoto(int seed)
{
    // Squares whose places and hues depend on seed are painted over a gradient, so the 16
    // photographs differ and do not all compress alike.
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QLinearGradient(0, 0, 256, 256));
    for (int i = 0; i < 12; ++i)
        painter.fillRect((seed * 13 + i * 29) % 220, (i * 37) % 220, 36, 36, QColor::fromHsv((seed + i * 30) % 360, 200, 220));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

void BM_ImportVCardWithPhotos(benchmark::State& state)
{
    const int contacts = int(state.range(0));
    const QStringList records = bench::RandomRecords(contacts, 5);
    QList<QByteArray> photos;
    // Only 16 photographs are encoded, then reused in turn by i % 16, so setup costs 16 JPEG
    // encodes rather than one per contact.
    for (int i = 0; i < 16; ++i)
        photos << ContactPhoto(i).toBase64();
    QByteArray bytes;
    for (int i = 0; i < contacts; ++i) {
        const QString& r = records[i];
        QByteArray photo;
        const QByteArray& base64 = photos[i % photos.size()];
        // The base64 text is folded into 74-character pieces, and each piece after the first
        // starts on a new line with a space, e.g. 20,000 characters become 271 pieces.
        for (qsizetype p = 0; p < base64.size(); p += 74)
            photo += (p == 0 ? "" : "\r\n ") + base64.mid(p, 74);
        // BDAY is built as year-month-day from the record, so "03151980..." gives 1980-03-15.
        bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + r.mid(8).toUtf8() + ";Kontakt;;;\r\nFN:Kontakt " +
                 r.mid(8).toUtf8() + "\r\nTEL;TYPE=CELL:+49 170 0000000\r\nBDAY:" + r.mid(4, 4).toLatin1() + "-" +
                 r.left(2).toLatin1() + "-" + r.mid(2, 2).toLatin1() + "\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + photo +
                 "\r\nEND:VCARD\r\n";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("contacts.vcf");
    WriteBytes(path, bytes);
    state.counters["MB"] = double(bytes.size()) / (1024 * 1024);
    // The file is on disk, so the in-memory copy is released before timing begins.
    bytes.clear();
    for (auto _ : state) {
        // Clearing and recreating the photo folder is left untimed, so each iteration starts
        // copying into an empty folder.
        state.PauseTiming();
        QDir(dir.filePath("photos")).removeRecursively();
        QDir().mkpath(dir.filePath("photos"));
        state.ResumeTiming();
        PersonList list;
        const ImportSource source = ReadImportFile(path, DateFormat{});
        const ImportSummary summary = RunImport(list, dir.filePath("photos"), source.items);
        benchmark::DoNotOptimize(summary.photosCopied);
        // Each contact carries one photograph, so any count other than contacts marks the run as
        // failed.
        if (summary.photosCopied != contacts)
            state.SkipWithError("not every photograph was copied");
    }
    state.SetItemsProcessed(state.iterations() * contacts);
}
BENCHMARK(BM_ImportVCardWithPhotos)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportCalendar(benchmark::State& state)
{
    PersonList list;
    // The list is built once; each iteration writes the same b.ics path again.
    list.assignFromLines(bench::RandomRecords(int(state.range(0)), 3));
    QTemporaryDir dir;
    for (auto _ : state) {
        const BirthdayExport written = ExportBirthdays(dir.filePath("b.ics"), list);
        benchmark::DoNotOptimize(written.events);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExportCalendar)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The Qt application takes the arguments it recognizes out of argc and argv before Initialize
    // reads the benchmark flags.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
