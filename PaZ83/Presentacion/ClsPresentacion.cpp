/*
 * Checks a selection of declarations and runs it, to paper or to an Internet file, as a chain of
 * steps sharing one Ejecucion that lives in the call. The steps after the creation of the run
 * files look at booFallo first, so one failure turns the later ones into nothing, while the
 * closing steps run regardless. Their order matters: the year must be known before a file name is
 * proposed, the print options before the signature is derived, and both before the object OTROS is
 * filled. The walk over the declarations and the hand-over to the print module come last.
 */
#include "ClsPresentacion.h"

#include "PasoPresentacion.h"

#include "BFG_FIC.h"
#include "B_GENERALES.h"
#include "Carpetas.h"
#include "F_IMPRESORA.h"
#include "OpcionesImpresion.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsArbolErrores.h"
#include "clsFicheroTemporal.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "clsgestorObjetos.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>

#include <exception>
#include <limits>

namespace PAZ83 {

using ApoyoRegistro::Informar;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESPRE::clsGesPresentacion;
namespace T = Plataforma::Texto;
using PasoPresentacion::Paso;
using PasoPresentacion::strTITULO_RUN;

namespace {

const QString strOTROS = QStringLiteral("OTROS");
const QString strMODELO = QStringLiteral("Z83");
// Inclusive: 100 declarations pass, 101 are refused.
constexpr int32_t lngMAXIMO_INTERNET = 100;

// The whole number of a text, as the rows of the selection give it; false when it is none.
bool booNumero(const QString& s, int32_t& n) {
    // The numeric test comes first: a text that fails it never reaches the conversion, so n keeps
    // its value.
    return T::booIsNumeric(s) && T::booValLong(s, n);
}

} // namespace

QString ClsPresentacion::strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const {
    return ObtenerMensaje(p_strGrupo, p_lngNumero, strIdioma);
}

// Tells and sets the flag, but does not leave the caller: the caller must return by itself, as
// PedirOpciones does.
void ClsPresentacion::FalloEjecucion(Ejecucion& e, const QString& p_strTexto) {
    Informar(p_strTexto, strTITULO_RUN);
    e.booFallo = true;
}

// At most one of the two messages is added: 0 rows give message 7, 101 rows for "I" give message
// 8, and 101 rows for "P" pass.
bool ClsPresentacion::booValidarSeleccion(Coleccion& p_Datos, QString& p_strTipo, Coleccion& p_colErrores) {
    bool booBien = true;
    try {
        if (p_Datos.Count() == 0) {
            p_colErrores.booAgregar(Variante(strMensaje(QStringLiteral("VAL"), 7)));
            booBien = false;
        }
        if (p_strTipo == u"I" && p_Datos.Count() > lngMAXIMO_INTERNET) {
            p_colErrores.booAgregar(Variante(strMensaje(QStringLiteral("VAL"), 8)));
            booBien = false;
        }
    } catch (const std::exception& ex) {
        // An exception is told in a box, not in p_colErrores, so a false result can come with no
        // reason in the list.
        Informar(QString::fromLocal8Bit(ex.what()), QStringLiteral("Validar Seleccion"));
        booBien = false;
    }
    return booBien;
}

// The result joins both flags. A cancelled options window ends with booFallo; invalid records end
// with booError and the error tree on screen. In both cases EntregarAlModulo is not reached and
// p_booRefresh keeps the caller's value.
bool ClsPresentacion::booRealizarPresentacion(Coleccion& p_Datos, QString& p_strTipo, bool& p_booRefresh,
                                              clsGesPresentacion& p_Presentacion) {
    // A. No run without a submitter: its window instead, the selection closed.
    bool booSinPresentador = false;
    Paso(booSinPresentador, [&] { booSinPresentador = !ExistePresentador(); });
    if (booSinPresentador) {
        Informar(strMensaje(QStringLiteral("PAN"), 23), gstrTITULO);
        p_Presentacion.Cerrar();
        DatosPresentador(strIdioma);
        // Leaves before booCrearFicheros, so there are no run files to keep yet.
        return false;
    }

    Ejecucion e;
    // Plain pointers to the caller's objects, valid because e does not outlive this call.
    e.gp = &p_Presentacion;
    e.colDatos = &p_Datos;
    e.strDestino = p_strTipo;
    // After a failure e.ficheros is empty and its accessors have nothing to index. The flag keeps
    // the working steps off them; GuardarFicheros is still called, with the empty list.
    if (!booCrearFicheros(e)) e.booFallo = true;

    Paso(e.booFallo, [&] {
        if (e.booFallo) return;
        if (p_Datos.Count() == 1) {
            // Not the same "I" as in strDestino: here it means one declaration, there the Internet
            // file. With several declarations strNif stays empty, also for the proposed file name.
            e.strTipo = QStringLiteral("I");
            e.strNif = T::Trim(p_Datos.Item(1).colValor()->Item(QStringLiteral("NIF")).strCStr());
        } else {
            e.strTipo = QStringLiteral("C");
        }
        // The first row (the index starts at 1) gives the year for the whole run; an empty
        // selection or a year that is no number ends it.
        const auto fila = p_Datos.Count() > 0 ? p_Datos.Item(1).colValor() : nullptr;
        if (!fila || !booNumero(fila->Item(QStringLiteral("EJERCICIO")).strCStr(), e.lngEjercicio))
            FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strTIPOS);
    });
    Paso(e.booFallo, [&] {
        if (!e.booFallo) PedirOpciones(e);
    });
    Paso(e.booFallo, [&] {
        if (!e.booFallo) PrepararOtros(e);
    });
    Paso(e.booFallo, [&] {
        if (!e.booFallo) RecorrerDeclaraciones(e);
    });

