/*
 * Moves one record format between memory and its INI sections, and uses its fields to recognise,
 * cut up and check records. The public load and save open the file and hand it to private
 * overloads that work on an already open reader or writer. Loading ends in GenerarDatosCalculados,
 * which derives the field numbers, the record length and the key field collection from
 * m_colCampos; booIdentificarRegistro depends on that derived collection. ObtenerValores can key
 * its result by field name, the form that booValidar looks values up in. Faults are shown as
 * messages, and most loops carry on past a bad element.
 */
#include "clsFPFormato.h"

#include "B_FORMATOS_INI.h"
#include "B_GENERALES.h"
#include "ClsElementoFormato.h"
#include "Texto.h"

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

const QString strTITULO_CARGAR = QStringLiteral("Cargar Formato Personalizado");
const QString strTITULO_GUARDAR = QStringLiteral("Guardar Formato Personalizado");

// The position counts from 1 through the whole collection, bad elements included, so it points at
// the real place of the element.
QString strFaltaCampo(int32_t lngPosicion) {
    return ErrorEjecucion::strTIPOS + QStringLiteral(": el elemento %1 no es un campo").arg(lngPosicion);
}

} // namespace

// Number 7 gives Formato07. The result depends on m_lngNumero, so load and save set that number
// before they ask for the section name.
QString clsFPFormato::strClaveFormatoINI() const {
    return QStringLiteral("Formato") + T::CerosIzquierda(m_lngNumero, 2);
}

// ---------------------------------------------------------------- INI file

bool clsFPFormato::booGuardar(const QString& p_strFichero, int32_t p_lngNumero) {
    clsEscrituraFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, strTITULO_GUARDAR)) return false;
    const bool booBien = booGuardar(ini, p_lngNumero);
    // The write comes first in the condition, so the file is still written when some element was
    // refused; the result is then false although the good fields were stored.
    return ini.booGuardar() && booBien;
}

// Works on a writer opened by the caller and does not write the file itself, so that several
// formats can go into one writer before a single save.
bool clsFPFormato::booGuardar(clsEscrituraFormatoINI& p_ini, int32_t p_lngNumero) {
    // The number given stays in the format after the save, and later calls to booGuardarCampo use
    // it for their section.
    m_lngNumero = p_lngNumero;
    const QString strSeccion = strClaveFormatoINI();
    bool booBien = p_ini.booEscribir(strSeccion, QStringLiteral("NOMBRE"), m_strNombre);
    // The write stands before the && so that it runs even after an earlier one failed; with the
    // order reversed, one failure would skip all the keys that follow.
    booBien = p_ini.booEscribir(strSeccion, QStringLiteral("DES_CAS"), m_strDescripcionCAS) && booBien;
    booBien = p_ini.booEscribir(strSeccion, QStringLiteral("DES_EUS"), m_strDescripcionEUS) && booBien;
    // Count takes in elements that are not fields, and j below advances for them too, so count and
    // section numbers agree: three elements with a bad second one give NUM_CAMPOS 3 and sections
    // for 1 and 3.
    booBien =
        p_ini.booEscribir(strSeccion, QStringLiteral("NUM_CAMPOS"), QString::number(m_colCampos.Count())) &&
        booBien;
    // Sections are numbered by position, whatever the fields' numbers hold.
    int32_t j = 0;
    for (const Variante& v : m_colCampos) {
        ++j;
        const clsFPCampo* pCampo = pObjetoComo<clsFPCampo>(v);
        if (pCampo == nullptr) {
            MostrarInformacion(strTITULO_GUARDAR, strFaltaCampo(j));
            booBien = false;
            continue;
        }
        if (!pCampo->booGuardar(p_ini, strSeccion, j)) booBien = false;
    }
    return booBien;
}

bool clsFPFormato::booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const {
    clsEscrituraFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, QStringLiteral("Guardar Campo"))) return false;
    // Here the section comes from the field's own number, not from a position in the collection,
    // so the field and the format must both have been numbered before the call.
    const bool booBien = p_objCampo.booGuardar(ini, strClaveFormatoINI(), p_objCampo.lngNumero());
    return ini.booGuardar() && booBien;
}

