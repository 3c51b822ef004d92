/*
 * Reads whole regular files through a descriptor, and replaces files by writing a temporary one
 * beside them and renaming it over the path. WriteFile sets the order: the folder is made,
 * AsideFile opens the temporary, FileWrites takes the bytes and is finished, and TakePlace
 * flushes, closes and renames. An exception before the rename succeeds unwinds through AsideFile,
 * which deletes the temporary and leaves the earlier file alone. System failures are worded by
 * SystemReason, so errno has to be picked up before another call can change it.
 */
#include "platform/runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kOwnerOnlyFolder = S_IRWXU;
constexpr qsizetype kBufferSize = 64 * 1024;

[[noreturn]] void FailWriting(const QString& path, int error) {
    throw Error("No se pudo escribir el archivo " + path + ": " + SystemReason(error));
}

// The descriptor of a file that is only read, closed when done.
class ReadDescriptor {
public:
    // O_NONBLOCK lets the open of a pipe without a writer return at once, so that ReadFile can
    // then refuse it by its type. O_NOFOLLOW concerns only the last part of the path; links among
    // its folders are still followed.
    ReadDescriptor(const QString& path, FileLinks links)
        : descriptor_(::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK |
                                                          (links == FileLinks::Refused ? O_NOFOLLOW : 0))) {}
    ~ReadDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    // A copy would close the same descriptor number twice, and by then the number might belong to
    // another file.
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// A file being written beside its path, removed unless it took the path's place.
class AsideFile {
public:
    explicit AsideFile(const QString& path) : path_(path) {
        // The temporary sits in the target's own folder because rename() cannot cross file
        // systems.
        name_ = QFile::encodeName(QFileInfo(path).absoluteDir().filePath(".XXXXXX"));
        // mkostemp() replaces the X's inside name_ itself, so from here on it holds the real name
        // for the rename and the unlink.
        descriptor_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (descriptor_ < 0) FailWriting(path_, errno);
        // The umask may have taken even the owner's bits.
        if (::fchmod(descriptor_, kOwnerOnly) != 0) {
            // The cleanup is done by hand because a constructor that throws does not get its
            // destructor run. It may change errno, so the reason is saved first.
            const int error = errno;
            ::close(descriptor_);
            ::unlink(name_.constData());
            FailWriting(path_, error);
        }
    }
    ~AsideFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!placed_) ::unlink(name_.constData());
    }
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    int Descriptor() const { return descriptor_; }

    // rename() replaces a link at the path with the file itself.
    void TakePlace() {
        // Flushed before the rename, or a crash could leave the path naming a file whose contents
        // never reached the disk.
        if (::fsync(descriptor_) != 0) Fail(errno);
        // The member becomes -1 before the result is examined, so the destructor does not close
        // the descriptor again, even after a failed close.
        const int closing = ::close(std::exchange(descriptor_, -1));
        if (closing != 0) Fail(errno);
        if (std::rename(name_.constData(), QFile::encodeName(path_).constData()) != 0) Fail(errno);
        placed_ = true;
    }

private:
    [[noreturn]] void Fail(int error) const { FailWriting(path_, error); }

    QString path_;
    QByteArray name_;
    int descriptor_ = -1;
    bool placed_ = false;
};

}  // namespace

QString SystemReason(int error) {
    switch (error) {
        case ENOSPC: return "No queda espacio en el dispositivo";
        case EDQUOT: return "Se superó la cuota de disco del usuario";
        case EFBIG: return "El archivo supera el tamaño permitido";
        case EACCES:
        case EPERM: return "Permiso denegado";
        case EROFS: return "El sistema de archivos es de solo lectura";
        case EIO: return "Error de entrada o salida del dispositivo";
        case ENOENT: return "No existe el archivo o la carpeta";
        case ENOTDIR: return "Una parte de la ruta no es una carpeta";
        case EISDIR: return "Es una carpeta";
        case ENAMETOOLONG: return "El nombre es demasiado largo";
        case ELOOP: return "Es un enlace";
        case EEXIST: return "Ya hay un archivo con ese nombre";
        // Not an error of the system: Finish passes 0 when write() took nothing and gave no
        // reason.
        case 0: return "No se escribió completo";
        default: return qt_error_string(error);
    }
}

