#pragma once
// The small file and error helpers every part of the print run calls.
//
//   Principal::booAgregarRegistro(strFichero, "linea");        // appended with CR LF
//   Principal::ColeccionarErrorGrave(pres, "050", strRef, colErrores, "");
#include "Coleccion.h"
#include "Moneda.h"
#include "PrincipalMI.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

class clsGestorMarImpMI;

namespace ZJMZ8305 {

class clsPresentacion;

namespace Principal {

// Why a file step failed: the file, the system's error number (0 when the system gave none) and
// whether it was the reading of a source rather than a write.
struct FalloFichero {
    QString strFichero;
    int intErrno = 0;
    bool booLectura = false;
};

// One file appended to through one descriptor: created for the user alone when missing, a link
// not followed, each line written whole with CR LF after it.
class Anexador {
public:
    // p_booAgrupado: lines gathered and written in large blocks (one system call for many lines);
    // a failed write then shows at a later line or at booCerrar. Unset, each line goes at once.
    explicit Anexador(const QString& p_strFichero, bool p_booAgrupado = false);
    ~Anexador();
    Anexador(const Anexador&) = delete;
    Anexador& operator=(const Anexador&) = delete;
    bool booAbierto() const { return m_fd >= 0; }
    bool booEscribirLinea(QByteArray p_bytLinea);
    // False when the system reports the closing failed (what was written may be lost).
    bool booCerrar();
    // What is gathered written now; false once any write has failed.
    bool booVaciar();
    // The first failure (the opening, a write, the closing): the file and the system's error number.
    const FalloFichero& Fallo() const { return m_fallo; }
    // Files opened by any appender of the process so far.
    static int64_t lngAperturas();

private:
    void Fallar();

    int m_fd = -1;
    bool m_booAgrupado = false;
    bool m_booFallo = false;
    QByteArray m_bytPendiente;
    FalloFichero m_fallo;
};

// A run-time error told in an information box under the routine's title.
void Informar(const QString& p_strTexto, const QString& p_strTitulo);
// One step of a record's loading: its result, or false after a run-time error told under the title.
// A template: it runs a dozen times a recipient, and a wrapped step would cost an allocation each.
template <class F> bool booPaso(const QString& p_strTitulo, F&& p_fn) {
    try {
        return p_fn();
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), p_strTitulo);
        return false;
    }
}
// The sum of two amounts; a run-time error when it does not fit.
Plataforma::Moneda curSumar(Plataforma::Moneda a, Plataforma::Moneda b);

// The copy of the print modules: nothing when the paths are the same text, else a whole copy for
// the user alone; the real result.
using ZJM05_GESMI::Principal::booRealizarCopia;

// Copies the source over the target (written whole or not at all); false on any failure, no box.
bool booCopiar(const QString& p_strOrigen, const QString& p_strDestino);
// Appends the text and CR LF to the file (created for the user alone when missing; a link is not
// followed). The text is written in the ANSI code page. A file that cannot be opened is told in a
// box; with p_fallo, no box: the failure, whatever it was, comes back there.
bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strTexto);
bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strTexto, FalloFichero& p_fallo);
// Every line of the source appended to the target, through one opening of it; stops at the first
// line that cannot be written. An empty source appends nothing and gives true. Boxes and p_fallo
// as for booAgregarRegistro.
bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino);
bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino, FalloFichero& p_fallo);
// The failure in the run's language: a full disk as the message "305" says it, with the file and
// the system's words for it; anything else as a file that cannot be read or written.
QString strMotivoFallo(const clsPresentacion& p_objPresentacion, const FalloFichero& p_fallo);
// One serious print error record (number: the declarations held so far) with the message of the
// code in the run's language, and ": " and the detail when the detail is not blank.
void ColeccionarErrorGrave(clsPresentacion& p_objPresentacion, const QString& p_strCodigo,
                           const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores,
                           const QString& p_strDetalle);

// The import marks of the run, for the withholder records (null outside a run).
clsGestorMarImpMI* MarcasImportacion();
void EstablecerMarcasImportacion(clsGestorMarImpMI* p_objMarcas);

} // namespace Principal

} // namespace ZJMZ8305