bool clsFPFormato::booCargar(const QString& p_strFichero, int32_t p_lngNumero) {
    clsLecturaFormatoINI ini;
    if (!ini.booAbrir(p_strFichero, strTITULO_CARGAR)) return false;
    return booCargar(ini, p_lngNumero);
}

bool clsFPFormato::booCargar(const clsLecturaFormatoINI& p_ini, int32_t p_lngNumero) {
    m_lngNumero = p_lngNumero;
    const QString strSeccion = strClaveFormatoINI();
    // Starts from an empty collection, so that loading twice does not mix the new fields with the
    // old ones.
    m_colCampos = Coleccion();
    bool booBien = true;
    m_strNombre = p_ini.strLeer(strSeccion, QStringLiteral("NOMBRE"), QString());
    m_strDescripcionCAS = p_ini.strLeer(strSeccion, QStringLiteral("DES_CAS"), QString());
    m_strDescripcionEUS = p_ini.strLeer(strSeccion, QStringLiteral("DES_EUS"), QStringLiteral("@"));
    const QString strNumCampos = p_ini.strLeer(strSeccion, QStringLiteral("NUM_CAMPOS"), QStringLiteral("0"));
    int32_t lngCampos = 0;
    QString strError;
    // An unreadable count is treated as 0 instead of leaving at once, so the computed data is
    // still rebuilt for the now empty format; the result is false.
    if (!booEnteroEstricto(strNumCampos, lngCampos, strError)) {
        MostrarInformacion(strTITULO_CARGAR, strError + QStringLiteral(": '") + strNumCampos +
                                                 QStringLiteral("' (NUM_CAMPOS, [") + strSeccion +
                                                 QStringLiteral("] ") + p_ini.strFichero() + u')');
        lngCampos = 0;
        booBien = false;
    }
    if (lngCampos < 0) {
        MostrarInformacion(strTITULO_CARGAR,
                           QStringLiteral("El formato '%1' ([%2] %3) no puede tener un número "
                                          "de campos NUM_CAMPOS negativo: '%4'.")
                               .arg(strNombre(), strSeccion, p_ini.strFichero(), strNumCampos));
        lngCampos = 0;
        booBien = false;
    }
    // Each field needs a section of its own, so a count above the number of sections in the file
    // cannot be met. Lowering it bounds the loop: a count of 500000 in a file with 12 sections
    // makes 12 passes.
    if (lngCampos > p_ini.lngSecciones()) {
        MostrarInformacion(strTITULO_CARGAR, strFaltanSecciones(strSeccion, QStringLiteral("NUM_CAMPOS"),
                                                                lngCampos, p_ini.strFichero()));
        lngCampos = p_ini.lngSecciones();
        booBien = false;
    }
    // A refused field is left out and the rest are still read. Numbers are given afterwards by
    // position, so if section 2 is refused, the field of section 3 ends up as number 2.
    for (int32_t j = 1; j <= lngCampos; ++j) {
        auto campo = std::make_shared<clsFPCampo>();
        if (!campo->booCargar(p_ini, strSeccion, j)) {
            booBien = false;
            continue;
        }
        // Every field is reached by its name: a nameless one cannot be kept.
        if (campo->strNombre().isEmpty()) {
            MostrarInformacion(strTITULO_CARGAR, ErrorEjecucion::strARGUMENTO_NO_VALIDO +
                                                     QStringLiteral(": el campo [") +
                                                     clsFPCampo::strClaveCampoINI(strSeccion, j) +
                                                     QStringLiteral("] no tiene nombre"));
            booBien = false;
            continue;
        }
        if (!booCampoValido(*campo, p_ini.strFichero())) {
            booBien = false;
            continue;
        }
        if (!m_colCampos.booAgregar(Variante(campo), campo->strNombre())) {
            MostrarInformacion(strTITULO_CARGAR, ErrorEjecucion::strCLAVE_DUPLICADA + QStringLiteral(": ") +
                                                     campo->strNombre());
            booBien = false;
        }
    }
    // Runs after faults as well, so that the length and the key fields match the fields actually
    // kept.
    GenerarDatosCalculados();
    return booBien;
}

