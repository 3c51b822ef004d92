/*
 * Makes writes fail part way by lowering the system's limit on file size, either in a forked child
 * or in this process for the lifetime of an object. ModeOf reads permission bits.
 */
#include "support/full_disk.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "platform/runtime/errors.h"

namespace zolmar {

QString FailureOnAFullDisk(long bytes, const std::function<void()>& write) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw Error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // Both limits may drop for good, since the child ends right after.
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A write past the limit then fails with EFBIG instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        int status = 0;
        try {
            write();
        } catch (const std::exception& error) {
            const std::string message = error.what();
            // 1 means that the message went into the pipe, 3 that it was lost, which the parent
            // reports as a crash.
            status = ::write(pipe[1], message.data(), message.size()) < 0 ? 3 : 1;
        }
        ::_exit(status);
    }
    ::close(pipe[1]);
    QByteArray message;
    char chunk[4096];
    // Reading to the end comes before waiting: a child with a message larger than the pipe's
    // buffer would otherwise block forever.
    for (ssize_t read; (read = ::read(pipe[0], chunk, sizeof chunk)) > 0;) message.append(chunk, read);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw Error("the writing child crashed");
    return QString::fromUtf8(message);
}

FullDisk::FullDisk(long bytes) {
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again.
    const rlimit tight{static_cast<rlim_t>(bytes), usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tight);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &usual_);
}

int ModeOf(const QString& path) {
    struct stat facts {};
    // -1 when the path can't be examined, for instance because nothing is there.
    if (::lstat(QFile::encodeName(path), &facts) != 0) return -1;
    return static_cast<int>(facts.st_mode & 07777);
}

}  // namespace zolmar