    // D. The errors, or the hand-over to the print module.
    Paso(e.booFallo, [&] {
        if (e.booFallo) return;
        if (e.booError) {
            if (auto* arbol = p_Presentacion.objArbolErrores(); arbol && p_Presentacion.objGestorMensajes())
                arbol->MostrarVentana(*p_Presentacion.objGestorMensajes(), true);
            return;
        }
        EntregarAlModulo(e, p_booRefresh);
    });

    // E. Whatever happened, the run files are kept and the selection shown again.
    bool booFalloCierre = false;
    // A flag apart from booFallo: the closing also follows a failed run, and what is recorded in
    // this flag does not enter the result.
    Paso(booFalloCierre, [&] { GuardarFicheros(e); });
    e.otros.Vaciar();
    Paso(booFalloCierre, [&] { p_Presentacion.booActivarFormularioSeleccion(); });
    return !e.booFallo && !e.booError;
}

void ClsPresentacion::AvisarDemasiadoGrandes(Ejecucion& e, const std::vector<EntradaGrave>& p_Graves) {
    // Each withholder whose declaration the module's "993" names (its reference is the NIF), once.
    QStringList nifs;
    // The set only finds repeats; the list keeps the order of the errors file. References "a1 "
    // and "A1" count as one.
    QSet<QString> vistos;
    for (const EntradaGrave& g : p_Graves) {
        if (g.strCodigo != u"993") continue;
        const QString strNif = T::UCase(T::Trim(g.strReferencia));
        if (!vistos.contains(strNif)) {
            vistos.insert(strNif);
            nifs << strNif;
        }
    }
    if (nifs.isEmpty()) return;
    // One box for the run: what to do, whose declarations, and once that none was stamped.
    if (nifs.size() == 1) {
        // Both values go in with one call to arg, so a "%1" inside a name would not be taken for a
        // place to fill. A NIF missing from nombresRetenedores shows an empty name.
        Informar(
            strMensaje(QStringLiteral("PRESENTAR"), 14).arg(nifs[0], e.nombresRetenedores.value(nifs[0])),
            gstrTITULO);
        return;
    }
    // The box stays within the screen; the errors file shown next names them all.
    constexpr qsizetype lngLISTADOS = 15;
    // This break and the one before the first NIF leave an empty line between the message and the
    // list.
    QString strLista = QStringLiteral("\r\n");
    for (qsizetype i = 0; i < nifs.size() && i < lngLISTADOS; ++i)
        strLista += QStringLiteral("\r\n") + nifs[i] + u' ' + e.nombresRetenedores.value(nifs[i]);
    // With 18 withholders, 15 are listed and message 16 gets the number 3; with exactly 15 there
    // is no such line.
    if (nifs.size() > lngLISTADOS)
        strLista += QStringLiteral("\r\n") +
                    strMensaje(QStringLiteral("PRESENTAR"), 16).arg(nifs.size() - lngLISTADOS);
    Informar(strMensaje(QStringLiteral("PRESENTAR"), 15).arg(strLista + QStringLiteral("\r\n\r\n")),
             gstrTITULO);
}