bool clsFPFormato::booCampoValido(const clsFPCampo& p_Campo, const QString& p_strFichero) const {
    // A field must lie within a record that the system's lines can hold.
    constexpr int64_t lngMAXIMO = INT16_MAX;
    // Held in 64 bits so that adding start and length cannot overflow before the sum is compared
    // with the limit.
    const int64_t lngInicio = p_Campo.lngPosicionInicial();
    const int64_t lngLongitud = p_Campo.lnglongitud();
    QString strProblema;
    // The checks form a chain, so only the first problem is reported. The last one relies on the
    // length being in range already: start 32760 with length 8 ends at 32767 and passes, with
    // length 9 it ends at 32768 and is refused.
    if (p_Campo.strTipo() != u"TXT" && p_Campo.strTipo() != u"NUM")
        strProblema = QStringLiteral("el tipo TIPO '%1' no es TXT ni NUM").arg(p_Campo.strTipo());
    else if (lngInicio < 1)
        strProblema = QStringLiteral("la posición inicial P_INICIAL '%1' es anterior a 1").arg(lngInicio);
    else if (lngLongitud < 1 || lngLongitud > lngMAXIMO)
        strProblema =
            QStringLiteral("la longitud LONGITUD '%1' no está entre 1 y %2").arg(lngLongitud).arg(lngMAXIMO);
    else if (lngInicio + lngLongitud - 1 > lngMAXIMO)
        strProblema = QStringLiteral("termina en la posición %1, más allá de %2")
                          .arg(lngInicio + lngLongitud - 1)
                          .arg(lngMAXIMO);
    if (strProblema.isEmpty()) return true;
    MostrarInformacion(strTITULO_CARGAR,
                       QStringLiteral("El campo '%1' del formato '%2' (%3) no describe un "
                                      "registro: %4.")
                           .arg(p_Campo.strNombre(), strNombre(), p_strFichero, strProblema));
    return false;
}

// ---------------------------------------------------------------- Computed data

void clsFPFormato::GenerarDatosCalculados() {
    // Length and key fields are rebuilt from nothing, so the method can be called again after any
    // change to the fields.
    m_lnglongitud = 0;
    m_colCamposClave = Coleccion();
    int32_t k = 0;
    for (const Variante& v : m_colCampos) {
        ++k;
        const auto campo = v.objComo<clsFPCampo>();
        if (!campo) {
            MostrarInformacion(QStringLiteral("Crear Indice Campos Clave"), strFaltaCampo(k));
            continue;
        }
        campo->lngNumero(k);
        const int32_t lngFin = campo->lngPosicionFinal();
        // Takes the furthest end and not the sum of the lengths, so gaps and overlaps do not
        // matter: fields ending at 10 and 30 give 30.
        if (lngFin > m_lnglongitud) m_lnglongitud = lngFin;
        if (campo->booClave() && !m_colCamposClave.booAgregar(v, campo->strNombre()))
            MostrarInformacion(QStringLiteral("Crear Indice Campos Clave"),
                               ErrorEjecucion::strCLAVE_DUPLICADA + QStringLiteral(": ") +
                                   campo->strNombre());
    }
}

// ---------------------------------------------------------------- Records

void clsFPFormato::ObtenerValores(const QString& p_strRegistro, Coleccion& p_colValores,
                                  bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const {
    const QString strTitulo = QStringLiteral("Obtener Valores");
    p_colValores.Vaciar();
    int32_t k = 0;
    for (const Variante& v : m_colCampos) {
        ++k;
        const clsFPCampo* pCampo = pObjetoComo<clsFPCampo>(v);
        if (pCampo == nullptr) {
            MostrarInformacion(strTitulo, strFaltaCampo(k));
            continue;
        }
        QString strValor;
        // A field that is not importable still gets an entry, with empty text, so a lookup by name
        // finds it.
        if (pCampo->booImportable() || p_booRecuperarNoImportables)
            strValor = pCampo->strExtraerValor(p_strRegistro);
        QString strClave;
        // Counter 3 gives the key K_3. In this mode a field whose counter is 0 or less is left out
        // without a message.
        if (p_booRecuperarConNombre)
            strClave = pCampo->strNombre();
        else if (pCampo->lngContador() > 0)
            strClave = QStringLiteral("K_") + QString::number(pCampo->lngContador());
        else
            continue;
        if (strClave.isEmpty() || !p_colValores.booAgregar(Variante(strValor), strClave))
            MostrarInformacion(strTitulo, (strClave.isEmpty() ? ErrorEjecucion::strARGUMENTO_NO_VALIDO
                                                              : ErrorEjecucion::strCLAVE_DUPLICADA) +
                                              QStringLiteral(": ") + strClave);
    }
}

bool clsFPFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    // Without this test the loop would have nothing to compare and every record would match a
    // format that has no key fields.
    if (m_colCamposClave.booVacia()) return false;
    for (const Variante& v : m_colCamposClave) {
        const clsFPCampo* pCampo = pObjetoComo<clsFPCampo>(v);
        if (pCampo == nullptr) {
            MostrarInformacion(QStringLiteral("Identificar Registro"), ErrorEjecucion::strTIPOS);
            return false;
        }
        // The identifying value is the key field's default value. Both sides pass through
        // strValorClave, so they are compared in the same form, and one difference is enough to
        // reject the record.
        if (pCampo->strValorClave(pCampo->strExtraerValor(p_strRegistro)) !=
            pCampo->strValorClave(pCampo->strValorDefecto()))
            return false;
    }
    return true;
}

