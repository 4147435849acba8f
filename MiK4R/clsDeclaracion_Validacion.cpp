// The checks of a loaded certificate: mandatory data, the three persons, the model, the place
// and date of signature with the signature text, and the amount rules of the boxes 1 to 45.
#include "ClsGestorErrores.h"
#include "Dialogos.h"
#include "NumeroPalabras.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsValFecha.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"

#include <exception>
#include <stdexcept>

namespace ZJMK4R05 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// Entries of this type go with a false result in every check below, and clsMIK4R looks for the
// same text when it decides whether a certificate has already left a serious record.
const QString strGRV = QStringLiteral("GRV");
// Used only by the signature check, where an entry of this type leaves the result true.
const QString strAVI = QStringLiteral("AVI");
const QString strDECLARANTE = QStringLiteral("DECLARANTE");
const QString strDECK4R = QStringLiteral("DECK4R");
// Boxes are numbered from 1 to this value. It is both the loop limit and the size of the vector of
// amounts, so box n sits at index n - 1.
constexpr int32_t lngPARTIDAS = 45;
// The one exercise in which boxes 28 to 33 may hold something other than zero; booValidarImportes
// enters code 176 for any other.
constexpr int32_t lngEJERCICIO = 2005;

// Shows an exception to the user and leaves no entry in the error collection, so a caller must
// also return false. The text is read as UTF-8, which is what toStdString gives for the messages
// built in this file.
void Informar(const std::exception& e, const QString& p_strTitulo) {
    Plataforma::MsgBox(QString::fromUtf8(e.what()), Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, p_strTitulo);
}

// A box number as the descriptions write it: two digits at least.
QString strCasilla(int32_t p_lngPartida) {
    // 7 gives "07" and 45 gives "45"; the width is a minimum, so a longer number is not cut.
    return QStringLiteral("%1").arg(p_lngPartida, 2, 10, QLatin1Char('0'));
}

// A text of digits with at least that many digits ("5" gives "05"); any other text as it is,
// which then fails the date check.
QString strConCeros(const QString& p_strValor, int p_intDigitos) {
    const QString s = T::Trim(p_strValor);
    // A blank text must stay blank: filled with zeros it would turn into "00" and look like a
    // value that was given.
    if (s.isEmpty()) return s;
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return s;
    // Fills on the left and does not cut: "5" with two digits gives "05", while "12345" with four
    // digits stays as it is and makes the date text too long.
    return s.rightJustified(p_intDigitos, u'0');
}

// Joins the three foreign cases of the NIF class into one answer, which booValidarNombre uses to
// ask for two words in the name instead of three.
bool booExtranjero(const ZJ05_ZERARUVI40::clsValNIF& p_nif) {
    return p_nif.booPFExtranjeroConNie() || p_nif.booPFExtranjeroConNieNoResidente() ||
           p_nif.booPFExtranjeroSinNie();
}

} // namespace

// Gives the record of one object and never returns null: a missing key and an empty pointer both
// end in the exception. Callers can therefore dereference the result at once, but must run inside
// a try block.
std::shared_ptr<Coleccion> clsDeclaracion::RegistroDe(const Coleccion& p_Valores,
                                                      const QString& p_strObjeto) {
    const std::shared_ptr<Coleccion> rec = p_Valores.booExiste(p_strObjeto)
                                               ? p_Valores.Item(p_strObjeto).colValor()
                                               : std::shared_ptr<Coleccion>();
    if (!rec)
        throw std::runtime_error(
            ("No hay registro del objeto '" + p_strObjeto + "' entre los valores.").toStdString());
    return rec;
}

// The language is that of the IDIOMA parameter, not the IDIOMA property of the certificate. The
// text comes back untrimmed, because some callers join a piece to it first and trim the whole
// afterwards.
QString clsDeclaracion::strTexto(const QString& p_strCodigo, const QString& p_strTipo) const {
    if (!clsGestorMensajes || !clsGestorParametros)
        throw std::runtime_error("El certificado no tiene sus servicios.");
    return clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo,
                                         clsGestorParametros->strParametro(QStringLiteral("IDIOMA")));
}

