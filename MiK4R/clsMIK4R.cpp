/*
 * Takes one certificate from the lines of its data file to paper: checks the format of the lines
 * and which record types they hold, loads them into a collection of values by object, has
 * clsDeclaracion validate it, adds calculated values, obtains the PDF and prints. The steps run in
 * a fixed order and the first failure or a cancel skips the rest. Loading empties the line
 * collection, so whatever reads the lines must come before it. Failures gather in one error
 * collection shared by all steps, while exceptions are shown in a message box and become a false
 * result.
 */
#include "clsMIK4R.h"

#include "ClsGestorErrores.h"
#include "Dialogos.h"
#include "FuncConversionYColeccionesFIC.h"
#include "LineaDatos.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace ZJMK4R05 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
namespace FIC = ZJM05_GESMI::FuncConversionYColecciones;

namespace {

const QString strGRV = QStringLiteral("GRV");
const QString strMEN = QStringLiteral("MEN");
const QString strCODIGO_NO_IMPRESO = QStringLiteral("996");

void Informar(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

// The exceptions thrown in this file carry UTF-8 text, so the accents survive the conversion.
QString strDescripcion(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// A box number as the records write it: two digits at least.
QString strPartida(int32_t p_lngPartida) {
    return QStringLiteral("%1").arg(p_lngPartida, 2, 10, QLatin1Char('0'));
}

// The serious records of this certificate from position p_lngDesde on.
bool booHayGraveDesde(const Coleccion& p_colErrores, int32_t p_lngDesde) {
    // The caller passes the count taken before its work, and positions start at 1: with 3 records
    // there before, the search begins at the fourth. Serious records of earlier certificates are
    // thus not taken for this one's.
    for (int32_t i = p_lngDesde + 1; i <= p_colErrores.Count(); ++i) {
        const auto reg = p_colErrores.Item(i).colValor();
        if (reg && reg->Item(QStringLiteral("TIPO")).strCStr() == strGRV) return true;
    }
    return false;
}

} // namespace

// Gives the text already trimmed, so callers that add a piece must put the blank in between
// themselves. It throws if the messages or the parameters are not set.
QString clsMIK4R::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    if (!clsGestorMensajes || !clsGestorParametros)
        throw std::runtime_error("El certificado no tiene sus servicios.");
    return T::Trim(clsGestorMensajes->strMensaje(
        p_strCodigo, p_strTipo, clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))));
}

// Files a record under the number of this certificate. It throws without an error manager, so a
// record cannot be lost unnoticed.
bool clsMIK4R::booAgregarError(const QString& p_strCodigo, const QString& p_strTipo,
                               const QString& p_strDescripcion, const QString& p_strReferencia,
                               Coleccion& p_colErrores) {
    if (!clsGestorErrores) throw std::runtime_error("El certificado no tiene su gestor de errores.");
    return clsGestorErrores->booActualizarColeccionErrores(m_lngNumero, p_strCodigo, p_strTipo,
                                                           p_strDescripcion, p_strReferencia, p_colErrores);
}

// Without a progress manager nobody can cancel, and the answer is false.
bool clsMIK4R::booCancelado() const {
    return clsGestorProgreso && clsGestorProgreso->booCancelado();
}

// The value is kept even without a progress manager, because the steps add their share to
// m_lngProgreso and not to what the display shows.
void clsMIK4R::Progreso(int32_t p_lngValor) {
    m_lngProgreso = p_lngValor;
    if (clsGestorProgreso) clsGestorProgreso->curProgreso(Moneda::DesdeEntero(m_lngProgreso));
}

// The text is looked up only if there is somewhere to show it, so a run without a progress manager
// does not need the message here.
void clsMIK4R::Paso(const QString& p_strCodigo) {
    if (clsGestorProgreso) clsGestorProgreso->strProcesoEnCurso(strMensaje(p_strCodigo, strMEN));
}

