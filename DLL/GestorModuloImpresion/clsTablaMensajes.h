#pragma once
// The messages of a print module's messages file, keyed by code and type (trimmed, in capitals);
// the table of clsGestorMensajes alone.
#include "Coleccion.h"

#include <QString>

namespace ZJM05_GESMI {

class clsTablaMensajes {
public:
    // The record keyed "CODIGO", "TIPO", "DES_CAS", "DES_EUS"; false when its code and type are
    // there already.
    bool booAgregar(const QString& p_strCodigo, const QString& p_strTipo,
                    const std::shared_ptr<Plataforma::Coleccion>& p_registro);
    // The text in p_strIdioma ("E" Basque, "C" Spanish), trimmed; false when there is no such message.
    bool booObtener(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma,
                    QString& p_strTexto) const;
    void Vaciar() { m_colMensajes.Vaciar(); }

    static QString strClave(const QString& p_strCodigo, const QString& p_strTipo);

private:
    Plataforma::Coleccion m_colMensajes;
};

} // namespace ZJM05_GESMI
