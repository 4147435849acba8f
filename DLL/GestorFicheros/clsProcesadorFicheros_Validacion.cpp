/*
 * Checks records and single fields against the formats, and can give back a corrected record. The
 * format is either worked out from the record by pFormatoDeRegistro or named by the caller, and
 * the check itself is then done by that ClsFormato. The entry points differ in how the format is
 * found and in what they report when there is none, so they cannot be swapped freely.
 */
#include "B_GENERALES.h"
#include "clsInformeErrores.h"
#include "clsProcesadorFicheros.h"

namespace ZJ05_VOZIDO {

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

const QString strNO_PERTENECE =
    QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");

} // namespace

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const QString& p_strRegistro, Coleccion& p_Errores,
                                                     QString& p_strFormato) const {
    // Cleared first, so an empty name afterwards means that no format fits the record. When the
    // format is known but the record has faults, the name is filled in and the result is still
    // false.
    p_strFormato.clear();
    const ClsFormato* f = pFormatoDeRegistro(p_strRegistro);
    if (f == nullptr) {
        p_Errores.booAgregar(Variante(strNO_PERTENECE));
        return false;
    }
    p_strFormato = f->strNombre();
    return f->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
}

bool clsProcesadorFicheros::booFTO_Validar(const QString& p_strRegistro, Coleccion& p_Errores) const {
    QString strFormato;
    return booFTO_Validar_Extendida(p_strRegistro, p_Errores, strFormato);
}

bool clsProcesadorFicheros::booVerificarRegistro(const QString& p_strRegistro, Coleccion& p_Errores) const {
    return booFTO_Validar(p_strRegistro, p_Errores);
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const QString& p_strRegistro, Coleccion& p_Errores,
                                                           QString& p_strFormato) const {
    // p_strFormato works both ways: empty, it asks for the format to be worked out and receives
    // its name; filled, it chooses the format and is left as it was.
    if (p_strFormato.isEmpty()) return booFTO_Validar_Extendida(p_strRegistro, p_Errores, p_strFormato);
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("booVerificarRegistro_Extendida: '") + p_strFormato + u'\'',
                           strFormatoNoEncontrado(p_strFormato));
        // p_Errores is not touched when the named format does not exist, whereas
        // booFTO_VerificarRegistro adds its general text in that case.
        return false;
    }
    return f->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const QString& p_strRegistro, Coleccion& p_Errores,
                                                     const QString& p_strFormato) const {
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("FTO_VerificarRegistro"), strFormatoNoEncontrado(p_strFormato));
        p_Errores.booAgregar(Variante(strNO_PERTENECE));
        return false;
    }
    if (!f->booVerificarRegistro(p_strRegistro, p_Errores, nullptr)) {
        // Added after the faults the format itself noted, so here a failed check leaves the
        // general text last in the list.
        p_Errores.booAgregar(Variante(strNO_PERTENECE));
        return false;
    }
    return true;
}

bool clsProcesadorFicheros::booValidarCampo(const Coleccion& p_Datos, Coleccion& p_Errores,
                                            const QString& p_strCampo) const {
    QString strFormato;
    // The format's name travels among the data under the key FOR_NOM. Without it, or with a name
    // that is not found, the result is false and nothing is added to p_Errores.
    if (!booTextoDe(p_Datos.pItem(QStringLiteral("FOR_NOM")), strFormato)) return false;
    const ClsFormato* f = pFormato(strFormato);
    return f != nullptr && f->booValidarCampo(p_Datos, p_Errores, p_strCampo);
}

QString clsProcesadorFicheros::strCorregirErroresFormato(const QString& p_strRegistro,
                                                         const QString& p_strFormato,
                                                         Coleccion& p_colModificaciones) const {
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("strCorregirErroresFormato"), strFormatoNoEncontrado(p_strFormato));
        return QString();
    }
    clsInformeErrores informe;
    // The report needs the format's name and the record before the check starts, since the check
    // is what fills it.
    informe.Inicializar(f->strNombre(), p_strRegistro);
    // The fault texts are not wanted here: the report's notes carry the faults.
    Coleccion colErrores;
    // The result is not looked at: what matters is whether anything was corrected, and the report
    // counts that.
    f->booVerificarRegistro(p_strRegistro, colErrores, &informe);
    if (informe.lngCorregidos() > 0) {
        informe.InformeModificaciones(p_colModificaciones);
        return informe.strRegistroCorregido;
    }
    // With no corrections the record comes back as it came and p_colModificaciones is not touched,
    // even if faults were found. An unknown format gives an empty text instead.
    return p_strRegistro;
}

} // namespace ZJ05_VOZIDO