// The order of creation gives each file its role, since Ejecucion finds them by index. A set of
// three has no index 3, so strFicheroMarcas must not be called on it.
bool ClsPresentacion::booCrearFicheros(Ejecucion& e, int p_intFicheros) {
    ZJ05_ZERARUVI40::clsFicheroTemporal temporal;
    for (int i = 0; i < p_intFicheros; ++i) {
        const QString strFichero = temporal.strCrear(QString(), QStringLiteral("QVS"), int16_t{0});
        if (strFichero.isEmpty()) {
            // None of a half-made set stays behind.
            for (const QString& f : std::as_const(e.ficheros))
                QFile::remove(Plataforma::strRutaNativa(f));
            // Emptied so that the closing does not meet names of files already deleted.
            e.ficheros.clear();
            Informar(strMensaje(QStringLiteral("PRESENTAR"), 1) + u'\n' +
                         QDir::toNativeSeparators(Plataforma::strCarpetaTemporal()),
                     gstrTITULO);
            return false;
        }
        e.ficheros << strFichero;
    }
    return true;
}

// An empty result means no name could be proposed. It does not fail the run: PedirOpciones hands
// it to the window as it is.
QString ClsPresentacion::strObtenerNombreFicheroInternet(clsGesPresentacion& p_Presentacion,
                                                         const QString& p_strPeriodo, int32_t p_lngEjercicio,
                                                         int32_t p_lngDeclaraciones, const QString& p_strModelo,
                                                         const QString& p_strNif) {
    // Period: at most two digits, then the periodicity ("00A": period 0, yearly).
    if (p_strPeriodo.isEmpty()) return {};
    // "12A" gives period 12 and periodicity "A", "A" alone gives period 0, and "123A" is refused.
    const QString strDigitos = p_strPeriodo.left(p_strPeriodo.size() - 1);
    if (strDigitos.size() > 2) return {};
    for (const QChar c : strDigitos)
        if (!c.isDigit()) return {};
    const int16_t intPeriodo = strDigitos.isEmpty() ? int16_t{0} : static_cast<int16_t>(strDigitos.toInt());
    const QString strPeriodicidad = p_strPeriodo.right(1);
    if (p_lngEjercicio < 0 || T::Trim(p_strModelo).isEmpty()) return {};
    // The manager takes the year as 16 bits: 32767 still fits, 32768 is told and refused before
    // the cast could change it.
    if (p_lngEjercicio > std::numeric_limits<int16_t>::max()) {
        Informar(ZJ05_VOZIDO::ErrorEjecucion::strDESBORDAMIENTO, QStringLiteral("Nombre de Fichero Internet"));
        return {};
    }
    const QString strCarpeta = BFG_FIC::strComponerRuta(strCarpetaPrograma(), QStringLiteral("Internet"));
    return p_Presentacion.strNombreFicheroInternet(static_cast<int16_t>(p_lngEjercicio), strPeriodicidad,
                                                   intPeriodo, p_lngDeclaraciones, T::Trim(p_strNif),
                                                   p_strModelo, strCarpeta);
}

// Fills the window, shows it, then reads it back; the values set before MostrarFormularioImpresion
// are what the user finds there.
void ClsPresentacion::PedirOpciones(Ejecucion& e) {
    ZJ05_GESPRE::F_IMPRESORA* frm = e.gp->frmImpresora();
    if (!frm) {
        FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        return;
    }
    const bool booImpresion = e.strDestino == u"P";
    // The folder of the Internet files is made when missing: the name proposed lies in it.
    const QString strCarpetaInternet =
        Plataforma::strRutaNativa(BFG_FIC::strComponerRuta(strCarpetaPrograma(), QStringLiteral("Internet")));
    // Needed for the Internet destination only; a print run goes on without the folder.
    if (!booImpresion && !QDir().mkpath(strCarpetaInternet)) {
        Informar(strMensaje(QStringLiteral("PRESENTAR"), 9) + u'\n' + QDir::toNativeSeparators(strCarpetaInternet),
                 gstrTITULO);
        e.booFallo = true;
        return;
    }
    frm->strIdioma = strIdioma;
    frm->booImpresion = booImpresion;
    frm->strValorParametro(QStringLiteral("FIN"),
                           strObtenerNombreFicheroInternet(*e.gp, QStringLiteral("00A"), e.lngEjercicio,
                                                           e.colDatos->Count(), strMODELO, e.strNif));
    e.gp->MostrarFormularioImpresion();
    // A cancelled window stops the run through the failure flag, without a message.
    if (!frm->booAceptarPulsado) {
        e.booFallo = true;
        return;
    }
    e.strImpresora = frm->strValorParametro(QStringLiteral("IMP"));
    if (!booImpresion) {
        // Read back under the key that carried the proposal, so the name left in the window is the
        // one used.
        e.strFicheroInternet = frm->strValorParametro(QStringLiteral("FIN"));
        return;
    }
    e.strLocalidad = frm->strValorParametro(QStringLiteral("LOC"));
    e.strFecha = frm->strValorParametro(QStringLiteral("FEC"));
    // A wrong "INT" count skips the reading of "ADM", so only one box appears.
    if (!booLeerCopias(e, "INT", e.intCopiasInteresado) ||
        !booLeerCopias(e, "ADM", e.intCopiasAdministracion))
        return;
    DerivarFirma(e);
}

