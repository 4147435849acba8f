/*
 * Keeps the state of one print run from construction to Terminar: it checks the submitter's totals
 * against the declarations, fills the default records, sends pages to the print job and remembers
 * what was delivered. The service pointers are null at construction and set afterwards, so the
 * methods that need them must run later. Pages enter a job through booImprimir and
 * booFinalizarTrabajo closes it, noting each PDF file or queue job. If the run then fails,
 * RetirarSalidas deletes the noted files and strSalidasNoRetiradas words what is left, so they are
 * called in that order. The first failure reason stays in m_strErrorImpresion and later ones do
 * not replace it.
 */
#include "clsPresentacion.h"

#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "FuncionesEspecialesObjetos.h"
#include "Principal.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsFicheroTemporal.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsgestorObjetos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <stdexcept>
#include <utility>

namespace ZJMZ8305 {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

using FuncionesEspecialesObjetos::colRegistro;

using Principal::curSumar;

void Caja(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

// Decoded as UTF-8 so that accented texts thrown here, such as "Sin procesador de impresión.",
// reach the box intact.
QString strDescripcion(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// The back pointer stays valid because the class cannot be copied. No service is set yet at this
// point, so nothing called from here may use one.
clsPresentacion::clsPresentacion() {
    objValidaciones.objPresentacion = this;
    CrearFicherosTemporales();
}

// Terminar may already have been called by hand. A second pass finds the collections empty, and
// its attempt to remove a file that is gone is ignored.
clsPresentacion::~clsPresentacion() {
    Terminar();
}

// A failure ends in a box and never leaves this method, so the constructor that calls it still
// completes. strFicheroDisco is then empty when no name came back, and Terminar skips the
// deletion.
void clsPresentacion::CrearFicherosTemporales() {
    try {
        ZJ05_ZERARUVI40::clsFicheroTemporal tmp;
        strFicheroDisco = tmp.strCrear(QString(), QStringLiteral("QVD"), int16_t{0});
        if (strFicheroDisco.isEmpty()) throw std::runtime_error("No se ha podido crear el fichero temporal.");
    } catch (const std::exception& e) {
        Caja(strDescripcion(e), QStringLiteral("Creacion de ficheros temporales DISCO y PDF"));
    }
}

void clsPresentacion::Terminar() {
    objPresentador.colValores.Vaciar();
    objPresentador.colRegistros.Vaciar();
    // Cuts the link back to this object, so the validations can no longer reach the run once it
    // has been closed.
    objValidaciones.objPresentacion = nullptr;
    // Collections count from 1, and removing the first item moves the next one into its place, so
    // item 1 is taken until none is left. Each declaration is closed before the collection lets go
    // of it.
    while (!colDeclaraciones.booVacia()) {
        if (const auto dec = colDeclaraciones.Item(1).objComo<clsDeclaracion>()) dec->Terminar();
        colDeclaraciones.booQuitar(1);
    }
    colOtros.Vaciar();
    // A file the diskette output already took away is no failure.
    if (!strFicheroDisco.isEmpty()) QFile::remove(strFicheroDisco);
}

// Narrowed to 16 bits, so the number holds up to 32767 declarations; booValidar compares Count()
// itself.
int16_t clsPresentacion::intNumeroDeclaracionProceso() const {
    return static_cast<int16_t>(colDeclaraciones.Count());
}

QString clsPresentacion::strReferencia() const {
    QString strRef;
    const auto col = colRegistro(objPresentador.colValores, QStringLiteral("PRESENTADOR"));
    // The record is tested before it is dereferenced in the same condition. A missing record, a
    // missing object manager and a failed read all give an empty reference, so booValidar can
    // still file its errors without one.
    if (!col || !clsGestorObjetos ||
        !clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("REF_6"), strRef,
                                          *col))
        return QString();
    return strRef;
}

// The pointer to member picks which total of the recipient group is added, so one loop serves both
// public sums. The title is used only for the error box.
Moneda clsPresentacion::curSumaGrupos(Moneda clsGrupoPerceptor::*p_curTotal,
                                      const QString& p_strTitulo) const {
    Moneda cur;
    for (const Variante& v : colDeclaraciones) {
        // The try sits inside the loop so that one failing addition does not stop the rest. cur is
        // assigned only on success: with 100, a failure and 50, the box appears once and the
        // result is 150.
        try {
            if (const auto dec = v.objComo<clsDeclaracion>())
                cur = curSumar(cur, dec->objGrupoPerceptor.*p_curTotal);
        } catch (const std::exception& e) {
            Caja(strDescripcion(e), p_strTitulo);
        }
    }
    return cur;
}

Moneda clsPresentacion::curTotal_Percepciones() const {
    return curSumaGrupos(&clsGrupoPerceptor::curTotal_Percepciones,
                         QStringLiteral("Importe Total Percepciones"));
}

Moneda clsPresentacion::curTotal_Retenciones() const {
    return curSumaGrupos(&clsGrupoPerceptor::curTotal_Retenciones,
                         QStringLiteral("Retenciones e Ingresos a Cuenta"));
}

// Collects the withholders' NIFs as keys and returns false on a repeat. It uses clsGestorObjetos
// without testing it, which booValidar has done before calling.
bool clsPresentacion::booAgregarNifsDeclarantes() const {
    Coleccion colNifs;
    bool booBien = true;
    for (const Variante& v : colDeclaraciones) {
        const auto dec = v.objComo<clsDeclaracion>();
        // A declaration with no withholder record, or whose NIF cannot be read, takes no part in
        // the comparison and does not make the result false.
        if (!dec || dec->objDeclarante.colValores.booVacia()) continue;
        const auto col = dec->objDeclarante.colValores.Item(1).colValor();
        QString strNif;
        if (!col || !clsGestorObjetos->RecuperarValor(QStringLiteral("RETENEDOR"),
                                                      QStringLiteral("NIF_RET_1"), strNif, *col))
            continue;
        // Normalised before it becomes a key, so " a1 " and "A1" count as the same withholder. The
        // loop goes on after a repeat, but the caller files a single 994 however many there are.
        strNif = T::UCase(T::Trim(strNif));
        // The collection's keys ignore case as well; a key already there is a repeated withholder.
        if (colNifs.booExiste(strNif) || !colNifs.booAgregar(Variante(strNif), strNif)) booBien = false;
    }
    return booBien;
}

bool clsPresentacion::booValidar(Coleccion& p_colErrores) {
    bool booBien = true;
    try {
        if (!clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        const auto col = colRegistro(objPresentador.colValores, QStringLiteral("PRESENTADOR"));
        // Both totals stay 0 when there is no submitter record, so the comparisons below then
        // expect no declarations and no recipients.
        int32_t lngTotPerceptores = 0, lngTotRetenedores = 0;
        if (col) {
            clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("TOT_PERCEPTORES"),
                                             lngTotPerceptores, *col);
            clsGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("TOT_RETENEDORES"),
                                             lngTotRetenedores, *col);
        }
        const QString strRef = strReferencia();
        // With TOT_RETENEDORES at 3 and two declarations held, error 800 is filed. The checks do
        // not return early, so one call can report several mismatches.
        if (colDeclaraciones.Count() != lngTotRetenedores) {
            Principal::ColeccionarErrorGrave(*this, QStringLiteral("800"), strRef, p_colErrores, QString());
            booBien = false;
        }
        // Summed in 64 bits so that adding up many declarations cannot wrap round and match the
        // 32-bit total by accident.
        int64_t lngPerceptores = 0;
        for (const Variante& v : colDeclaraciones)
            if (const auto dec = v.objComo<clsDeclaracion>())
                lngPerceptores += dec->objGrupoPerceptor.lngTotalPerceptores;
        if (lngPerceptores != lngTotPerceptores) {
            Principal::ColeccionarErrorGrave(*this, QStringLiteral("801"), strRef, p_colErrores, QString());
            booBien = false;
        }
        if (!booAgregarNifsDeclarantes()) {
            Principal::ColeccionarErrorGrave(*this, QStringLiteral("994"), strRef, p_colErrores, QString());
            booBien = false;
        }
    } catch (const std::exception& e) {
        // An exception is told in a box and adds no entry of its own to p_colErrores; entries
        // filed before it remain there.
        Caja(strDescripcion(e), QStringLiteral("Validar Presentación"));
        return false;
    }
    return booBien;
}

// A step that fails does not stop the following ones, so the result is false if at least one
// failed. The box about the seal covers only the last step.
bool clsPresentacion::booAsignarValoresPorDefecto() {
    bool booBien = true;
    const QString strTitulo = QStringLiteral("Asignar Valores Por Defecto");
    if (!clsGestorObjetos) {
        Caja(QStringLiteral("Sin gestor de objetos."), strTitulo);
        return false;
    }
    if (!FuncionesEspecialesObjetos::booAgregarObjeto(*clsGestorObjetos, QStringLiteral("PRESENTADOR"),
                                                      objPresentador.colValores))
        booBien = false;
    if (!FuncionesEspecialesObjetos::booAgregarObjeto(*clsGestorObjetos, QStringLiteral("OTROS"), colOtros))
        booBien = false;
    // The "OTROS" record has to be added before it can be looked up here. The seal is read from
    // strSelloDigital at this moment, so it must be set before the call.
    const auto col = colRegistro(colOtros, QStringLiteral("OTROS"));
    if (!col || !clsGestorObjetos->AsignarValor(QStringLiteral("OTROS"), QStringLiteral("SELLO"),
                                                Variante(strSelloDigital), *col)) {
        Caja(QStringLiteral("No se ha podido asignar el sello."), strTitulo);
        booBien = false;
    }
    return booBien;
}

bool clsPresentacion::booImprimir(const Coleccion& p_colMAC, const QString& p_strPagina,
                                  const QString& p_strTitulo) {
    try {
        if (!clsProcesadorImpresion) throw std::runtime_error("Sin procesador de impresión.");
        // Every page of the forms must print: one the definition lacks would leave a form short.
        if (!clsProcesadorImpresion->pPagina(p_strPagina)) {
            const QString strMotivo =
                (booEuskera() ? QStringLiteral("Inprimakien definizioak ez du '%1' orria")
                              : QStringLiteral("La definición de los impresos no tiene la "
                                               "página '%1'"))
                    .arg(p_strPagina);
            // Told once: each diskette's label asks for its page again.
            if (m_strErrorImpresion.isEmpty()) {
                m_strErrorImpresion = strMotivo;
                Caja(strMotivo, QStringLiteral("Imprimir"));
            }
            // The job's earlier pages are no form either: nothing of it reaches a printer.
            clsProcesadorImpresion->Impresora().AbandonarTrabajo(strMotivo, false);
            return false;
        }
        // The page count before printing is the only sign that a page was skipped: if it is 4 here
        // and still 4 afterwards, nothing was produced and the job is abandoned. The job's own
        // failure is tested first, so that it is not mistaken for a page without data.
        const int32_t lngAntes = clsProcesadorImpresion->lngPaginasHechas();
        clsProcesadorImpresion->ImprimirPagina(p_colMAC, p_strPagina, p_strTitulo, false);
        // Its reason comes with the job's end.
        if (clsProcesadorImpresion->booTrabajoFallido()) return false;
        // A page the vital rule left out would leave the form short, as a missing one would.
        if (clsProcesadorImpresion->lngPaginasHechas() == lngAntes) {
            if (m_strErrorImpresion.isEmpty()) {
                m_strErrorImpresion = (booEuskera() ? QStringLiteral("'%1' orriak ez du inprimatzeko daturik")
                                                    : QStringLiteral("La página '%1' no tiene ningún "
                                                                     "dato que imprimir"))
                                          .arg(p_strPagina);
                Caja(m_strErrorImpresion, QStringLiteral("Imprimir"));
            }
            clsProcesadorImpresion->Impresora().AbandonarTrabajo(m_strErrorImpresion, false);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Caja(strDescripcion(e), QStringLiteral("Imprimir"));
        return false;
    }
}

// Throws when there is no print processor, unlike booImprimir, which turns that into a box and
// false. Callers must be ready for the exception.
bool clsPresentacion::booFinalizarTrabajo() {
    if (!clsProcesadorImpresion) throw std::runtime_error("Sin procesador de impresión.");
    if (clsProcesadorImpresion->FinalizarDocumento()) {
        // The delivery is read only after the job ended well. The file and the queue are tested
        // separately: a PDF path can be deleted later, while a queue job is kept only as text, for
        // example 'A' (cola 'B', trabajo 7).
        const auto& entrega = clsProcesadorImpresion->Impresora().UltimaEntrega();
        if (!entrega.strFicheroPDF.isEmpty()) m_lstSalidas << entrega.strFicheroPDF;
        if (!entrega.strCola.isEmpty())
            m_lstTrabajosCola << (booEuskera() ? QStringLiteral("'%1' ('%2' ilara, %3. lana)")
                                               : QStringLiteral("'%1' (cola '%2', trabajo %3)"))
                                     .arg(entrega.strTitulo, entrega.strCola)
                                     .arg(entrega.lngTrabajoCola);
        return true;
    }
    // A reason already kept from booImprimir wins; the job's own error fills in only when there is
    // none.
    if (m_strErrorImpresion.isEmpty()) m_strErrorImpresion = clsProcesadorImpresion->strErrorTrabajo();
    return false;
}

void clsPresentacion::RetirarSalidas() {
    // Removal also fails for a file that no longer exists, which is as good as removed, so only
    // files still on disk are listed. The list is emptied afterwards, so a second call does not
    // try them again.
    for (const QString& strSalida : std::as_const(m_lstSalidas))
        if (!QFile::remove(strSalida) && QFileInfo::exists(strSalida))
            m_lstNoRetiradas << QDir::toNativeSeparators(strSalida);
    m_lstSalidas.clear();
}

// Undeletable files are known only after RetirarSalidas has run; queue jobs are known as soon as
// each job ends. The two parts are joined by "; " and either may be absent.
QString clsPresentacion::strSalidasNoRetiradas() const {
    const bool booEus = booEuskera();
    QStringList lst;
    if (!m_lstTrabajosCola.isEmpty())
        lst << (booEus
                    ? QStringLiteral("inprimagailura bidalitako lanak, ezin dira atzera hartu: %1")
                    : QStringLiteral("trabajos ya entregados a la impresora, que no se pueden retirar: %1"))
                   .arg(m_lstTrabajosCola.join(QStringLiteral(", ")));
    if (!m_lstNoRetiradas.isEmpty())
        lst << (booEus ? QStringLiteral("ezin izan dira ezabatu: %1")
                       : QStringLiteral("no se han podido borrar: %1"))
                   .arg(m_lstNoRetiradas.join(QStringLiteral(", ")));
    return lst.join(QStringLiteral("; "));
}

// Without a parameter service the answer is false, so the texts come out in Spanish. Case and
// surrounding blanks in the parameter do not matter.
bool clsPresentacion::booEuskera() const {
    return clsGestorParametros &&
           T::UCase(T::Trim(clsGestorParametros->strParametro(QStringLiteral("IDIOMA")))) == u"E";
}

// Throws when the message or parameter service is missing; ActualizarVentanaProgreso catches it
// and shows the box.
QString clsPresentacion::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    if (!clsGestorMensajes || !clsGestorParametros) throw std::runtime_error("Sin tabla de mensajes.");
    return T::Trim(
        clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, clsGestorParametros->strParametro("IDIOMA")));
}

