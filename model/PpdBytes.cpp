/*
 * Copies the PPD bytes into an anonymous memory file and hands its descriptor to libcups,
 * returning the parsed PPD, or null when any step fails.
 */
#include "model/PpdBytes.h"

#include <sys/mman.h>
#include <unistd.h>

ppd_file_t *PpdBytes::open(const QByteArray &bytes)
{
    const int fd = memfd_create("ppd", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // Loops because write may store fewer bytes than asked; a return of zero or an error closes
    // the descriptor and gives null.
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            ::close(fd);
            return nullptr;
        }
        done += n;
    }
    // Rewinds, because the writes leave the offset at the end and libcups would otherwise read
    // nothing.
    cups_file_t *file = lseek(fd, 0, SEEK_SET) == 0 ? cupsFileOpenFd(fd, "r") : nullptr;
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    ppd_file_t *ppd = ppdOpen2(file);
    cupsFileClose(file);  // closes fd
    return ppd;
}
