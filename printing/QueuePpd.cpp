/*
 * Fetches a queue's PPD with cupsGetPPD, opens it, deletes the temporary copy at once, and closes
 * the PPD on destruction.
 */
#include "printing/QueuePpd.h"

#include <QByteArray>

#include <unistd.h>

QueuePpd::QueuePpd(const char *queue)
{
    if (!queue || !*queue)
        return;
    const char *fetched = cupsGetPPD(queue);
    if (!fetched)
        return;
    const QByteArray path(fetched);  // cupsGetPPD answers a per-thread buffer
    // The copy is unlinked even when opening fails, which leaves m_ppd null.
    m_ppd = ppdOpenFile(path.constData());
    ::unlink(path.constData());
}

QueuePpd::~QueuePpd()
{
    if (m_ppd)
        ppdClose(m_ppd);
}
