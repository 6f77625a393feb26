#include "eventmain/persons/photobatch.h"

#include "eventmain/persons/photofiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace almarin {

namespace {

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
    // New files an import left when it was cut off (the program killed, the
    // power gone) are removed once the process that wrote them is gone.
    const QStringList left =
        QDir(photoFolder).entryList({QStringLiteral(".import-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : left) {
        bool number = false;
        const qint64 pid = name.section(QLatin1Char('-'), 1, 1).toLongLong(&number);
        if (number && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(m_dir, QFile::encodeName(name).constData(), 0);
    }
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

    int fd = -1;
    do {
        pending.temporary = ".import-" + QByteArray::number(qint64(::getpid())) + "-" +
                            QByteArray::number(++m_counter) + ".tmp";
        fd = ::openat(m_dir, pending.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return SystemFailure(errno);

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

    // One sync puts every new file on disk before any takes a name.
    if (::syncfs(m_dir) != 0) {
        const QString reason = qt_error_string(errno);
        for (qsizetype i = 0; i < qsizetype(pending.size()); ++i) {
            discard(pending[size_t(i)]);
            failures.append({i, reason});
        }
        return failures;
    }
    for (qsizetype i = 0; i < qsizetype(pending.size()); ++i) {
        const Pending& p = pending[size_t(i)];
        if (::renameat(m_dir, p.temporary.constData(), m_dir, p.target.constData()) != 0) {
            failures.append({i, qt_error_string(errno)});
            discard(p);
        }
    }
    // And the names themselves.
    ::fsync(m_dir);
    return failures;
}

} // namespace almarin
