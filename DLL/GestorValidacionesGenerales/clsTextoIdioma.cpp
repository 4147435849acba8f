#include "clsTextoIdioma.h"

#include "Texto.h"

namespace ZJ05_ZERARUVI40 {

void clsTextoIdioma::Add(const QString& p_strIdioma, const QString& p_strTexto) {
    // An empty code would store a text that no language could read back.
    if (p_strIdioma.isEmpty()) return;
    m_colTextos.booAgregar(Plataforma::Variante(Plataforma::Texto::Trim(p_strTexto)), p_strIdioma);
}

QString clsTextoIdioma::strTexto(const QString& p_strIdioma) const {
    if (p_strIdioma.isEmpty()) return QString();
    const Plataforma::Variante* p = m_colTextos.pItem(p_strIdioma);
    return p ? p->strValor() : QString();
}

} // namespace ZJ05_ZERARUVI40
