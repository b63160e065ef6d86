#pragma once
// A PPD given as bytes, opened by libcups: it reads PPDs from a file
// descriptor, so the bytes go to an anonymous memory file.
#include "model/CupsPpd.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

inline ppd_file_t *openPpd(const uint8_t *data, size_t size)
{
    const int fd = memfd_create("ppd", 0);
    if (fd < 0)
        abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0)
            abort();
        done += size_t(n);
    }
    lseek(fd, 0, SEEK_SET);
    cups_file_t *file = cupsFileOpenFd(fd, "r");
    if (!file) {
        close(fd);
        return nullptr;
    }
    ppd_file_t *ppd = ppdOpen2(file);
    cupsFileClose(file);
    return ppd;
}
