#include "personimport.h"

#include "core/calendar/datetext.h"
#include "core/persons/personrecord.h"
#include "core/persons/photobatch.h"
#include "core/persons/photofiles.h"
#include "core/persons/photojpeg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

namespace almarin {

namespace {

// A picture file is read whole only up to this size; a larger one is left to
// the decoder.
constexpr qint64 LargestReadPicture = qint64(64) * 1024 * 1024;

// The bytes of a regular picture file, or none.
QByteArray PictureFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > LargestReadPicture)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(LargestReadPicture + 1);
}

// Copies the photographs of an import into the batch that writes them, and
// counts them in the summary; a photograph the batch fails to swap in at the
// end is counted as a problem in its place among the others.
class PhotoCopier {
public:
    PhotoCopier(const QString& photoFolder, ImportSummary& summary)
        : m_folder(photoFolder), m_summary(summary), m_batch(photoFolder)
    {
    }

    // Writes the picture at its own size as the name's JPEG photograph: a
    // JPEG that can be kept is written as its bytes, any other re-encoded.
    void copy(const ImportItem& item)
    {
        if (!item.photoError.isEmpty())
            return fail(item, item.photoError);
        if (PhotoFilePath(m_folder, item.name).isEmpty())
            return fail(item, QCoreApplication::translate("PersonImport", "the name cannot name a file in the photo "
                                                                          "folder (it holds a \"/\" or a null character)"));
        QByteArray bytes = item.photoFile.isEmpty() ? item.photoData : PictureFileBytes(item.photoFile);
        if (!IsKeptAsJpeg(bytes)) {
            const PictureRead picture =
                item.photoFile.isEmpty() ? ReadPictureData(item.photoData) : ReadChosenPicture(item.photoFile);
            if (!picture.error.isEmpty())
                return fail(item, picture.error);
            QString error;
            if (!EncodePhotoJpeg(picture.image, bytes, &error))
                return fail(item, error);
        }
        const FileResult written = m_batch.add(item.name, bytes);
        if (!written.ok)
            return fail(item, written.error);
        ++m_summary.photosCopied;
        m_written.push_back({Problem(item, {}), m_summary.photoFailures.size()});
    }

    // Makes the photographs durable and gives them their names.
    void finish()
    {
        qsizetype inserted = 0;
        for (const PhotoBatch::Failure& failure : m_batch.commit()) {
            Written& w = m_written[size_t(failure.index)];
            w.problem.reason = failure.reason;
            --m_summary.photosCopied;
            ++m_summary.photoProblems;
            m_summary.photoFailures.insert(w.failuresBefore + inserted++, w.problem);
        }
        m_written.clear();
    }

private:
    static PhotoProblem Problem(const ImportItem& item, const QString& reason)
    {
        return {TrimBlanks(item.name),
                item.photoFile.isEmpty()
                    ? QCoreApplication::translate("PersonImport", "the photograph inside the file")
                    : item.photoFile,
                reason};
    }
    void fail(const ImportItem& item, const QString& reason)
    {
        ++m_summary.photoProblems;
        m_summary.photoFailures.append(Problem(item, reason));
    }

    struct Written {
        PhotoProblem problem;        // should it fail at the end
        qsizetype failuresBefore;    // problems counted before it
    };
    const QString m_folder;
    ImportSummary& m_summary;
    PhotoBatch m_batch;
    std::vector<Written> m_written;
};

// Another program's file may carry control characters in a name, which no
// record should keep: a tab becomes a space, the others (C0 and DEL) go.
bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString ImportedName(const QString& name)
{
    QString kept;
    kept.reserve(name.size());
    for (QChar c : name) {
        if (c == u'\t')
            kept += QLatin1Char(' ');
        else if (!IsControl(c))
            kept += c;
    }
    return kept;
}

} // namespace

ImportSummary RunImport(PersonList& persons, const QString& photoFolder, const QList<ImportItem>& items,
                        const ImportProgress& progress)
{
    ImportSummary summary;
    const qsizetype total = items.size();
    QElapsedTimer sinceReport;
    sinceReport.start();
    const auto report = [&](qsizetype done) {
        sinceReport.restart();
        return !progress.report || progress.report(done, total);
    };

    QStringList records;
    records.reserve(total);
    PhotoCopier photos(photoFolder, summary);
    qsizetype done = 0;
    if (report(0)) {
        for (const ImportItem& read : items) {
            std::optional<ImportItem> renamed;
            if (std::any_of(read.name.begin(), read.name.end(), IsControl)) {
                renamed = read;
                renamed->name = ImportedName(read.name);
            }
            const ImportItem& item = renamed ? *renamed : read;
            if (item.skipped) {
                ++summary.skipped;
                summary.skippedLines.append(item.line);
                ++summary.skippedFor[std::size_t(item.skip)];
                if (item.skip != ImportSkip::Line)
                    summary.skippedItems.append({item.skip, item.line, TrimBlanks(item.name)});
            } else {
                records.append(MakePersonRecord(item.name, item.date, item.yearKnown));
                if (item.dateUnread) {
                    ++summary.unreadDates;
                    summary.unreadDateNames.append(TrimBlanks(item.name));
                }
                if (!item.photoFile.isEmpty() || !item.photoData.isEmpty() || !item.photoError.isEmpty())
                    photos.copy(item);
            }
            ++done;
            if (done < total && sinceReport.elapsed() >= progress.interval.count() && !report(done))
                break;
        }
    }
    summary.stopped = done < total;
    photos.finish();

    const QList<bool> inserted = persons.insertSortedMany(records);
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        ++(inserted[i] ? summary.added : summary.present);
        if (inserted[i])
            summary.addedRecords.append(records[i]);
    }
    if (!summary.stopped)
        report(total);
    return summary;
}

} // namespace almarin
