#include "photofolder.h"

#include "core/persons/personrecord.h"

#include <QDir>
#include <QFileInfo>

namespace almarin {

namespace {

// A folder's time changes when a file is made, removed or renamed in it, but
// only as finely as the file system keeps times: a list read soon after a
// change is read again at the next update, as a change in the same tick would
// not show.
constexpr qint64 SettleMs = 5000;

const QLatin1String PhotoSuffix(".jpg");

// A name with more blanks and control characters than this around it is
// taken as no photo's without looking at them all, so a name of any length
// costs little.
constexpr qsizetype MaxTrimmed = 4096;

// The name without the blanks and control characters around it, as the photo
// file is named.
QStringView Trimmed(QStringView name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && name[end - 1].unicode() <= 0x20)
        --end;
    return name.sliced(begin, end - begin);
}

} // namespace

void PhotoFolder::update(const QString& folderPath)
{
    const QFileInfo info(folderPath);
    const QDateTime modified = info.isDir() ? info.lastModified() : QDateTime();
    if (m_listed && folderPath == m_path && modified == m_modified && m_settled)
        return;

    m_path = folderPath;
    m_modified = modified;
    m_listed = true;
    m_names.clear();
    m_hashes.clear();
    m_longest = 0;
    if (!modified.isValid()) {
        m_settled = true;
        return;
    }
    ++m_listings;
    const QDir folder(folderPath);
    const QStringList files = folder.entryList({QStringLiteral("*") + PhotoSuffix},
                                               QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Unsorted);
    for (const QString& file : files) {
        if (!file.endsWith(PhotoSuffix))
            continue;
        const QString name = file.chopped(PhotoSuffix.size());
        m_longest = std::max(m_longest, name.size());
        m_names.insert(name);
        m_hashes.insert(qHash(name));
    }
    m_settled = modified.msecsTo(QDateTime::currentDateTime()) > SettleMs;
}

QString PhotoFolder::photoFile(QStringView personName) const
{
    if (m_names.isEmpty())
        return {};
    if (personName.size() > m_longest + MaxTrimmed)
        return {};
    // A name longer than every file's is no file's: not even copied.
    const QStringView name = Trimmed(personName);
    if (name.size() > m_longest || !m_hashes.contains(qHash(name)))
        return {};
    const QString key = name.toString();
    if (!m_names.contains(key))
        return {};
    return m_path + QLatin1Char('/') + key + PhotoSuffix;
}

QString PhotoFolder::photoFile(const PersonList& persons, int index) const
{
    if (m_names.isEmpty())
        return {};
    // The eight date characters and one unit past what photoFile looks at.
    return photoFile(PersonNameView(persons.partAt(index, 8 + m_longest + MaxTrimmed + 1)));
}

} // namespace almarin