// Goes through all the fields instead of stopping at the first fault. Texts are added to
// p_colErrores without emptying it, so a caller reusing the collection keeps the earlier ones.
bool clsFPFormato::booValidar(const Coleccion& p_colDatos, Coleccion& p_colErrores,
                              bool p_booValidarCamposNoImportables,
                              bool p_booValidarCamposObligatorios) const {
    const QString strTitulo = QStringLiteral("Validar Registro Tipo '") + strNombre() + QStringLiteral("'.");
    bool booBien = true;
    int32_t k = 0;
    for (const Variante& v : m_colCampos) {
        ++k;
        const clsFPCampo* pCampo = pObjetoComo<clsFPCampo>(v);
        if (pCampo == nullptr) {
            MostrarInformacion(strTitulo, strFaltaCampo(k));
            booBien = false;
            continue;
        }
        if (!pCampo->booImportable() && !p_booValidarCamposNoImportables) continue;
        const QString& strNombreCampo = pCampo->strNombre();
        QString strValor;
        // A value that cannot be had as text is both shown and added to the errors, and the
        // field's own validation is skipped because there is nothing to check.
        if (!booTextoDe(p_colDatos.pItem(strNombreCampo), strValor)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO + QStringLiteral(": ") +
                                              strNombreCampo);
            p_colErrores.booAgregar(Variante(QStringLiteral("Falta el valor del campo '") + strNombreCampo +
                                             QStringLiteral("'.")));
            booBien = false;
            continue;
        }
        bool booObligatorio = false;
        bool booTipo = false;
        if (pCampo->booValidar(strValor, booObligatorio, booTipo)) continue;
        booBien = false;
        // booBien is already false here, so turning off p_booValidarCamposObligatorios drops only
        // the text about the empty field, not the failed result.
        if (p_booValidarCamposObligatorios && booObligatorio)
            p_colErrores.booAgregar(Variante(QStringLiteral("Campo obligatorio vacío: '") + strNombreCampo +
                                             QStringLiteral("'.")));
        // Tested apart from the required flag, so a field that raises both flags adds two texts.
        if (booTipo)
            p_colErrores.booAgregar(
                Variante(QStringLiteral("El campo '") + strNombreCampo +
                         QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") + strValor +
                         QStringLiteral("'.")));
    }
    return booBien;
}

void clsFPFormato::ObtenerDatosFormato(Coleccion& p_colDatos) const {
    int32_t k = 0;
    for (const Variante& v : m_colCampos) {
        ++k;
        const clsFPCampo* pCampo = pObjetoComo<clsFPCampo>(v);
        if (pCampo == nullptr) {
            MostrarInformacion(QStringLiteral("Obtener datos Formato"), strFaltaCampo(k));
            continue;
        }
        // The items have no keys, so readers of a row depend on their order: format name, position
        // from 1, then what the field appends.
        auto fila = Coleccion::Nueva();
        fila->booAgregar(Variante(strNombre()));
        fila->booAgregar(Variante(k));
        pCampo->ObtenerDatosCampo(*fila);
        p_colDatos.booAgregar(Variante(fila));
    }
}

} // namespace ZJ05_VOZIDO
