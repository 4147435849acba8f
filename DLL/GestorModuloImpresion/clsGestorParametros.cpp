/*
 * Holds the parameters of a print run: a definition file says which ones exist and an INI file
 * gives their values. booCargar_FicConfiguracion fills m_colConfiguracion with rows keyed by
 * parameter name, whose defaults may then be changed. booCargar_FicParametros reads the INI entry
 * of a row into m_colValores under the same name, and booValidarParametros checks those values
 * against the rows. strParametro answers from m_colValores, except for QVS, which BooQvs reads
 * from the INI file. Calls made out of this order find no rows or no values.
 */
#include "clsGestorParametros.h"

#include "BFG_IMP.h"
#include "B_GENERALES.h"
#include "Dialogos.h"
#include "FuncionesBasicas.h"
#include "LineasTexto.h"
#include "Texto.h"
#include "frmCargarParametros.h"

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
namespace FB = ZJ05_ZERARUVI40::FuncionesBasicas;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace ZJM05_GESMI {

namespace {

// The fields of a row, counted from 1, are used so: 1 mandatory ("S"), 2 type ("NUM" or "TXT"), 3
// INI section, 4 INI entry, 5 parameter name, 6 counter, 8 default value. Loaded rows are filled
// up to nine fields, so these can be read without testing the count.
constexpr int16_t intCAMPOS = 9;
const QString strQVS = QStringLiteral("QVS");
const QString strTITULO_ESTABLECER = QStringLiteral("Establecer valor Parámetro");

using ZJ05_VOZIDO::MostrarInformacion;

QString strCampo(const Coleccion& fila, int32_t lngCampo) {
    return fila.Item(lngCampo).strCStr();
}

// QVS is a reserved name, whatever its case or surrounding blanks: the definition file may not use
// it, because its value is answered from the INI file.
bool booEsQvs(const QString& strNombre) {
    return T::UCase(T::Trim(strNombre)) == strQVS;
}

QString strNoConfigurado(const QString& strNombre) {
    return u"El parámetro '"_s + strNombre + u"' no está configurado."_s;
}

} // namespace

clsGestorParametros::clsGestorParametros()
    : fnImpresorasInstaladas([] { return BFG_IMP::clsImpresora::lstImpresoras(); }),
      fnImpresoraPredeterminada([] { return BFG_IMP::clsImpresora::strImpresoraPredeterminada(); }) {}

clsGestorParametros::~clsGestorParametros() = default;

void clsGestorParametros::strFicheroINI(const QString& p_strValor) {
    m_strFicheroINI = p_strValor;
}

// Writes field 8 of the row, which booCargar_FicParametros reads. A call after that loading leaves
// the values already in m_colValores as they are.
void clsGestorParametros::CambiarDefecto(const QString& p_strValor, const QString& p_strNomClave) {
    Variante* pFila = m_colConfiguracion.pItem(p_strNomClave);
    const std::shared_ptr<Coleccion> fila = pFila ? pFila->colValor() : nullptr;
    if (!fila) {
        MostrarInformacion(strTITULO_ESTABLECER, strNoConfigurado(p_strNomClave));
        return;
    }
    // The default goes into position 8, so a shorter row is first filled with empty texts up to
    // there.
    while (fila->Count() < 8)
        fila->booAgregar(Variante(QString()));
    fila->booAsignar(8, Variante(p_strValor));
}

void clsGestorParametros::FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave) {
    CambiarDefecto(p_strValor, p_strNomClave);
}

void clsGestorParametros::FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave) {
    CambiarDefecto(p_strValor, p_strNomClave);
}

QString clsGestorParametros::strParametro(const QString& p_strNombre) {
    if (booEsQvs(p_strNombre)) return BooQvs() ? u"S"_s : u"N"_s;
    const Variante* pValor = m_colValores.pItem(p_strNombre);
    if (pValor == nullptr) {
        MostrarInformacion(u"strParametro"_s, strNoConfigurado(p_strNombre));
        return {};
    }
    return pValor->strCStr();
}

