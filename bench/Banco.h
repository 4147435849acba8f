#pragma once
// What every benchmark prints: one row a measured path, beside its floor measured in the same run
// with the bare dependency. scripts/run-bench gathers the rows of every program into one table.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// A folder copied with its subfolders, but the entries named in lstFuera (the programs of a program
// folder that a benchmark does not start); false when a copy fails.
inline bool booCopiarCarpeta(const QString& strOrigen, const QString& strDestino, const QStringList& lstFuera = {}) {
    if (!QDir().mkpath(strDestino)) return false;
    for (const QFileInfo& fi : QDir(strOrigen).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (lstFuera.contains(fi.fileName())) continue;
        const QString strA = strDestino + u'/' + fi.fileName();
        if (fi.isDir() ? !booCopiarCarpeta(fi.filePath(), strA, lstFuera) : !QFile::copy(fi.filePath(), strA))
            return false;
    }
    return true;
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

// The median of n runs after one run not counted (the first pays for the caches and the fonts):
// a row whose runs are short keeps its figure from one run of the benches to the next.
inline double dblMedianaDe(int n, const std::function<void()>& fn) {
    fn();
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(dblSegundos(fn));
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// Peak resident memory of this process so far, in MB.
inline double dblPicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The largest peak of the child processes waited for so far, in MB.
inline double dblPicoHijosMB() {
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The peak goal of a path whose memory must not grow with its data: the smaller run's peak, a
// tenth more for the allocator's slack and 16 MB for the engine's page caches (a few MB each),
// never room for the records.
inline double dblPicoSinCrecer(double dblPicoPequeno) {
    return dblPicoPequeno * 1.1 + 16;
}

// The sizes too long for a routine run (a million recipients, a hundred thousand certificates),
// measured only when ZJ_BANCO_GRANDE is set to 1.
inline bool booTamanosGrandes() {
    return qgetenv("ZJ_BANCO_GRANDE") == "1";
}

// Said before measuring: how many rows the program prints. scripts/run-bench fails a program that
// ends having printed another number (one that stopped early, or skipped a row).
inline void Filas(int n) {
    std::printf("BENCH-FILAS|%d\n", n);
    std::fflush(stdout);
}

// This program run again with those arguments (a size measured in a process of its own, so that
// its peak memory is its own), its output passed through as its own and, when asked for, kept in
// p_pSalida. False, said on stderr, when it did not end by itself with status 0.
inline bool booEjecutarseCon(const QStringList& lstArgumentos, QByteArray* p_pSalida = nullptr) {
    std::fflush(stdout);
    QProcess p;
    p.setProcessChannelMode(p_pSalida ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), lstArgumentos);
    const bool booTerminado = p.waitForFinished(-1);
    if (p_pSalida) {
        *p_pSalida = p.readAllStandardOutput();
        std::fwrite(p_pSalida->constData(), 1, static_cast<size_t>(p_pSalida->size()), stdout);
        std::fflush(stdout);
    }
    if (booTerminado && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
    const QByteArray bytOrden = (QFileInfo(QCoreApplication::applicationFilePath()).fileName() + u' ' +
                                 lstArgumentos.join(u' '))
                                    .toLocal8Bit();
    if (!booTerminado)
        std::fprintf(stderr, "%s: not run: %s\n", bytOrden.constData(), p.errorString().toLocal8Bit().constData());
    else if (p.exitStatus() != QProcess::NormalExit)
        std::fprintf(stderr, "%s: crashed\n", bytOrden.constData());
    else
        std::fprintf(stderr, "%s: exit status %d\n", bytOrden.constData(), p.exitCode());
    return false;
}

// The peak memory of the last row of a program's output (0 when it printed none).
inline double dblPicoUltimaFila(const QByteArray& bytSalida) {
    double dblPico = 0;
    for (const QByteArray& l : bytSalida.split('\n'))
        if (l.startsWith("BENCH|")) dblPico = l.split('|').value(6).toDouble();
    return dblPico;
}

// One row: "BENCH|path|size|seconds|floor seconds|ratio|peak MB|goal|peak goal MB". A goal of 0
// means none; a peak goal is met when the peak is at most that many MB.
inline void Fila(const std::string& strCamino, const std::string& strTamano, double dblSeg, double dblSuelo,
                 double dblObjetivo = 0.0, double dblPico = dblPicoMB(), double dblObjetivoPico = 0.0) {
    const double dblRatio = dblSuelo > 0 ? dblSeg / dblSuelo : 0.0;
    std::printf("BENCH|%s|%s|%.6f|%.6f|%.2f|%.1f|%.2f|%.1f\n", strCamino.c_str(), strTamano.c_str(), dblSeg,
                dblSuelo, dblRatio, dblPico, dblObjetivo, dblObjetivoPico);
    std::fflush(stdout);
}

} // namespace Banco
