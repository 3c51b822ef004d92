// A disk that fills up part way, and a umask that lets everyone in, for the tests of what the program
// writes.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>

#include <QString>
#include <functional>

namespace zolmar {

// Runs `write` in a child process that may make no file longer than `bytes`, so that the system cuts
// its writes short as on a full disk. Gives the message of the Error that `write` ended with, empty
// when it ended well.
QString FailureOnAFullDisk(long bytes, const std::function<void()>& write);

// While it lives, this process may make no file longer than `bytes`, as on a disk that fills up. For
// what a child process can't do, such as using the parent's connection to PostgreSQL.
class FullDisk {
public:
    explicit FullDisk(long bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
};

// The most open of umasks while it lives: what the program writes must be private by itself.
class OpenUmask {
public:
    OpenUmask() : kept_(::umask(0)) {}
    ~OpenUmask() { ::umask(kept_); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t kept_;
};

// The permission bits of a file or folder, not following a link.
int ModeOf(const QString& path);

}  // namespace zolmar
