/*
 * Carries one document record between its windows, the checks and the database, working from the
 * names in m_def and not from the kind of document. Mostrar takes a run from start to end:
 * booIniciar opens it and numbers the document, the window is built and given the persons, and the
 * run is ended once the window is gone. The operations on a value set reach the record under
 * m_def.strObjeto through Registro and give up when it is absent. lngSecuencia ties them together:
 * CalcularSecuencia sets it, booMEM_BAS writes it into the record before storing, and booBAS_MEM
 * loads by it.
 */
#include "clsDocumentoDA.h"

#include "F_DOCUMENTO.h"
#include "PRINCIPAL.h"
#include "Texto.h"

#include <QWidget>

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

// Case is ignored, but only strPantalla is trimmed: the name in the definition has to come without
// outer blanks to match.
bool clsDocumentoDA::booEsPantalla(const QString& strPantalla, const QString& strNombre) {
    return T::UCase(T::Trim(strPantalla)) == T::UCase(strNombre);
}

// The set is const, yet the record comes through a shared pointer to a non-const collection, so
// callers such as Tratar can write into it. Callers test for null first.
std::shared_ptr<Coleccion> clsDocumentoDA::Registro(const Coleccion& colValores) const {
    const Variante* p = colValores.pItem(m_def.strObjeto);
    return p ? p->colValor() : nullptr;
}

bool clsDocumentoDA::booIniciar(bool booPruebas, const QString& strIdioma,
                                std::unique_ptr<clsEjecucion>& p_Ejecucion) {
    if (!PRINCIPAL::booInicializar(booPruebas, strIdioma, p_Ejecucion)) return false;
    // A document without its number would be stored under 0: the run does not go on.
    if (CalcularSecuencia(*p_Ejecucion, strIdioma)) return true;
    // The run had already started, so it is ended here: on false Mostrar returns at once without
    // calling Finalizar.
    PRINCIPAL::Finalizar(p_Ejecucion);
    return false;
}

// Keeps a failed pre-fill from throwing into the caller. The title is built from the key: a
// failure on "NIF" shows under "AsignarNIF".
void clsDocumentoDA::Asignar(bool booRepre, const char* szClave, const QString& strValor) {
    try {
        AsignarCampo(booRepre, QString::fromLatin1(szClave), strValor);
    } catch (const std::exception& e) {
        PRINCIPAL::Informar(QString::fromUtf8(e.what()),
                            QStringLiteral("Asignar") + QString::fromLatin1(szClave));
    }
}

void clsDocumentoDA::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    const QString strIdioma = PRINCIPAL::strLetraIdioma(p_strIdioma);
    try {
        // The run outlives its window: declared first, it is ended last, on every path.
        std::unique_ptr<clsEjecucion> run;
        if (!booIniciar(p_booPruebas, strIdioma, run)) return;
        std::unique_ptr<F_DOCUMENTO> ventana = NuevaVentana(*run);
        ventana->strIdioma = strIdioma;
        ventana->strModelo = p_strModelo;
        // A person is passed on only when at least one of its values was assigned, and is
        // completed first so that the window receives the full set of keys.
        if (m_booContribuyenteDado) {
            PRINCIPAL::CompletarPersona(m_colContribuyente);
            ventana->PasarContribuyente(m_colContribuyente);
        }
        if (m_booRepresentanteDado) {
            PRINCIPAL::CompletarPersona(m_colRepresentante);
            ventana->PasarRepresentante(m_colRepresentante);
        }
        ventana->exec();
        // The window was built over *run, so it must be destroyed before the run is ended.
        ventana.reset();
        PRINCIPAL::Finalizar(run);
    } catch (const std::exception& e) {
        PRINCIPAL::Informar(QString::fromUtf8(e.what()), QStringLiteral("Mostrar ") + m_def.strTituloCas);
    }
}