void clsGestorParametros::strParametro(const QString& p_strNombre, const QString& p_strValor) {
    // The old value is taken out first because the new one goes in under the same key. A name
    // without a value is told in a box, but the new value is added all the same.
    if (!m_colValores.booQuitar(p_strNombre))
        MostrarInformacion(strTITULO_ESTABLECER,
                           u"El parámetro '"_s + p_strNombre + u"' aún no tenía valor."_s);
    m_colValores.booAgregar(Variante(p_strValor), p_strNombre);
}

int32_t clsGestorParametros::lngParametro(const QString& p_strNombre) {
    // Tested before asking for the text, so that an unknown name is told once and gives 0 without
    // a second box about the conversion. QVS is let through because strParametro does not take it
    // from m_colValores.
    if (!booEsQvs(p_strNombre) && !m_colValores.booExiste(p_strNombre)) {
        MostrarInformacion(u"strParametro"_s, strNoConfigurado(p_strNombre));
        return 0;
    }
    const QString strValor = strParametro(p_strNombre);
    int32_t lngValor = 0;
    if (!Variante(strValor).booCLng(lngValor)) {
        MostrarInformacion(u"lngParametro"_s, u"El valor '"_s + strValor + u"' del parámetro '"_s +
                                                  p_strNombre + u"' no es un número entero."_s);
        return 0;
    }
    return lngValor;
}

// Reads the file again at each call: entry QVS of section Parametros, "N" when there is none, and
// true for "S" in either case. It needs the path that booCargar_FicParametros leaves in
// strFicheroParametros; before that it shows a box and gives false.
bool clsGestorParametros::BooQvs() {
    if (T::Trim(strFicheroParametros).isEmpty())
        Plataforma::MsgBox(u"No se puede recupera Qvs antes de cargar el fichero de parámetros"_s);
    if (T::Trim(strFicheroParametros).isEmpty()) return false;
    return T::UCase(T::Trim(FB::INI_strLeerString(strFicheroParametros, u"Parametros"_s, strQVS, u"N"_s))) ==
           u"S";
}

QString clsGestorParametros::strParametroCont(int16_t p_intContador) {
    for (const Variante& v : m_colConfiguracion) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) continue;
        // Field 6 picks the row and field 5 leads to its value; the first row with the number
        // wins. With no such row, or no value for it, the result is empty and, unlike in
        // strParametro, no box is shown.
        if (T::Val(strCampo(*fila, 6)) != static_cast<double>(p_intContador)) continue;
        const Variante* pValor = m_colValores.pItem(strCampo(*fila, 5));
        return pValor ? pValor->strCStr() : QString();
    }
    return {};
}

bool clsGestorParametros::booCargar_FicConfiguracion(const QString& p_strFichero) {
    const QString strTitulo = u"Cargar Configuración"_s;
    // The rows of an earlier file go even if the new one cannot be read; when a line is refused,
    // the rows added before it stay.
    m_colConfiguracion.Vaciar();
    QStringList lineas;
    QString strError;
    if (!booLeerLineasAnsi(p_strFichero, lineas, strError)) {
        MostrarInformacion(strTitulo, strError);
        return false;
    }
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& strLinea = lineas.at(i);
        if (T::Trim(strLinea).isEmpty()) continue;
        auto fila = Coleccion::Nueva();
        if (!booDescomponerLinea(strLinea, *fila, u"|"_s, intCAMPOS)) return false;
        const QString strNombre = strCampo(*fila, 5);
        if (booEsQvs(strNombre)) {
            Plataforma::MsgBox(u"No se puede utilizar QVS como parametro"_s);
            return false;
        }
        if (!m_colConfiguracion.booAgregar(Variante(fila), strNombre)) {
            MostrarInformacion(strTitulo, u"El parámetro '"_s + strNombre +
                                              u"' está repetido en la línea "_s + QString::number(i + 1) +
                                              u" del fichero '"_s + p_strFichero + u"'."_s);
            return false;
        }
    }
    return true;
}