// Adds one entry under the number of this certificate. It gives nothing back, so whoever calls it
// must lower its own result; an entry alone does not make a check fail.
void clsDeclaracion::Anotar(const QString& p_strCodigo, const QString& p_strTipo,
                            const QString& p_strDescripcion, const QString& p_strReferencia,
                            Coleccion& p_colErrores) {
    if (!clsGestorErrores) throw std::runtime_error("El certificado no tiene su gestor de errores.");
    clsGestorErrores->booActualizarColeccionErrores(m_lngNumeroDeclaracion, p_strCodigo, p_strTipo,
                                                    p_strDescripcion, p_strReferencia, p_colErrores);
}

// Reads one property as text, starting from an empty string. A missing record throws, so an absent
// object is not mistaken for an empty property. The record's temporary pointer lives until the end
// of the call statement, long enough for the dereference.
QString clsDeclaracion::strLeer(const Coleccion& p_colDEC_Valores, const QString& p_strObjeto,
                                const QString& p_strPropiedad) const {
    if (!clsGestorObjetos) throw std::runtime_error("No se ha indicado el gestor de objetos.");
    QString strValor;
    clsGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, strValor,
                                     *RegistroDe(p_colDEC_Valores, p_strObjeto));
    return strValor;
}

bool clsDeclaracion::booValidar(Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    bool booBien = true;
    // Each half has its own try block and the second runs even if the first failed, so the user
    // gets the entries of both in one pass. The result is true only when both halves pass.
    try {
        if (!booValidarDeclarante(p_colDEC_Valores, p_colErrores)) booBien = false;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar"));
        booBien = false;
    }
    try {
        if (!booValidarObjDeclaracion(p_colDEC_Valores, p_colErrores)) booBien = false;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar"));
        booBien = false;
    }
    return booBien;
}

// Checks the mandatory data first and stops there if something is missing, since the checks of the
// persons would only report the same gaps again. After that the three persons are all checked,
// whichever of them fails, and the results are joined.
bool clsDeclaracion::booValidarDeclarante(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        if (!booValidarDatosObligatorios(*RegistroDe(p_colDEC_Valores, strDECLARANTE), p_colErrores,
                                         strDECLARANTE, strReferencia))
            return false;
        // The calls stand on separate lines instead of being chained with &&, which would skip the
        // later persons after the first failure and lose their entries.
        bool booBien = booValidarNIFDeclarante(p_colDEC_Valores, p_colErrores);
        if (!booValidarNIFRetenedor(p_colDEC_Valores, p_colErrores)) booBien = false;
        if (!booValidarNIFRepresentante(p_colDEC_Valores, p_colErrores)) booBien = false;
        return booBien;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Declarante"));
        return false;
    }
}

// Follows the same plan for the certificate's own object: mandatory data as a gate, then model,
// signature and amounts, all three run in any case. The values are not const here because the
// signature check writes into them.
bool clsDeclaracion::booValidarObjDeclaracion(Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        if (!booValidarDatosObligatorios(*RegistroDe(p_colDEC_Valores, strDECK4R), p_colErrores, strDECK4R,
                                         strReferencia))
            return false;
        bool booBien = booValidarModelo(p_colDEC_Valores, p_colErrores);
        if (!booValidarFirma(p_colDEC_Valores, p_colErrores)) booBien = false;
        if (!booValidarImportes(p_colDEC_Valores, p_colErrores)) booBien = false;
        return booBien;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Declaración"));
        return false;
    }
}