bool clsDocumentoDA::booNuevo(clsEjecucion& p_Ejecucion, Coleccion& colRegistro) {
    colRegistro.Vaciar();
    if (!p_Ejecucion.goGestorObjetos) return false;
    p_Ejecucion.goGestorObjetos->booCrearObjeto(m_def.strObjeto, colRegistro);
    return true;
}

// The result depends on what booGrabarConexion reports in r as well as on its return value. A
// failure that is not a duplicate gives false with no message from here.
bool clsDocumentoDA::booMEM_BAS(clsEjecucion& p_Ejecucion, Coleccion& colValores, const QString& strIdioma,
                                const QString& strConexion, bool booAlta, bool booPersona) {
    const auto rec = Registro(colValores);
    if (!rec || !p_Ejecucion.goGestorObjetos) {
        PRINCIPAL::Informar(QStringLiteral("No hay registro del objeto '") + m_def.strObjeto +
                                QStringLiteral("' entre los valores."),
                            QStringLiteral("Grabar documento"));
        return false;
    }
    // The current number goes into the record before each store, whatever the record held, so that
    // all the parts of a document share one SECUENCIA. If it cannot be set, nothing is sent.
    if (!p_Ejecucion.goGestorObjetos->AsignarValor(
            m_def.strObjeto, m_def.strPrefijo + QStringLiteral("SECUENCIA"), Variante(lngSecuencia), *rec))
        return false;
    PRINCIPAL::ResultadoGrabacion r;
    const bool booGrabado = PRINCIPAL::booGrabarConexion(p_Ejecucion, strConexion, colValores, booAlta,
                                                         strIdioma, r, m_def.lstTextos);
    auto Mensaje = [&](int32_t lngCodigo) {
        PRINCIPAL::Informar(p_Ejecucion.goGestorMensajes ? p_Ejecucion.goGestorMensajes->strMensaje(
                                                               QStringLiteral("CLS"), lngCodigo, strIdioma)
                                                         : QString(),
                            QStringLiteral("QVS"));
    };
    bool booBien = false;
    if (booGrabado) {
        // An update that found no row stored nothing: not a success.
        if (!booAlta && r.lngFilas == 0)
            Mensaje(2);
        else
            booBien = true;
    } else if (r.booDuplicada) {
        if (booPersona)
            booBien = true; // the person is there already, left as it is
        else
            Mensaje(1);
    }
    // A failed store leaves booPrimeraVez true, so the persons window still fills itself from the
    // pre-fill collections.
    if (booBien && booPersona) booPrimeraVez = false;
    return booBien;
}

