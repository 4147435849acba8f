#pragma once
// One text per language code (the Spanish and the Basque form of a text, say). Codes compare
// without regard to case and are kept as given; texts are kept without the blanks around them.
// The first text added for a language stays: a later Add for it changes nothing.
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class clsTextoIdioma {
public:
    // An empty language code is ignored.
    void Add(const QString& p_strIdioma, const QString& p_strTexto);
    int16_t intCount() const { return int16_t(m_colTextos.Count()); }
    // The text of the language, or "" when none was added.
    QString strTexto(const QString& p_strIdioma) const;

private:
    Plataforma::Coleccion m_colTextos;
};

} // namespace ZJ05_ZERARUVI40
