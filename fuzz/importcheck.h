#pragma once
// What every import of another program's file must keep to, whatever the file
// holds: the fuzz targets of the import readers hand their ImportSource here.
// The files an import may read lie in a family tree folder inside the scratch
// folder, beside a folder whose name begins like it ("tree-old") and a
// picture outside both; the import writes into a photo folder of its own.

#include "fuzzcommon.h"

#include "core/exchange/personimport.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QSet>

namespace almarin::fuzz {

struct ImportWorld {
    QString tree;    // the folder of the imported file
    QString photos;  // the photo folder the import writes to
    QMap<QString, QByteArray> untouched;  // every file outside the photo folder, by path

    static ImportWorld& Get()
    {
        static ImportWorld* world = new ImportWorld;
        return *world;
    }

private:
    ImportWorld()
    {
        tree = ScratchFile(QStringLiteral("tree"));
        photos = ScratchFile(QStringLiteral("Almarin/foto"));
        FUZZ_CHECK(QDir().mkpath(tree + QStringLiteral("/media")));
        FUZZ_CHECK(QDir().mkpath(tree + QStringLiteral("/foto")));
        FUZZ_CHECK(QDir().mkpath(ScratchFile(QStringLiteral("tree-old"))));
        FUZZ_CHECK(QDir().mkpath(photos));
        // The family's pictures, under the names the seeds use.
        const QString media = QStringLiteral(ALMARIN_SOURCE_DIR "/tests/fixtures/family/media");
        const QStringList pictures = QDir(media).entryList(QDir::Files, QDir::Name);
        FUZZ_CHECK(!pictures.isEmpty());
        const QByteArray jpeg = ReadBytes(media + QLatin1Char('/') + pictures.first());
        for (const QString& name : pictures)
            WriteBytes(tree + QStringLiteral("/media/") + name, ReadBytes(media + QLatin1Char('/') + name));
        for (const char* name : {"tree/foto/Ann.jpg", "tree/foto/Bob Lind.bmp", "tree-old/p.jpg", "outside.jpg",
                                 "tree/a.jpg", "tree/media/not a picture.jpg"})
            WriteBytes(ScratchFile(QLatin1String(name)), QByteArrayView(name).endsWith("not a picture.jpg")
                                                             ? QByteArray("not a picture")
                                                             : jpeg);
        untouched = Snapshot();
    }

public:
    // Every file of the scratch folder but those of the photo folder.
    QMap<QString, QByteArray> Snapshot() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(Scratch().path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.startsWith(photos + QLatin1Char('/')) && !path.endsWith(QLatin1String("/almarin.csv")))
                files.insert(path, ReadBytes(path));
        }
        return files;
    }
};

// A record as the person file holds it: MMddyyyy (a year of 0000 for a
// birthday without one) and a name, perhaps empty, without surrounding
// blanks or line ends.
inline bool IsRecordLine(const QString& record)
{
    if (record.size() < 8)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!record[i].isDigit() || record[i].unicode() > 127)
            return false;
    const int year = record.mid(4, 4).toInt();
    if (!QDate(year == 0 ? 2000 : year, record.left(2).toInt(), record.mid(2, 2).toInt()).isValid())
        return false;
    const QStringView name = QStringView(record).sliced(8);
    if (name.contains(u'\n') || name.contains(u'\r'))
        return false;
    return name.isEmpty() || (!name.front().isSpace() && !name.back().isSpace());
}

// Checks what the reader made of a file, imports it into an empty list and a
// photo folder, and checks what the import did; leaves the photo folder empty.
inline void CheckImport(const ImportSource& source, qsizetype bytes)
{
    ImportWorld& world = ImportWorld::Get();
    if (!source.read.ok) {
        FUZZ_CHECK(!source.read.error.isEmpty());
        FUZZ_CHECK(source.items.isEmpty());
        return;
    }
    FUZZ_CHECK(source.items.size() <= qMax<qsizetype>(bytes, 1));
    const QString inside = QFileInfo(world.tree).canonicalFilePath() + QLatin1Char('/');
    for (const ImportItem& item : source.items) {
        // Each at a line of the file.
        FUZZ_CHECK(item.line >= 1 && item.line <= bytes + 1);
        FUZZ_CHECK(item.name.isValidUtf16());
        // A picture to copy lies inside the file's folder, whatever the file named.
        if (!item.photoFile.isEmpty()) {
            FUZZ_CHECK(item.photoError.isEmpty());
            FUZZ_CHECK(QFileInfo(item.photoFile).canonicalFilePath().startsWith(inside));
        }
    }

    PersonList persons;
    const ImportSummary summary = RunImport(persons, world.photos, source.items);
    FUZZ_CHECK(summary.added + summary.present + summary.skipped == source.items.size());
    FUZZ_CHECK(summary.photoFailures.size() == summary.photoProblems);
    FUZZ_CHECK(summary.addedRecords.size() == summary.added);
    FUZZ_CHECK(persons.count() == summary.added);
    QSet<QString> photoNames;
    for (const QString& record : persons.lines()) {
        if (!IsRecordLine(record))
            std::fprintf(stderr, "not a record line: %s\n", record.toUtf8().toHex(' ').constData());
        FUZZ_CHECK(IsRecordLine(record));
        photoNames.insert(QFileInfo(PhotoFileName(world.photos, PersonName(record))).fileName());
    }
    // Only photographs of imported persons, each a picture; nothing left
    // beside them, and nothing written anywhere else.
    const QStringList written = QDir(world.photos).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot);
    // (Persons of one name share a photograph.)
    FUZZ_CHECK(written.size() <= summary.photosCopied && (written.isEmpty() == (summary.photosCopied == 0)));
    for (const QString& name : written) {
        FUZZ_CHECK(photoNames.contains(name));
        FUZZ_CHECK(QFileInfo(world.photos + QLatin1Char('/') + name).isFile());
        FUZZ_CHECK(ReadBytes(world.photos + QLatin1Char('/') + name).startsWith("\xFF\xD8"));
        FUZZ_CHECK(QFile::remove(world.photos + QLatin1Char('/') + name));
    }
    FUZZ_CHECK(world.Snapshot() == world.untouched);

    // The records survive the person file: saved and read back the same.
    const QString file = ScratchFile(QStringLiteral("Almarin/almarin.csv"));
    FUZZ_CHECK(SavePersonFile(file, persons).ok);
    PersonList again;
    FUZZ_CHECK(LoadPersonFile(file, again).ok);
    FUZZ_CHECK(again.lines() == persons.lines());
}

} // namespace almarin::fuzz
