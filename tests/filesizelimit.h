#pragma once
// Makes writes fail part-way, as a full disk does: while a FileSizeLimit
// lives, no file of this process can grow beyond the given number of bytes
// (root included). A QSaveFile keeps small writes in its buffer and sends them
// to disk only at the end, so a payload between the limit and the buffer's
// size fails at the final step of an atomic write.

#include <QByteArray>
#include <QSaveFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace almarin::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

// Whether QSaveFile takes all of `bytes` under `limit` into its buffer, so
// that they meet the limit only on their way to disk at the final step.
inline bool WaitsForTheFinalStep(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    FileSizeLimit fence(limit);
    QSaveFile file(path);
    if (!fence.isSet() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    const bool refused = !file.flush();
    file.cancelWriting();
    return refused;
}

} // namespace almarin::test
