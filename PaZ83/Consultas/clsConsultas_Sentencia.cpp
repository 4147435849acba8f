// The statement of the criteria typed into the boxes, and the check of the definitions against
// the data source and the screen.
#include "clsConsultas.h"

#include "ApoyoConsultas.h"
#include "Dialogos.h"
#include "FuncConversionYColecciones.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "clsControlesVentana.h"
#include "clsInterfazAlmacDAO36.h"

#include <QStringList>
#include <QWidget>

#include <cmath>
#include <limits>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace ApoyoConsultas;

namespace {

const QString strTITULO_GENERAR = QStringLiteral("Generar Consulta");
const QString strTITULO_COMPROBAR = QStringLiteral("Comprobar Campos");

QString strNombre(const QString& strNombreBD) {
    return u'[' + strNombreBD + u']';
}

// The number a text begins with, as the platform's Val reads it (0 when it begins with none):
// a whole number when it is one and fits, else a floating-point one.
Variante NumeroInicial(const QString& strTexto) {
    Plataforma::NumeroDecimal numero;
    if (!T::booLeerNumeroInicial(strTexto, numero)) return Variante(int32_t{0});
    int64_t lngEntero = 0;
    if (numero.booEscalar(0, Plataforma::Redondeo::MitadPar, lngEntero)) {
        double dblExacto = 0;
        numero.booADouble(dblExacto);
        if (dblExacto == static_cast<double>(lngEntero) && lngEntero >= std::numeric_limits<int32_t>::min() &&
            lngEntero <= std::numeric_limits<int32_t>::max())
            return Variante(static_cast<int32_t>(lngEntero));
    }
    double dbl = 0;
    numero.booADouble(dbl);
    return Variante(dbl);
}

// An amount as the number SQL compares it with.
Variante Importe(Moneda cur) {
    return Variante(cur.dblAproximado());
}

// A LIKE pattern that finds the text anywhere, its own "%", "_" and "\" taken as they are.
QString strPatronContiene(const QString& strTexto) {
    QString s;
    s.reserve(strTexto.size() + 2);
    s += u'%';
    for (const QChar c : strTexto) {
        if (c == u'\\' || c == u'%' || c == u'_') s += u'\\';
        s += c;
    }
    s += u'%';
    return s;
}

// A bound value's own text, as a pattern holds it.
QString strTextoValor(const Variante& v) {
    if (v.booEs(Plataforma::TipoVariante::Fecha)) return T::FormatoFecha(v.datValor(), u"yyyy-mm-dd");
    return v.strCStr();
}

} // namespace