// Asks the object manager for the property names of the object and tests each against the record,
// adding one entry per missing value. All gaps are listed, not just the first; an exception ends
// the list early and gives false.
bool clsDeclaracion::booValidarDatosObligatorios(const Coleccion& p_Objeto, Coleccion& p_colErrores,
                                                 const QString& p_strObjeto, const QString& p_strReferencia) {
    bool booBien = true;
    try {
        if (!clsGestorObjetos) throw std::runtime_error("No se ha indicado el gestor de objetos.");
        Coleccion lista;
        clsGestorObjetos->ObtenerListaPropiedades(p_strObjeto, lista);
        // Without parameters the descriptions fall back to "C", the same language code that the
        // printing step uses as its default.
        const QString strIdioma = clsGestorParametros
                                      ? clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))
                                      : QStringLiteral("C");
        while (lista.Count() > 0) {
            const QString strPropiedad = lista.Item(1).strCStr();
            // The name is taken out before it is tested. If it were removed after the test, the
            // continue below would meet the same first item again and the loop would not end.
            lista.booQuitar(1);
            if (!clsGestorObjetos->booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_Objeto)) continue;
            booBien = false;
            // The message is joined to the description without trimming it first, so a blank at
            // its end still separates the two. Only the outer ends of the finished text are
            // trimmed.
            Anotar(QStringLiteral("095"), strGRV,
                   T::Trim(strTexto(QStringLiteral("095"), strGRV) +
                           T::Trim(clsGestorObjetos->strDescripcion(p_strObjeto, strPropiedad, strIdioma))),
                   p_strReferencia, p_colErrores);
        }
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Datos Obligatorios"));
        booBien = false;
    }
    return booBien;
}

// Counts the words of the name and compares them with a minimum that depends on the kind of
// person. A name counted as two words passes for a foreign person and gives code 012 for the
// others; with one word a foreign person gets code 013.
bool clsDeclaracion::booValidarNombre(const QString& p_strNombre, bool p_booExtranjero,
                                      const QString& p_strReferencia, Coleccion& p_colErrores) {
    const int16_t intPalabras = ZJM05_GESMI::ObtenerNumeroPalabras(p_strNombre);
    const int16_t intMinimo = p_booExtranjero ? 2 : 3;
    if (intPalabras >= intMinimo) return true;
    const QString strCodigo = p_booExtranjero ? QStringLiteral("013") : QStringLiteral("012");
    Anotar(strCodigo, strGRV, T::Trim(strTexto(strCodigo, strGRV)), p_strReferencia, p_colErrores);
    return false;
}

// Accepts a correct NIF of a natural person, or of one of four kinds of legal person. The name is
// looked at only after the NIF has passed, so a wrong NIF leaves a single entry here.
bool clsDeclaracion::booValidarNIFDeclarante(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        const QString strNif = strLeer(p_colDEC_Valores, strDECLARANTE, QStringLiteral("NIF"));
        const QString strNombre = strLeer(p_colDEC_Valores, strDECLARANTE, QStringLiteral("NOMBRE"));
        ZJ05_ZERARUVI40::clsValNIF nif;
        nif.strValor(strNif);
        // Of the legal persons, only those that declare like a person receive a certificate.
        const bool booAceptado =
            nif.booVal_Correcto() &&
            (nif.booPF() ||
             (nif.booPJ() && (nif.booPJComunidadDeBienes() || nif.booPJAsociacion() ||
                              nif.booPJComunidadDePropietarios() || nif.booPJEntidadNoResidente())));
        // The NIF goes into the text as it was read, so that the user can find it in the data.
        if (!booAceptado) {
            Anotar(QStringLiteral("161"), strGRV,
                   T::Trim(T::Trim(strTexto(QStringLiteral("161"), strGRV)) + strNif), strReferencia,
                   p_colErrores);
            return false;
        }
        // The word count makes sense only for the name of a natural person; an accepted legal
        // person passes whatever its name is.
        if (nif.booPF()) return booValidarNombre(strNombre, booExtranjero(nif), strReferencia, p_colErrores);
        return true;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Declarante"));
        return false;
    }
}

