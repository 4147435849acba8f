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

std::shared_ptr<Coleccion> colRegistro(const Coleccion& p_colValores, const QString& p_strObjeto) {
    const Variante* v = p_colValores.pItem(p_strObjeto);
    return v ? v->colValor() : nullptr;
}

} // namespace

bool booAgregarObjeto(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                      Coleccion& p_colDestino) {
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

bool booMAO_MEM(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colMAO, Coleccion& p_colValores,
                const QString& p_strObjeto) {
    Coleccion colPropiedades;
    p_objGestor.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    const auto colTextos = colRegistro(p_colMAO, p_strObjeto);
    if (!colTextos || colPropiedades.booVacia()) return true;
    const auto colDestino = colRegistro(p_colValores, p_strObjeto);
    if (!colDestino) {
        Caja(QStringLiteral("No hay valores del objeto '") + p_strObjeto + u'\'', QStringLiteral("MAO->MEM"));
        return false;
    }
    bool booBien = true;
    for (const Variante& vProp : colPropiedades) {
        const QString strPropiedad = vProp.strValor();
        const Variante* vTexto = colTextos->pItem(strPropiedad);
        if (!vTexto) continue;
        const QString strTexto = vTexto->strValor();
        const QString strTipo = T::UCase(p_objGestor.strTipoMemoria(p_strObjeto, strPropiedad));
        Variante valor;
        if (strTipo == u"CUR") valor = Variante(curFIC_MEM_Currency(strTexto));
        else if (strTipo == u"BOO") valor = Variante(booFIC_MEM_Boolean(strTexto));
        else if (strTipo == u"LNG") valor = Variante(lngFIC_MEM_Long(strTexto));
        else valor = Variante(strFIC_MEM_String(strTexto));
        if (!p_objGestor.AsignarValor(p_strObjeto, strPropiedad, valor, *colDestino)) booBien = false;
    }
    return booBien;
}

QString strConvertirValorFIC(const QString& p_strTipoDato, const QString& p_strTexto) {
    if (T::UCase(T::Trim(p_strTipoDato)) != u"IMPORTE") return p_strTexto;
    if (p_strTexto.size() < 2) {
        Caja(QStringLiteral("El importe '") + p_strTexto + QStringLiteral("' no tiene dos cifras decimales."),
             QStringLiteral("Convertir valor FIC"));
        return p_strTexto;
    }
    return p_strTexto.left(p_strTexto.size() - 2) + u'.' + p_strTexto.right(2);
}

bool booObtenerImportesEspeciales(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colValores,
                                  const QString& p_strObjeto, Coleccion& p_colSalida,
                                  bool p_booEnCentimos) {
    Coleccion colPropiedades;
    p_objGestor.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    const auto colRecord = colRegistro(p_colValores, p_strObjeto);
    bool booBien = true;
    for (const Variante& vProp : colPropiedades) {
        const QString strPropiedad = vProp.strValor();
        const int32_t lngPartida = p_objGestor.lngPartida(p_strObjeto, strPropiedad);
        if (lngPartida <= 0) continue;
        if (!colRecord) {
            Caja(QStringLiteral("No hay valores del objeto '") + p_strObjeto + u'\'',
                 QStringLiteral("ObtenerImportesEspeciales"));
            return false;
        }
        Plataforma::Moneda curValor;
        if (!p_objGestor.RecuperarValor(p_strObjeto, strPropiedad, curValor, *colRecord)) {
            booBien = false;
            continue;
        }
        if (p_booEnCentimos && !curValor.booMultiplicar(100, curValor)) {
            Caja(QStringLiteral("El importe de la casilla ") + QString::number(lngPartida) +
                     QStringLiteral(" es demasiado grande."),
                 QStringLiteral("ObtenerImportesEspeciales"));
            booBien = false;
            continue;
        }
        const QString strClave = QStringLiteral("K_") + QString::number(lngPartida);
        const QString strTexto = ZJ05_GESOBJ::FuncConversionYColecciones::strMEM_FIC_Currency(curValor, 0);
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
    if (!p_booCortar) return p_strDireccion;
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
        if (a.size() >= 1 && a.size() <= kANCHO_ETIQUETA - 1) a = strAnadirDomicilio(a, strNumero, QStringLiteral(" "), false);
        const QString strCP = lngCP == 0 ? QString() : QStringLiteral("%1").arg(lngCP, 5, 10, QLatin1Char('0'));
        if (a.size() < kANCHO_ETIQUETA) a = strAnadirDomicilio(a, strCP, QStringLiteral(","), false);
        if (a.size() < kANCHO_ETIQUETA) a = strAnadirDomicilio(a, T::Trim(strMunicipio), QStringLiteral(","), true);
        return a;
    } catch (const std::exception& e) {
        Caja(QString::fromUtf8(e.what()), QStringLiteral("Calcular Dirección Para Etiquetas"));
        return QString();
    }
}

} // namespace ZJMZ8305::FuncionesEspecialesObjetos
