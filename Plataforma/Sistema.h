#pragma once
// Small services of the operating system: whether a user is there, pauses, the
// computer's name, the version of the running program, the window of a process, and
// opening documents and addresses with the program the desktop associates with them.
#include "ServicioReemplazable.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace Plataforma {

// ---- Whether a user is there -----------------------------------------------------

// True when someone can answer a window: a QApplication on a real screen (not the
// offscreen or minimal platform) and the no-user switch off. The default message-box
// service and the default document opener follow it.
bool booHayUsuario();
// The no-user switch, for a program run without a user (a print module started with a
// parameter file, or with --headless): set once at start-up, it makes the defaults the
// ones that write to standard error and take the safe answer. False undoes it.
void EstablecerSinUsuario(bool booSinUsuario);
// Whether the no-user switch is set (a program run without a user, whatever the screen).
bool booSinUsuarioEstablecido();

// Suspends the calling thread. No event is processed meanwhile: code that must keep
// its windows alive waits on a local event loop instead.
void Sleep(quint32 intMilisegundos);

// The computer's host name as the system gives it; the empty text when unknown.
QString strNombreEquipo();

// ---- Version of the running program ----------------------------------------------

struct VersionPrograma {
    int intMajor = 1;
    int intMinor = 0;
    int intRevision = 0;
};

// The build's version: ZJ_VERSION_MAJOR/MINOR/REVISION as defined for the translation
// unit that expands it (1, 0, 0 when undefined). Inline so that a program's main.cpp
// may be built with numbers of its own.
inline VersionPrograma VersionCompilada() {
    VersionPrograma v;
#ifdef ZJ_VERSION_MAJOR
    v.intMajor = ZJ_VERSION_MAJOR;
#endif
#ifdef ZJ_VERSION_MINOR
    v.intMinor = ZJ_VERSION_MINOR;
#endif
#ifdef ZJ_VERSION_REVISION
    v.intRevision = ZJ_VERSION_REVISION;
#endif
    return v;
}

// The version in force for this process: the build's, unless the program set its own.
VersionPrograma Version();
// For a program whose numbers differ from the build's (set once, at start-up).
void EstablecerVersion(const VersionPrograma& version);
// A revision other than 0 marks a test build.
bool booVersionPruebas();

// ---- Windows of a process ------------------------------------------------------

// A visible top-level window of the process with that identifier, or 0. Only this
// program's own windows can be seen; for any other process the result is 0.
quintptr lngVentanaDeProceso(qint64 pid);

// ---- Opening documents and addresses --------------------------------------------

// Results in the shell's terms: above 32 is success.
inline constexpr qint32 kShellCorrecto = 42;
inline constexpr qint32 kShellFicheroNoEncontrado = 2;
inline constexpr qint32 kShellSinAsociacion = 31;

class IAbridorDocumentos {
public:
    virtual ~IAbridorDocumentos() = default;
    // Opens the document or address with its associated program and does not wait.
    virtual qint32 lngAbrir(const QUrl& url) = 0;
    // The program associated with the type of an existing file (its desktop entry
    // name here). The caller has checked that the file exists.
    virtual qint32 lngBuscarPrograma(const QString& strFichero, QString& strPrograma) = 0;
};

// The desktop's services: xdg-open to open, xdg-mime for the association.
//
// xdg-open is started without a shell and watched for intMsVigilancia milliseconds, while the
// windows keep painting (user input waits): an exit with failure is a failed opening (no
// browser, no program for the type, a missing file); still running then, it counts as opened
// and goes on by itself. It cannot be started: no association.
class AbridorDocumentosEscritorio : public IAbridorDocumentos {
public:
    qint32 lngAbrir(const QUrl& url) override;
    qint32 lngBuscarPrograma(const QString& strFichero, QString& strPrograma) override;

    int intMsVigilancia = 3000;
    // The program started to open ("xdg-open"; tests point it to a stand-in).
    QString strPrograma = QStringLiteral("xdg-open");
};

// No user: writes what would be opened to standard error and opens nothing.
class AbridorDocumentosSinUsuario : public IAbridorDocumentos {
public:
    qint32 lngAbrir(const QUrl& url) override;
    qint32 lngBuscarPrograma(const QString& strFichero, QString& strPrograma) override;
};

// Test double: records every request and answers with the settable results.
class AbridorDocumentosGuion : public IAbridorDocumentos {
public:
    qint32 lngAbrir(const QUrl& url) override;
    qint32 lngBuscarPrograma(const QString& strFichero, QString& strPrograma) override;

    qint32 lngResultadoAbrir = kShellCorrecto;
    qint32 lngResultadoBuscar = kShellCorrecto;
    QString strProgramaAsociado = QStringLiteral("navegador.desktop");
    std::vector<QUrl> abiertos;    // every address handed to lngAbrir, in order
    std::vector<QString> buscados; // every file handed to lngBuscarPrograma
};

// The service in force: the desktop's when there is a user (booHayUsuario), else the
// one without a user (offscreen runs, tests and headless runs never start a browser).
IAbridorDocumentos& AbridorDocumentos();
// Replaces the service (empty: back to the default); returns the one installed before,
// empty when the default was in force.
std::unique_ptr<IAbridorDocumentos> EstablecerAbridorDocumentos(std::unique_ptr<IAbridorDocumentos> servicio);

// Scoped installation of the test double.
class GuionAbridorActivo
    : public GuionActivo<IAbridorDocumentos, AbridorDocumentosGuion, EstablecerAbridorDocumentos> {};

// An address ("https://…", "mailto:…") stays as it is; anything else is a local path
// (native, or with "\" separators) made absolute. A bookmark that is not empty
// becomes the fragment, exactly as given.
QUrl UrlDeDocumento(const QString& strRutaODireccion, const QString& strMarcador = QString());

// Opens a document or address through the service in force. A local file that does
// not exist gives kShellFicheroNoEncontrado without calling the service.
qint32 lngAbrirDocumento(const QString& strRutaODireccion, const QString& strMarcador = QString());

// The program that opens a file's type (FindExecutable): kShellFicheroNoEncontrado
// for a missing file, kShellSinAsociacion when none is set, else above 32.
qint32 lngBuscarEjecutable(const QString& strFichero, QString& strPrograma);

} // namespace Plataforma