// Wider than the check of the declarant: any correct NIF of a natural or legal person will do,
// with no limit on the kind of legal person.
bool clsDeclaracion::booValidarNIFRetenedor(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        const QString strNif = strLeer(p_colDEC_Valores, strDECLARANTE, QStringLiteral("RET_NIF"));
        const QString strNombre = strLeer(p_colDEC_Valores, strDECLARANTE, QStringLiteral("RET_NOM"));
        ZJ05_ZERARUVI40::clsValNIF nif;
        nif.strValor(strNif);
        bool booBien = true;
        if (!(nif.booVal_Correcto() && (nif.booPF() || nif.booPJ()))) {
            Anotar(QStringLiteral("162"), strGRV,
                   T::Trim(T::Trim(strTexto(QStringLiteral("162"), strGRV)) + strNif), strReferencia,
                   p_colErrores);
            // There is no return here, unlike in the other two persons. If the class still takes
            // the refused NIF for a natural person, the name is checked as well and one call can
            // leave two entries.
            booBien = false;
        }
        if (nif.booPF() && !booValidarNombre(strNombre, booExtranjero(nif), strReferencia, p_colErrores))
            booBien = false;
        return booBien;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Declarante"));
        return false;
    }
}

// The representative is optional, but once a NIF is given it must be that of a natural person of
// age, with a name that has enough words. Each failure returns at once, so at most one entry comes
// from here.
bool clsDeclaracion::booValidarNIFRepresentante(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        const QString strNif = strLeer(p_colDEC_Valores, strDECLARANTE, QStringLiteral("REP_NIF"));
        const QString strNombre = strLeer(p_colDEC_Valores, strDECLARANTE, QStringLiteral("REP_NOM"));
        // With a blank NIF there is no representative and the check passes, even if a name was
        // filled in.
        if (T::Trim(strNif).isEmpty()) return true;
        ZJ05_ZERARUVI40::clsValNIF nif;
        nif.strValor(strNif);
        if (!(nif.booVal_Correcto() && nif.booPF() && !nif.booPFMenorDeEdad())) {
            Anotar(QStringLiteral("163"), strGRV,
                   T::Trim(T::Trim(strTexto(QStringLiteral("163"), strGRV)) + strNif), strReferencia,
                   p_colErrores);
            return false;
        }
        // A blank name has its own code, 164. Without this return it would go on to the word count
        // and be reported as a name that is too short.
        if (T::Trim(strNombre).isEmpty()) {
            Anotar(QStringLiteral("164"), strGRV,
                   T::Trim(T::Trim(strTexto(QStringLiteral("164"), strGRV)) + QStringLiteral(": ") + strNif),
                   strReferencia, p_colErrores);
            return false;
        }
        return booValidarNombre(strNombre, booExtranjero(nif), strReferencia, p_colErrores);
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Declarante"));
        return false;
    }
}

bool clsDeclaracion::booValidarModelo(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        // The comparison is exact: blanks around the model or lower-case letters make it fail. A
        // mismatch and an exception both reach the false at the end.
        if (strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("MODELO")) == u"K4R") return true;
        Anotar(QStringLiteral("005"), strGRV, T::Trim(strTexto(QStringLiteral("005"), strGRV)), strReferencia,
               p_colErrores);
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Modelo"));
    }
    return false;
}

// ---- Place and date of signature

