#pragma once
// Starting other programs: a program path and an argument list, never a shell, so
// blanks, quotes and "$" in paths and arguments reach the child as they stand.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Plataforma {

// How the caller waits for the child.
enum class EsperaProceso {
    // Blocks the thread until the child ends; no event of this program is processed.
    Bloqueante,
    // Runs a local event loop until the child ends: windows keep painting and timers
    // fire, but mouse and keyboard input stays queued, so the user cannot start
    // another action meanwhile. Without an application object it blocks instead.
    ConEventos,
};

struct OpcionesProceso {
    EsperaProceso espera = EsperaProceso::Bloqueante;
    // Milliseconds; below 0 waits without limit. A child still running when the
    // limit passes is stopped (terminated, then killed).
    int intLimiteMs = -1;
    // Empty: the caller's current folder.
    QString strCarpetaTrabajo;
    // False: the child writes to this program's standard output and error.
    bool booCapturarSalida = false;
};

struct ResultadoProceso {
    bool booIniciado = false;      // the program was found and started
    bool booTerminado = false;     // it ended by itself (by exit or by a signal)
    bool booAbortado = false;      // it ended by a signal (crash or kill)
    bool booTiempoAgotado = false; // it was stopped because the time limit passed
    int intCodigoSalida = -1;      // its exit status when it ended normally
    QString strError;              // Spanish text: why it did not start or end well
    QByteArray baSalida;           // standard output, when captured
    QByteArray baErrores;          // standard error, when captured

    // Started, ended by itself and with exit status 0.
    bool booCorrecto() const { return booIniciado && booTerminado && !booAbortado && intCodigoSalida == 0; }
};

// Starts the program with the arguments and waits for it as the options say.
ResultadoProceso EjecutarProceso(const QString& strPrograma, const QStringList& argumentos,
                                 const OpcionesProceso& opciones = OpcionesProceso());

// Starts the program and returns at once; the child runs on by itself. False with a
// Spanish text in strError when it cannot be started. pid receives its identifier.
bool booIniciarProceso(const QString& strPrograma, const QStringList& argumentos, QString& strError,
                       qint64* pid = nullptr, const QString& strCarpetaTrabajo = QString());

// Splits the system's command lines, made of a program path, one blank and the
// arguments, unquoted (the program path may hold blanks). The program is the longest
// leading part of the line, ended at a blank, that names an executable file; a
// trailing ".EXE" and "\" separators are accepted for it. A program path in double
// quotes is taken as quoted. Everything after the program is ONE argument, taken
// whole (neither split at blanks nor unquoted), as the system's programs read their
// command line; none when nothing follows. False with a Spanish text when the line is
// empty or names no executable file.
bool booPartirLineaComandos(const QString& strLinea, QString& strPrograma, QStringList& argumentos,
                            QString& strError);

} // namespace Plataforma
