/*
 * Turns parsed import items into person records and photo files. RunImport walks the items in
 * order, counting skipped ones by reason, building one record for each kept item and copying its
 * photograph at once, and calls the progress callback when at least an interval has passed. The
 * records are merged into the sorted list in one call at the end, so a run the callback stops
 * still inserts what it built. Each failed photo is listed with its name, source and reason.
 */
#include "eventmain/import/personimport.h"

#include "common/datetext.h"
#include "eventmain/persons/personrecord.h"
#include "eventmain/persons/photofiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace almarin {

namespace {

// Reads the picture once and writes it once, at its own size, as the name's
// JPEG photograph.
bool CopyPhoto(const QString& photoFolder, const ImportItem& item, ImportSummary& summary)
{
    // Every failure counts one problem, names the chosen file or a translated phrase for embedded
    // data, and returns false.
    const auto fail = [&](const QString& reason) {
        ++summary.photoProblems;
        summary.photoFailures.append(
            {TrimBlanks(item.name),
             item.photoFile.isEmpty() ? QCoreApplication::translate("PersonImport", "the photograph inside the file")
                                      : item.photoFile,
             reason});
        return false;
    };
    // An error the reader already recorded is reported without trying the copy.
    if (!item.photoError.isEmpty())
        return fail(item.photoError);
    if (PhotoFilePath(photoFolder, item.name).isEmpty())
        return fail(QCoreApplication::translate(
            "PersonImport", "the name cannot name a file in the photo folder (it holds a \"/\" or a null character)"));
    const PictureRead picture =
        item.photoFile.isEmpty() ? ReadPictureData(item.photoData) : ReadChosenPicture(item.photoFile);
    if (!picture.error.isEmpty())
        return fail(picture.error);
    const FileResult written = WritePhotoFile(photoFolder, item.name, picture.image);
    if (!written.ok)
        return fail(written.error);
    ++summary.photosCopied;
    return true;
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
    qsizetype done = 0;
    // A callback that declines at 0 stops before any item, and stopped is then true unless there
    // are no items.
    if (report(0)) {
        for (const ImportItem& item : items) {
            if (item.skipped) {
                ++summary.skipped;
                summary.skippedLines.append(item.line);
                ++summary.skippedFor[std::size_t(item.skip)];
                if (item.skip != ImportSkip::Line)
                    summary.skippedItems.append({item.skip, item.line, TrimBlanks(item.name)});
            } else {
                records.append(MakePersonRecord(item.name, item.date));
                if (item.dateUnread) {
                    ++summary.unreadDates;
                    summary.unreadDateNames.append(TrimBlanks(item.name));
                }
                if (!item.photoFile.isEmpty() || !item.photoData.isEmpty() || !item.photoError.isEmpty())
                    CopyPhoto(photoFolder, item, summary);
            }
            ++done;
            // The last item is not reported here; the final report(total) covers it, and only when
            // the run was not stopped.
            if (done < total && sinceReport.elapsed() >= progress.interval.count() && !report(done))
                break;
        }
    }
    summary.stopped = done < total;

    // A record equal to one already listed, or to an earlier one in the same batch, counts as
    // present.
    for (bool inserted : persons.insertSortedMany(records))
        ++(inserted ? summary.added : summary.present);
    if (!summary.stopped)
        report(total);
    return summary;
}

} // namespace almarin