bool clsDeclaracion::booValidarFirma(Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    // This step changes the values as well as checking them. An incomplete or impossible date does
    // not fail the certificate: the four fields are emptied, a warning is left and the result is
    // true. Only an exception gives false.
    try {
        const auto rec = RegistroDe(p_colDEC_Valores, strDECK4R);
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        const QString strDia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("DIA"));
        const QString strMes = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("MES"));
        const QString strAnyo = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("ANYO"));
        const QString strLocalidad = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("LOCALIDAD"));
        // The four fields stand or fall together, since a signature line with one of them missing
        // could not be read.
        bool booBorrar = T::Trim(strLocalidad).isEmpty() || T::Trim(strDia).isEmpty() ||
                         T::Trim(strMes).isEmpty() || T::Trim(strAnyo).isEmpty();
        if (!booBorrar) {
            // The month is a name: the day and the year are checked as a January date.
            ZJ05_ZERARUVI40::clsValFecha fecha;
            fecha.Formato(ZJ05_ZERARUVI40::tipffDDMMAAAA);
            // Day "5" and year "2006" become "05012006". January has 31 days, so day 31 passes
            // with any month name and day 32 does not.
            fecha.strValor(strConCeros(strDia, 2) + QStringLiteral("01") + strConCeros(strAnyo, 4));
            booBorrar = !fecha.booVal_Correcto();
        }
        if (booBorrar) {
            // All four are cleared, also those that were right, so that no half-filled place and
            // date remains. This path returns before IMP_FIRMA is written.
            for (const char* szPropiedad : {"DIA", "MES", "ANYO", "LOCALIDAD"})
                clsGestorObjetos->AsignarValor(strDECK4R, QString::fromLatin1(szPropiedad),
                                               Variante(QString()), *rec);
            Anotar(QStringLiteral("026"), strAVI, T::Trim(strTexto(QStringLiteral("026"), strAVI)),
                   strReferencia, p_colErrores);
            return true;
        }
        const QString strIdioma = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IDIOMA"));
        const QString strIdiomaMayus = T::UCase(T::Trim(strIdioma));
        // Another language only leaves a warning; the signature text is still built, in the second
        // of the two forms below.
        if (strIdiomaMayus != u"C" && strIdiomaMayus != u"E")
            Anotar(QStringLiteral("002"), strAVI, T::Trim(strTexto(QStringLiteral("002"), strAVI)),
                   strReferencia, p_colErrores);
        // The data file's day is zero-filled ("05"); the text says the day as a number ("a 5").
        QString strDiaFirma = strDia;
        // The size test keeps the last character, so a text of zeros alone would end as "0" and
        // not as an empty string.
        while (strDiaFirma.size() > 1 && strDiaFirma.startsWith(u'0'))
            strDiaFirma.remove(0, 1);
        QString strFirma = strTexto(QStringLiteral("160"), QStringLiteral("MEN"));
        // The two languages order the parts differently: the first form puts the year before the
        // month and the day last, the second reads ", a 5 de enero de 2006" after the place.
        if (strIdioma == u"E")
            strFirma += u' ' + strLocalidad + QStringLiteral(" n, ") + strAnyo + QStringLiteral(".eko  ") +
                        strMes + QStringLiteral(" aren  ") + strDiaFirma + QStringLiteral("(e)(a)n");
        else
            strFirma += u' ' + strLocalidad + QStringLiteral(", a ") + strDiaFirma + QStringLiteral(" de ") +
                        strMes + QStringLiteral(" de ") + strAnyo;
        // The finished line is stored among the values, so that later steps find it there as one
        // more property of the certificate.
        clsGestorObjetos->AsignarValor(strDECK4R, QStringLiteral("IMP_FIRMA"), Variante(strFirma), *rec);
        return true;
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Firma"));
        return false;
    }
}

// ---- Amount rules

bool clsDeclaracion::booObtenerValoresPartidas(std::vector<Moneda>& p_colValoresPartidas,
                                               const Coleccion& p_colDEC_Valores) {
    // Fills the vector with the amount of every box, which the rules then read by number. A false
    // result says that some box could not be read, not that an amount is wrong.
    bool booBien = true;
    // The vector gets its full size before any box is read. A box that fails keeps the default
    // amount, and the rules can still index all 45 without leaving the vector.
    p_colValoresPartidas.assign(lngPARTIDAS, Moneda());
    for (int32_t n = 1; n <= lngPARTIDAS; ++n) {
        // The try block is inside the loop on purpose: one unreadable box is shown to the user and
        // the remaining ones are still read.
        try {
            QString strObjeto, strPropiedad;
            if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(n, strObjeto, strPropiedad))
                throw std::runtime_error(
                    ("La casilla " + strCasilla(n) + " no tiene propiedad en los objetos.").toStdString());
            const auto rec = RegistroDe(p_colDEC_Valores, T::UCase(T::Trim(strObjeto)));
            // These two boxes hold a year, kept as an integer property. They are turned into a
            // whole amount so that they fit the same vector and can be compared with the exercise
            // later.
            if (n == 28 || n == 31) {
                int32_t lngAño = 0;
                clsGestorObjetos->RecuperarValor(strObjeto, strPropiedad, lngAño, *rec);
                p_colValoresPartidas[n - 1] = Moneda::DesdeEntero(lngAño);
            } else {
                Moneda curValor;
                clsGestorObjetos->RecuperarValor(strObjeto, strPropiedad, curValor, *rec);
                p_colValoresPartidas[n - 1] = curValor;
            }
        } catch (const std::exception& e) {
            Informar(e, QStringLiteral("Obtener Valores Partidas"));
            booBien = false;
        }
    }
    return booBien;
}

