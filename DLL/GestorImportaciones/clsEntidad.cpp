/*
 * Turns one row of the entity table into an entity object and answers two questions about it.
 * booCargar chooses the language columns by suffix, brings the names used as keys to one form and
 * rebuilds the phrases and associated names from nothing. A missing column does not stop it, so
 * one call tells all the missing ones. strIdioma has to be set before the call, because it decides
 * which columns are read.
 */
#include "clsEntidad.h"

#include "BFG_STR.h"
#include "Dialogos.h"
#include "Texto.h"

namespace ZJ05_GESIMPORTACION {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

bool clsEntidad::booComprobarExistencia() const {
    // An entity without phrases counts as one to be checked, and so does a first phrase such as "-
    // ", since the comparison is exact.
    const Variante* pFrase = colFrases.pItem(1);
    return !(pFrase != nullptr && pFrase->strCStr() == QLatin1String("-"));
}

bool clsEntidad::booEsEntidadAsociada(const QString& p_strEntidad) const {
    return !p_strEntidad.isEmpty() && colEntidadesAsociadas.booExiste(p_strEntidad);
}

bool clsEntidad::booCargar(const Coleccion& p_Dato) {
    // With "E" the description comes from "DES_EUS", with "C" from "DES_CAS".
    const QString strSufijo =
        strIdioma == QLatin1String("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    bool booCorrecto = true;
    // The text of a column as read; a missing one is told and read as empty.
    auto Leer = [&](const QString& strColumna) {
        const Variante* pValor = p_Dato.pItem(strColumna);
        if (pValor == nullptr) {
            Plataforma::MsgBox(QStringLiteral("Falta la columna '") + strColumna +
                                   QStringLiteral("' en la tabla de entidades de importación."),
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                               QStringLiteral("Cargar Entidad"));
            // Marks the whole load as failed while the remaining columns go on being read.
            booCorrecto = false;
            return QString();
        }
        return pValor->strCStr();
    };
    // Names end up in the form of the keys they are compared with: " factura " becomes "FACTURA".
    auto Nombre = [&](const QString& strColumna) { return T::UCase(T::Trim(Leer(strColumna))); };

    strNombre = Nombre(QStringLiteral("ENTIDAD"));
    strDescricion = Leer(QStringLiteral("DES") + strSufijo);
    strDescripcionPlural = Leer(QStringLiteral("DES_PLURAL") + strSufijo);
    strPadre = Nombre(QStringLiteral("PADRE"));
    strListaMensaje = Leer(QStringLiteral("LISTA_MSG") + strSufijo);
    strListaCodigo = Nombre(QStringLiteral("LISTA_CODIGO"));
    strListaCampo = Nombre(QStringLiteral("LISTA_CAMPO"));
    strTipoRegistro = Nombre(QStringLiteral("TIPO_REGISTRO"));
    strMensajeRechazo = Leer(QStringLiteral("RECHAZO") + strSufijo);
    // Emptied first, so that loading again replaces the phrases instead of adding four more.
    colFrases.Vaciar();
    // A missing phrase is still added, as an empty text, so that phrase i stays at position i and
    // booComprobarExistencia looks at the right one.
    for (int i = 1; i <= 4; ++i)
        colFrases.booAgregar(Variante(Leer(QStringLiteral("FRASE") + QString::number(i) + strSufijo)));

    colEntidadesAsociadas.Vaciar();
    // Read without Leer because this column is optional: its absence shows no box and leaves the
    // result true.
    const Variante* pAsociadas = p_Dato.pItem(QStringLiteral("ENTIDAD_ASOCIADA"));
    const QString strAsociadas = pAsociadas != nullptr ? pAsociadas->strCStr() : QString();
    if (!T::Trim(strAsociadas).isEmpty()) {
        Coleccion partes;
        // For "A,B,A" the loop files "A" and "B" and shows one box for the second "A"; a repeated
        // name does not make the load fail.
        BFG_STR::DescomponerCadena(strAsociadas, QStringLiteral(","), partes, 0, true, false);
        for (const Variante& v : partes) {
            // A stray comma names no entity.
            const QString strAsociada = v.strCStr();
            if (strAsociada.isEmpty()) continue;
            // A name given twice is told and kept once.
            if (!colEntidadesAsociadas.booAgregar(Variante(strAsociada), strAsociada))
                Plataforma::MsgBox(QStringLiteral("La entidad asociada '") + strAsociada +
                                       QStringLiteral("' está repetida."),
                                   Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                                   QStringLiteral("Cargar Entidad"));
        }
    }
    return booCorrecto;
}

} // namespace ZJ05_GESIMPORTACION