void clsPresentacion::ActualizarVentanaProgreso(const QString& p_strCodigo, int32_t p_lngPaso,
                                                const QString& p_strCodigo2, const QString& p_strReferencia) {
    try {
        if (!clsGestorProgreso) throw std::runtime_error("Sin ventana de progreso.");
        // The step is added to the present value, so 40 with a step of 5 becomes 45. This comes
        // before the messages are looked up, so the bar has moved even if a text cannot be
        // obtained.
        clsGestorProgreso->curProgreso(
            curSumar(clsGestorProgreso->curProgreso(), Moneda::DesdeEntero(p_lngPaso)));
        const QString strLinea1 = strMensaje(p_strCodigo, QStringLiteral("MEN"));
        const QString strLinea2 =
            p_strCodigo2.isEmpty() ? QString()
                                   : strMensaje(p_strCodigo2, QStringLiteral("MEN")) + u' ' + p_strReferencia;
        // Both texts are built before either is shown, so a failed lookup leaves the two lines as
        // they were.
        clsGestorProgreso->strProcesoEnCurso(strLinea1);
        clsGestorProgreso->strProcesoGeneral(strLinea2);
        // The outputs' turn for the window's events, once a page or declaration: its Cancel button
        // and keys (and a stop asked from outside) answer while the forms print or the file is made.
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        Caja(strDescripcion(e), QStringLiteral("Actualizar Ventana Progreso"));
    }
}

} // namespace ZJMZ8305
