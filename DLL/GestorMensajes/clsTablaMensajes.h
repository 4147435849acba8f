#pragma once
// One preloaded group of messages: the Spanish and the Basque text of each number, keyed
// "K_" + the number in at least six digits + "_" + "C" (Spanish) or "E" (Basque).
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESMES {

class clsTablaMensajes {
public:
    // The group the table holds (trimmed and upper-cased by the loader).
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& v) { m_strNombre = v; }

    // Empties the table and its name.
    void Inicializar();
    // Adds both texts of a number, each tried on its own; false (with a box for each text)
    // when the number is already there.
    bool booAgregarMensaje(int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                           const QString& p_strMensaje_EUS);
    // The text as stored, in Basque for "E" and in Spanish for anything else; the empty text
    // after the warning "No se encuentra el mensaje ..." when the table does not hold it.
    QString strMensaje(int32_t p_lngIndice, const QString& p_strIdioma) const;

    int32_t Count() const { return m_colTextos.Count(); }
    // "K_000019_C": the key of a number in a language letter.
    static QString strClave(int32_t lngIndice, const QString& strLetraIdioma);

private:
    QString m_strNombre;
    Plataforma::Coleccion m_colTextos;
};

} // namespace ZJ05_GESMES
