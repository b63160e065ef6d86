#pragma once
// Figures the CUPS benchmarks share: medians, minima and the CPU time of
// the benchmark, its children and its private scheduler.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

// The median; the mean of the middle two of an even count.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

inline double minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// CPU time so far of this process, of its reaped children (lpstat, the
// started children) and of the scheduler (read from /proc; its clock ticks
// are coarse, so it is read after a pause and summed over the runs). On a
// machine busy with other work the wall-clock time mostly measures the
// competition; the CPU time stays meaningful.
inline double cpuMs(qint64 cupsdPid)
{
    const auto ms = [](const timeval &tv) { return tv.tv_sec * 1e3 + tv.tv_usec / 1e3; };
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    double total = ms(self.ru_utime) + ms(self.ru_stime) + ms(children.ru_utime) + ms(children.ru_stime);
    QFile stat(QStringLiteral("/proc/%1/stat").arg(cupsdPid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // Fields after the parenthesised command name; utime and stime are
        // the 14th and 15th fields of the whole line.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            total += (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1e3 / sysconf(_SC_CLK_TCK);
    }
    return total;
}