// Goes through the boxes on its own reading of the values, so each offending box leaves its own
// entry. Here the try block surrounds the loop: an exception ends the check for the boxes that
// follow.
bool clsDeclaracion::booValidarNegativos(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    bool booBien = true;
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        for (int32_t n = 1; n <= lngPARTIDAS; ++n) {
            QString strObjeto, strPropiedad;
            // A box without a property is passed over in silence because booObtenerValoresPartidas
            // already reports it.
            if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(n, strObjeto, strPropiedad)) continue;
            // Two kinds of box are left out: those allowed to be negative and those whose data
            // type is not IMPORTE, such as a year.
            if (clsGestorObjetos->booAdmiteNegativo(strObjeto, strPropiedad) ||
                T::Trim(clsGestorObjetos->strTipoDato(strObjeto, strPropiedad)) != u"IMPORTE")
                continue;
            Moneda curValor;
            clsGestorObjetos->RecuperarValor(strObjeto, strPropiedad, curValor,
                                             *RegistroDe(p_colDEC_Valores, T::UCase(T::Trim(strObjeto))));
            if (!curValor.booEsNegativo()) continue;
            booBien = false;
            Anotar(QStringLiteral("174"), strGRV,
                   T::Trim(T::Trim(strTexto(QStringLiteral("174"), strGRV)) + u' ' + strCasilla(n) +
                           QStringLiteral(" )")),
                   strReferencia, p_colErrores);
        }
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Negativos"));
        booBien = false;
    }
    return booBien;
}