QByteArray ReadFile(const QString& path, FileLinks links) {
    const auto fail = [&](const QString& reason) -> QByteArray {
        throw Error("No se pudo leer el archivo " + path + ": " + reason);
    };
    const ReadDescriptor file(path, links);
    struct stat facts {};
    // When the open failed, fstat() is skipped, so errno still tells why the open failed.
    if (file.Get() < 0 || ::fstat(file.Get(), &facts) != 0) return fail(SystemReason(errno));
    // The type is asked of the open descriptor, not of the path, so the file judged is the file
    // read.
    if (!S_ISREG(facts.st_mode)) return fail("No es un archivo común");
    QFile reading;
    QByteArray bytes;
    // DontCloseHandle leaves the closing to ReadDescriptor, the one owner.
    if (reading.open(file.Get(), QIODevice::ReadOnly, QFile::DontCloseHandle)) bytes = reading.readAll();
    if (!reading.isOpen() || reading.error() != QFile::NoError) return fail(reading.errorString());
    return bytes;
}

// Climbs until it meets a folder that exists, then creates on the way back: with only /a present,
// /a/b/c makes /a/b and then /a/b/c.
void MakePrivateFolder(const QString& path) {
    const QString folder = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(folder).isDir()) return;
    MakePrivateFolder(QFileInfo(folder).absolutePath());
    // A taken name is fine when it is a folder, which another process may have made since the test
    // above. Only something else under that name is an error.
    if (!ClaimFolder(folder) && !QFileInfo(folder).isDir())
        throw Error("No se pudo crear la carpeta " + path + ": " + SystemReason(EEXIST));
}

bool ClaimFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // mkdir() tests and creates in one step, so of two processes claiming the same name only one
    // gets true.
    if (::mkdir(name, kOwnerOnlyFolder) != 0) {
        if (errno == EEXIST) return false;
        throw Error("No se pudo crear la carpeta " + path + ": " + SystemReason(errno));
    }
    // The umask may have removed bits from the mode given to mkdir().
    if (::chmod(name, kOwnerOnlyFolder) != 0)
        throw Error("No se pudo crear la carpeta " + path + ": " + SystemReason(errno));
    return true;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // The result of write() can be ignored, as FileWrites remembers a failure until Finish.
    WriteFile(path, [&](QIODevice& file) { file.write(bytes); });
}

void WriteFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    MakePrivateFolder(QFileInfo(path).absolutePath());
    AsideFile aside(path);
    {
        // FileWrites only borrows the descriptor and its destructor writes nothing. Finish must
        // therefore run before TakePlace, or the buffered tail would be missing from the file.
        FileWrites file(aside.Descriptor());
        write(file);
        file.Finish("el archivo " + path);
    }
    aside.TakePlace();
}

FileWrites::FileWrites(int descriptor) : descriptor_(descriptor) {
    buffer_.reserve(kBufferSize);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

FileWrites::~FileWrites() = default;

void FileWrites::Finish(const QString& what) {
    // A failure of -1, a write that took no bytes, becomes 0 for SystemReason.
    if (!Drain()) throw Error("No se pudo escribir " + what + ": " + SystemReason(std::max(failure_, 0)));
}

qint64 FileWrites::writeData(const char* data, qint64 size) {
    if (failure_ != 0) return -1;
    // Earlier bytes go out first when the new ones do not fit, which keeps the order and the
    // buffer within its size.
    if (buffer_.size() + size > kBufferSize && !Drain()) return -1;
    if (size >= kBufferSize) {
        // A large block is written straight from the caller's memory without a copy. That memory
        // is only lent for this call, so the buffer is replaced before returning, also after a
        // failure.
        buffer_ = QByteArray::fromRawData(data, size);
        const bool drained = Drain();
        buffer_ = QByteArray();
        buffer_.reserve(kBufferSize);
        return drained ? size : -1;
    }
    buffer_.append(data, size);
    return size;
}

// A short write is followed by another, which says why the rest cannot be written.
bool FileWrites::Drain() {
    qsizetype done = 0;
    while (failure_ == 0 && done < buffer_.size()) {
        // Each round resumes where the last one stopped: if 60 of 100 bytes were taken, the next
        // call offers the other 40.
        const ssize_t written = ::write(descriptor_, buffer_.constData() + done, buffer_.size() - done);
        if (written > 0)
            done += written;
        else if (written < 0 && errno == EINTR)
            continue;
        else
            failure_ = written < 0 ? errno : -1;
    }
    // After a failure the buffer stays and failure_ is never reset, so each later write and Finish
    // fail too.
    if (failure_ == 0) buffer_.resize(0);
    return failure_ == 0;
}

}  // namespace zolmar
