/*
 * Keeps message records under a single text key made of code and type; adding and looking up both
 * build it with strClave, so capitals and outer blanks make no difference.
 */
#include "clsTablaMensajes.h"

#include "Texto.h"

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Variante;

namespace ZJM05_GESMI {

QString clsTablaMensajes::strClave(const QString& p_strCodigo, const QString& p_strTipo) {
    // Code " ab1 " and type "men" give "K_AB1_MEN".
    return u"K_"_s + T::UCase(T::Trim(p_strCodigo)) + u'_' + T::UCase(T::Trim(p_strTipo));
}

bool clsTablaMensajes::booAgregar(const QString& p_strCodigo, const QString& p_strTipo,
                                  const std::shared_ptr<Plataforma::Coleccion>& p_registro) {
    return m_colMensajes.booAgregar(Variante(p_registro), strClave(p_strCodigo, p_strTipo));
}

bool clsTablaMensajes::booObtener(const QString& p_strCodigo, const QString& p_strTipo,
                                  const QString& p_strIdioma, QString& p_strTexto) const {
    const Variante* p = m_colMensajes.pItem(strClave(p_strCodigo, p_strTipo));
    const std::shared_ptr<Plataforma::Coleccion> registro = p ? p->colValor() : nullptr;
    if (!registro) return false;
    // Only an exact "E" picks DES_EUS; another value, "e" included, gets DES_CAS. When no record
    // is found p_strTexto keeps what it had.
    p_strTexto = T::Trim(registro->Item(p_strIdioma == u"E" ? u"DES_EUS"_s : u"DES_CAS"_s).strCStr());
    return true;
}

} // namespace ZJM05_GESMI
