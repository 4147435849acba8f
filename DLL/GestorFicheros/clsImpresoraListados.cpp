/*
 * Prints lines into one listing document that the first line opens and that stays open across
 * calls until the caller, the destructor or a move assignment ends it. m_imp holds the document
 * while there is one, so an empty m_imp means that nothing is waiting to be ended.
 */
#include "clsImpresoraListados.h"

#include "BFG_IMP.h"
#include "Carpetas.h"

namespace ZJ05_VOZIDO {

clsImpresoraListados::clsImpresoraListados() = default;

clsImpresoraListados::~clsImpresoraListados() {
    QString strError;
    booFinalizarDocumento(strError);
}

clsImpresoraListados::clsImpresoraListados(clsImpresoraListados&&) noexcept = default;

clsImpresoraListados& clsImpresoraListados::operator=(clsImpresoraListados&& otra) noexcept {
    if (this != &otra) {
        QString strError;
        booFinalizarDocumento(strError);
        m_strImpresora = std::move(otra.m_strImpresora);
        m_imp = std::move(otra.m_imp);
    }
    return *this;
}

void clsImpresoraListados::EstablecerImpresora(const QString& p_strImpresora) {
    m_strImpresora = p_strImpresora;
}

bool clsImpresoraListados::booDocumentoAbierto() const {
    return m_imp && m_imp->booComenzado();
}

bool clsImpresoraListados::booImprimirLinea(const QString& p_strLinea, int32_t p_lngPuntos,
                                            QString& p_strError) {
    if (!booDocumentoAbierto()) {
        // The new object reaches m_imp only after its document has started, so a failed start
        // leaves nothing behind to be ended.
        auto imp = std::make_unique<BFG_IMP::clsImpresora>();
        if (!imp->booComenzar(QStringLiteral("Listado"), false,
                              Plataforma::strCarpetaPrograma() + QStringLiteral("/PDF"), p_strError,
                              m_strImpresora))
            return false;
        m_imp = std::move(imp);
    }
    if (!m_imp->booImprimirLinea(false, p_strLinea, p_lngPuntos)) {
        p_strError = QStringLiteral("No se puede pasar a una página nueva.");
        return false;
    }
    return true;
}

bool clsImpresoraListados::booFinalizarDocumento(QString& p_strError) {
    if (!m_imp) return true;
    // Moving m_imp out first leaves no document open even when booTerminar fails.
    const std::unique_ptr<BFG_IMP::clsImpresora> imp = std::move(m_imp);
    return imp->booTerminar(p_strError);
}

} // namespace ZJ05_VOZIDO
