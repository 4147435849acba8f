#pragma once
// What every benchmark prints: one row a measured path, beside its floor measured in the same run
// with the bare dependency. scripts/run-bench gathers the rows of every program into one table.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace Banco {

// A fixture file written whole (nothing when it cannot be opened: the run then says what is missing).
inline void Escribir(const QString& p_strRuta, const QByteArray& p_byt) {
    QFile f(p_strRuta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(p_byt);
}

// A file read whole; empty when it cannot be read.
inline QByteArray Leer(const QString& p_strRuta) {
    QFile f(p_strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Seconds of wall time of one call.
inline double dblSegundos(const std::function<void()>& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best of n runs, so a passing load on the machine weighs less.
inline double dblMejorDe(int n, const std::function<void()>& fn) {
    double dblMejor = 1e300;
    for (int i = 0; i < n; ++i) {
        const double d = dblSegundos(fn);
        if (d < dblMejor) dblMejor = d;
    }
    return dblMejor;
}

// Peak resident memory of this process so far, in MB.
inline double dblPicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// One row: "BENCH|path|size|seconds|floor seconds|ratio|peak MB|goal|peak goal MB". A goal of 0
// means none; a peak goal is met when the peak is at most that many MB.
inline void Fila(const std::string& strCamino, const std::string& strTamano, double dblSeg, double dblSuelo,
                 double dblObjetivo = 0.0, double dblPico = dblPicoMB(), double dblObjetivoPico = 0.0) {
    const double dblRatio = dblSuelo > 0 ? dblSeg / dblSuelo : 0.0;
    std::printf("BENCH|%s|%s|%.4f|%.4f|%.2f|%.1f|%.2f|%.1f\n", strCamino.c_str(), strTamano.c_str(), dblSeg,
                dblSuelo, dblRatio, dblPico, dblObjetivo, dblObjetivoPico);
    std::fflush(stdout);
}

} // namespace Banco
