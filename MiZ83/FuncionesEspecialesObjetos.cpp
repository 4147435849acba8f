/*
 * Moves property values from file texts into typed value records, and makes from those records the
 * amounts by box and a one-line address. Values are held as a collection of records keyed by
 * object name. PropiedadesMemoria asks the object manager for each property's type and box, and
 * booMAO_MEM and booObtenerImportesEspeciales walk that list, which a caller can prepare once and
 * reuse. In those two a failing property turns the result false while the rest are still handled.
 */
#include "FuncionesEspecialesObjetos.h"

#include "Dialogos.h"
#include "FuncConversionYColeccionesObj.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsPresentacion.h"
#include "clsPresentador.h"
#include "clsgestorObjetos.h"

#include <stdexcept>

namespace ZJMZ8305::FuncionesEspecialesObjetos {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

constexpr int kANCHO_ETIQUETA = 23;

void Caja(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

} // namespace

// Null when the object has no record. The pointer shares the stored record and does not copy it,
// and booMAO_MEM counts on that to write values into it.
std::shared_ptr<Coleccion> colRegistro(const Coleccion& p_colValores, const QString& p_strObjeto) {
    const Variante* v = p_colValores.pItem(p_strObjeto);
    return v ? v->colValor() : nullptr;
}

std::shared_ptr<Coleccion> colRegistroExigido(const Coleccion& p_colValores, const QString& p_strObjeto) {
    auto col = colRegistro(p_colValores, p_strObjeto);
    if (!col) throw std::runtime_error(("No está el registro de valores " + p_strObjeto).toStdString());
    return col;
}

bool booAgregarObjeto(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                      Coleccion& p_colDestino) {
    // The key is the trimmed, upper-case name, so " retenedor " goes in as RETENEDOR. The record
    // is built whole before p_colDestino is touched, so a failure to create it or a key already
    // present leaves the destination as it was.
    const QString strObjeto = T::UCase(T::Trim(p_strObjeto));
    auto colNuevo = Coleccion::Nueva();
    if (!p_objGestor.booCrearObjeto(strObjeto, *colNuevo)) return false;
    if (p_colDestino.booExiste(strObjeto)) {
        Caja(QStringLiteral("La clave '") + strObjeto + QStringLiteral("' ya está en la colección."),
             QStringLiteral("Agregar Objeto"));
        return false;
    }
    return p_colDestino.booAgregar(Variante(colNuevo), strObjeto);
}

bool booExisteValorMAO(const QString& p_strObjeto, const QString& p_strPropiedad, const Coleccion& p_colMAO) {
    const auto col = colRegistro(p_colMAO, p_strObjeto);
    return col && col->booExiste(p_strPropiedad);
}

std::vector<PropiedadMemoria> PropiedadesMemoria(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor,
                                                 const QString& p_strObjeto) {
    Coleccion colPropiedades;
    p_objGestor.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    std::vector<PropiedadMemoria> v;
    v.reserve(static_cast<size_t>(colPropiedades.Count()));
    for (const Variante& vProp : colPropiedades) {
        PropiedadMemoria p;
        p.strPropiedad = vProp.strValor();
        // Upper case because booMAO_MEM compares the type with CUR, BOO and LNG letter for letter.
        p.strTipoMemoria = T::UCase(p_objGestor.strTipoMemoria(p_strObjeto, p.strPropiedad));
        p.lngPartida = p_objGestor.lngPartida(p_strObjeto, p.strPropiedad);
        v.push_back(std::move(p));
    }
    return v;
}

bool booMAO_MEM(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colMAO, Coleccion& p_colValores,
                const QString& p_strObjeto) {
    return booMAO_MEM(p_objGestor, p_colMAO, p_colValores, p_strObjeto, PropiedadesMemoria(p_objGestor, p_strObjeto));
}

namespace {

// A text of zeros alone, a sign perhaps in front, reads as the amount 0: no conversion needed.
bool booSoloCeros(const QString& p_strTexto) {
    // The scan starts past one leading sign. "+000" is true; an empty text or a lone "-" has no
    // digit and is false, and so is "0.00", whose point is not a zero, so these go on to the real
    // conversion.
    qsizetype i = !p_strTexto.isEmpty() && (p_strTexto[0] == u'+' || p_strTexto[0] == u'-') ? 1 : 0;
    if (i >= p_strTexto.size()) return false;
    for (; i < p_strTexto.size(); ++i)
        if (p_strTexto[i] != u'0') return false;
    return true;
}

} // namespace

bool booMAO_MEM(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colMAO, Coleccion& p_colValores,
                const QString& p_strObjeto, const std::vector<PropiedadMemoria>& p_propiedades) {
    const auto colTextos = colRegistro(p_colMAO, p_strObjeto);
    // An object without texts is no fault and gives true. This test comes before the one for the
    // destination, whose absence matters only when there is something to write.
    if (!colTextos || p_propiedades.empty()) return true;
    const auto colDestino = colRegistro(p_colValores, p_strObjeto);
    if (!colDestino) {
        Caja(QStringLiteral("No hay valores del objeto '") + p_strObjeto + u'\'', QStringLiteral("MAO->MEM"));
        return false;
    }
    bool booBien = true;
    for (const PropiedadMemoria& p : p_propiedades) {
        const Variante* vTexto = colTextos->pItem(p.strPropiedad);
        // A property without a text keeps the value its record already has.
        if (!vTexto) continue;
        const QString strTexto = vTexto->strValor();
        const QString& strTipo = p.strTipoMemoria;
        Variante valor;
        if (strTipo == u"CUR")
            valor = Variante(booSoloCeros(strTexto) ? Plataforma::Moneda() : curFIC_MEM_Currency(strTexto));
        else if (strTipo == u"BOO") valor = Variante(booFIC_MEM_Boolean(strTexto));
        else if (strTipo == u"LNG") valor = Variante(lngFIC_MEM_Long(strTexto));
        else valor = Variante(strFIC_MEM_String(strTexto));
        // A refused value is noted and the loop goes on, so the record can be partly filled when
        // the result is false.
        if (!p_objGestor.AsignarValor(p_strObjeto, p.strPropiedad, valor, *colDestino)) booBien = false;
    }
    return booBien;
}

QString strConvertirValorFIC(const QString& p_strTipoDato, const QString& p_strTexto) {
    if (T::UCase(T::Trim(p_strTipoDato)) != u"IMPORTE") return p_strTexto;
    // Two characters are needed for the decimals: "12345" becomes "123.45" and "05" becomes ".05",
    // while "5" is told in a box and returned unchanged.
    if (p_strTexto.size() < 2) {
        Caja(QStringLiteral("El importe '") + p_strTexto + QStringLiteral("' no tiene dos cifras decimales."),
             QStringLiteral("Convertir valor FIC"));
        return p_strTexto;
    }
    return p_strTexto.left(p_strTexto.size() - 2) + u'.' + p_strTexto.right(2);
}

bool booObtenerImportesEspeciales(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colValores,
                                  const QString& p_strObjeto, Coleccion& p_colSalida, bool p_booEnCentimos) {
    return booObtenerImportesEspeciales(p_objGestor, p_colValores, p_strObjeto, p_colSalida,
                                        PropiedadesMemoria(p_objGestor, p_strObjeto), p_booEnCentimos);
}

bool booObtenerImportesEspeciales(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colValores,
                                  const QString& p_strObjeto, Coleccion& p_colSalida,
                                  const std::vector<PropiedadMemoria>& p_propiedades, bool p_booEnCentimos) {
    const auto colRecord = colRegistro(p_colValores, p_strObjeto);
    bool booBien = true;
    for (const PropiedadMemoria& p : p_propiedades) {
        const int32_t lngPartida = p.lngPartida;
        // A property without a box number is passed over before the record is asked for, so an
        // object with no numbered properties succeeds even without a record.
        if (lngPartida <= 0) continue;
        if (!colRecord) {
            Caja(QStringLiteral("No hay valores del objeto '") + p_strObjeto + u'\'',
                 QStringLiteral("ObtenerImportesEspeciales"));
            return false;
        }
        Plataforma::Moneda curValor;
        if (!p_objGestor.RecuperarValor(p_strObjeto, p.strPropiedad, curValor, *colRecord)) {
            booBien = false;
            continue;
        }
        // In cents 123.45 becomes 12345. A product that does not fit leaves this box out of the
        // output and the result false.
        if (p_booEnCentimos && !curValor.booMultiplicar(100, curValor)) {
            Caja(QStringLiteral("El importe de la casilla ") + QString::number(lngPartida) +
                     QStringLiteral(" es demasiado grande."),
                 QStringLiteral("ObtenerImportesEspeciales"));
            booBien = false;
            continue;
        }
        const QString strClave = QStringLiteral("K_") + QString::number(lngPartida);
        const QString strTexto = ZJ05_GESOBJ::FuncConversionYColecciones::strMEM_FIC_Currency(curValor, 0);
        // p_colSalida is not emptied here, so a key left by an earlier object or call counts as a
        // repeated box too.
        if (!p_colSalida.booAgregar(Variante(strTexto), strClave)) {
            Caja(QStringLiteral("La casilla ") + QString::number(lngPartida) + QStringLiteral(" está repetida."),
                 QStringLiteral("ObtenerImportesEspeciales"));
            booBien = false;
        }
    }
    return booBien;
}

QString strAnadirDomicilio(const QString& p_strDireccion, const QString& p_strParte, const QString& p_strSeparador,
                           bool p_booCortar) {
    QString strCandidato = p_strDireccion;
    if (!p_strParte.isEmpty())
        strCandidato = p_strDireccion.isEmpty() ? p_strParte : p_strDireccion + p_strSeparador + p_strParte;
    if (strCandidato.size() <= kANCHO_ETIQUETA) return strCandidato;
    // Without cutting, a part that does not fit is left out whole, together with its separator.
    if (!p_booCortar) return p_strDireccion;
    // Keeps the cut from ending in a comma: 22 characters plus ",BILBAO" have the comma in place
    // 23, so only the first 22 stay.
    const int intAncho = strCandidato.at(kANCHO_ETIQUETA - 1) == u',' ? kANCHO_ETIQUETA - 1 : kANCHO_ETIQUETA;
    return strCandidato.left(intAncho);
}

QString strCalcularDireccionEtiquetas(clsPresentacion& p_objPresentacion, bool p_booPresentador) {
    try {
        if (!p_objPresentacion.clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        const ZJ05_GESOBJ::clsgestorObjetos& g = *p_objPresentacion.clsGestorObjetos;
        QString strObjeto;
        std::shared_ptr<Coleccion> col;
        if (p_booPresentador) {
            strObjeto = QStringLiteral("PRESENTADOR");
            col = colRegistro(p_objPresentacion.objPresentador.colValores, strObjeto);
        } else {
            strObjeto = QStringLiteral("RETENEDOR");
            // Item counts from 1, so the address is that of the first declaration. With none, dec
            // stays null and the exception below is reached.
            const auto dec = p_objPresentacion.colDeclaraciones.booVacia()
                                 ? nullptr
                                 : p_objPresentacion.colDeclaraciones.Item(1).objComo<clsDeclaracion>();
            if (dec) col = colRegistro(dec->objDeclarante.colValores, strObjeto);
        }
        if (!col) throw std::runtime_error("No hay datos del domicilio.");
        QString strSiglas, strVia, strMunicipio;
        int32_t lngNumero = 0, lngCP = 0;
        g.RecuperarValor(strObjeto, QStringLiteral("SIGLAS"), strSiglas, *col);
        g.RecuperarValor(strObjeto, QStringLiteral("VIA"), strVia, *col);
        g.RecuperarValor(strObjeto, QStringLiteral("NUMERO"), lngNumero, *col);
        g.RecuperarValor(strObjeto, QStringLiteral("CP"), lngCP, *col);
        g.RecuperarValor(strObjeto, QStringLiteral("MUNICIPIO"), strMunicipio, *col);
        QString a = strAnadirDomicilio(QString(), T::Trim(strSiglas) + strVia, QString(), true);
        const QString strNumero = lngNumero == 0 ? QString() : QString::number(lngNumero);
        // Number and postcode go in whole or not at all, since a cut one would read as another;
        // the municipality may be cut. "CL MAYOR", 5, 48001 and BILBAO fill the 23 characters
        // exactly as "CL MAYOR 5,48001,BILBAO", while VITORIA would lose its last letter.
        if (a.size() >= 1 && a.size() <= kANCHO_ETIQUETA - 1) a = strAnadirDomicilio(a, strNumero, QStringLiteral(" "), false);
        // Five digits with leading zeros, so 1001 reads 01001.
        const QString strCP = lngCP == 0 ? QString() : QStringLiteral("%1").arg(lngCP, 5, 10, QLatin1Char('0'));
        if (a.size() < kANCHO_ETIQUETA) a = strAnadirDomicilio(a, strCP, QStringLiteral(","), false);
        if (a.size() < kANCHO_ETIQUETA) a = strAnadirDomicilio(a, T::Trim(strMunicipio), QStringLiteral(","), true);
        return a;
    } catch (const std::exception& e) {
        // A standard exception ends here: after the box the caller gets an empty address.
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Calcular Dirección Para Etiquetas"));
        return QString();
    }
}

} // namespace ZJMZ8305::FuncionesEspecialesObjetos