// Applies the rules between boxes after the check of negatives. Nothing stops at the first
// failure: unreadable boxes only lower the result and the rules still run, so the user sees as
// many entries as possible at once.
bool clsDeclaracion::booValidarImportes(const Coleccion& p_colDEC_Valores, Coleccion& p_colErrores) {
    bool booBien = true;
    try {
        const QString strReferencia = strLeer(p_colDEC_Valores, strDECK4R, QStringLiteral("IMP_REFERENCIA"));
        int32_t lngEjercicio = 0;
        clsGestorObjetos->RecuperarValor(strDECK4R, QStringLiteral("EJERCICIO"), lngEjercicio,
                                         *RegistroDe(p_colDEC_Valores, strDECK4R));
        if (!booValidarNegativos(p_colDEC_Valores, p_colErrores)) booBien = false;
        std::vector<Moneda> v;
        if (!booObtenerValoresPartidas(v, p_colDEC_Valores)) booBien = false;
        // Turns a box number into its index. The at() call throws on a number outside 1 to 45, so
        // a wrong group below would end in the catch block and not in a stray read.
        const auto c = [&](int32_t n) { return v.at(n - 1); };
        // One entry: the trimmed text and its pieces, trimmed again unless told otherwise.
        const auto Falta = [&](const char* szCodigo, const QString& p_strPiezas, bool p_booRecortar = true) {
            const QString strCodigo = QString::fromLatin1(szCodigo);
            const QString strDescripcion = T::Trim(strTexto(strCodigo, strGRV)) + p_strPiezas;
            Anotar(strCodigo, strGRV, p_booRecortar ? T::Trim(strDescripcion) : strDescripcion, strReferencia,
                   p_colErrores);
            booBien = false;
        };
        // Builds the end of a message: Mayor(2, 1) gives " 02 > 01 )". The greater box goes first.
        const auto Mayor = [&](int32_t a, int32_t b) {
            return u' ' + strCasilla(a) + QStringLiteral(" > ") + strCasilla(b) + QStringLiteral(" )");
        };
        // Three groups of four boxes: 1 to 4, 5 to 8 and 9 to 12. Within each, the second may not
        // exceed the first, nor the fourth the third. With 100 in box 1 and 120 in box 2, code 165
        // is entered with "02 > 01".
        for (const int32_t a : {1, 5, 9}) {
            // Box a+1 alone does not open the group.
            if (c(a).booEsCero() && c(a + 2).booEsCero() && c(a + 3).booEsCero()) continue;
            if (c(a + 1) > c(a)) Falta("165", Mayor(a + 1, a));
            if (c(a + 3) > c(a + 2)) Falta("166", Mayor(a + 3, a + 2));
        }
        // Each start opens a group of three, up to box 24: the sum of the second and third must
        // stay below the first. With 100 in box 13, 60 in box 14 and 40 in box 15, the sum equals
        // box 13 and code 167 is entered. The rule is skipped when the first box is zero.
        for (const int32_t a : {13, 16, 19, 22}) {
            if (!c(a).booEsCero()) {
                Moneda curSuma;
                // Beyond the largest amount the sum is surely not below box a.
                if (!c(a + 1).booSumar(c(a + 2), curSuma) || curSuma >= c(a))
                    Falta("167", QStringLiteral(" (") + strCasilla(a + 1) + QStringLiteral(" + ") +
                                     strCasilla(a + 2) + QStringLiteral(") > ") + strCasilla(a) +
                                     QStringLiteral(" )"));
            }
            // Only the groups at 13 and 16 have a linked group of three further on; for 19 and 22
            // the work ends here.
            if (a != 13 && a != 16) continue;
            // 13 leads to boxes 28 to 30 and 16 to boxes 31 to 33. The first of each is the year
            // read as an integer above.
            const int32_t y = a + 15;
            if (lngEjercicio != lngEJERCICIO &&
                (!c(y).booEsCero() || !c(y + 1).booEsCero() || !c(y + 2).booEsCero())) {
                // One entry is enough for the three boxes, and it names the first that is not
                // zero.
                const int32_t lngPrimera = !c(y).booEsCero() ? y : !c(y + 1).booEsCero() ? y + 1 : y + 2;
                Falta("176", u' ' + strCasilla(lngPrimera) + QStringLiteral(" )"));
            }
            // The year must be earlier than the exercise: for 2005, a 2004 passes and a 2005 gives
            // code 168. Zero means that no year was given.
            if (!c(y).booEsCero() && c(y) >= Moneda::DesdeEntero(lngEjercicio))
                Falta("168", u' ' + strCasilla(y) + QStringLiteral(" )"));
            if (!c(y + 2).booEsCero() && c(y + 2) > c(y + 1)) Falta("169", Mayor(y + 2, y + 1));
        }
        // Pairs in which the second box may not exceed the first: 37 and 36, 39 and 38, 41 and 40,
        // and, six places on, 43 and 42, 45 and 44. Start 40 has no such second pair, since it
        // would ask for boxes 46 and 47.
        for (const int32_t a : {36, 38, 40}) {
            if (a != 40 && c(a + 7) > c(a + 6)) Falta("171", Mayor(a + 7, a + 6), false);
            if (c(a + 1) > c(a)) Falta("170", Mayor(a + 1, a), false);
        }
    } catch (const std::exception& e) {
        Informar(e, QStringLiteral("Validar Importes"));
        booBien = false;
    }
    return booBien;
}

} // namespace ZJMK4R05