// booFallo works as a latch: apart from the compulsory fields, a check runs only while the earlier
// ones have passed, so the order of these lines decides which error the user sees first.
bool clsDocumentoDA::booValidar(clsEjecucion& p_Ejecucion, const Coleccion& colRegistro,
                                const QString& strIdioma, QWidget* frmPantalla, const QString& strPantalla) {
    if (!p_Ejecucion.goGestorObjetos) return false;
    const QString strTitulo =
        PRINCIPAL::strLetraIdioma(strIdioma) == QLatin1String("E") ? m_def.strTituloEus : m_def.strTituloCas;
    const QString& o = m_def.strObjeto;
    clsValidaciones val(*p_Ejecucion.goGestorObjetos);
    Coleccion errores;
    QString strProp;
    const bool booPersonas = booEsPantalla(strPantalla, m_def.strPantallaPersonas);
    const bool booTodo = T::Trim(strPantalla).isEmpty();
    bool booFallo = false;
    bool booEnfocar = true;

    if (booPersonas) booFallo = !val.booCampoObligatorio(o, m_def.strPropNif, colRegistro, errores);
    if (booPersonas && !booFallo) booFallo = !val.booNIF_Correcto(o, strProp, colRegistro, errores, true);
    // Always run; its errors count only when nothing failed before.
    const bool booObligatorios = val.booCamposObligatorios(o, strProp, strPantalla, colRegistro, errores);
    if (!booFallo) booFallo = !booObligatorios;
    // This second NIF pass waits for the compulsory fields, so a missing field is reported before
    // anything found here.
    if (booPersonas && !booFallo) booFallo = !val.booNIF_Correcto(o, strProp, colRegistro, errores, false);
    if (booPersonas && !booFallo)
        booFallo = !val.booDatosRepresentanteCorrectos(o, strProp, colRegistro, errores);
    // The document's own checks come last and may clear booEnfocar, which then stops the focusing
    // below.
    if (!booFallo) booFallo = !booValidarPropios(val, colRegistro, strPantalla, errores, booEnfocar);

    QString strCampo;
    bool booRespuesta = false;
    if (booFallo) {
        // strCampo comes back from MostrarError naming the field to focus; while it is empty the
        // focus is left alone.
        PRINCIPAL::MostrarError(p_Ejecucion, errores, o, strIdioma, strTitulo, strCampo, false, booRespuesta);
        if (frmPantalla && booEnfocar && !strCampo.isEmpty() && p_Ejecucion.goGestorPantallas)
            p_Ejecucion.goGestorPantallas->Enfocar(o, strCampo, *frmPantalla, strPantalla);
        return false;
    }
    // Reached only when no check failed. What is found here is a warning and not an error: the
    // answer in booRespuesta becomes the result, and it starts as false, so without a yes the
    // document is refused.
    if (booTodo) {
        Coleccion avisos;
        if (!val.booAlegDocRellenas(o, strProp, colRegistro, avisos)) {
            PRINCIPAL::MostrarError(p_Ejecucion, avisos, o, strIdioma, strTitulo, strCampo, true,
                                    booRespuesta);
            return booRespuesta;
        }
    }
    return true;
}

bool clsDocumentoDA::booBAS_MEM(clsEjecucion& p_Ejecucion, Coleccion& colValores) {
    if (!p_Ejecucion.goGestorObjetos) return false;
    auto rec = Coleccion::Nueva();
    booNuevo(p_Ejecucion, *rec);
    // The set must not hold a record of this object yet: a second one is refused and the first
    // stays.
    if (!colValores.booAgregar(Variante(rec), m_def.strObjeto)) {
        PRINCIPAL::Informar(QStringLiteral("Los valores ya tienen un registro del objeto '") +
                                m_def.strObjeto + QStringLiteral("'."),
                            QStringLiteral("Recuperar documento"));
        return false;
    }
    const auto& objetos = *p_Ejecucion.goGestorObjetos;
    // The number has to be in the record before the first connection runs: the calls below receive
    // only the set, so this is how they learn which document to load.
    objetos.AsignarValor(m_def.strObjeto, m_def.strPrefijo + QStringLiteral("SECUENCIA"),
                         Variante(lngSecuencia), *rec);
    // Relies on the last two connections being the persons, the taxpayer before the
    // representative. With five connections this is 3: indexes 0 to 2 load the document, 3 the
    // taxpayer and 4 the representative.
    const qsizetype lngPersona = m_def.lstConexiones.size() - 2;
    for (qsizetype i = 0; i < m_def.lstConexiones.size(); ++i) {
        // The persons only for the NIFs the document's own row names.
        if (i >= lngPersona) {
            QString strNif;
            objetos.RecuperarValor(m_def.strObjeto,
                                   i == lngPersona ? m_def.strPropNif : m_def.strPropNifRepresentante, strNif,
                                   *rec);
            // A blank NIF ends the load as a success. The NIF is read from the record filled by
            // the earlier connections, which is why the person connections must come last.
            if (T::Trim(strNif).isEmpty()) return true;
        }
        if (!PRINCIPAL::booRecuperarDatosConexion(p_Ejecucion, m_def.lstConexiones[i], colValores,
                                                  m_def.lstTextos))
            return false;
    }
    return true;
}