QString clsGestorParametros::strImpresoraDefecto() const {
    // With no printer installed the default one is not asked for, and the result is empty.
    if (!fnImpresorasInstaladas || fnImpresorasInstaladas().isEmpty()) return {};
    return fnImpresoraPredeterminada ? fnImpresoraPredeterminada() : QString();
}

// An empty path opens the dialog, where the user chooses the file. Cancelling it does not stop the
// loading or make the result false, so the caller must look at p_booAceptado as well as at the
// result.
bool clsGestorParametros::booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado,
                                                  const bool& p_booValDef) {
    p_booAceptado = true;
    m_colValores.Vaciar();
    QString strFichero = p_strFichero;
    if (strFichero.isEmpty()) {
        frmCargarParametros frm;
        frm.booValdef = p_booValDef;
        frm.colPlantillaForm = std::make_shared<Coleccion>(m_colConfiguracion);
        if (!frm.booCrearControles()) return false;
        frm.exec();
        p_booAceptado = frm.booAceptar;
        strFichero = frm.strFicheroINI;
    }
    // Kept for BooQvs, which goes back to this file after the loading.
    strFicheroParametros = strFichero;
    for (const Variante& v : m_colConfiguracion) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) continue;
        QString strDefecto = strCampo(*fila, 8);
        // The mark is replaced before the INI reading, so that a row without an entry gets the
        // name of the default printer and not the mark itself.
        if (T::UCase(T::Trim(strDefecto)) == u"$(PRINTER)") strDefecto = strImpresoraDefecto();
        // The whole value: a cut one would name another file.
        QString strValor =
            FB::INI_strLeerString(strFichero, strCampo(*fila, 3), strCampo(*fila, 4), strDefecto);
        // An entry that is there but empty takes the default too, so a value stays empty just when
        // its default is empty.
        if (strValor.isEmpty()) strValor = strDefecto;
        m_colValores.booAgregar(Variante(strValor), strCampo(*fila, 5));
    }
    return true;
}

// Stops at the first faulty row, so p_strError holds one fault at most, in the order of the
// definition file. Rows of a type other than NUM and TXT are not checked, and a parameter without
// a value counts as empty.
bool clsGestorParametros::booValidarParametros(QString& p_strError) {
    p_strError.clear();
    for (const Variante& v : m_colConfiguracion) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) continue;
        const Variante* pValor = m_colValores.pItem(strCampo(*fila, 5));
        const QString strValor = pValor ? pValor->strCStr() : QString();
        const bool booObligatorio = T::Trim(strCampo(*fila, 1)) == u"S";
        const QString strTipo = T::UCase(T::Trim(strCampo(*fila, 2)));
        const QString strDonde =
            u"en la entrada '"_s + strCampo(*fila, 4) + u"' de la sección '"_s + strCampo(*fila, 3) + u"'"_s;
        if (strTipo == u"NUM") {
            // In an optional row an empty text and "-5" pass. In a mandatory row "abc" fails here,
            // while "0" and "-5" are numeric and fail the next test, which asks for more than 0.
            if (!strValor.isEmpty() && !T::booIsNumeric(strValor)) {
                p_strError = u"Error en Fichero de Parámetros. No hay un dato numérico "_s + strDonde;
                return false;
            }
            if (booObligatorio && !(T::Val(strValor) > 0)) {
                p_strError =
                    u"Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 "_s + strDonde;
                return false;
            }
        } else if (strTipo == u"TXT") {
            if (booObligatorio && strValor.isEmpty()) {
                p_strError = u"Error en Fichero de Parámetros. Se espera un valor "_s + strDonde;
                return false;
            }
        }
    }
    return true;
}

} // namespace ZJM05_GESMI
