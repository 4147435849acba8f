/*
 * Stores and looks up the two texts of each number of one message group in a single keyed
 * collection. Adding and finding build their keys with the same function, so a text is found under
 * exactly the key it was stored with. Language input is reduced to a letter when reading, while
 * adding writes both letters itself.
 */
#include "clsTablaMensajes.h"

#include "Dialogos.h"
#include "Texto.h"

namespace ZJ05_GESMES {

namespace {

QString strLetra(const QString& strIdioma) {
    return Plataforma::Texto::UCase(Plataforma::Texto::Trim(strIdioma)) == QLatin1String("E")
               ? QStringLiteral("E")
               : QStringLiteral("C");
}

bool booAgregarTexto(Plataforma::Coleccion& col, const QString& strTexto, const QString& strClave) {
    if (col.booAgregar(Plataforma::Variante(strTexto), strClave)) return true;
    Plataforma::MsgBox(QStringLiteral("Esta clave ya está asociada a un elemento de esta colección"),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Agregar Mensaje"));
    return false;
}

} // namespace

QString clsTablaMensajes::strClave(int32_t lngIndice, const QString& strLetraIdioma) {
    // The padding never cuts: 1234567 gives "K_1234567_E", and -5 gives "K_-000005_C", the sign
    // standing before the six digits.
    return QStringLiteral("K_") + Plataforma::Texto::CerosIzquierda(lngIndice, 6) + QLatin1Char('_') +
           strLetraIdioma;
}

void clsTablaMensajes::Inicializar() {
    m_strNombre.clear();
    m_colTextos.Vaciar();
}

bool clsTablaMensajes::booAgregarMensaje(int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                                         const QString& p_strMensaje_EUS) {
    // Both results are taken before they are combined; a direct && would skip the Basque text once
    // the Spanish one was refused.
    const bool booCas =
        booAgregarTexto(m_colTextos, p_strMensaje_CAS, strClave(p_lngIndice, QStringLiteral("C")));
    const bool booEus =
        booAgregarTexto(m_colTextos, p_strMensaje_EUS, strClave(p_lngIndice, QStringLiteral("E")));
    return booCas && booEus;
}

QString clsTablaMensajes::strMensaje(int32_t p_lngIndice, const QString& p_strIdioma) const {
    // A stored empty text still gives a pointer, so it is returned without the warning.
    if (const Plataforma::Variante* pTexto = m_colTextos.pItem(strClave(p_lngIndice, strLetra(p_strIdioma))))
        return pTexto->strValor();
    Plataforma::MsgBox(QStringLiteral("No se encuentra el mensaje número '") + QString::number(p_lngIndice) +
                           QStringLiteral("':'") + p_strIdioma + QStringLiteral("' en la tabla '") +
                           m_strNombre + QStringLiteral("'"),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                       QStringLiteral("Mensaje"));
    return QString();
}

} // namespace ZJ05_GESMES
