#include "photobatch.h"

#include "photofiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace almarin {

namespace {

PhotoBatch::Hook g_hook = nullptr;

// A new file an import leaves when it is cut off is named
// ".import-<process>-<counter>.tmp"; only names of exactly that form are ours.
const QRegularExpression& LeftFileName()
{
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.import-([0-9]{1,18})-[0-9]{1,20}\\.tmp")));
    return name;
}

// How long a left file stays, whatever its process: a process of the same
// number may run elsewhere (a shared folder, another set of processes), and
// no import runs for a day.
constexpr time_t LeftFileAge = 24 * 60 * 60;

FileResult SystemFailure(int code)
{
    return FileResult::Failure(qt_error_string(code));
}

// Writes all bytes, going on after a partial write.
int WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace

PhotoBatch::PhotoBatch(const QString& photoFolder) : m_folder(photoFolder)
{
    m_dir = ::open(QFile::encodeName(photoFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dir < 0) {
        m_openError = errno;
        return;
    }
    removeLeftFiles();
}

void PhotoBatch::SetHook(Hook hook)
{
    g_hook = hook;
}

// New files an import left when it was cut off (the program killed, the power
// gone) are removed: plain files of this user, older than a day, whose
// process is gone. Anything else under a like name is left alone.
void PhotoBatch::removeLeftFiles()
{
    const int fd = ::dup(m_dir);
    if (fd < 0)
        return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const time_t now = ::time(nullptr);
    const uid_t user = ::geteuid();
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QRegularExpressionMatch match = LeftFileName().match(QString::fromLatin1(entry->d_name));
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        struct stat st {};
        if (::fstatat(m_dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != user || now - st.st_mtime < LeftFileAge)
            continue;
        if (pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    for (const QByteArray& name : names)
        ::unlinkat(m_dir, name.constData(), 0);
}

PhotoBatch::~PhotoBatch()
{
    for (const Pending& pending : m_pending)
        discard(pending);
    if (m_dir >= 0)
        ::close(m_dir);
}

void PhotoBatch::discard(const Pending& pending)
{
    ::unlinkat(m_dir, pending.temporary.constData(), 0);
}

FileResult PhotoBatch::add(const QString& name, const QByteArray& bytes)
{
    FileResult failure;
    const QString target = PhotoWriteTarget(m_folder, name, &failure);
    if (target.isEmpty())
        return failure;
    if (m_dir < 0)
        return SystemFailure(m_openError);
    Pending pending;
    pending.target = QFile::encodeName(QFileInfo(target).fileName());

    // A photograph written over keeps the permissions of the old one; a new
    // one gets those the user's mask leaves, as a file the program saves.
    struct stat old {};
    const bool replaces = ::fstatat(m_dir, pending.target.constData(), &old, 0) == 0 && S_ISREG(old.st_mode);

    // The file is made with no more permissions than it ends with, so a
    // private photograph is never open to others while it is written.
    const mode_t mode = replaces ? (old.st_mode & 0777) : 0666;
    int fd = -1;
    do {
        pending.temporary = ".import-" + QByteArray::number(qint64(::getpid())) + "-" +
                            QByteArray::number(++m_counter) + ".tmp";
        fd = ::openat(m_dir, pending.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return SystemFailure(errno);
    if (g_hook)
        g_hook(Step::Created, fd, pending.target);

    int error = WriteAll(fd, bytes);
    if (error == 0 && replaces && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        discard(pending);
        return SystemFailure(error);
    }
    m_pending.push_back(std::move(pending));
    return {};
}

QList<PhotoBatch::Failure> PhotoBatch::commit()
{
    QList<Failure> failures;
    if (m_pending.empty())
        return failures;
    std::vector<Pending> pending;
    pending.swap(m_pending);

    // One sync puts every new file on disk before any takes a name. Should it
    // fail, each file is synced on its own: an error of the file system may
    // be another file's, and only a photograph whose own sync fails is lost.
    std::vector<bool> failed(pending.size(), false);
    if (syncAll() != 0) {
        for (qsizetype i = 0; i < qsizetype(pending.size()); ++i) {
            const int error = syncFile(pending[size_t(i)]);
            if (error != 0) {
                failed[size_t(i)] = true;
                discard(pending[size_t(i)]);
                failures.append({i, qt_error_string(error)});
            }
        }
    }
    for (qsizetype i = 0; i < qsizetype(pending.size()); ++i) {
        if (failed[size_t(i)])
            continue;
        const Pending& p = pending[size_t(i)];
        if (::renameat(m_dir, p.temporary.constData(), m_dir, p.target.constData()) != 0) {
            failures.append({i, qt_error_string(errno)});
            discard(p);
        }
    }
    // And the names themselves.
    ::fsync(m_dir);
    // In the order the photographs came, as the import counts them.
    std::sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) { return a.index < b.index; });
    return failures;
}

int PhotoBatch::syncAll() const
{
    if (g_hook) {
        if (const int error = g_hook(Step::SyncAll, m_dir, {}))
            return error;
    }
    return ::syncfs(m_dir) == 0 ? 0 : errno;
}

// The file is opened again for its sync: an import holds thousands of files,
// more than a process may keep open. An error in writing its data back that no
// one has seen yet is still reported to the new descriptor.
int PhotoBatch::syncFile(const Pending& pending) const
{
    const int fd = ::openat(m_dir, pending.temporary.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    if (g_hook)
        error = g_hook(Step::SyncFile, fd, pending.target);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error;
}

} // namespace almarin