bool clsConsultas::booGenerarConsulta(iFormularioConsulta& p_Form, SentenciaConsulta& p_Sentencia) {
    p_Sentencia = SentenciaConsulta();
    bool booCorrecto = true;

    QStringList lstSalida;
    for (const Variante& v : colCamposSalida)
        lstSalida << strNombre(strCampo(v, intSAL_NOMBRE_BD));
    const QString strFrom = QStringLiteral(" FROM ") + strNombre(strConsultaDatos);

    // One condition a filled box with a definition, in the screen's order of controls.
    QStringList lstCondiciones;
    const ZJ05_GESPAN::clsControlesVentana controles(p_Form.Formulario());
    for (QObject* obj : controles.Lista()) {
        QString strControl;
        int32_t lngIndice = -1;
        ZJ05_GESPAN::clsControlesVentana::ObtenerNombreIndice(*obj, strControl, lngIndice);
        if (lngIndice < 0 || T::UCase(strControl) != u"TXT") continue;
        const QString strTexto = strTextoControl(*obj);
        if (T::Trim(strTexto).isEmpty() || !booExisteCampoSeleccion(lngIndice)) continue;
        const Variante def = colCamposSeleccion.Item(strClaveSeleccion(lngIndice));
        const QString strColumna = strCampo(def, intSEL_NOMBRE_BD);
        const QString strTipo = strCampo(def, intSEL_TIPO_DATO_BD);
        const QString strOperador = strCampo(def, intSEL_OPERADOR);
        if (!booTipoDatoValido(strTipo) || !booOperadorValido(strOperador)) {
            Informar(
                QStringLiteral("El criterio de la columna '%1' no tiene un tipo (%2) y una comparación (%3) "
                               "válidos.")
                    .arg(strColumna, strTipo, strOperador),
                strTITULO_GENERAR);
            booCorrecto = false;
            continue;
        }

        Variante valor;
        if (strTipo == strTIPO_TXT) {
            valor = Variante(strTexto);
        } else if (strTipo == strTIPO_FEC) {
            QDate dat;
            if (!Variante(T::Trim(strTexto)).booCDate(dat)) {
                // Typed by the user: told in the user's language.
                Informar((strIdioma == u"E" ? QStringLiteral("'%1' data ez da zuzena.")
                                            : QStringLiteral("La fecha '%1' no es válida."))
                             .arg(T::Trim(strTexto)),
                         strTITULO_GENERAR);
                booCorrecto = false;
                continue;
            }
            valor = Variante(dat);
        } else if (strTipo == strTIPO_IMP) {
            valor = Importe(FuncConversionYColecciones::curPAN_MEM_Currency(strTexto, 2));
        } else if (strTipo == strTIPO_CUR4) {
            valor = Importe(FuncConversionYColecciones::curPAN_MEM_Currency(strTexto, 4));
        } else {
            valor = NumeroInicial(strTexto);
        }

        if (T::UCase(strOperador) == u"LIKE") {
            lstCondiciones << strNombre(strColumna) + QStringLiteral(" LIKE ? ESCAPE '\\'");
            valor = Variante(strPatronContiene(strTextoValor(valor)));
        } else {
            lstCondiciones << strNombre(strColumna) + u' ' + strOperador + QStringLiteral(" ?");
        }
        p_Sentencia.valores.push_back(std::move(valor));
    }
    const QString strWhere = lstCondiciones.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" WHERE ") + lstCondiciones.join(QStringLiteral(" AND "));

    // The saved order: only entries naming a visible column, in a direction SQL knows; a stale
    // entry is left out rather than breaking every query.
    QStringList lstOrden;
    for (const Variante& e : colOrdenConsulta) {
        const auto entrada = e.colValor();
        if (!entrada) continue;
        const QString strCampoOrden = T::Trim(entrada->Item(strCAMPO).strCStr());
        const QString strSentido = T::UCase(T::Trim(entrada->Item(strTIPO_ORDEN).strCStr()));
        if (strSentido != u"ASC" && strSentido != u"DESC" && !strSentido.isEmpty()) continue;
        for (const Variante& v : colCamposSalida) {
            const QString strColumna = strCampo(v, intSAL_NOMBRE_BD);
            if (strCampo(v, intSAL_INVISIBLE).isEmpty() && !strColumna.isEmpty() &&
                T::booIgualesTextual(strColumna, strCampoOrden)) {
                lstOrden << strNombre(strColumna) + (strSentido.isEmpty() ? QString() : u' ' + strSentido);
                break;
            }
        }
    }
    // Then the other output columns: rows alike in the saved order come in one order whatever plan
    // the engine picks (an index of the database may change it), and rows alike in every column
    // show alike. Without a saved order the source's own holds (its ORDER BY).
    if (!lstOrden.isEmpty()) {
        QStringList lstEnOrden;
        for (const QString& s : lstOrden)
            lstEnOrden << s.section(u' ', 0, 0).toUpper();
        for (const QString& strColumna : lstSalida)
            if (!lstEnOrden.contains(strColumna.toUpper())) lstOrden << strColumna;
    }
    const QString strOrden =
        lstOrden.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + lstOrden.join(QStringLiteral(", "));

    p_Sentencia.strSQL =
        QStringLiteral("SELECT ") + lstSalida.join(QStringLiteral(", ")) + strFrom + strWhere + strOrden;
    p_Sentencia.strRecuento = QStringLiteral("SELECT COUNT(*)") + strFrom + strWhere;
    return booCorrecto;
}