// Without a record or an object manager both output texts keep what the caller had in them.
void clsDocumentoDA::RecuperarDatosIdentificativos(clsEjecucion& p_Ejecucion, const Coleccion& colValores,
                                                   QString& strNIF, QString& strNombre) {
    const auto rec = Registro(colValores);
    if (!rec || !p_Ejecucion.goGestorObjetos) return;
    p_Ejecucion.goGestorObjetos->RecuperarValor(m_def.strObjeto, m_def.strPropNif, strNIF, *rec);
    p_Ejecucion.goGestorObjetos->RecuperarValor(m_def.strObjeto, m_def.strPropNombre, strNombre, *rec);
}

void clsDocumentoDA::AsignarCampo(bool booRepresentante, const QString& strClave, const QString& strValor) {
    Coleccion& col = booRepresentante ? m_colRepresentante : m_colContribuyente;
    if (booRepresentante)
        m_booRepresentanteDado = true;
    else
        m_booContribuyenteDado = true;
    if (!col.booAgregar(Variante(strValor), strClave))
        PRINCIPAL::Informar(QStringLiteral("El dato '") + strClave +
                                QStringLiteral("' ya estaba asignado; se conserva el primer valor."),
                            QStringLiteral("Asignar campo"));
}

bool clsDocumentoDA::CalcularSecuencia(clsEjecucion& p_Ejecucion, const QString& strIdioma) {
    // Cleared first, so that every failing path below leaves 0 and not the number of an earlier
    // document.
    lngSecuencia = 0;
    Coleccion filas;
    const bool booBien = p_Ejecucion.goInterfazAlmac &&
                         p_Ejecucion.goInterfazAlmac->booRecuperarDatosSQL(
                             QStringLiteral("SELECT MAX(SECUENCIA) FROM ") + m_def.strTabla, filas, false);
    if (booBien) {
        const auto fila = filas.Count() > 0 ? filas.Item(1).colValor() : nullptr;
        // An empty table gives no maximum (NULL, the empty text): the first number is 1.
        const QString strMaximo = fila && fila->Count() > 0 ? T::Trim(fila->Item(1).strCStr()) : QString();
        int32_t lngMaximo = 0;
        // Text that is no whole number becomes -1 and fails the range test below, as a negative
        // maximum does. INT32_MAX is refused too, since adding one would overflow. A maximum of
        // "41" gives 42.
        if (!strMaximo.isEmpty() && !T::booValLong(strMaximo, lngMaximo)) lngMaximo = -1;
        if (lngMaximo >= 0 && lngMaximo < INT32_MAX) {
            lngSecuencia = lngMaximo + 1;
            return true;
        }
    }
    // Shared by all the failures: no storage interface, a failed query and an unusable maximum.
    PRINCIPAL::Informar(p_Ejecucion.goGestorMensajes
                            ? p_Ejecucion.goGestorMensajes->strMensaje(QStringLiteral("CON"), 1, strIdioma)
                            : QString(),
                        QStringLiteral("QVS"));
    return false;
}

// Reads the period code and writes its description beside it in the same record: with the prefix
// "CONT_", from CONT_PERIODO to CONT_PER_DES. It has to run after the period is in the record and
// before printing.
void clsDocumentoDA::Tratar(clsEjecucion& p_Ejecucion, Coleccion& colValores, const QString& strIdioma) {
    const auto rec = Registro(colValores);
    if (!rec || !p_Ejecucion.goGestorObjetos) return;
    const auto& objetos = *p_Ejecucion.goGestorObjetos;
    QString strPeriodo;
    objetos.RecuperarValor(m_def.strObjeto, m_def.strPrefijo + QStringLiteral("PERIODO"), strPeriodo, *rec);
    objetos.AsignarValor(m_def.strObjeto, m_def.strPrefijo + QStringLiteral("PER_DES"),
                         Variante(PRINCIPAL::strDescripcionPeriodo(p_Ejecucion, strPeriodo, strIdioma)),
                         *rec);
}

} // namespace DAZJ05