// The type of a line depends only on its text, so it is extracted once and kept by that text. The
// format check, the conditions, the search for the reference and the loading all ask for it again.
QString clsMIK4R::strTipoRegistro(const QString& p_strLinea) {
    if (!clsProcesadorFicheros)
        throw std::runtime_error("El certificado no tiene los formatos del fichero de datos.");
    const auto it = m_hashTipos.constFind(p_strLinea);
    if (it != m_hashTipos.constEnd()) return *it;
    const QString strTipo =
        clsProcesadorFicheros->strFTO_ExtraerCampo(p_strLinea, QStringLiteral("TIPO_REG"), QString(), 0);
    m_hashTipos.insert(p_strLinea, strTipo);
    return strTipo;
}

bool clsMIK4R::booProcesarDeclaracion(Coleccion& p_Registros, Coleccion& p_colErrores,
                                      const QString& p_strReferencia) {
    bool booFallo = false;
    // The caller's reference serves until the R04 record has been read. Format faults are
    // therefore filed under the caller's, later ones under the certificate's own if it has one.
    QString strReferencia = p_strReferencia;
    // Marks where the records of this certificate begin, for the search for a serious one at the
    // end.
    const int32_t lngInicio = p_colErrores.Count();
    // A step runs only while nothing failed and nobody cancelled; a thrown error fails it.
    const auto Ejecutar = [&](const std::function<bool()>& p_fnPaso) {
        // Both conditions are looked at again before each step, so a cancel takes effect between
        // steps and does not interrupt one that is running.
        if (booFallo || booCancelado()) return;
        try {
            if (!p_fnPaso()) booFallo = true;
        } catch (const std::exception& e) {
            Informar(strDescripcion(e), QStringLiteral("Procesar Declaración"));
            booFallo = true;
        }
    };
    // Lives outside the steps because they pass their work on through it: one creates the records,
    // the next fills them, and the later ones validate, complete and print them.
    Coleccion colDEC_Valores;
    try {
        Progreso(0);
        // Lets the window repaint and take a click on cancel, which would otherwise wait while
        // this thread is busy.
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Procesar Declaración"));
        booFallo = true;
    }
    // The format comes first because every later step extracts fields from the lines and relies on
    // their layout.
    Ejecutar([&] {
        Paso(QStringLiteral("115"));
        if (!booComprobarFormatoRegistros(p_Registros, p_colErrores, strReferencia)) return false;
        Progreso(m_lngProgreso + 15);
        return true;
    });
    // Has to run before the loading, which removes the lines. An empty result is not a failure:
    // the caller's reference stays in use.
    Ejecutar([&] {
        const QString strRef =
            strReferenciaDeclaracion(p_Registros, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
        if (!strRef.isEmpty()) strReferencia = strRef;
        return true;
    });
    Ejecutar([&] {
        Paso(QStringLiteral("116"));
        if (!booComprobarCondicionesRegistros(p_Registros, p_colErrores, strReferencia)) return false;
        Progreso(m_lngProgreso + 15);
        return true;
    });
    // Must precede the loading: booAsignarFIC_MEM refuses a value whose object has no record in
    // the collection.
    Ejecutar([&] {
        clsDeclaracion dec;
        PrepararDeclaracion(dec);
        return dec.booNuevo(colDEC_Valores);
    });
    Ejecutar([&] {
        Paso(QStringLiteral("117"));
        if (!booCargarDeclaracion(p_Registros, colDEC_Valores, p_colErrores, strReferencia)) return false;
        Progreso(m_lngProgreso + 15);
        return true;
    });
    // A fresh object will do, since the data to validate travels in colDEC_Valores and not in the
    // object that prepared it.
    Ejecutar([&] {
        clsDeclaracion dec;
        PrepararDeclaracion(dec);
        Paso(QStringLiteral("118"));
        if (!dec.booValidar(colDEC_Valores, p_colErrores)) return false;
        Progreso(m_lngProgreso + 15);
        return true;
    });
    // Declared outside its step so that the calculation in the next one can use it.
    bool booQVS = false;
    Ejecutar([&] {
        booQVS = booOrigenQVS();
        return true;
    });
    // Runs after the validation, so the calculated values start from data that has passed the
    // checks, and before the PDF and the printing that use the same collection.
    Ejecutar([&] { return booObtenerValoresCalculados(colDEC_Valores, booQVS); });
    Coleccion colPDF;
    Ejecutar([&] {
        Paso(QStringLiteral("119"));
        if (!booObtenerFicheroPDF(colDEC_Valores, colPDF)) return false;
        Progreso(m_lngProgreso + 15);
        return true;
    });
    Ejecutar([&] {
        Paso(QStringLiteral("144"));
        QString strIdioma;
        // If the object is missing the language stays empty and the next test turns it into "C".
        if (clsGestorObjetos && colDEC_Valores.booExiste(QStringLiteral("DECK4R")))
            clsGestorObjetos->RecuperarValor(QStringLiteral("DECK4R"), QStringLiteral("IDIOMA"), strIdioma,
                                             *colDEC_Valores.Item(QStringLiteral("DECK4R")).colValor());
        const QString strMayus = T::UCase(T::Trim(strIdioma));
        // Only an unknown language is replaced; a valid one goes on exactly as it was read.
        if (strMayus != u"E" && strMayus != u"C") strIdioma = QStringLiteral("C");
        if (!booImprimirDeclaracion(colDEC_Valores, strIdioma)) return false;
        Progreso(m_lngProgreso + 30);
        return true;
    });
    // The picture holds the recipient's data: it goes whether or not the certificate printed.
    BorrarImagen(colDEC_Valores);
    // The closing part runs whatever happened above, so that each certificate ends with its
    // closing record: 098 when it went through, 099 when it failed or was cancelled.
    try {
        colPDF.Vaciar();
        colDEC_Valores.Vaciar();
        QCoreApplication::processEvents();
        // Read once, after the pending events, so that all the records below agree on whether
        // there was a cancel even if the user clicks while they are being written.
        const bool booCancelada = booCancelado();
        if (booCancelada)
            booAgregarError(QStringLiteral("111"), strMEN, strMensaje(QStringLiteral("111"), strMEN),
                            strReferencia, p_colErrores);
        if (booCancelada || booFallo) {
            // The main program fails a run by its serious records: a certificate stopped by a cancel
            // or by an error of the program itself must leave one too.
            if (!m_strFalloImpresion.isEmpty()) {
                // Not printed: the system's reason, so that the user can mend the printer.
                booAgregarError(strCODIGO_NO_IMPRESO, strGRV,
                                strMensaje(strCODIGO_NO_IMPRESO, strGRV) + u' ' + m_strFalloImpresion,
                                strReferencia, p_colErrores);
            } else if (!booHayGraveDesde(p_colErrores, lngInicio)) {
                // Reached only when no serious record of this certificate exists yet. A step that
                // ended in an exception has shown a message box but may have filed nothing: it
                // gets 993, and a plain cancel gets 992. A certificate refused by the validation
                // with its own serious entry gets neither.
                const QString strCodigo =
                    booCancelada && !booFallo ? QStringLiteral("992") : QStringLiteral("993");
                booAgregarError(strCodigo, strGRV, strMensaje(strCodigo, strGRV), strReferencia,
                                p_colErrores);
            }
            booAgregarError(QStringLiteral("099"), strMEN, strMensaje(QStringLiteral("099"), strMEN),
                            strReferencia, p_colErrores);
        } else {
            booAgregarError(QStringLiteral("098"), strMEN, strMensaje(QStringLiteral("098"), strMEN),
                            strReferencia, p_colErrores);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Procesar Declaración"));
        booFallo = true;
    }
    // A cancel alone does not count as a failure here, so the result can be true for a cancelled
    // certificate; the cancel shows in its records.
    return !booFallo;
}

// ---- Record checks

bool clsMIK4R::booComprobarFormatoRegistros(const Coleccion& p_Registros, Coleccion& p_colErrores,
                                            const QString& p_strReferencia) {
    // Collects every fault of every line before answering, so the user can correct the data file
    // in one go. Four sources feed the list: the faults noted earlier by position, the record
    // check, the length check and the sign of the amounts.
    bool booBien = true;
    try {
        if (!clsProcesadorFicheros)
            throw std::runtime_error("El certificado no tiene los formatos del fichero de datos.");
        const bool booEuskera = T::UCase(clsGestorParametros ? clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))
                                                             : QString()) == u"E";
        int32_t lngPosicion = 0;
        for (const Variante& v : p_Registros) {
            // The position must advance exactly once per line, as it is the key to the faults
            // noted earlier; it starts at 1. A line without noted faults gives an empty list.
            const QString strLinea = v.strCStr();
            // By position, not by text: identical lines are each their own line.
            QStringList lstFaltas = m_hashFaltas.value(++lngPosicion);
            Coleccion colFaltas;
            if (!clsProcesadorFicheros->booVerificarRegistro(strLinea, colFaltas))
                for (const Variante& falta : colFaltas)
                    lstFaltas << falta.strCStr();
            // A line cut short reads as a smaller amount: "+000000012" of "+0000000123456" is 0,12.
            lstFaltas += ZJM05_GESMI::LineaDatos::lstFaltasLongitud(*clsProcesadorFicheros, strLinea, booEuskera);
            // Applies to amount records only. A sign other than + or -, a blank included, is
            // reported in the language of the program with the character that was found.
            if (strTipoRegistro(strLinea) == u"P00IM") {
                // The amount is whole only with its sign.
                const QString strSigno =
                    clsProcesadorFicheros->strFTO_ExtraerCampo(strLinea, QStringLiteral("SIGNO"), QString(), 0);
                if (strSigno != u"+" && strSigno != u"-")
                    lstFaltas << (booEuskera ? QStringLiteral("zenbatekoaren zeinua '%1' da, ez + edo -")
                                             : QStringLiteral("el signo del importe es '%1', no + ni -"))
                                     .arg(strSigno);
            }
            if (lstFaltas.isEmpty()) continue;
            booBien = false;
            // Each fault becomes a record of its own, all with code 050.
            for (const QString& strFalta : std::as_const(lstFaltas))
                booAgregarError(QStringLiteral("050"), strGRV, strFalta, p_strReferencia, p_colErrores);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Comprobar formato registros"));
        booBien = false;
    }
    return booBien;
}

// Sets two rules for the certificate as a whole: its first line must be an R01, and it must hold
// exactly one R05, wherever it is. The second is added only if the first was.
bool clsMIK4R::booComprobarCondicionesRegistros(const Coleccion& p_Registros, Coleccion& p_colErrores,
                                                const QString& p_strReferencia) {
    bool booBien = true;
    try {
        std::vector<Condicion> condiciones;
        if (!booAñadirCondicion(QStringLiteral("R01"), 1, 1, strMensaje(QStringLiteral("051"), strGRV),
                                condiciones))
            booBien = false;
        else if (!booAñadirCondicion(QStringLiteral("R05"), 0, 1, strMensaje(QStringLiteral("147"), strGRV),
                                     condiciones))
            booBien = false;
        if (!booEvaluarCondiciones(p_Registros, condiciones, p_strReferencia, p_colErrores)) booBien = false;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Comprobar condiciones registros"));
        booBien = false;
    }
    return booBien;
}

// A position above 0 fixes where the type must stand, and the quantity then plays no part;
// position 0 means that the quantity is counted over all the lines.
bool clsMIK4R::booAñadirCondicion(const QString& p_strTipo, int32_t p_lngPosicion, int32_t p_lngCantidad,
                                  const QString& p_strMensaje, std::vector<Condicion>& p_Condiciones) {
    try {
        p_Condiciones.push_back({p_strTipo, p_lngPosicion, p_lngCantidad, p_strMensaje});
        return true;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Añadir Condición"));
        return false;
    }
}

bool clsMIK4R::booEvaluarCondiciones(const Coleccion& p_Registros,
                                     const std::vector<Condicion>& p_Condiciones,
                                     const QString& p_strReferencia, Coleccion& p_colErrores) {
    bool booBien = true;
    try {
        // Each line's type once, for every condition.
        QStringList tipos;
        // Keeps the order of the lines, so index i of this list is line i + 1 of the certificate.
        for (const Variante& v : p_Registros)
            tipos << strTipoRegistro(v.strCStr());
        for (const Condicion& c : p_Condiciones) {
            bool booCumple = false;
            if (c.lngPosicion > 0) {
                // A certificate shorter than the position does not hold it.
                booCumple = c.lngPosicion <= tipos.size() && tipos.at(c.lngPosicion - 1) == c.strTipo;
            } else {
                // The count must match exactly: with a quantity of 1, both no line and two lines
                // of the type fail.
                booCumple = tipos.count(c.strTipo) == c.lngCantidad;
            }
            if (booCumple) continue;
            booBien = false;
            // The record joins the general text of 148 with the text of the broken condition. The
            // loop goes on, so two broken conditions leave two records.
            booAgregarError(QStringLiteral("148"), strGRV,
                            strMensaje(QStringLiteral("148"), strGRV) + u' ' + c.strMensaje, p_strReferencia,
                            p_colErrores);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Añadir Condición"));
        booBien = false;
    }
    return booBien;
}

// Returns the field of the first record of the given type and ignores later ones. If there is
// none, or reading fails before the field is obtained, the result is empty and the caller keeps
// the reference it had.
QString clsMIK4R::strReferenciaDeclaracion(const Coleccion& p_Registros, const QString& p_strTipoRegistro,
                                           const QString& p_strClave) {
    QString strValor;
    try {
        for (const Variante& v : p_Registros) {
            const QString strLinea = v.strCStr();
            if (strTipoRegistro(strLinea) != p_strTipoRegistro) continue;
            strValor = clsProcesadorFicheros->strFTO_ExtraerCampo(strLinea, p_strClave, QString(), 0);
            break;
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("strReferenciaDeclaracion"));
    }
    return strValor;
}

// ---- Loading

QString clsMIK4R::strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor) {
    try {
        // Amounts come without a decimal mark and their last two digits are cents:
        // "+0000000123456" becomes "+00000001234.56". Other types, and texts too short to hold the
        // cents, come back unchanged.
        if (T::UCase(T::Trim(p_strTipo)) != u"P00IM" || p_strValor.size() < 2) return p_strValor;
        return p_strValor.left(p_strValor.size() - 2) + u'.' + p_strValor.right(2);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Convertir valor FIC"));
        return p_strValor;
    }
}

// Takes the lines one by one from the front and removes them, so the collection is empty after a
// full load. Types beginning with R bring named properties, those beginning with P bring one
// numbered box, and other lines are dropped without a record.
bool clsMIK4R::booCargarDeclaracion(Coleccion& p_Registros, Coleccion& p_colDEC_Valores,
                                    Coleccion& p_colErrores, const QString& p_strReferencia) {
    bool booFallo = false;
    bool booFaltaTipo = false;
    bool booFaltaTope = false;
    QStringList faltas;
    try {
        if (!clsProcesadorFicheros || !clsGestorObjetos)
            throw std::runtime_error("El certificado no tiene sus formatos ni su gestor de objetos.");
        while (p_Registros.Count() > 0 && !booFallo) {
            const QString strLinea = p_Registros.Item(1).strCStr();
            const QString strTipo = strTipoRegistro(strLinea);
            if (strTipo.startsWith(u'R')) {
                Coleccion mapa;
                clsProcesadorFicheros->booFTO_MAP(strLinea, mapa);
                // The mapped fields are consumed in the same way as the lines; the first value
                // that cannot be assigned ends both loops.
                while (mapa.Count() > 0 && !booFallo) {
                    const auto campo = mapa.Item(1).colValor();
                    if (campo &&
                        !booAsignarFIC_MEM(campo->Item(QStringLiteral("OBJETO")).strCStr(),
                                           campo->Item(QStringLiteral("PROPIEDAD")).strCStr(),
                                           campo->Item(QStringLiteral("VALOR")).strCStr(), p_colDEC_Valores))
                        booFallo = true;
                    mapa.booQuitar(1);
                }
            } else if (strTipo.startsWith(u'P')) {
                Coleccion valores;
                clsProcesadorFicheros->booFTO_COL(strLinea, valores);
                const QString strTipoPartida = valores.Count() >= 1 ? valores.Item(1).strCStr() : QString();
                const QString strNumero = valores.Count() >= 2 ? valores.Item(2).strCStr() : QString();
                QString strValor;
                // From the third piece on everything belongs to the value, so a sign and its
                // digits kept in separate fields are joined again before the conversion.
                for (int32_t i = 3; i <= valores.Count(); ++i)
                    strValor += valores.Item(i).strCStr();
                // The decimal point has to be in place before the limit check and the assignment
                // below, which both read this text as the amount.
                strValor = strConvertirValorFIC(strTipoPartida, strValor);
                int32_t lngPartida = 0;
                // A number that cannot be read becomes 0, and the lookup that follows decides on
                // it as on any other number.
                if (!Variante(T::Trim(strNumero)).booCLng(lngPartida)) lngPartida = 0;
                QString strObjeto, strPropiedad;
                if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(lngPartida, strObjeto,
                                                                            strPropiedad)) {
                    // A box without a property stops the loading at once, as there is nowhere to
                    // put its value.
                    booAgregarError(QStringLiteral("158"), strGRV,
                                    strMensaje(QStringLiteral("148"), strGRV) + u' ' +
                                        strMensaje(QStringLiteral("158"), strGRV) + u' ' +
                                        strPartida(lngPartida),
                                    p_strReferencia, p_colErrores);
                    booFallo = true;
                } else {
                    const QString strTipoExterno =
                        T::Trim(clsGestorObjetos->strTipoExterno(strObjeto, strPropiedad));
                    // A wrong type ends the loop after this line. An amount over its limit only
                    // sets booFaltaTope, so the following lines are still read and several such
                    // amounts can be reported together.
                    if (!booValidarTipoPartidas(strTipoPartida, lngPartida, strTipoExterno, faltas)) {
                        booFaltaTipo = true;
                        booFallo = true;
                    }
                    if (!booValidarTopesImportes(strObjeto, strPropiedad, lngPartida, strValor,
                                                 strTipoPartida, faltas))
                        booFaltaTope = true;
                    if (!booAsignarFIC_MEM(strObjeto, strPropiedad, strValor, p_colDEC_Valores))
                        booFallo = true;
                }
            }
            p_Registros.booQuitar(1);
        }
        if (booFaltaTipo || booFaltaTope) {
            const QString strTexto148 = strMensaje(QStringLiteral("148"), strGRV);
            // The faults were only gathered during the loop; here each one gets its record, led by
            // the text of 148. The load then counts as failed, which matters for the limits, as
            // they do not set booFallo themselves.
            for (const QString& strFalta : faltas)
                booAgregarError(QStringLiteral("148"), strGRV, strTexto148 + u' ' + strFalta, p_strReferencia,
                                p_colErrores);
            booFallo = true;
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Cargar Declaración"));
        booFallo = true;
    }
    return !booFallo;
}

bool clsMIK4R::booValidarTipoPartidas(const QString& p_strTipo, int32_t p_lngPartida,
                                      const QString& p_strTipoExterno, QStringList& p_Faltas) {
    try {
        // The comparison is exact; the caller has trimmed the expected type but not the one from
        // the line. A mismatch adds a text with the box number and the type received, and leaves
        // the record itself to booCargarDeclaracion.
        if (p_strTipo == p_strTipoExterno) return true;
        p_Faltas << strMensaje(QStringLiteral("173"), strGRV) + u' ' + strPartida(p_lngPartida) + u' ' +
                        p_strTipo;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Validar Tipo Partidas"));
    }
    return false;
}

bool clsMIK4R::booValidarTopesImportes(const QString& p_strObjeto, const QString& p_strPropiedad,
                                       int32_t p_lngPartida, const QString& p_strValor,
                                       const QString& p_strTipo, QStringList& p_Faltas) {
    try {
        // Only amounts have a limit; any other type passes.
        if (T::UCase(T::Trim(p_strTipo)) != u"P00IM") return true;
        // (n - 2) nines and .99 is 10^n - 1 cents; beyond 16 characters every amount of the type fits.
        const int32_t n = clsGestorObjetos->lngNumero(p_strObjeto, p_strPropiedad);
        // Also keeps the arithmetic in range: 10^16 fits the signed integer, and multiplied by 100
        // it is 10^18, which fits as well. With 17 the limit would pass the largest amount of the
        // type.
        if (n > 16) return true;
        int64_t lngTopeCentimos = 1;
        for (int32_t i = 0; i < std::max<int32_t>(n, 0); ++i)
            lngTopeCentimos *= 10;
        // For n = 4 this gives 9999 cents, that is 99.99. With n at 0 or below it gives 0, and
        // only a zero amount passes.
        lngTopeCentimos -= 1;
        const int64_t lngValor = FIC::curFIC_MEM_Currency(p_strValor).lngDiezmilesimas();
        // The magnitude as unsigned, which also holds that of the least amount.
        const uint64_t lngMagnitud =
            lngValor < 0 ? uint64_t{0} - static_cast<uint64_t>(lngValor) : static_cast<uint64_t>(lngValor);
        // The amount is held in ten-thousandths, so the cents are multiplied by 100 to compare:
        // for n = 4 the limit is 999900. The sign does not matter, and an amount equal to the
        // limit passes.
        if (lngMagnitud <= static_cast<uint64_t>(lngTopeCentimos) * 100u) return true;
        p_Faltas << strMensaje(QStringLiteral("157"), strGRV) + u' ' + strPartida(p_lngPartida);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Validar Topes Importes"));
    }
    return false;
}

// Turns the text of the file into the type that the property has in memory and stores it in the
// record of its object. The two kinds of line, R and P, both end here.
bool clsMIK4R::booAsignarFIC_MEM(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const QString& p_strValor, Coleccion& p_colDEC_Valores) {
    try {
        const QString strTipo = clsGestorObjetos->strTipoMemoria(p_strObjeto, p_strPropiedad);
        Variante valor;
        if (strTipo == u"CUR")
            valor = Variante(FIC::curFIC_MEM_Currency(p_strValor));
        else if (strTipo == u"STR")
            valor = Variante(FIC::strFIC_MEM_String(p_strValor));
        else if (strTipo == u"LNG")
            valor = Variante(FIC::lngFIC_MEM_Long(p_strValor));
        else if (strTipo == u"BOO")
            valor = Variante(FIC::booFIC_MEM_Boolean(p_strValor));
        else {
            // An unknown type is shown to the user but leaves no record. The false result makes
            // the load fail, and booProcesarDeclaracion then adds a serious record if there is
            // none.
            Informar(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                         p_strObjeto + QStringLiteral("' tiene un tipo desconocido '") + strTipo +
                         QStringLiteral("'."),
                     QStringLiteral("Asignar FIC_DEC"));
            return false;
        }
        // The records are looked up by the object name trimmed and in capitals, so the name may
        // come in another form from the file formats.
        const QString strClave = T::UCase(T::Trim(p_strObjeto));
        const auto rec = p_colDEC_Valores.booExiste(strClave) ? p_colDEC_Valores.Item(strClave).colValor()
                                                              : std::shared_ptr<Coleccion>();
        if (!rec)
            throw std::runtime_error(
                ("No hay registro del objeto '" + p_strObjeto + "' entre los valores.").toStdString());
        return clsGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, valor, *rec);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Asignar FIC_MEM"));
        return false;
    }
}

} // namespace ZJMK4R05