bool clsConsultas::booExisteTablaConsulta() {
    Coleccion datos;
    if (goInterfazAlmacEscritura &&
        goInterfazAlmacEscritura->booRecuperarDatosSQL(
            QStringLiteral("SELECT * FROM ") + strNombre(strConsultaDatos) + QStringLiteral(" LIMIT 1"),
            datos))
        return true;
    Plataforma::MsgBox(QStringLiteral("No existe la tabla ") + T::UCase(strConsultaDatos) +
                           QStringLiteral(" en la Base de Datos de escritura"),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                       QStringLiteral("Existe Tabla"));
    return false;
}

bool clsConsultas::booComprobarCampos(iFormularioConsulta& p_Form) {
    if (!booExisteTablaConsulta()) return false;
    auto aviso = [](const QString& strTexto) {
        Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Exclamacion, strTITULO_COMPROBAR);
    };
    // The definitions' columns can be read from the data source.
    auto booLeibles = [this](const Coleccion& definiciones, int32_t lngColumna) {
        QStringList lst;
        for (const Variante& v : definiciones)
            lst << strNombre(strCampo(v, lngColumna));
        Coleccion datos;
        return goInterfazAlmacEscritura &&
               goInterfazAlmacEscritura->booRecuperarDatosSQL(
                   QStringLiteral("SELECT ") + lst.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                       strNombre(strConsultaDatos) + QStringLiteral(" LIMIT 1"),
                   datos);
    };
    bool booErrorSeleccion = false;
    bool booErrorSalida = false;
    bool booFallo = false;

    // The selection fields: a type and a comparison the statement knows, and columns it can read.
    if (colCamposSeleccion.Count() > 0) {
        for (const Variante& v : colCamposSeleccion)
            if (!booTipoDatoValido(strCampo(v, intSEL_TIPO_DATO_BD)) ||
                !booOperadorValido(strCampo(v, intSEL_OPERADOR)))
                booErrorSeleccion = true;
        if (!booErrorSeleccion && !booLeibles(colCamposSeleccion, intSEL_NOMBRE_BD)) booErrorSeleccion = true;
    }
    // The output columns likewise.
    if (!booErrorSeleccion && colCamposSalida.Count() > 0) {
        for (const Variante& v : colCamposSalida)
            if (!booTipoDatoValido(strCampo(v, intSAL_TIPO_DATO))) booErrorSalida = true;
        if (!booErrorSalida && !booLeibles(colCamposSalida, intSAL_NOMBRE_BD)) booErrorSalida = true;
    }
    // Every criterion's box on the screen.
    if (!booErrorSeleccion && !booErrorSalida) {
        const ZJ05_GESPAN::clsControlesVentana controles(p_Form.Formulario());
        for (const Variante& v : colCamposSeleccion) {
            int16_t intIndice = 0;
            Variante(strCampo(v, intSEL_INDICE)).booCInt(intIndice);
            if (intIndice < 0 || !controles.pControl(strTXT, intIndice)) {
                aviso(QString::fromUtf8("No existe el TextBox de índice ") + QString::number(intIndice));
                booFallo = true;
            }
        }
    }
    if (booErrorSeleccion)
        aviso(QString::fromUtf8(
            "Error en la definición de los Campos de Selección o de Acceso a la Base de Datos"));
    if (booErrorSalida)
        aviso(QString::fromUtf8(
            "Error en la definición de los Campos de Salida o de Acceso a la Base de Datos"));
    return !booFallo && !booErrorSeleccion && !booErrorSalida;
}

} // namespace PAZ83