bool ClsPresentacion::booLeerCopias(Ejecucion& e, const char* p_szClave, int16_t& p_intCopias) {
    // Whole copies only: half a copy is no copy rounded away in silence.
    if (ZJ05_GESPRE::booNumeroCopias(e.gp->frmImpresora()->strValorParametro(QString::fromLatin1(p_szClave)),
                                     p_intCopias))
        return true;
    // Without a message manager the general type error is told instead; any language but "E" takes
    // the "C" text.
    const ZJ05_GESPRE::clsGesMSG* msg = e.gp->objGestorMensajes();
    FalloEjecucion(e, msg ? msg->strMensaje(QStringLiteral("M_COPIAS_NO_VALIDAS"),
                                            strIdioma == u"E" ? QStringLiteral("E") : QStringLiteral("C"))
                          : ZJ05_VOZIDO::ErrorEjecucion::strTIPOS);
    return false;
}

// 05/03/2024 gives day "5", the third entry of MESES and year "2024". Needs strFecha, so
// PedirOpciones calls it after reading "FEC".
void ClsPresentacion::DerivarFirma(Ejecucion& e) {
    // The window gives the date as dd/mm/yyyy.
    const QDate fecha = QDate::fromString(e.strFecha, QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) {
        FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strTIPOS);
        return;
    }
    e.strDiaFirma = QString::number(fecha.day());
    e.strAnoFirma = T::CerosIzquierda(fecha.year(), 4);
    const auto meses = ApoyoRegistro::Lista(QStringLiteral("MESES"));
    // The month number is the position in the list, so MESES must stay in calendar order.
    const auto mes = meses ? meses->Item(fecha.month()).colValor() : nullptr;
    if (!mes) {
        FalloEjecucion(e, ZJ05_VOZIDO::ErrorEjecucion::strSUBINDICE);
        return;
    }
    e.strMesFirma = mes->Item(strIdioma == u"E" ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS")).strCStr();
}

// Must follow PedirOpciones, which fills the place and date of signature; before it they would go
// in empty.
void ClsPresentacion::PrepararOtros(Ejecucion& e) {
    if (!goGestorObjetos || !goGestorObjetos->booCrearObjeto(strOTROS, e.otros)) {
        e.booFallo = true;
        return;
    }
    const bool booImpresion = e.strDestino == u"P";
    // Only the four FIRMA_ values depend on the destination, and they are empty for an Internet
    // file.
    const std::pair<const char*, Variante> valores[] = {
        {"MODELO", Variante(strMODELO)},
        {"EJERCICIO", Variante(e.lngEjercicio)},
        {"IDIOMA", Variante(strIdioma)},
        {"FIRMA_LOC", Variante(booImpresion ? e.strLocalidad : QString())},
        {"FIRMA_DIA", Variante(booImpresion ? e.strDiaFirma : QString())},
        {"FIRMA_MES", Variante(booImpresion ? e.strMesFirma : QString())},
        {"FIRMA_ANO", Variante(booImpresion ? e.strAnoFirma : QString())},
        {"SOPORTE", Variante(QStringLiteral("D"))},
        {"TIPO_REG_0", Variante(QStringLiteral("0"))},
        {"TIPO_REG_1", Variante(QStringLiteral("1"))},
        {"TIPO_REG_2", Variante(QStringLiteral("2"))},
        {"TIPO_REG_6", Variante(QStringLiteral("6"))},
        {"TIPO_REG_8", Variante(QStringLiteral("8"))},
    };
    // A refused property does not end the loop: the rest are still assigned, and the flag then
    // stops the walk.
    for (const auto& [szPropiedad, valor] : valores)
        if (!goGestorObjetos->AsignarValor(strOTROS, QString::fromLatin1(szPropiedad), valor, e.otros))
            e.booFallo = true;
}

} // namespace PAZ83
